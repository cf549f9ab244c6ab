#pragma once

#include "viewer/rtf/rtf_state.h"
#include "viewer/rtf/rtf_table_model.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>
#include <vector>

class QImage;
class QSizeF;
class QTextDocument;
class QTextTable;

namespace pluvarin::rtf {

class FontTable;
class ColorTable;

// Builds the document from runs of text: text with the same formatting is gathered
// and inserted with one call, so the cost per character stays small. Text in a table
// is kept until the table is complete, which is then inserted whole.
class DocumentBuilder final {
public:
    DocumentBuilder(QTextDocument &document, const FontTable &fonts, const ColorTable &colors);
    Q_DISABLE_COPY_MOVE(DocumentBuilder)

    // Sets the formatting of the text appended next.
    void setChars(const CharProps &chars) {
        if (!(chars == m_runChars))
            changeChars(chars);
    }
    // Sets how deep in tables the text appended next lies (0: not in a table).
    void setDepth(int depth) {
        if (depth != static_cast<int>(m_tables.size()))
            changeDepth(depth);
    }
    // \cell, \nestcell: ends the cell being read in the table at that depth. implied:
    // the cell's paragraph was not marked as in a table, so all of it is the cell's.
    void endCell(int depth, const ParaProps &para, bool implied);
    // \row, \nestrow: ends the row being read in the table at that depth.
    void endRow(int depth, std::shared_ptr<const RowDefinition> definition);
    // \deftab: the distance between default tab stops, in twips.
    void setDefaultTab(int twips);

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
    void changeDepth(int depth);
    void closeTable();
    void moveParagraphIntoCell();
    void writeFlatRows(RecordedTable &table);
    void spaceAroundTables();
    void flush();
    void applyBlockFormat(const ParaProps &para);
    QTextCharFormat charFormat(const CharProps &chars) const;

public:
    static QTextBlockFormat blockFormat(const ParaProps &para);

private:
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
    std::vector<std::shared_ptr<RecordedTable>> m_tables; // the tables being read, outermost first
    qint64 m_nestedWork = 0;                              // of the nested layout budget
    std::vector<QTextTable *> m_bodyTables; // tables written in the body, not in cells
};

} // namespace pluvarin::rtf
