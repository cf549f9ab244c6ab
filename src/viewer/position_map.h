#pragma once

#include <QString>
#include <vector>

class QTextDocument;

namespace pluvarin {

// Maps positions between a QTextDocument, which counts one position per
// paragraph break, and the viewer's plain text, where every break is a
// carriage return and a line feed. Paragraph starts are kept in order, so
// each conversion is a binary search, never a walk over the document.
class PositionMap final {
public:
    // Where a plain position that falls between the CR and the LF of a break
    // lands in the document: before the break, or at the next paragraph.
    enum class Inside { BeforeBreak, AfterBreak };

    void clear();
    // Paragraphs in document order: where each starts in the document and
    // how many characters of text it holds (without its break).
    void addParagraph(qint32 documentStart, qint32 textLength);

    qint32 paragraphCount() const { return qint32(m_documentStarts.size()); }
    // Length of the plain text: every paragraph's text plus CR LF between them.
    qint32 plainLength() const;

    // Both clamp what they are given to the text, so any value is safe.
    qint32 toDocument(qint32 plainPosition, Inside inside = Inside::BeforeBreak) const;
    qint32 toPlain(qint32 documentPosition) const;

private:
    std::vector<qint32> m_documentStarts;
    std::vector<qint32> m_plainStarts;
    std::vector<qint32> m_textLengths;
};

// The viewer's plain text of a document and the map of its positions, built
// in one pass over the paragraphs. A line separator (U+2028, a manual line
// break) reads as a single line feed; every other character is kept as it is.
struct PlainTextModel {
    QString text;
    PositionMap map;
};
PlainTextModel buildPlainTextModel(const QTextDocument &document);

} // namespace pluvarin
