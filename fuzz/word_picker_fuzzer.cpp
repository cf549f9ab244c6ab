// Feeds the word picker arbitrary text and carets and checks what it picks:
// a span inside the text, free of boundaries, bounded by a boundary or an end
// of the text on either side, and holding the caret.
#include "main_window/word_picking.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < sizeof(int32_t))
        return 0;
    int32_t caret = 0;
    std::memcpy(&caret, data, sizeof caret);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + sizeof caret,
                                           static_cast<qsizetype>(size - sizeof caret));
    const auto length = static_cast<int32_t>(text.size());

    const pluvarin::WordSpan span = pluvarin::pickWord(text, caret);
    const int32_t start = span.start;
    const int32_t end = span.start + span.length;
    const int32_t clamped = std::clamp(caret, 0, length);
    check(0 <= start && start <= clamped && clamped <= end && end <= length);
    for (int32_t i = start; i < end; ++i)
        check(!pluvarin::isWordBoundary(text.at(i)));
    check(start == 0 || pluvarin::isWordBoundary(text.at(start - 1)));
    check(end == length || pluvarin::isWordBoundary(text.at(end)));

    const QString picked = text.mid(start, end - start);
    const QString word = pluvarin::withoutTrailingMark(picked);
    check(picked.startsWith(word));
    check(picked.size() - word.size() <= 1);
    return 0;
}
