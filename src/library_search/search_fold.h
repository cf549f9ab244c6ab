#pragma once

// The index folds words with the same fold as the search in a note.
#include "shared/text_fold.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace pluvarin {

bool isWordCharacterBeyondAscii(QChar c);

// Letters, digits and marks make words; anything else separates them, in the
// typed text as in the notes. Inline for ASCII: snippets test every character
// they pass.
inline bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    return isWordCharacterBeyondAscii(c);
}

} // namespace pluvarin
