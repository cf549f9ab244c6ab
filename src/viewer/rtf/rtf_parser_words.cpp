/*
 * Turns each control word and control symbol of the RTF stream into parser actions. handleWord
 * flushes pending bytes, resolves \* and the overflow filter, then handles document settings,
 * destinations, text marks and picture keywords itself. It hands table keywords to handleTable and
 * passes everything else down to handleFormatting, and from there to handleParagraph. Character
 * and paragraph properties are written into m_state. The paraSetsOwn and paraFromStyle bit masks
 * reconcile a paragraph's style with its own indents and spacing, so the result is the same
 * whether the style is named before or after those settings.
 */
#include "viewer/rtf/rtf_parser.h"

#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Keywords that still act inside groups nested too deep to keep their own formatting.
bool producesText(Keyword keyword) {
    // While m_overflowDepth is above zero, every keyword outside this list is ignored. The listed
    // ones still act, so text, Unicode characters, paragraph, line, tab, cell and row marks,
    // symbols, binary data and skipped destinations are all still handled.
    switch (keyword) {
    case Keyword::Unicode:
    case Keyword::Binary:
    case Keyword::SkipDestination:
    case Keyword::Par:
    case Keyword::Line:
    case Keyword::Tab:
    case Keyword::Cell:
    case Keyword::NestedCell:
    case Keyword::Row:
    case Keyword::NestedRow:
    case Keyword::Symbol:
        return true;
    default:
        return false;
    }
}

// A missing parameter means on, and any nonzero value means on: a parameter of 2 is on, 0 is off.
bool isOn(std::optional<int> parameter) {
    return parameter.value_or(1) != 0;
}

// Bit flags used in both paraSetsOwn and paraFromStyle; each covers a whole group of properties.
constexpr std::uint8_t kIndents = 1;
constexpr std::uint8_t kSpacing = 2;

// A paragraph takes its style's properties under the ones it sets itself, before or
// after naming the style. What still has its value from \pard counts as not set, but for
// indents and spacing, which count as set as a whole.
void applyStyle(GroupState &state, const ParaProps &style) {
    // The ParaProps left by \pard. A property still equal to it counts as not set by the
    // paragraph, even when the paragraph wrote that same value explicitly.
    static const ParaProps unset;
    ParaProps &para = state.para;
    const auto inherit = [](auto &own, const auto &styles, const auto &none) {
        if (own == none)
            own = styles;
    };
    inherit(para.alignment, style.alignment, unset.alignment);
    // The three indents are copied as one group unless the paragraph set any of them. The copy is
    // marked in paraFromStyle so a later own indent can clear it first.
    if ((state.paraSetsOwn & kIndents) == 0) {
        para.leftIndent = style.leftIndent;
        para.rightIndent = style.rightIndent;
        para.firstIndent = style.firstIndent;
        state.paraFromStyle |= kIndents;
    }
    if ((state.paraSetsOwn & kSpacing) == 0) {
        para.spaceBefore = style.spaceBefore;
        para.spaceAfter = style.spaceAfter;
        para.autoBefore = style.autoBefore;
        para.autoAfter = style.autoAfter;
        state.paraFromStyle |= kSpacing;
    }
    // Line spacing and its multiple flag are inherited together, but only the spacing value
    // decides whether the paragraph set them.
    if (para.lineSpacing == unset.lineSpacing) {
        para.lineSpacing = style.lineSpacing;
        para.lineMultiple = style.lineMultiple;
    }
    inherit(para.tabs, style.tabs, unset.tabs);
}

// The paragraph sets one of its indents or spacings itself.
void setOwn(GroupState &state, std::uint8_t setting) {
    // Example with a style of left 1440 and first -360. Given "\s1 \li720", applyStyle copies
    // both, then setOwn zeroes all three indents and clears the flag, leaving left 720 and first
    // 0. Given "\li720 \s1", the own flag stops applyStyle from copying, with the same result.
    if ((state.paraFromStyle & setting) != 0) {
        ParaProps &para = state.para;
        if (setting == kIndents) {
            para.leftIndent = para.rightIndent = para.firstIndent = 0;
        } else {
            para.spaceBefore = para.spaceAfter = 0;
            para.autoBefore = para.autoAfter = false;
        }
        state.paraFromStyle &= static_cast<std::uint8_t>(~setting);
    }
    state.paraSetsOwn |= setting;
}

} // namespace

void Parser::handleWord(const ControlWord &word) {
    // Pending text bytes are emitted before the word can change the state they would be formatted
    // or decoded with.
    flushBytes();
    const KeywordInfo info = lookupKeyword(word.name);
    const std::optional<int> parameter = word.parameter;
    if (m_starPending) {
        m_starPending = false;
        // \* marks the next word as a destination a reader may ignore: the group is
        // skipped only when we do not know the word. A known one acts as it always does.
        if (info.keyword == Keyword::Unknown) {
            skipRestOfGroup();
            return;
        }
    }
    // Past the nesting limit, groups keep no formatting of their own, so formatting keywords there
    // are dropped instead of altering the enclosing group's state.
    if (m_overflowDepth > 0 && !producesText(info.keyword))
        return;
    switch (info.keyword) {
    case Keyword::Unknown:
    case Keyword::Rtf:
    case Keyword::KeepDestination:
    case Keyword::Ignored:
        return;
    case Keyword::ListText:
        m_state.listText = true;
        return;
    case Keyword::Footnote:
        keepNote();
        return;
    case Keyword::FootnoteMark:
        emitReference();
        return;
    case Keyword::FootnoteNumbering:
        m_footnoteNumbering = static_cast<NoteNumbering>(info.style);
        return;
    case Keyword::EndnoteNumbering:
        m_endnoteNumbering = static_cast<NoteNumbering>(info.style);
        return;
    case Keyword::FootnoteStart:
    case Keyword::EndnoteStart:
        if (parameter) {
            // A missing parameter leaves the start unchanged; any given value is clamped to
            // 1..kMaxNoteNumber.
            const int start = std::clamp(*parameter, 1, kMaxNoteNumber);
            (info.keyword == Keyword::FootnoteStart ? m_footnoteStart : m_endnoteStart) = start;
        }
        return;
    case Keyword::Ansi:
        m_documentCodePage = kDefaultCodePage;
        return;
    case Keyword::Mac:
        // Each code-page keyword falls back to kDefaultCodePage when the decoder does not know the
        // page.
        m_documentCodePage = m_decoder.isKnown(10000) ? 10000 : kDefaultCodePage;
        return;
    case Keyword::Pc:
        m_documentCodePage = m_decoder.isKnown(437) ? 437 : kDefaultCodePage;
        return;
    case Keyword::Pca:
        m_documentCodePage = m_decoder.isKnown(850) ? 850 : kDefaultCodePage;
        return;
    case Keyword::AnsiCodePage:
        // A missing, zero or negative code page is ignored entirely, not replaced by the default.
        if (parameter && *parameter > 0)
            m_documentCodePage = m_decoder.isKnown(*parameter) ? *parameter : kDefaultCodePage;
        return;
    case Keyword::DefaultFont:
        if (parameter && *parameter >= 0) {
            m_defaultFont = *parameter;
            // The output is told of the new default font each time one is given, with its number.
            m_out.tablesChanged(m_defaultFont);
        }
        return;
    case Keyword::UnicodeSkip:
        // Values outside 0..32767 leave the current skip count unchanged.
        if (parameter && *parameter >= 0 && *parameter <= 32767)
            m_state.unicodeSkip = *parameter;
        return;
    case Keyword::Unicode:
        // The parameter is a signed 16-bit value: -4064 becomes 61472. After each character, the
        // skip counter is armed with the group's count, so the fallback characters that follow are
        // dropped. An out-of-range value emits nothing and arms nothing.
        if (parameter && *parameter >= -32768 && *parameter <= 65535) {
            emitUnicode(*parameter < 0 ? *parameter + 65536 : *parameter);
            m_unicodeSkipLeft = m_state.unicodeSkip;
        }
        return;
    case Keyword::Binary:
        skipBinary(parameter);
        return;
    case Keyword::FontTable:
        m_state.destination = Destination::FontTable;
        return;
    case Keyword::ColorTable:
        m_state.destination = Destination::ColorTable;
        return;
    case Keyword::Picture:
        // A repeated picture keyword inside the same picture does not restart the collector, so
        // data already gathered is kept.
        if (m_state.destination != Destination::Picture) {
            m_state.destination = Destination::Picture;
            m_picture.start();
        }
        return;
    case Keyword::SkipDestination:
        skipRestOfGroup();
        return;
    case Keyword::UnicodePair:
        skipAnsiAlternative();
        return;
    case Keyword::FontCharset:
        // Charset and code page apply to the font being defined, so they count only inside the
        // font table.
        if (m_state.destination == Destination::FontTable && parameter)
            m_fonts.setCharset(*parameter);
        return;
    case Keyword::FontCodePage:
        if (m_state.destination == Destination::FontTable && parameter && *parameter > 0)
            m_fonts.setCodePage(m_decoder.isKnown(*parameter) ? *parameter : kDefaultCodePage);
        return;
    case Keyword::Red:
    case Keyword::Green:
    case Keyword::Blue:
        // Colour components act only inside the colour table; a component with no parameter is
        // ignored.
        if (m_state.destination == Destination::ColorTable && parameter) {
            if (info.keyword == Keyword::Red)
                m_colors.setRed(*parameter);
            else if (info.keyword == Keyword::Green)
                m_colors.setGreen(*parameter);
            else
                m_colors.setBlue(*parameter);
        }
        return;
    case Keyword::Par:
        endParagraph();
        return;
    case Keyword::Line:
        emitChar(QChar::LineSeparator);
        return;
    case Keyword::Tab:
        emitChar(u'\t');
        return;
    case Keyword::Cell:
    case Keyword::NestedCell:
        endCell(info.keyword);
        return;
    case Keyword::Row:
    case Keyword::NestedRow:
        endRow(info.keyword);
        return;
    case Keyword::StyleSheet:
        m_state.destination = Destination::StyleSheet;
        // The stack size at this point is recorded as the depth of the style-sheet group.
        m_styleSheetDepth = static_cast<qsizetype>(m_stack.size());
        return;
    case Keyword::Style:
    case Keyword::OtherStyle:
        if (m_state.destination == Destination::StyleSheet) {
            // Inside the style sheet, a style keyword only sets the number of the style being
            // defined; other style kinds get -1. In text, a known paragraph style is applied, and
            // unknown numbers are ignored.
            m_styleNumber = info.keyword == Keyword::Style ? parameter.value_or(0) : -1;
        } else if (info.keyword == Keyword::Style) {
            const auto style = m_styles.find(parameter.value_or(0));
            if (style != m_styles.end())
                applyStyle(m_state, style->second);
        }
        return;
    case Keyword::DefaultTab:
        if (parameter)
            m_out.setDefaultTab(*parameter);
        return;
    case Keyword::RowDefaults:
    case Keyword::CellEdge:
    case Keyword::RowLeft:
    case Keyword::RowLeftAlign:
    case Keyword::RowCenter:
    case Keyword::RowRight:
    case Keyword::RowGap:
    case Keyword::RowPadding:
    case Keyword::CellPadding:
    case Keyword::RowHeader:
    case Keyword::CellMergeFirst:
    case Keyword::CellMerged:
    case Keyword::CellVerticalFirst:
    case Keyword::CellVerticalMerged:
    case Keyword::CellBorder:
    case Keyword::RowBorder:
    case Keyword::OtherBorder:
    case Keyword::BorderStyle:
    case Keyword::BorderNone:
    case Keyword::BorderWidth:
    case Keyword::BorderColor:
    case Keyword::CellBackground:
    case Keyword::CellPattern:
    case Keyword::CellShading:
    case Keyword::CellAlignTop:
    case Keyword::CellAlignCenter:
    case Keyword::CellAlignBottom:
    case Keyword::NestedTableProps:
        handleTable(info, parameter);
        return;
    case Keyword::Symbol:
        emitChar(info.symbol);
        return;
    case Keyword::PngBlip:
    case Keyword::JpegBlip:
    case Keyword::OtherBlip:
    case Keyword::PicWidthGoal:
    case Keyword::PicHeightGoal:
    case Keyword::PicScaleX:
    case Keyword::PicScaleY:
        // Outside a picture destination these keywords are ignored; a missing parameter counts as
        // 0.
        if (m_state.destination == Destination::Picture) {
            const int value = parameter.value_or(0);
            switch (info.keyword) {
            case Keyword::PngBlip:
                m_picture.setKind(PictureKind::Png);
                break;
            case Keyword::JpegBlip:
                m_picture.setKind(PictureKind::Jpeg);
                break;
            case Keyword::OtherBlip:
                m_picture.setKind(PictureKind::Unknown);
                break;
            case Keyword::PicWidthGoal:
                m_picture.setGoalWidth(value);
                break;
            case Keyword::PicHeightGoal:
                m_picture.setGoalHeight(value);
                break;
            case Keyword::PicScaleX:
                m_picture.setScaleX(value);
                break;
            default:
                m_picture.setScaleY(value);
                break;
            }
        }
        return;
    case Keyword::Underline:
        // The keyword's style value selects the underline kind, and a zero parameter turns
        // underline off.
        m_state.chars.underline = isOn(parameter) ? info.style : 0;
        return;
    default:
        handleFormatting(info.keyword, parameter);
        return;
    }
}

void Parser::handleFormatting(Keyword keyword, std::optional<int> parameter) {
    CharProps &chars = m_state.chars;
    ParaProps &para = m_state.para;
    // True when the parameter is absent, so keywords without a number still pass the non-negative
    // checks below.
    const bool nonNegative = parameter.value_or(0) >= 0;
    switch (keyword) {
    case Keyword::Plain:
        chars = CharProps{};
        break;
    case Keyword::Font:
        if (parameter && *parameter >= 0) {
            if (m_state.destination == Destination::FontTable)
                m_fonts.select(*parameter);
            else
                chars.font = *parameter;
        }
        break;
    case Keyword::FontSize:
        if (nonNegative) {
            const int value = parameter.value_or(0);
            // Sizes Qt would refuse never reach it.
            chars.halfPoints = value == 0 ? 24 : std::clamp(value, 2, 3276);
        }
        break;
    case Keyword::Foreground:
        // Negative colour indexes are ignored; a missing one selects index 0.
        if (nonNegative)
            chars.foreground = parameter.value_or(0);
        break;
    case Keyword::Background:
        if (nonNegative)
            chars.background = parameter.value_or(0);
        break;
    case Keyword::Bold:
        chars.bold = isOn(parameter);
        break;
    case Keyword::Italic:
        chars.italic = isOn(parameter);
        break;
    case Keyword::UnderlineNone:
        chars.underline = 0;
        break;
    case Keyword::SmallCaps:
        chars.smallCaps = isOn(parameter);
        break;
    case Keyword::AllCaps:
        chars.allCaps = isOn(parameter);
        break;
    case Keyword::LetterSpacing:
        // Spacing beyond an inch either way only scatters the letters.
        chars.spacing = std::clamp(parameter.value_or(0), -1440, 1440);
        break;
    case Keyword::Strike:
        chars.strike = isOn(parameter);
        break;
    case Keyword::Hidden:
        chars.hidden = isOn(parameter);
        break;
    case Keyword::Super:
        chars.vertical = VerticalPosition::Super;
        break;
    case Keyword::Sub:
        chars.vertical = VerticalPosition::Sub;
        break;
    case Keyword::NoSuperSub:
        chars.vertical = VerticalPosition::Normal;
        break;
    case Keyword::Up:
    case Keyword::Down:
        if (nonNegative) {
            const VerticalPosition raised =
                keyword == Keyword::Up ? VerticalPosition::Super : VerticalPosition::Sub;
            // A missing parameter defaults to 6, so the text is raised or lowered; an explicit 0
            // returns it to normal. Negative values are ignored.
            chars.vertical = parameter.value_or(6) == 0 ? VerticalPosition::Normal : raised;
        }
        break;
    case Keyword::Pard:
        // Resetting ParaProps also resets tableDepth. Both masks are cleared so a following style
        // again fills every group, and a pending tab kind is dropped.
        para = ParaProps{};
        m_state.paraSetsOwn = m_state.paraFromStyle = 0;
        m_state.nextTab = TabKind::Left;
        break;
    case Keyword::AlignLeft:
        para.alignment = Alignment::Left;
        break;
    case Keyword::AlignRight:
        para.alignment = Alignment::Right;
        break;
    case Keyword::AlignCenter:
        para.alignment = Alignment::Center;
        break;
    case Keyword::AlignJustify:
        para.alignment = Alignment::Justify;
        break;
    case Keyword::LeftIndent:
        setOwn(m_state, kIndents);
        para.leftIndent = parameter.value_or(0);
        break;
    case Keyword::RightIndent:
        setOwn(m_state, kIndents);
        para.rightIndent = parameter.value_or(0);
        break;
    case Keyword::FirstIndent:
        setOwn(m_state, kIndents);
        para.firstIndent = parameter.value_or(0);
        break;
    case Keyword::InTable:
        // The in-table keyword raises the depth to at least 1 but keeps a deeper value already
        // set. A zero parameter takes the paragraph out of every table.
        para.tableDepth = isOn(parameter) ? std::max(para.tableDepth, 1) : 0;
        break;
    default:
        handleParagraph(keyword, parameter);
        break;
    }
}

void Parser::handleParagraph(Keyword keyword, std::optional<int> parameter) {
    ParaProps &para = m_state.para;
    const int value = parameter.value_or(0);
    switch (keyword) {
    case Keyword::SpaceBefore:
        setOwn(m_state, kSpacing);
        para.spaceBefore = value;
        break;
    case Keyword::SpaceAfter:
        setOwn(m_state, kSpacing);
        para.spaceAfter = value;
        break;
    case Keyword::AutoSpaceBefore:
        setOwn(m_state, kSpacing);
        para.autoBefore = isOn(parameter);
        break;
    case Keyword::AutoSpaceAfter:
        setOwn(m_state, kSpacing);
        para.autoAfter = isOn(parameter);
        break;
    case Keyword::LineSpacing:
        // Line spacing is not tracked by the masks; applyStyle compares it to the \pard value
        // instead.
        para.lineSpacing = value;
        break;
    case Keyword::LineMultiple:
        para.lineMultiple = isOn(parameter);
        break;
    case Keyword::TableDepth:
        // Out-of-range depths are clamped to 0..kMaxTableDepth + 1 rather than ignored.
        para.tableDepth = std::clamp(value, 0, kMaxTableDepth + 1);
        break;
    case Keyword::TabRight:
        m_state.nextTab = TabKind::Right;
        break;
    case Keyword::TabCenter:
        m_state.nextTab = TabKind::Center;
        break;
    case Keyword::TabDecimal:
        m_state.nextTab = TabKind::Decimal;
        break;
    case Keyword::TabBar:
        // Bar tabs draw a line, not a stop; Qt has none.
        m_state.nextTab = TabKind::Left;
        break;
    case Keyword::TabPosition:
        // Tab stops stay sorted by position. With stops at 720 and 1440, a right tab at 1440 makes
        // upper_bound return the end; the stop before it has the same position, so it is replaced
        // by a right tab. A stop at 1000 is inserted between the two. Past kMaxTabStops new stops
        // are dropped.
        if (para.tabs.size() < std::size_t{kMaxTabStops}) {
            const TabStop stop{value, m_state.nextTab};
            const auto at = std::upper_bound(
                para.tabs.begin(), para.tabs.end(), stop,
                [](const TabStop &a, const TabStop &b) { return a.position < b.position; });
            // A stop written twice is one stop, of the kind written last.
            if (at != para.tabs.begin() && std::prev(at)->position == stop.position)
                *std::prev(at) = stop;
            else
                para.tabs.insert(at, stop);
        }
        // The tab kind set before a position applies to that one stop only, even when the stop was
        // dropped.
        m_state.nextTab = TabKind::Left;
        break;
    default:
        break;
    }
}

void Parser::handleSymbol(char symbol) {
    flushBytes();
    if (symbol == '*') {
        // The flag is consumed by the next control word: handleWord clears it and skips the group
        // only if that word is unknown.
        m_starPending = true;
        return;
    }
    if (symbol == '\r' || symbol == '\n') {
        // A backslash before a line break is a paragraph mark.
        handleWord(ControlWord{"par", std::nullopt});
        return;
    }
    // Symbols for which controlSymbol gives 0 produce nothing. Inside the font table the character
    // becomes part of the font name instead of document text.
    const char16_t c = controlSymbol(symbol);
    if (c == 0)
        return;
    if (m_state.destination == Destination::FontTable)
        m_fonts.appendNameChar(QChar(c), m_decoder, m_documentCodePage);
    else
        emitChar(c);
}

} // namespace pluvarin::rtf
