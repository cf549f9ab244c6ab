/*
 * Non-ASCII word characters: letters, numbers, marks and private-use characters.
 */
#include "library_search/search_fold.h"

namespace pluvarin {

bool isWordCharacterBeyondAscii(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c.category() == QChar::Other_PrivateUse;
}

} // namespace pluvarin
