#include "platform/natural_order.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace pluvarin {

namespace {

// A primary weight holds its group in the top byte and its value below, so
// that every space sorts before every punctuation mark, and so on.
enum class Group : char32_t { Space = 1, Punctuation, Symbol, Number, LatinLetter, OtherLetter };

constexpr char32_t weight(Group group, char32_t value) {
    return (char32_t(group) << 24) | (value & 0xFFFFFF);
}

// a..z two apart, so that ñ fits right after n.
constexpr char32_t latinWeight(char32_t lower) {
    return weight(Group::LatinLetter, (lower - U'a') * 2);
}
constexpr char32_t kEnyeWeight = latinWeight(U'n') + 1;
constexpr char32_t kCombiningTilde = 0x0303;

// What decides a name's place, level by level.
struct SortKey {
    // Base letters, numbers (their digit count, then their digits) and other characters.
    std::vector<char32_t> primary;
    // The accents as (index in primary, mark) pairs in order; most names have none.
    std::vector<std::pair<std::size_t, char32_t>> accents;
    // The leading zeros of each number, in order.
    std::vector<qsizetype> leadingZeros;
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
void attachAccent(SortKey &key, char32_t mark) {
    const std::size_t at = key.primary.size() - 1;
    const bool firstAccentHere = key.accents.empty() || key.accents.back().first != at;
    if (mark == kCombiningTilde && key.primary.back() == latinWeight(U'n') && firstAccentHere)
        key.primary.back() = kEnyeWeight;
    else
        key.accents.emplace_back(at, mark);
}

void appendCharacter(SortKey &key, char32_t c) {
    c = QChar::toCaseFolded(c);
    if (c >= U'a' && c <= U'z') {
        key.primary.push_back(latinWeight(c));
        return;
    }
    if (c < 0x80) {
        key.primary.push_back(nonLetterWeight(c));
        return;
    }
    if (c == U'ñ') {
        key.primary.push_back(kEnyeWeight);
        return;
    }
    if (isMark(c) && !key.primary.empty()) {
        attachAccent(key, c);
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
            appendCharacter(key, part);
        }
        return;
    }
    for (const LetterVariant &variant : kLetterVariants) {
        if (variant.letter == c) {
            key.primary.push_back(latinWeight(variant.first));
            if (variant.second != 0)
                key.primary.push_back(latinWeight(variant.second));
            key.accents.emplace_back(key.primary.size() - 1, c);
            return;
        }
    }
    key.primary.push_back(QChar::isLetter(c) ? weight(Group::OtherLetter, c) : nonLetterWeight(c));
}

// A run of digits: its count of significant digits (in two parts, so that any
// length fits), then the digits, so that a longer number sorts after a shorter one.
void appendNumber(SortKey &key, const std::vector<int> &digits) {
    const auto firstSignificant =
        std::find_if(digits.begin(), digits.end(), [](int digit) { return digit != 0; });
    const auto significant = std::size_t(digits.end() - firstSignificant);
    key.primary.push_back(weight(Group::Number, char32_t(significant >> 24)));
    key.primary.push_back(weight(Group::Number, char32_t(significant)));
    for (auto digit = firstSignificant; digit != digits.end(); ++digit)
        key.primary.push_back(weight(Group::Number, char32_t(*digit)));
    key.leadingZeros.push_back(qsizetype(firstSignificant - digits.begin()));
}

SortKey sortKey(QStringView name) {
    SortKey key;
    key.primary.reserve(std::size_t(name.size()) + 2);
    std::vector<int> digits;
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
            appendNumber(key, digits);
            digits.clear();
        }
        appendCharacter(key, c);
    }
    if (!digits.empty())
        appendNumber(key, digits);
    return key;
}

template<typename T> int sign(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareKeys(const SortKey &a, const SortKey &b) {
    if (const int byBase = sign(a.primary, b.primary); byBase != 0)
        return byBase;
    // With equal base letters, the first letter that differs in accents decides,
    // and a letter without an accent comes first: the name whose next accent
    // sits earlier has an accent where the other has none.
    const auto [accentA, accentB] =
        std::mismatch(a.accents.begin(), a.accents.end(), b.accents.begin(), b.accents.end());
    if (accentA != a.accents.end() || accentB != b.accents.end()) {
        if (accentA == a.accents.end())
            return -1;
        if (accentB == b.accents.end())
            return 1;
        if (accentA->first != accentB->first)
            return accentA->first < accentB->first ? 1 : -1;
        return sign(accentA->second, accentB->second);
    }
    // More leading zeros first, as "02" before "2" in raw text.
    return -sign(a.leadingZeros, b.leadingZeros);
}

} // namespace

int compareNaturally(QStringView a, QStringView b) {
    if (const int byKey = compareKeys(sortKey(a), sortKey(b)); byKey != 0)
        return byKey;
    return sign(a.compare(b), 0);
}

void sortNaturally(QStringList &names) {
    // Keys once per name: a media folder holds 100,000 files.
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(names.size()));
    for (const QString &name : std::as_const(names))
        keys.push_back(sortKey(name));
    std::vector<qsizetype> order(std::size_t(names.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int byKey = compareKeys(keys[std::size_t(a)], keys[std::size_t(b)]); byKey != 0)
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
