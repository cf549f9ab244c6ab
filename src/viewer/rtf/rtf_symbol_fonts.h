#pragma once

#include <QStringView>
#include <cstdint>

namespace pluvarin::rtf {

// Fonts whose bytes are pictures rather than letters of a code page.
enum class SymbolFont : std::uint8_t { None, Symbol, Wingdings, Other };

constexpr int kSymbolCharset = 2;

// The kind of a font from its \fcharset and its name.
SymbolFont symbolFontOf(int charset, QStringView family);

// The Unicode character that looks like a byte of a symbol font, or 0 when there is none.
// Symbol fonts are also written in Unicode's private-use area, at U+F000 plus the byte.
char16_t symbolFontChar(SymbolFont font, unsigned char byte);

} // namespace pluvarin::rtf
