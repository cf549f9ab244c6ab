#pragma once

#include "viewer/rtf/rtf_code_pages.h"
#include "viewer/rtf/rtf_document_builder.h"
#include "viewer/rtf/rtf_keywords.h"
#include "viewer/rtf/rtf_pictures.h"
#include "viewer/rtf/rtf_state.h"
#include "viewer/rtf/rtf_tables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

class QTextDocument;

namespace pluvarin::rtf {

// Groups nested deeper than this keep their text but not their formatting.
constexpr int kMaxGroupDepth = 1000;

// Reads RTF in one pass with an explicit group stack, so that neither deep nesting
// nor a long file can exhaust the call stack, and the time stays linear in the size.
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

    ControlWord readControlWord();
    void readControl();
    void readText();
    void handleWord(const ControlWord &word);
    void handleFormatting(Keyword keyword, std::optional<int> parameter);
    void handleSymbol(char symbol);
    void openGroup();
    void closeGroup();
    void endDestination(Destination inner);
    void skipRestOfGroup();
    bool skipToGroupEnd();
    void skipAnsiAlternative();
    void skipBinary(std::optional<int> parameter, bool keep = true);

    bool beginOutput();
    void emitUnicode(int value);
    void emitChar(char16_t c);
    void addByte(unsigned char byte);
    void flushBytes();
    void endParagraph();
    int currentCodePage() const;

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_done = false;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_overflowDepth = 0;

    int m_documentCodePage = kDefaultCodePage;
    int m_defaultFont = 0;
    int m_unicodeSkipLeft = 0;
    bool m_starPending = false;
    bool m_cellPending = false;
    char16_t m_highSurrogate = 0;

    QByteArray m_bytes; // \'hh bytes waiting to be decoded together
    int m_bytesCodePage = kDefaultCodePage;
    bool m_expectTrailByte = false;

    FontTable m_fonts;
    ColorTable m_colors;
    CodePageDecoder m_decoder;
    PictureCollector m_picture;
    DocumentBuilder m_out;
};

} // namespace pluvarin::rtf
