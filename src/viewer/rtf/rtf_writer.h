#pragma once

#include <QByteArray>

class QTextDocument;

namespace pluvarin::rtf {

// Writes the document as RTF that readInto() reads back to the same text and
// character formats.
QByteArray write(const QTextDocument &document);

} // namespace pluvarin::rtf
