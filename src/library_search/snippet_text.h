#pragma once

#include <QString>
#include <QStringView>

namespace pluvarin {

// A snippet as one line of plain text: the match marks dropped, every run of
// line breaks, tabs and other control characters turned into one space.
QString snippetAsPlainText(QStringView snippet);

// A snippet as rich text for a list: the text escaped, each matched word in bold,
// on one line like the plain text.
QString snippetAsHtml(QStringView snippet);

} // namespace pluvarin
