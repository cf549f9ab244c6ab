/*
 * Reads RTF data into a QTextDocument in one forward pass. parseUntil hands braces to openGroup
 * and closeGroup, which save and restore the group state on m_stack, backslashes to readControl,
 * and other bytes to readText. Bytes given as \'hh or above 0x7F gather in m_bytes and are decoded
 * together, under one code page, when flushBytes runs before other output or a group change. Text
 * goes, by the current destination, to the document builder, the font table, the colour table or
 * the picture collector; run then closes what is still open and writes the notes.
 */
#include "viewer/rtf/rtf_parser.h"

#include "viewer/rtf/rtf_characters.h"

#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace pluvarin::rtf {
namespace {

constexpr qsizetype kMaxControlWordLength = 32;

// Printable ASCII that is plain text in every destination.
bool isPlainText(char c) {
    // Unsigned, so that bytes from 0x80 up do not compare as negative; those and control bytes are
    // left to readText's other branches.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '\\' && c != '{' && c != '}';
}

} // namespace

Parser::Parser(QTextDocument &document, QByteArrayView data)
    : m_data(data)
    , m_out(document, m_fonts, m_colors) {
    m_stack.reserve(64);
}

void Parser::run() {
    parseUntil(m_data.size());
    // The end of the data closes every open group; their text stays.
    while (!m_done && (!m_stack.empty() || m_overflowDepth > 0))
        closeGroup();
    // Bytes still pending when the data ends without any group to close are decoded here.
    flushBytes();
    if (m_highSurrogate != 0)
        beginOutput(); // a lone high surrogate shows as U+FFFD
    // m_lastPara is set when the outermost text group closes; with no group at all the current
    // properties are used.
    const ParaProps last = m_lastPara.value_or(m_state.para);
    emitNotes(false);
    emitNotes(true);
    // emitNotes leaves the last note's paragraph properties in m_state.para, so with notes the
    // final paragraph takes those.
    m_out.finish(m_notes.empty() ? last : m_state.para);
}

void Parser::parseUntil(qsizetype end) {
    // m_done is set once the outermost group closes, so bytes after it are never read.
    while (m_pos < end && !m_done) {
        switch (m_data[m_pos]) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            readControl();
            break;
        // Bare line breaks are not text in RTF.
        case '\r':
        case '\n':
            ++m_pos;
            break;
        // readText always consumes at least one byte, so the loop always advances.
        default:
            readText();
            break;
        }
    }
}

Parser::ControlWord Parser::readControlWord() {
    const qsizetype size = m_data.size();
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_data[m_pos]))
        ++m_pos;
    ControlWord word;
    // A longer word is read past but keeps an empty name, so it matches no keyword.
    if (m_pos - start <= kMaxControlWordLength)
        word.name =
            std::string_view(m_data.data() + start, static_cast<std::size_t>(m_pos - start));
    // A minus counts as a sign only when a digit follows it.
    const bool negative = m_pos + 1 < size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1]);
    if (negative)
        ++m_pos;
    if (m_pos < size && isDigit(m_data[m_pos])) {
        // Any number of digits is read; the value saturates to 32 bits.
        constexpr qint64 kLimit = qint64{std::numeric_limits<int>::max()} + 1;
        qint64 value = 0;
        while (m_pos < size && isDigit(m_data[m_pos])) {
            value = std::min(kLimit, value * 10 + (m_data[m_pos] - '0'));
            ++m_pos;
        }
        // The limit is one past INT_MAX so that a negative value can reach INT_MIN: "-99999999999"
        // gives -2147483648, "99999999999" gives 2147483647.
        value = negative ? -value : std::min(value, kLimit - 1);
        word.parameter = static_cast<int>(value);
    }
    // One space ends the control word and belongs to it, not to the text.
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos;
    return word;
}

void Parser::readControl() {
    if (m_pos >= m_data.size())
        return;
    const char c = m_data[m_pos];
    if (isLetter(c)) {
        const ControlWord word = readControlWord();
        if (m_unicodeSkipLeft > 0) {
            // A skipped \bin still owns its data.
            --m_unicodeSkipLeft;
            // Passing false drops the binary bytes even inside a picture, so they are not read as
            // text.
            if (word.name == "bin")
                skipBinary(word.parameter, false);
            return;
        }
        handleWord(word);
        return;
    }
    ++m_pos;
    if (c == '\'') {
        const int high = m_pos < m_data.size() ? hexDigit(m_data[m_pos]) : -1;
        const int low = high >= 0 && m_pos + 1 < m_data.size() ? hexDigit(m_data[m_pos + 1]) : -1;
        // A bad or cut-off escape also breaks any multi-byte sequence, so what was gathered is
        // decoded now.
        if (high < 0 || low < 0) {
            // An escape cut short gives nothing, and takes its one hex digit with it.
            if (high >= 0)
                ++m_pos;
            flushBytes();
            return;
        }
        m_pos += 2;
        // A whole \'hh escape counts as one skipped character.
        if (m_unicodeSkipLeft > 0) {
            --m_unicodeSkipLeft;
            return;
        }
        // For example \'e9 gives the byte 0xE9.
        addByte(static_cast<unsigned char>((high << 4) | low));
        return;
    }
    if (m_unicodeSkipLeft > 0) {
        --m_unicodeSkipLeft;
        return;
    }
    // The trail byte of a two-byte character may be a backslash or a brace, written escaped.
    if (m_expectTrailByte && !m_bytes.isEmpty() && (c == '\\' || c == '{' || c == '}')) {
        // The escaped character is queued as a raw byte so that flushBytes decodes it together
        // with its lead byte.
        addByte(static_cast<unsigned char>(c));
        return;
    }
    handleSymbol(c);
}

void Parser::readText() {
    const auto byte = static_cast<unsigned char>(m_data[m_pos]);
    // A raw text byte also counts as one skipped character.
    if (m_unicodeSkipLeft > 0) {
        --m_unicodeSkipLeft;
        ++m_pos;
        return;
    }
    // Bytes of a code page, and the trail byte of a two-byte character, are decoded together.
    if (byte >= 0x80 || (m_expectTrailByte && !m_bytes.isEmpty())) {
        // Bytes above 0x7F go through the code-page queue; a lower byte goes there too when a lead
        // byte waits for its trail.
        ++m_pos;
        addByte(byte);
        return;
    }
    // Plain ASCII ends any pending bytes; decoding them first keeps the text in order.
    flushBytes();
    // Control bytes other than a tab carry no text.
    if (byte < 0x20) {
        ++m_pos;
        if (byte == '\t')
            emitChar(u'\t');
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isPlainText(m_data[m_pos]))
        ++m_pos;
    // The run stops at a backslash, brace, control byte or high byte.
    QByteArrayView run = m_data.sliced(start, m_pos - start);
    switch (m_state.destination) {
    case Destination::Text:
        if (const SymbolFont symbol = currentSymbolFont(); symbol != SymbolFont::None) {
            for (const char c : run)
                emitSymbolByte(symbol, static_cast<unsigned char>(c));
        } else if (beginOutput()) {
            m_out.appendLatin1(run);
        }
        break;
    case Destination::FontTable:
        while (!run.isEmpty()) {
            // Each semicolon ends one font name; text after the last one starts the next name,
            // which may go on in a later run: "Arial;Tim" ends "Arial" and keeps "Tim" open.
            const qsizetype semicolon = run.indexOf(';');
            m_fonts.appendNameBytes(semicolon < 0 ? run : run.first(semicolon));
            if (semicolon < 0)
                break;
            m_fonts.endName();
            run = run.sliced(semicolon + 1);
        }
        break;
    case Destination::ColorTable:
        // Colour components come from \red, \green and \blue; text only marks where each entry
        // ends.
        for (const char c : run) {
            if (c == ';')
                m_colors.endEntry();
        }
        break;
    case Destination::Picture:
        m_picture.appendHex(run);
        break;
    case Destination::StyleSheet:
        // Text in the style sheet, such as style names, is dropped.
        break;
    }
}

void Parser::openGroup() {
    // Pending bytes are decoded under the formatting in force before the brace.
    flushBytes();
    m_unicodeSkipLeft = 0;
    m_starPending = false;
    // Past the depth limit no state is saved; the counter only lets the matching closing brace be
    // absorbed.
    if (static_cast<int>(m_stack.size()) >= kMaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    m_stack.push_back(m_state);
    // A style's group starts a definition of its own.
    if (m_state.destination == Destination::StyleSheet &&
        static_cast<qsizetype>(m_stack.size()) == m_styleSheetDepth + 1) {
        // A group one level inside the style sheet defines one style, starting from empty
        // paragraph properties.
        m_styleNumber = -1;
        m_state.para = ParaProps{};
        m_state.paraSetsOwn = m_state.paraFromStyle = 0;
    }
}

void Parser::closeGroup() {
    flushBytes();
    m_unicodeSkipLeft = 0;
    m_starPending = false;
    // Closing braces first match groups that overflowed the stack.
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    // A closing brace with no open group is ignored.
    if (m_stack.empty())
        return;
    const Destination inner = m_state.destination;
    // The document's last paragraph may end without a mark: it keeps the properties in
    // force at the document's closing brace.
    if (m_stack.size() == 1 && inner == Destination::Text)
        m_lastPara = m_state.para;
    if (inner == Destination::StyleSheet &&
        static_cast<qsizetype>(m_stack.size()) == m_styleSheetDepth + 1 && m_styleNumber >= 0) {
        // At most 4096 style numbers are kept, but a number already kept can still be redefined;
        // its table depth is cleared so a style alone never puts text in a table.
        constexpr std::size_t kMaxStyles = 4096;
        if (m_styles.size() < kMaxStyles || m_styles.contains(m_styleNumber)) {
            ParaProps style = m_state.para;
            style.tableDepth = 0;
            m_styles[m_styleNumber] = std::move(style);
        }
        m_styleNumber = -1;
    }
    // The outer state comes back first so that endDestination can compare it with the closed
    // group's destination.
    m_state = m_stack.back();
    m_stack.pop_back();
    endDestination(inner);
    // Whatever follows the document's last brace is not part of it.
    if (m_stack.empty())
        m_done = true;
}

void Parser::endDestination(Destination inner) {
    // A group nested inside the same destination does not finish it; only leaving the destination
    // does.
    if (inner == m_state.destination)
        return;
    switch (inner) {
    case Destination::Text:
    case Destination::StyleSheet:
        break;
    case Destination::FontTable:
        // Once the fonts are known, the builder is told to refresh from the tables and the default
        // font.
        m_fonts.finish(m_decoder, m_documentCodePage);
        m_out.tablesChanged(m_defaultFont);
        break;
    case Destination::ColorTable:
        m_out.tablesChanged(m_defaultFont);
        break;
    case Destination::Picture: {
        const QImage image = m_picture.finish();
        // The image is inserted only when the picture sits directly in text that is not hidden.
        if (!image.isNull() && m_state.destination == Destination::Text && beginOutput())
            m_out.insertImage(image, m_picture.displaySize(image));
        break;
    }
    }
}

void Parser::skipRestOfGroup() {
    flushBytes();
    m_unicodeSkipLeft = 0;
    // Without a closing brace the data has run out, and run closes the open groups.
    if (skipToGroupEnd())
        closeGroup();
}

// Moves past the closing brace of the current group; false when the data ends first.
// Tells on the way whether the group itself (not one inside it) holds \ftnalt.
bool Parser::skipToGroupEnd(bool *endnote) {
    // Counts nested braces to find the group's end without acting on its contents.
    const qsizetype size = m_data.size();
    qsizetype depth = 0;
    while (m_pos < size) {
        const char c = m_data[m_pos++];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (depth == 0)
                return true;
            --depth;
        } else if (c == '\\' && m_pos < size) {
            // Control words are read whole so that \bin data is passed over rather than scanned
            // for braces.
            if (isLetter(m_data[m_pos])) {
                const ControlWord word = readControlWord();
                if (word.name == "bin")
                    skipBinary(word.parameter, false);
                else if (endnote != nullptr && depth == 0 && word.name == "ftnalt")
                    *endnote = true;
            } else {
                // Skipping the symbol character keeps escaped braces such as \{ from changing the
                // depth.
                ++m_pos;
            }
        }
    }
    return false;
}

// \upr holds the same text twice: as ANSI in its first group, then in \ud as Unicode.
void Parser::skipAnsiAlternative() {
    // Whitespace may come before the first group; without a group after it nothing is skipped.
    while (m_pos < m_data.size() &&
           (m_data[m_pos] == ' ' || m_data[m_pos] == '\r' || m_data[m_pos] == '\n'))
        ++m_pos;
    if (m_pos < m_data.size() && m_data[m_pos] == '{') {
        ++m_pos;
        skipToGroupEnd();
    }
}

// No parameter, zero or a negative length skips nothing.
void Parser::skipBinary(std::optional<int> parameter, bool keep) {
    if (!parameter || *parameter <= 0)
        return;
    const qsizetype length =
        std::min({qsizetype{*parameter}, m_data.size() - m_pos, kMaxPictureBytes});
    // The length is the smallest of the parameter, the bytes left and kMaxPictureBytes: \bin10
    // with 4 bytes left takes 4.
    if (keep && m_state.destination == Destination::Picture)
        m_picture.appendBinary(m_data.sliced(m_pos, length));
    m_pos += length;
}

// Returns false and changes nothing unless the text is shown; otherwise the builder gets the
// current table depth and character formatting before any character.
bool Parser::beginOutput() {
    if (m_state.destination != Destination::Text || m_state.chars.hidden)
        return false;
    m_out.setDepth(outputDepth());
    m_out.setChars(m_state.chars);
    // A high surrogate with no low surrogate after it is written as U+FFFD before the next output.
    if (m_highSurrogate != 0) {
        m_out.appendChar(QChar::ReplacementCharacter);
        m_highSurrogate = 0;
    }
    return true;
}

void Parser::emitChar(char16_t c) {
    if (beginOutput())
        m_out.appendChar(c);
}

void Parser::emitUnicode(int value) {
    // RTF gives values above 32767 as negatives; the cast wraps them: -4064 becomes 0xF020.
    const auto c = static_cast<char16_t>(value);
    // Inside the font table a Unicode character is part of a font name.
    if (m_state.destination == Destination::FontTable) {
        m_fonts.appendNameChar(QChar(c), m_decoder, m_documentCodePage);
        return;
    }
    // Symbol fonts' characters are also written at U+F000 plus their byte.
    if (c >= 0xF020 && c <= 0xF0FF) {
        // Only with a symbol font in force: 0xF0B7 is taken as byte 0xB7 of that font.
        if (const SymbolFont symbol = currentSymbolFont(); symbol != SymbolFont::None) {
            emitSymbolByte(symbol, static_cast<unsigned char>(c - 0xF000));
            return;
        }
    }
    // A high surrogate waits for its low one; a second high one first turns the earlier into
    // U+FFFD through beginOutput.
    if (QChar::isHighSurrogate(c)) {
        if (beginOutput())
            m_highSurrogate = c;
        return;
    }
    // A low surrogate with nothing before it shows as U+FFFD.
    if (QChar::isLowSurrogate(c)) {
        if (m_highSurrogate != 0) {
            const char16_t high = m_highSurrogate;
            m_highSurrogate = 0;
            if (beginOutput()) {
                const QChar pair[2] = {QChar(high), QChar(c)};
                m_out.appendDecoded(QStringView(pair, 2));
            }
        } else {
            emitChar(QChar::ReplacementCharacter);
        }
        return;
    }
    if (beginOutput()) {
        const QChar single(c);
        m_out.appendDecoded(QStringView(&single, 1));
    }
}

// Font-table bytes are kept raw for the name; colour-table, picture and style-sheet bytes are
// dropped.
void Parser::addByte(unsigned char byte) {
    switch (m_state.destination) {
    case Destination::Text:
        break;
    case Destination::FontTable: {
        const char raw = static_cast<char>(byte);
        m_fonts.appendNameBytes(QByteArrayView(&raw, 1));
        return;
    }
    case Destination::ColorTable:
    case Destination::Picture:
    case Destination::StyleSheet:
        return;
    }
    // The code page and symbol font of the font in force at a run's first byte hold for the whole
    // run.
    if (m_bytes.isEmpty()) {
        const FontEntry *font = currentFont();
        m_bytesCodePage =
            font != nullptr && font->codePage != 0 ? font->codePage : m_documentCodePage;
        m_bytesSymbol = font != nullptr ? font->symbol : SymbolFont::None;
        m_expectTrailByte = false;
    }
    // Symbol-font bytes map one by one and are never queued.
    if (m_bytesSymbol != SymbolFont::None) {
        emitSymbolByte(m_bytesSymbol, byte);
        return;
    }
    m_bytes.append(static_cast<char>(byte));
    // A lead byte makes the next byte a trail, and the trail always clears the flag, even when its
    // value could be a lead: two lead-range bytes in a row form one character.
    m_expectTrailByte = !m_expectTrailByte && isLeadByte(m_bytesCodePage, byte);
}

// Decoding all pending bytes at once lets a multi-byte character split over several \'hh escapes
// come out whole.
void Parser::flushBytes() {
    if (m_bytes.isEmpty())
        return;
    QString text;
    // m_bytes holds bytes only while the destination is text, so one code page covers them all.
    m_decoder.decodeAppend(m_bytesCodePage, m_bytes, text);
    m_bytes.clear();
    m_expectTrailByte = false;
    if (beginOutput())
        m_out.appendDecoded(text);
}

// Before a paragraph, cell or row mark: what waits for output is written first.
void Parser::beginMark() {
    // The mark itself is written by the builder; a dangling high surrogate is written out first.
    if (m_highSurrogate != 0)
        beginOutput(); // a lone high surrogate shows as U+FFFD
    m_out.setChars(m_state.chars);
}

// Marks outside text end nothing; the paragraph gets the table depth implied by a cell mark.
void Parser::endParagraph() {
    if (m_state.destination != Destination::Text)
        return;
    beginMark();
    m_out.endParagraph(outputPara());
}

const FontEntry *Parser::currentFont() const {
    // A negative font number means no font was set, so the default font is used.
    return m_fonts.find(m_state.chars.font < 0 ? m_defaultFont : m_state.chars.font);
}

SymbolFont Parser::currentSymbolFont() const {
    const FontEntry *font = currentFont();
    return font != nullptr ? font->symbol : SymbolFont::None;
}

// An unmapped character of a symbol font is most likely a bullet when it starts a list.
void Parser::emitSymbolByte(SymbolFont font, unsigned char byte) {
    // Control bytes other than a tab give no character.
    if (byte < 0x20) {
        if (byte == '\t')
            emitChar(u'\t');
        return;
    }
    // symbolFontChar gives 0 for a byte its font does not map.
    const char16_t c = symbolFontChar(font, byte);
    if (c != 0)
        emitChar(c);
    else
        emitChar(m_state.listText ? char16_t{0x2022} : char16_t{QChar::ReplacementCharacter});
}

} // namespace pluvarin::rtf
