#pragma once

#include "viewer/rtf/rtf_code_pages.h"
#include "viewer/rtf/rtf_document_builder.h"
#include "viewer/rtf/rtf_keywords.h"
#include "viewer/rtf/rtf_notes.h"
#include "viewer/rtf/rtf_pictures.h"
#include "viewer/rtf/rtf_state.h"
#include "viewer/rtf/rtf_tables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace pluvarin::rtf {

// Groups nested deeper than this keep their text but not their formatting.
constexpr int kMaxGroupDepth = 1000;
// Footnotes and endnotes shown at most; the text of later ones is left out.
constexpr int kMaxNotes = 65536;

// Reads RTF in one pass with an explicit group stack, so that neither deep nesting
// nor a long file can exhaust the call stack, and the time stays linear in the size.
// Footnotes and endnotes are passed over where they stand and read once more after the
// text, each after its mark, so no byte is read more than twice.
class Parser final {
public:
    Parser(QTextDocument &document, QByteArrayView data);
    Q_DISABLE_COPY_MOVE(Parser)

    void run();

private:
    struct ControlWord {
        std::string_view name; // empty when longer than a control word may be
        std::optional<int> parameter;
    };

    // A footnote or endnote kept for the end: where its text lies and how it started.
    struct Note {
        qsizetype start = 0; // just after \footnote
        qsizetype end = 0;   // just after the closing brace
        GroupState state;
        int number = 0; // 0: the note writes its own mark
        NoteNumbering numbering = NoteNumbering::Arabic;
        bool endnote = false;
        bool closed = false; // ends with its closing brace, not with the data
    };

    void parseUntil(qsizetype end);
    ControlWord readControlWord();
    void readControl();
    void readText();
    void handleWord(const ControlWord &word);
    void handleFormatting(Keyword keyword, std::optional<int> parameter);
    void handleParagraph(Keyword keyword, std::optional<int> parameter);
    void handleTable(const KeywordInfo &info, std::optional<int> parameter);
    void endCell(Keyword keyword);
    void endRow(Keyword keyword);
    int nestedLevel() const;
    Border *borderTarget();
    std::shared_ptr<const RowDefinition> rowDefinition(int level);
    void handleSymbol(char symbol);
    void openGroup();
    void closeGroup();
    void endDestination(Destination inner);
    void skipRestOfGroup();
    bool skipToGroupEnd(bool *endnote = nullptr);
    void skipAnsiAlternative();
    void skipBinary(std::optional<int> parameter, bool keep = true);

    bool beginOutput();
    void emitUnicode(int value);
    void emitChar(char16_t c);
    void emitSymbolByte(SymbolFont font, unsigned char byte);
    void emitMark(const QString &mark);
    void emitReference();
    bool referenceIsEndnote();
    void keepNote();
    void emitNotes(bool endnotes);
    void addByte(unsigned char byte);
    void flushBytes();
    void endParagraph();
    void beginMark();
    // How deep in tables the text goes: a cell mark puts its paragraph in a table even
    // when the paragraph does not say so.
    int outputDepth() const { return std::max(m_state.para.tableDepth, m_impliedTable ? 1 : 0); }
    ParaProps outputPara() const {
        ParaProps para = m_state.para;
        para.tableDepth = outputDepth();
        return para;
    }
    const FontEntry *currentFont() const;
    SymbolFont currentSymbolFont() const;

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_done = false;

    GroupState m_state;
    std::optional<ParaProps> m_lastPara;
    std::vector<GroupState> m_stack;
    int m_overflowDepth = 0;

    int m_documentCodePage = kDefaultCodePage;
    int m_defaultFont = 0;
    int m_unicodeSkipLeft = 0;
    bool m_starPending = false;
    char16_t m_highSurrogate = 0;

    QByteArray m_bytes; // \'hh bytes waiting to be decoded together
    int m_bytesCodePage = kDefaultCodePage;
    SymbolFont m_bytesSymbol = SymbolFont::None;
    bool m_expectTrailByte = false;

    std::vector<Note> m_notes;
    bool m_inNotes = false; // reading the notes after the text
    NoteNumbering m_footnoteNumbering = NoteNumbering::Arabic;
    NoteNumbering m_endnoteNumbering = NoteNumbering::LowerRoman;
    int m_footnoteStart = 1;
    int m_endnoteStart = 1;
    int m_footnoteCount = 0;
    int m_endnoteCount = 0;
    int m_pendingNote = 0; // the number of the last \chftn, until its note claims it
    NoteNumbering m_pendingNumbering = NoteNumbering::Arabic;

    // Row definitions by table depth (1 the outermost), and the last one handed out at each
    // depth, so that rows defined alike share one.
    std::array<RowDefinition, kMaxTableDepth + 2> m_rowDefinitions;
    std::array<std::shared_ptr<const RowDefinition>, kMaxTableDepth + 2> m_rowSnapshots;
    int m_definitionLevel = 1;
    bool m_impliedTable = false; // a cell mark came in a paragraph not marked as in a table
    CellDefinition m_nextCell;   // the cell that the next \cellx ends
    enum class BorderOwner : std::uint8_t { None, Cell, Row };
    BorderOwner m_borderOwner = BorderOwner::None;
    int m_borderSide = 0;

    // Paragraph styles by number, and where the style sheet's group is.
    std::map<int, ParaProps> m_styles;
    qsizetype m_styleSheetDepth = -1;
    int m_styleNumber = -1;

    FontTable m_fonts;
    ColorTable m_colors;
    CodePageDecoder m_decoder;
    PictureCollector m_picture;
    DocumentBuilder m_out;
};

} // namespace pluvarin::rtf
