#pragma once

#include <QJsonObject>

class QTextDocument;

namespace pluvarin::bench {

// The paragraph and table layout of a built document, read back from the document itself,
// in the fields of the layout reference beside the RTF corpus (lengths in points).
QJsonObject layoutOf(const QTextDocument &document);

} // namespace pluvarin::bench
