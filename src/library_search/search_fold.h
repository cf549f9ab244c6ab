#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace pluvarin {

// Folds a character the way the index compares words: lower case, and the base
// letter of a letter with accents ("Í" -> "i", "ñ" -> "n"), one character into one.
QChar foldForIndex(QChar c);
QString foldForIndex(QStringView text);

// Letters, digits and marks make words; anything else separates them, in the
// typed text as in the notes.
bool isWordCharacter(QChar c);

} // namespace pluvarin
