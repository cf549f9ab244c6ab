#include "main_window/word_picking.h"

#include <algorithm>

namespace pluvarin {

WordSpan pickWord(QStringView text, qint32 caret) {
    const auto length = static_cast<qint32>(std::min<qsizetype>(text.size(), INT32_MAX));
    const qint32 c = std::clamp(caret, 0, length);
    // Back from the caret to just after the nearest boundary; text[i - 1] is the
    // character just before position i.
    qint32 start = c;
    while (start > 0 && !isWordBoundary(text[start - 1]))
        --start;
    qint32 end = start;
    while (end < length && !isWordBoundary(text[end]))
        ++end;
    return {start, end - start};
}

QString withoutTrailingMark(const QString &picked) {
    if (picked.isEmpty())
        return picked;
    const QChar last = picked.back();
    if (last == u',' || last == u'.' || last == u';' || last == u':')
        return picked.chopped(1);
    return picked;
}

} // namespace pluvarin
