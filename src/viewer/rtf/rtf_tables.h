#pragma once

#include "viewer/rtf/rtf_symbol_fonts.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <map>
#include <vector>

namespace pluvarin::rtf {

class CodePageDecoder;

constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 1024;

struct FontEntry {
    QByteArray rawName; // name bytes not decoded yet
    QString family;
    int codePage = 0; // 0: the document's code page
    int charset = -1;
    SymbolFont symbol = SymbolFont::None; // known once the table is complete
    bool nameComplete = false;
};

// \fonttbl: fonts by their number; at most kMaxFonts entries.
class FontTable final {
public:
    // Starts or resumes the entry with this number; false when the table is full.
    void select(int number);
    void setCharset(int charset);
    void setCodePage(int codePage);
    void appendNameBytes(QByteArrayView bytes);
    void appendNameChar(QChar c, CodePageDecoder &decoder, int documentCodePage);
    void endName();
    // Decodes the collected names; documentCodePage is used for fonts without their own.
    void finish(CodePageDecoder &decoder, int documentCodePage);

    // The entry of a number, or nullptr when the table has none.
    const FontEntry *find(int number) const;

private:
    static void decodeName(FontEntry &font, CodePageDecoder &decoder, int documentCodePage);

    std::map<int, FontEntry> m_fonts;
    FontEntry *m_current = nullptr;
};

// \colortbl: entries in order; an entry without components is "automatic".
class ColorTable final {
public:
    void setRed(int value) { setComponent(m_red, value); }
    void setGreen(int value) { setComponent(m_green, value); }
    void setBlue(int value) { setComponent(m_blue, value); }
    void endEntry();

    // The colour at an index; invalid for automatic entries and indexes not in the table.
    QColor at(int index) const;
    int size() const { return static_cast<int>(m_colors.size()); }

private:
    void setComponent(int &component, int value);

    std::vector<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_hasComponent = false;
};

} // namespace pluvarin::rtf
