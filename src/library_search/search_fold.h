#pragma once

// The index folds words with the same fold as the search in a note.
#include "shared/text_fold.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace pluvarin {

// Letters, digits and marks make words; anything else separates them, in the
// typed text as in the notes.
bool isWordCharacter(QChar c);

} // namespace pluvarin
