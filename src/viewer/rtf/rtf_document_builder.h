#pragma once

#include "viewer/rtf/rtf_state.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QImage;
class QSizeF;
class QTextDocument;

namespace pluvarin::rtf {

class FontTable;
class ColorTable;

// Builds the document from runs of text: text with the same formatting is gathered
// and inserted with one call, so the cost per character stays small.
class DocumentBuilder final {
public:
    DocumentBuilder(QTextDocument &document, const FontTable &fonts, const ColorTable &colors);
    Q_DISABLE_COPY_MOVE(DocumentBuilder)

    // Sets the formatting of the text appended next.
    void setChars(const CharProps &chars) {
        if (!(chars == m_runChars))
            changeChars(chars);
    }
    void appendLatin1(QByteArrayView text) { m_run.append(QLatin1StringView(text)); }
    void appendChar(char16_t c) { m_run.append(QChar(c)); }
    // Appends decoded text, leaving out characters that would break the document structure.
    void appendDecoded(QStringView text);

    void endParagraph(const ParaProps &para);
    // Ends the paragraph unless it is still empty.
    void startParagraph(const ParaProps &para);
    // Ends the paragraph and draws a line under it, in a paragraph of its own: the
    // separator between the text and its notes.
    void insertSeparator(const ParaProps &para);
    void insertImage(const QImage &image, const QSizeF &size);
    void finish(const ParaProps &para);
    // The font or colour table changed: formats made so far are stale.
    void tablesChanged(int defaultFont);

private:
    void changeChars(const CharProps &chars);
    void flush();
    void applyBlockFormat(const ParaProps &para);
    QTextCharFormat charFormat(const CharProps &chars) const;
    static QTextBlockFormat blockFormat(const ParaProps &para);

    QTextDocument &m_document;
    const FontTable &m_fonts;
    const ColorTable &m_colors;
    QTextCursor m_cursor;
    QString m_run;
    CharProps m_runChars;
    QTextCharFormat m_runFormat;
    ParaProps m_blockPara;
    int m_defaultFont = 0;
    int m_imageCount = 0;
};

} // namespace pluvarin::rtf
