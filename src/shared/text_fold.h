#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace pluvarin {

// Folds text for searching, one character into one: lower case, and the base
// letter of a letter with accents ("Í" -> "i", "ñ" -> "n"), so that a match in
// the folded text has the length of the search text and the same position.
QChar foldForSearch(QChar c);
QString foldForSearch(QStringView text);

} // namespace pluvarin
