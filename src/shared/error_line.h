#pragma once

#include <QString>

namespace pluvarin {

// Writes one line to standard error in the system's encoding: the program's only
// word about what it could not do, where no window is the place to say it.
void writeErrorLine(const QString &line);

} // namespace pluvarin
