#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace pluvarin::rtf {

// Replaces the content of the document by the RTF data. Never fails: malformed
// or hostile input still gives a document with the readable text.
void readInto(QTextDocument &document, QByteArrayView data);

} // namespace pluvarin::rtf
