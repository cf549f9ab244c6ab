/*
 * Builds the font and colour tables while their groups are read. select picks, or creates, the
 * font entry that later calls change; when the table is full, those calls do nothing. Name bytes
 * are kept raw and decoded with the font's code page, or the document's when it has none, before
 * each Unicode character is added and again in finish, so bytes and characters keep their order.
 * finish also trims names and sets each font's symbol kind. ColorTable gathers components until
 * endEntry adds one colour, and at gives an invalid colour for an index it does not hold.
 */
#include "viewer/rtf/rtf_tables.h"

#include "viewer/rtf/rtf_code_pages.h"

#include <algorithm>

namespace pluvarin::rtf {

void FontTable::select(int number) {
    const auto it = m_fonts.find(number);
    // An existing number is reused; a new one is added only below kMaxFonts, otherwise no entry is
    // current and the setters below do nothing.
    if (it != m_fonts.end())
        m_current = &it->second;
    else if (static_cast<int>(m_fonts.size()) < kMaxFonts)
        m_current = &m_fonts[number];
    else
        m_current = nullptr;
}

void FontTable::setCharset(int charset) {
    if (m_current == nullptr)
        return;
    m_current->charset = charset;
    // A code page already given by \cpg is kept; setCodePage, by contrast, always overwrites.
    if (m_current->codePage == 0)
        m_current->codePage = codePageForCharset(charset);
}

void FontTable::setCodePage(int codePage) {
    if (m_current != nullptr)
        m_current->codePage = codePage;
}

void FontTable::appendNameBytes(QByteArrayView bytes) {
    // Names are short; a longer one is cut rather than grown without bound.
    constexpr qsizetype kMaxNameBytes = 256;
    // Bytes after endName are ignored. For example, with 250 bytes pending and 10 arriving, 6 are
    // kept.
    if (m_current == nullptr || m_current->nameComplete)
        return;
    const qsizetype room = kMaxNameBytes - m_current->rawName.size();
    if (room > 0)
        m_current->rawName.append(bytes.first(std::min(room, bytes.size())));
}

void FontTable::decodeName(FontEntry &font, CodePageDecoder &decoder, int documentCodePage) {
    if (font.rawName.isEmpty())
        return;
    decoder.decodeAppend(font.codePage != 0 ? font.codePage : documentCodePage, font.rawName,
                         font.family);
    font.rawName.clear();
}

void FontTable::appendNameChar(QChar c, CodePageDecoder &decoder, int documentCodePage) {
    constexpr qsizetype kMaxNameChars = 256;
    if (m_current == nullptr || m_current->nameComplete ||
        m_current->family.size() >= kMaxNameChars) {
        return;
    }
    // Pending bytes are decoded first so that they come before this character.
    decodeName(*m_current, decoder, documentCodePage);
    m_current->family.append(c);
}

void FontTable::endName() {
    if (m_current != nullptr)
        m_current->nameComplete = true;
}

void FontTable::finish(CodePageDecoder &decoder, int documentCodePage) {
    // Every entry is marked complete, so later name calls change nothing.
    for (auto &[number, font] : m_fonts) {
        decodeName(font, decoder, documentCodePage);
        font.family = font.family.trimmed();
        font.symbol = symbolFontOf(font.charset, font.family);
        font.nameComplete = true;
    }
    m_current = nullptr;
}

const FontEntry *FontTable::find(int number) const {
    const auto it = m_fonts.find(number);
    return it == m_fonts.end() ? nullptr : &it->second;
}

void ColorTable::setComponent(int &component, int value) {
    // An entry with no component, as the automatic colour is written, becomes an invalid QColor.
    component = std::clamp(value, 0, 255);
    m_hasComponent = true;
}

void ColorTable::endEntry() {
    // Entries past kMaxColors are dropped, but the components are still reset for the next entry.
    if (static_cast<int>(m_colors.size()) < kMaxColors)
        m_colors.push_back(m_hasComponent ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_hasComponent = false;
}

QColor ColorTable::at(int index) const {
    // Index -1, the automatic colour, falls here too.
    if (index < 0 || index >= size())
        return {};
    return m_colors[static_cast<std::size_t>(index)];
}

} // namespace pluvarin::rtf
