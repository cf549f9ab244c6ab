/*
 * Maps control words to KeywordInfo: a Keyword kind plus, for some words, a character to insert or
 * a small byte parameter such as a note numbering style, an underline style or a border side. The
 * map is built once, on the first lookupKeyword call, as a function-local static and is only read
 * afterwards. Several spellings often share one kind; sect, page and column all act as Par.
 * Unknown words give a default KeywordInfo. controlSymbol separately maps the one-character
 * symbols that follow a backslash.
 */
#include "viewer/rtf/rtf_keywords.h"

#include "viewer/rtf/rtf_notes.h"

#include <QTextCharFormat>
#include <unordered_map>

namespace pluvarin::rtf {
namespace {

using Map = std::unordered_map<std::string_view, KeywordInfo>;

Map buildTable() {
    Map map;
    // Keys are string_views into literals, so the map copies no text. emplace keeps the first
    // entry if a word is added twice. symbol stays 0 for words that insert no character.
    const auto add = [&map](std::string_view word, Keyword keyword, char16_t symbol = 0) {
        map.emplace(word, KeywordInfo{keyword, symbol});
    };
    const auto addNumbering = [&map](std::string_view word, Keyword keyword, NoteNumbering style) {
        // The numbering style goes in the third field as a byte, next to the keyword.
        map.emplace(word, KeywordInfo{keyword, 0, static_cast<std::uint8_t>(style)});
    };
    add("rtf", Keyword::Rtf);
    add("urtf", Keyword::Rtf);
    add("ansi", Keyword::Ansi);
    add("mac", Keyword::Mac);
    add("pc", Keyword::Pc);
    add("pca", Keyword::Pca);
    add("ansicpg", Keyword::AnsiCodePage);
    add("deff", Keyword::DefaultFont);
    add("uc", Keyword::UnicodeSkip);
    add("u", Keyword::Unicode);
    add("bin", Keyword::Binary);

    add("fonttbl", Keyword::FontTable);
    add("colortbl", Keyword::ColorTable);
    add("pict", Keyword::Picture);
    // Groups whose content is not part of the note's visible text: metadata, style
    // definitions, page furniture, field instructions, alternative renderings.
    for (const std::string_view word : {
             "info",
             "header",
             "headerl",
             "headerr",
             "headerf",
             "footer",
             "footerl",
             "footerr",
             "footerf",
             "fldinst",
             "objdata",
             "objclass",
             "objname",
             "themedata",
             "colorschememapping",
             "listtable",
             "listoverridetable",
             "list",
             "listlevel",
             "leveltext",
             "levelnumbers",
             "listname",
             "liststylename",
             "listoverride",
             "lfolevel",
             "pn",
             "defchp",
             "defpap",
             "expandedcolortbl",
             "fname",
             "title",
             "subject",
             "author",
             "manager",
             "company",
             "operator",
             "category",
             "keywords",
             "doccomm",
             "hlinkbase",
             "creatim",
             "revtim",
             "printim",
             "buptim",
             "atnicn",
             "atnparent",
             "atntime",
             "atrfstart",
             "atrfend",
             "xmlopen",
             "xmlclose",
             "xmlattrname",
             "xmlattrvalue",
             "factoidname",
             "background",
             "revtbl",
             "rsidtbl",
             "xmlnstbl",
             "filetbl",
             "nonshppict",
             "shpinst",
             "shprslt",
             "pntxta",
             "pntxtb",
             "ftnsep",
             "ftnsepc",
             "ftncn",
             "aftnsep",
             "aftnsepc",
             "aftncn",
             "annotation",
             "atnid",
             "atnauthor",
             "atndate",
             "atnref",
             "txe",
             "xe",
             "tc",
             "bkmkstart",
             "bkmkend",
             "datastore",
             "latentstyles",
             "generator",
             "userprops",
             "template",
             "docvar",
             "do",
             "pgdsctbl",
             "listpicture",
             "fchars",
             "lchars",
             "falt",
             "panose",
             "mmathPr",
             "protusertbl",
             "passwordhash",
             "datafield",
             "formfield",
             "picprop",
             "blipuid",
             "ffdeftext",
             "fftitle",
             "ffname",
             "ffstattext",
             "ffhelptext",
             "ffentrymcr",
             "ffexitmcr",
             "ffformat",
             "comment",
             "nonesttables",
             "private",
             "wgrffmtfilter",
             "pgptbl",
             "pnseclvl",
             "fontemb",
             "fontfile",
             "oldcprops",
             "oldpprops",
             "oldtprops",
             "oldsprops",
         }) {
        // Each of these words gets the same kind, so the reader needs no separate case for any of
        // them.
        add(word, Keyword::SkipDestination);
    }
    // Groups whose content is shown.
    for (const std::string_view word : {"shppict", "fldrslt", "result", "ud"})
        add(word, Keyword::KeepDestination);
    // List numbers and bullets as the word processor wrote them.
    add("listtext", Keyword::ListText);
    // Both list-number words map to ListText.
    add("pntext", Keyword::ListText);
    add("footnote", Keyword::Footnote);

    add("chftn", Keyword::FootnoteMark);
    // The keys are string views: every word is a literal that outlives the table.
    const struct {
        std::string_view footnote;
        std::string_view endnote;
        NoteNumbering style;
    } numberings[] = {
        {"ftnnar", "aftnnar", NoteNumbering::Arabic},
        {"ftnnalc", "aftnnalc", NoteNumbering::LowerAlpha},
        {"ftnnauc", "aftnnauc", NoteNumbering::UpperAlpha},
        {"ftnnrlc", "aftnnrlc", NoteNumbering::LowerRoman},
        {"ftnnruc", "aftnnruc", NoteNumbering::UpperRoman},
        {"ftnnchi", "aftnnchi", NoteNumbering::Chicago},
    };
    // Each style is registered twice, once per note kind: ftnnalc gives FootnoteNumbering and
    // aftnnalc gives EndnoteNumbering, both with LowerAlpha.
    for (const auto &numbering : numberings) {
        addNumbering(numbering.footnote, Keyword::FootnoteNumbering, numbering.style);
        addNumbering(numbering.endnote, Keyword::EndnoteNumbering, numbering.style);
    }
    add("ftnstart", Keyword::FootnoteStart);
    add("aftnstart", Keyword::EndnoteStart);
    // Character and table styles, the marks of footnote separators and annotations, and
    // the endnote flag (read where a footnote starts): known, but nothing to act on here.
    for (const std::string_view word :
         {"tsrowd", "chftnsep", "chftnsepc", "chatn", "ftnalt", "chpgn", "chdate", "chtime"})
        add(word, Keyword::Ignored);
    // These style references get their own kind, apart from s, which is Style.
    for (const std::string_view word : {"cs", "ds", "ts"})
        add(word, Keyword::OtherStyle);

    add("upr", Keyword::UnicodePair);
    add("fcharset", Keyword::FontCharset);
    add("cpg", Keyword::FontCodePage);
    // The three components of a colour table entry.
    add("red", Keyword::Red);
    add("green", Keyword::Green);
    add("blue", Keyword::Blue);

    add("plain", Keyword::Plain);
    add("f", Keyword::Font);
    add("fs", Keyword::FontSize);
    add("cf", Keyword::Foreground);
    add("cb", Keyword::Background);
    // highlight and cb map to the same kind.
    add("highlight", Keyword::Background);
    add("b", Keyword::Bold);
    add("i", Keyword::Italic);
    // Underline styles, each as near as Qt draws it: Qt has no double, thick or
    // words-only lines, which become single ones.
    const auto addUnderline = [&map](std::string_view word, QTextCharFormat::UnderlineStyle style) {
        // The byte holds Qt's UnderlineStyle value, which the builder casts back unchanged. For
        // example, uldb stores SingleUnderline.
        map.emplace(word, KeywordInfo{Keyword::Underline, 0, static_cast<std::uint8_t>(style)});
    };
    for (const std::string_view word : {"ul", "uldb", "ulth", "ulw"})
        addUnderline(word, QTextCharFormat::SingleUnderline);
    for (const std::string_view word : {"uld", "ulthd"})
        addUnderline(word, QTextCharFormat::DotLine);
    for (const std::string_view word : {"uldash", "ulldash", "ulthdash", "ulthldash"})
        addUnderline(word, QTextCharFormat::DashUnderline);
    for (const std::string_view word : {"uldashd", "ulthdashd"})
        addUnderline(word, QTextCharFormat::DashDotLine);
    for (const std::string_view word : {"uldashdd", "ulthdashdd"})
        addUnderline(word, QTextCharFormat::DashDotDotLine);
    for (const std::string_view word : {"ulwave", "ulhwave", "ululdbwave"})
        addUnderline(word, QTextCharFormat::WaveUnderline);
    add("ulnone", Keyword::UnderlineNone);
    add("scaps", Keyword::SmallCaps);
    add("caps", Keyword::AllCaps);
    add("expndtw", Keyword::LetterSpacing);
    add("strike", Keyword::Strike);
    // Both strike words give the same kind.
    add("striked", Keyword::Strike);
    add("super", Keyword::Super);
    add("sub", Keyword::Sub);
    add("nosupersub", Keyword::NoSuperSub);
    add("up", Keyword::Up);
    add("dn", Keyword::Down);
    add("v", Keyword::Hidden);

    add("pard", Keyword::Pard);
    add("ql", Keyword::AlignLeft);
    add("qr", Keyword::AlignRight);
    add("qc", Keyword::AlignCenter);
    add("qj", Keyword::AlignJustify);
    add("qd", Keyword::AlignJustify);
    add("li", Keyword::LeftIndent);
    add("ri", Keyword::RightIndent);
    add("fi", Keyword::FirstIndent);
    add("intbl", Keyword::InTable);
    add("par", Keyword::Par);
    // Section, page and column breaks all end a paragraph, like par.
    add("sect", Keyword::Par);
    add("page", Keyword::Par);
    add("column", Keyword::Par);
    add("line", Keyword::Line);
    add("tab", Keyword::Tab);
    add("cell", Keyword::Cell);
    add("nestcell", Keyword::NestedCell);
    add("row", Keyword::Row);
    add("nestrow", Keyword::NestedRow);

    add("sb", Keyword::SpaceBefore);
    add("sa", Keyword::SpaceAfter);
    add("sbauto", Keyword::AutoSpaceBefore);
    add("saauto", Keyword::AutoSpaceAfter);
    add("sl", Keyword::LineSpacing);
    add("slmult", Keyword::LineMultiple);
    // Qt's paragraphs cannot be kept with the next one.
    add("keepn", Keyword::Ignored);
    // lin and rin act as li and ri.
    add("lin", Keyword::LeftIndent);
    add("rin", Keyword::RightIndent);
    add("s", Keyword::Style);
    add("stylesheet", Keyword::StyleSheet);
    add("itap", Keyword::TableDepth);
    add("tx", Keyword::TabPosition);
    add("tqr", Keyword::TabRight);
    add("tqc", Keyword::TabCenter);
    add("tqdec", Keyword::TabDecimal);
    add("tb", Keyword::TabBar);
    add("deftab", Keyword::DefaultTab);

    add("trowd", Keyword::RowDefaults);
    add("cellx", Keyword::CellEdge);
    add("trleft", Keyword::RowLeft);
    add("trql", Keyword::RowLeftAlign);
    add("trqc", Keyword::RowCenter);
    add("trqr", Keyword::RowRight);
    add("trgaph", Keyword::RowGap);
    add("trhdr", Keyword::RowHeader);
    add("clmgf", Keyword::CellMergeFirst);
    add("clmrg", Keyword::CellMerged);
    add("clvmgf", Keyword::CellVerticalFirst);
    add("clvmrg", Keyword::CellVerticalMerged);
    add("clcbpat", Keyword::CellBackground);
    add("clcfpat", Keyword::CellPattern);
    add("clshdng", Keyword::CellShading);
    add("clvertalt", Keyword::CellAlignTop);
    add("clvertalc", Keyword::CellAlignCenter);
    add("clvertalb", Keyword::CellAlignBottom);
    add("nesttableprops", Keyword::NestedTableProps);
    // The side index is stored as the keyword's byte parameter: 0 top, 1 left, 2 bottom, 3 right.
    const auto addSide = [&map](std::string_view word, Keyword keyword, int side) {
        map.emplace(word, KeywordInfo{keyword, 0, static_cast<std::uint8_t>(side)});
    };
    // Sides in the order top, left, bottom, right. Word writes a cell's left padding as
    // \clpadt and its top one as \clpadl, and reads them so.
    static const std::string_view cellBorders[] = {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"};
    static const std::string_view rowBorders[] = {"trbrdrt", "trbrdrl", "trbrdrb",
                                                  "trbrdrr", "trbrdrh", "trbrdrv"};
    static const std::string_view rowPadding[] = {"trpaddt", "trpaddl", "trpaddb", "trpaddr"};
    // Listed left before top, so clpadl gets side 0 and clpadt side 1.
    static const std::string_view cellPadding[] = {"clpadl", "clpadt", "clpadb", "clpadr"};
    for (int side = 0; side < 4; ++side) {
        addSide(cellBorders[side], Keyword::CellBorder, side);
        addSide(rowPadding[side], Keyword::RowPadding, side);
        addSide(cellPadding[side], Keyword::CellPadding, side);
    }
    // Row borders have six entries: the four sides, then trbrdrh as 4 and trbrdrv as 5.
    for (int side = 0; side < 6; ++side)
        addSide(rowBorders[side], Keyword::RowBorder, side);
    // Paragraph, character and page borders share one kind, apart from the cell and row borders
    // above.
    for (const std::string_view word :
         {"brdrt", "brdrl", "brdrb", "brdrr", "brdrbtw", "brdrbar", "box", "chbrdr", "pgbrdrt",
          "pgbrdrl", "pgbrdrb", "pgbrdrr"})
        add(word, Keyword::OtherBorder);
    for (const std::string_view word :
         {"brdrs",          "brdrth",     "brdrsh",      "brdrdb",       "brdrdot",    "brdrdash",
          "brdrhair",       "brdrinset",  "brdrdashsm",  "brdrdashd",    "brdrdashdd", "brdroutset",
          "brdrtriple",     "brdrtnthsg", "brdrthtnsg",  "brdrtnthtnsg", "brdrtnthmg", "brdrthtnmg",
          "brdrtnthtnmg",   "brdrtnthlg", "brdrthtnlg",  "brdrtnthtnlg", "brdrwavy",   "brdrwavydb",
          "brdrdashdotstr", "brdremboss", "brdrengrave", "brdrframe"})
        add(word, Keyword::BorderStyle);
    // Three spellings that all mean no border.
    add("brdrnone", Keyword::BorderNone);
    add("brdrnil", Keyword::BorderNone);
    add("brdrtbl", Keyword::BorderNone);
    add("brdrw", Keyword::BorderWidth);
    add("brdrcf", Keyword::BorderColor);

    // Each symbol word stores the UTF-16 code unit it inserts, such as U+2014 for emdash.
    add("emdash", Keyword::Symbol, 0x2014);
    add("endash", Keyword::Symbol, 0x2013);
    add("emspace", Keyword::Symbol, 0x2003);
    add("enspace", Keyword::Symbol, 0x2002);
    add("qmspace", Keyword::Symbol, 0x2005);
    add("bullet", Keyword::Symbol, 0x2022);
    add("lquote", Keyword::Symbol, 0x2018);
    add("rquote", Keyword::Symbol, 0x2019);
    add("ldblquote", Keyword::Symbol, 0x201C);
    add("rdblquote", Keyword::Symbol, 0x201D);
    add("zwj", Keyword::Symbol, 0x200D);
    add("zwnj", Keyword::Symbol, 0x200C);
    add("zwbo", Keyword::Symbol, 0x200B);
    add("ltrmark", Keyword::Symbol, 0x200E);
    add("rtlmark", Keyword::Symbol, 0x200F);

    add("pngblip", Keyword::PngBlip);
    add("jpegblip", Keyword::JpegBlip);
    // Picture formats other than PNG and JPEG share one kind.
    for (const std::string_view word :
         {"emfblip", "wmetafile", "macpict", "pmmetafile", "dibitmap", "wbitmap"})
        add(word, Keyword::OtherBlip);
    add("picwgoal", Keyword::PicWidthGoal);
    add("pichgoal", Keyword::PicHeightGoal);
    add("picscalex", Keyword::PicScaleX);
    add("picscaley", Keyword::PicScaleY);
    return map;
}

} // namespace

KeywordInfo lookupKeyword(std::string_view word) {
    // The static is initialised once, safely on first use even across threads. A word not in the
    // map returns a default-constructed KeywordInfo.
    static const Map table = buildTable();
    const auto it = table.find(word);
    return it == table.end() ? KeywordInfo{} : it->second;
}

char16_t controlSymbol(char c) {
    // ~ gives a no-break space, - a soft hyphen and _ a non-breaking hyphen. An escaped backslash
    // or brace stands for itself. Any other character returns 0, meaning it is not handled here.
    switch (c) {
    case '~':
        return 0x00A0;
    case '-':
        return 0x00AD;
    case '_':
        return 0x2011;
    case '\\':
    case '{':
    case '}':
        return static_cast<char16_t>(c);
    default:
        return 0;
    }
}

} // namespace pluvarin::rtf
