#include "platform/natural_order.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace pluvarin {

namespace {

// A name becomes one string of bytes that compares, byte by byte, in the
// order of its levels: the base letters and numbers, a zero byte, the
// accents, a zero byte, the leading zeros. Where the base letters differ, the
// first level decides (a shorter name ends in the zero byte, below every
// weight); where they are equal, the levels after it line up.

// A primary weight: the group in the top three bits, the value (a code point,
// at most 21 bits) below, written as three bytes, most significant first.
enum class Group : char32_t { Space = 1, Punctuation, Symbol, Number, LatinLetter, OtherLetter };

constexpr char32_t weight(Group group, char32_t value) {
    return (char32_t(group) << 21) | (value & 0x1FFFFF);
}

// a..z two apart, so that ñ fits right after n.
constexpr char32_t latinWeight(char32_t lower) {
    return weight(Group::LatinLetter, (lower - U'a') * 2);
}
constexpr char32_t kEnyeWeight = latinWeight(U'n') + 1;
constexpr char32_t kCombiningTilde = 0x0303;
constexpr char32_t kMaxWeight = 0xFFFFFF;

void appendWeight(std::string &bytes, char32_t value) {
    bytes += char(value >> 16 & 0xFF);
    bytes += char(value >> 8 & 0xFF);
    bytes += char(value & 0xFF);
}

// The levels while a name is read; joined into one string at the end.
struct Levels {
    std::string primary;
    std::size_t elements = 0;     // weights in primary
    std::size_t lastAccentAt = 0; // element of the last accent, when there is one
    // Per accent: 1, the element inverted (an accent sooner in the name weighs
    // more, as the other name has none there), the mark. A zero byte ends them.
    std::string accents;
    // Per number: its leading zeros inverted, so that more zeros come first.
    std::string zeros;

    void push(char32_t w) {
        appendWeight(primary, w);
        ++elements;
    }
    char32_t last() const {
        const auto at = primary.size() - 3;
        return char32_t(uchar(primary[at])) << 16 | char32_t(uchar(primary[at + 1])) << 8 |
               char32_t(uchar(primary[at + 2]));
    }
    void replaceLast(char32_t w) {
        primary.resize(primary.size() - 3);
        appendWeight(primary, w);
    }
    // An accent on the last element.
    void accent(char32_t mark) {
        accents += char(1);
        appendWeight(accents,
                     kMaxWeight - char32_t(std::min<std::size_t>(elements - 1, kMaxWeight)));
        appendWeight(accents, mark);
        lastAccentAt = elements;
    }
};

// Latin letters without a canonical decomposition that still read as a
// variant of a base letter (or two): ø next to o, ß next to ss.
struct LetterVariant {
    char32_t letter;
    char32_t first;
    char32_t second; // 0 when the variant stands for one letter
};
constexpr LetterVariant kLetterVariants[] = {
    {U'ß', U's', U's'}, {U'æ', U'a', U'e'}, {U'œ', U'o', U'e'}, {U'ø', U'o', 0},
    {U'ł', U'l', 0},    {U'đ', U'd', 0},    {U'ħ', U'h', 0},    {U'ı', U'i', 0},
};

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

char32_t nonLetterWeight(char32_t c) {
    if (QChar::isSpace(c))
        return weight(Group::Space, c);
    if (QChar::isPunct(c))
        return weight(Group::Punctuation, c);
    return weight(Group::Symbol, c);
}

// An accent belongs to the character before it; "n" with a combining tilde is ñ.
void attachAccent(Levels &levels, char32_t mark) {
    const bool firstAccentHere = levels.lastAccentAt != levels.elements;
    if (mark == kCombiningTilde && firstAccentHere && levels.last() == latinWeight(U'n'))
        levels.replaceLast(kEnyeWeight);
    else
        levels.accent(mark);
}

void appendCharacter(Levels &levels, char32_t c) {
    c = QChar::toCaseFolded(c);
    if (c >= U'a' && c <= U'z') {
        levels.push(latinWeight(c));
        return;
    }
    if (c < 0x80) {
        levels.push(nonLetterWeight(c));
        return;
    }
    if (c == U'ñ') {
        levels.push(kEnyeWeight);
        return;
    }
    if (isMark(c) && levels.elements > 0) {
        attachAccent(levels, c);
        return;
    }
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        // A base character and its accents ("á" is "a" and an acute accent).
        const QString parts = QChar::decomposition(c);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            char32_t part = parts.at(i).unicode();
            if (QChar::isHighSurrogate(part) && i + 1 < parts.size()) {
                part = QChar::surrogateToUcs4(char16_t(part), parts.at(i + 1).unicode());
                ++i;
            }
            appendCharacter(levels, part);
        }
        return;
    }
    for (const LetterVariant &variant : kLetterVariants) {
        if (variant.letter == c) {
            levels.push(latinWeight(variant.first));
            if (variant.second != 0)
                levels.push(latinWeight(variant.second));
            levels.accent(c);
            return;
        }
    }
    levels.push(QChar::isLetter(c) ? weight(Group::OtherLetter, c) : nonLetterWeight(c));
}

// A run of digits: its count of significant digits (in two parts, so that any
// length fits), then the digits, so that a longer number sorts after a shorter one.
void appendNumber(Levels &levels, const std::vector<int> &digits) {
    const auto firstSignificant =
        std::find_if(digits.begin(), digits.end(), [](int digit) { return digit != 0; });
    const auto significant = std::size_t(digits.end() - firstSignificant);
    levels.push(weight(Group::Number, char32_t(significant >> 21)));
    levels.push(weight(Group::Number, char32_t(significant)));
    for (auto digit = firstSignificant; digit != digits.end(); ++digit)
        levels.push(weight(Group::Number, char32_t(*digit)));
    const auto zeros = std::size_t(firstSignificant - digits.begin());
    appendWeight(levels.zeros, kMaxWeight - char32_t(std::min<std::size_t>(zeros, kMaxWeight)));
}

// Appends the name's key to the bytes.
void appendSortKey(std::string &bytes, QStringView name, std::vector<int> &digits) {
    Levels levels;
    levels.primary.reserve(std::size_t(name.size()) * 3 + 6);
    digits.clear();
    for (qsizetype i = 0; i < name.size();) {
        char32_t c = name.at(i++).unicode();
        if (QChar::isHighSurrogate(c) && i < name.size() && name.at(i).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name.at(i++).unicode());
        const int digit = QChar::isDigit(c) ? QChar::digitValue(c) : -1;
        if (digit >= 0) {
            digits.push_back(digit);
            continue;
        }
        if (!digits.empty()) {
            appendNumber(levels, digits);
            digits.clear();
        }
        appendCharacter(levels, c);
    }
    if (!digits.empty())
        appendNumber(levels, digits);
    bytes += levels.primary;
    bytes += '\0';
    bytes += levels.accents;
    bytes += '\0';
    bytes += levels.zeros;
}

std::string sortKey(QStringView name) {
    std::string key;
    std::vector<int> digits;
    appendSortKey(key, name, digits);
    return key;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int compareNaturally(QStringView a, QStringView b) {
    if (const int byKey = sortKey(a).compare(sortKey(b)); byKey != 0)
        return sign(byKey);
    return sign(a.compare(b));
}

void sortNaturally(QStringList &names) {
    // All keys in one buffer, made once per name: a media folder holds 100,000 files.
    std::string bytes;
    std::vector<std::size_t> ends;
    ends.reserve(std::size_t(names.size()));
    std::vector<int> digits;
    for (const QString &name : std::as_const(names)) {
        appendSortKey(bytes, name, digits);
        ends.push_back(bytes.size());
    }
    const auto keyOf = [&](qsizetype index) {
        const std::size_t start = index == 0 ? 0 : ends[std::size_t(index) - 1];
        return std::string_view(bytes).substr(start, ends[std::size_t(index)] - start);
    };
    std::vector<qsizetype> order(std::size_t(names.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int byKey = keyOf(a).compare(keyOf(b)); byKey != 0)
            return byKey < 0;
        return names.at(a) < names.at(b);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype index : order)
        sorted.append(names.at(index));
    names = std::move(sorted);
}

} // namespace pluvarin
