/*
 * Writes a message line to standard error in the local 8-bit encoding, then flushes it.
 */
#include "shared/error_line.h"

#include <iostream>

namespace pluvarin {

void writeErrorLine(const QString &line) {
    std::cerr << line.toLocal8Bit().constData() << std::endl;
}

} // namespace pluvarin
