#include "viewer/position_map.h"

#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace pluvarin {

namespace {

// CR LF stands for one paragraph break of the document.
constexpr qint32 kBreakLength = 2;

// Index of the last entry that is not greater than value (0 when all are).
qsizetype lastAtOrBefore(const std::vector<qint32> &starts, qint32 value) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), value);
    return after == starts.begin() ? 0 : (after - starts.begin()) - 1;
}

} // namespace

void PositionMap::clear() {
    m_documentStarts.clear();
    m_plainStarts.clear();
    m_textLengths.clear();
}

void PositionMap::addParagraph(qint32 documentStart, qint32 textLength) {
    const qint32 plainStart =
        m_plainStarts.empty() ? 0 : m_plainStarts.back() + m_textLengths.back() + kBreakLength;
    m_documentStarts.push_back(documentStart);
    m_plainStarts.push_back(plainStart);
    m_textLengths.push_back(textLength);
}

qint32 PositionMap::plainLength() const {
    return m_plainStarts.empty() ? 0 : m_plainStarts.back() + m_textLengths.back();
}

qint32 PositionMap::toDocument(qint32 plainPosition, Inside inside) const {
    if (m_plainStarts.empty())
        return 0;
    const qint32 position = std::clamp(plainPosition, qint32(0), plainLength());
    const qsizetype i = lastAtOrBefore(m_plainStarts, position);
    const qint32 offset = position - m_plainStarts[i];
    if (offset <= m_textLengths[i])
        return m_documentStarts[i] + offset;
    // Between the CR and the LF: only possible when a paragraph follows.
    if (inside == Inside::AfterBreak && i + 1 < qsizetype(m_documentStarts.size()))
        return m_documentStarts[i + 1];
    return m_documentStarts[i] + m_textLengths[i];
}

qint32 PositionMap::toPlain(qint32 documentPosition) const {
    if (m_documentStarts.empty())
        return 0;
    const qint32 position = std::max(documentPosition, m_documentStarts.front());
    const qsizetype i = lastAtOrBefore(m_documentStarts, position);
    // A position on a break (or in a frame boundary after it) reads as the CR.
    const qint32 offset = std::min(position - m_documentStarts[i], m_textLengths[i]);
    return m_plainStarts[i] + offset;
}

namespace {

// What QTextDocument stores where a frame (a table) begins and ends.
constexpr QChar kFrameStart(0xfdd0);
constexpr QChar kFrameEnd(0xfdd1);

// Walks the paragraphs one by one: right for any document, frames included.
PlainTextModel modelFromParagraphs(const QTextDocument &document) {
    PlainTextModel model;
    model.text.reserve(qsizetype(document.characterCount()) + document.blockCount());
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!first)
            model.text += QLatin1String("\r\n");
        first = false;
        const qsizetype textStart = model.text.size();
        model.text += block.text();
        model.map.addParagraph(block.position(), qint32(model.text.size() - textStart));
    }
    model.text.replace(QChar::LineSeparator, u'\n');
    return model;
}

} // namespace

PlainTextModel buildPlainTextModel(const QTextDocument &document) {
    // The raw text holds one character per document position, breaks as
    // U+2029; splitting it at the breaks is far quicker than asking every
    // paragraph for its text. Frames (tables) put their own marks between
    // paragraphs, so such a document takes the paragraph walk.
    const QString raw = document.toRawText();
    if (raw.contains(kFrameStart) || raw.contains(kFrameEnd))
        return modelFromParagraphs(document);
    PlainTextModel model;
    model.text.reserve(raw.size() + document.blockCount());
    const QStringView all(raw);
    qsizetype start = 0;
    while (true) {
        const qsizetype stop = all.indexOf(QChar::ParagraphSeparator, start);
        const qsizetype end = stop < 0 ? all.size() : stop;
        model.map.addParagraph(qint32(start), qint32(end - start));
        model.text += all.sliced(start, end - start);
        if (stop < 0)
            break;
        model.text += QLatin1String("\r\n");
        start = stop + 1;
    }
    model.text.replace(QChar::LineSeparator, u'\n');
    return model;
}

} // namespace pluvarin
