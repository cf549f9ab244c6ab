/*
 * Turns a QTextDocument into RTF bytes. write() first runs BodyWriter over the root frame, which
 * walks paragraphs and tables recursively and writes each fragment in its own group with its
 * character format. While doing so it fills one Tables object with every font family and colour,
 * in order of first use. Only after the body is complete does write() emit the header, font table
 * and colour table from those lists, so every \f and \cf number in the body matches an entry.
 */
#include "viewer/rtf/rtf_writer.h"

#include "shared/rounding.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace pluvarin::rtf {
namespace {

QString familyOf(const QTextCharFormat &format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

QColor colorOf(const QBrush &brush) {
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

void appendText(QByteArray &out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 0x80) {
            // Signed 16-bit, with one ANSI stand-in for readers without Unicode.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
}

// A font name ends at its semicolon: that, braces and backslashes are written as bytes.
void appendFontName(QByteArray &out, const QString &name) {
    for (const QChar c : name) {
        // A character that would end or break the name becomes a hex escape of its code, so ';' is
        // written as \'3b. Every other character goes through appendText.
        if (c == u';' || c == u'{' || c == u'}' || c == u'\\')
            out += "\\'" + QByteArray::number(c.unicode(), 16);
        else
            appendText(out, QStringView(&c, 1));
    }
}

// Collects the fonts and colours the fragments use, in order of first use.
struct Tables {
    QStringList fonts;
    QList<QColor> colors;

    // The returned number is the family's position in fonts and becomes its \f number. A new
    // family is appended, so a number never changes once given.
    int fontIndex(const QString &family) {
        const qsizetype index = fonts.indexOf(family);
        if (index >= 0)
            return static_cast<int>(index);
        fonts.append(family);
        return static_cast<int>(fonts.size() - 1);
    }
    // Colour table indexes start at 1: entry 0 is the automatic colour.
    int colorIndex(const QColor &color) {
        // Colours are compared after conversion to RGB, so the same colour given in another spec
        // reuses its entry. The first new colour gets 1, the next 2.
        const QColor opaque = color.toRgb();
        const qsizetype index = colors.indexOf(opaque);
        if (index >= 0)
            return static_cast<int>(index + 1);
        colors.append(opaque);
        return static_cast<int>(colors.size());
    }
};

// The whole character format is written for every fragment, because each fragment is its own group
// and inherits only from \plain. An empty family uses font 0.
void appendCharFormat(QByteArray &out, const QTextCharFormat &format, Tables &tables) {
    const QString family = familyOf(format);
    out += "\\f" + QByteArray::number(family.isEmpty() ? 0 : tables.fontIndex(family));
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        // Point size to RTF half-points, clamped: 10.5 pt gives 21, while 0.4 pt rounds to 1 and
        // is raised to 2.
        const int halfPoints =
            std::clamp(static_cast<int>(std::lround(format.fontPointSize() * 2)), 2, 3276);
        out += "\\fs" + QByteArray::number(halfPoints);
    }
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (const QColor color = colorOf(format.foreground()); color.isValid())
        out += "\\cf" + QByteArray::number(tables.colorIndex(color));
    if (const QColor color = colorOf(format.background()); color.isValid())
        out += "\\cb" + QByteArray::number(tables.colorIndex(color));
    out += ' ';
}

void appendBlockFormat(QByteArray &out, const QTextBlockFormat &format, int depth) {
    // \pard resets paragraph properties so nothing carries over from the paragraph before. Inside
    // a table, \intbl and the nesting level \itap mark the paragraph as cell content.
    out += "\\pard";
    if (depth > 0)
        out += "\\intbl\\itap" + QByteArray::number(depth);
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignRight)
        out += "\\qr";
    else if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & Qt::AlignJustify)
        out += "\\qj";
    const auto twips = [](double pixels) {
        return QByteArray::number(static_cast<int>(std::lround(pixels * kTwipsPerPixel)));
    };
    if (format.leftMargin() != 0)
        out += "\\li" + twips(format.leftMargin());
    if (format.rightMargin() != 0)
        out += "\\ri" + twips(format.rightMargin());
    if (format.textIndent() != 0)
        out += "\\fi" + twips(format.textIndent());
    out += ' ';
}

void appendImage(QByteArray &out, const QTextDocument &document, const QTextImageFormat &format) {
    // The image is looked up among the document's resources by the format's name, as a QImage or
    // else a QPixmap. If it cannot be found or encoded as PNG it is skipped, and the group keeps
    // its formatting but has no picture.
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image = resource.value<QImage>();
    if (image.isNull())
        image = resource.value<QPixmap>().toImage();
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return;
    // picw and pich give the PNG's pixel size. The goal sizes use the format's size when it is
    // set, else the image's size, in twips.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    out += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" +
           QByteArray::number(std::lround(width * kTwipsPerPixel)) + "\\pichgoal" +
           QByteArray::number(std::lround(height * kTwipsPerPixel)) + '\n';
    const QByteArray hex = png.toHex();
    // Hex lines of 128 digits, 64 bytes each.
    for (qsizetype pos = 0; pos < hex.size(); pos += 128)
        out += hex.mid(pos, 128) + '\n';
    out += '}';
}

// Writes the document's paragraphs and tables, a table's cells row by row.
class BodyWriter {
public:
    BodyWriter(const QTextDocument &document, Tables &tables)
        : m_document(document)
        , m_tables(tables) {}

    QByteArray body() {
        writeFrame(m_document.rootFrame()->begin(), m_document.rootFrame()->end(), 0);
        return m_out;
    }

private:
    // The paragraphs and tables between two places of a frame or cell; every paragraph
    // but the last ends with \par, the last is ended by the caller.
    void writeFrame(QTextFrame::iterator it, const QTextFrame::iterator &end, int depth) {
        // A table always stands between two paragraphs of Qt's: the one before it is
        // ended by the table itself, the one after it starts at the table's end. An empty
        // one is ended by its mark, or it would not be read back at all.
        bool first = true;
        bool emptyBefore = false;
        // first is true at the start and right after a table, so the next paragraph gets no
        // leading \par, because the table's own marks already closed what came before.
        for (; !(it == end); ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
                if (emptyBefore)
                    m_out += "\\par\n";
                writeTable(*table, depth + 1);
                first = true;
                emptyBefore = false;
                continue;
            }
            if (!it.currentBlock().isValid())
                continue;
            if (!first)
                m_out += "\\par\n";
            first = false;
            // A block's length counts its separator, so a length of 1 means the paragraph holds no
            // text.
            emptyBefore = it.currentBlock().length() <= 1;
            writeBlock(it.currentBlock(), depth);
        }
    }

    void writeBlock(const QTextBlock &block, int depth) {
        appendBlockFormat(m_out, block.blockFormat(), depth);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            m_out += '{';
            appendCharFormat(m_out, format, m_tables);
            if (format.isImageFormat())
                appendImage(m_out, m_document, format.toImageFormat());
            else
                appendText(m_out, fragment.text());
            m_out += "}";
        }
    }

    // Every place of the grid is a cell: those under a merged cell are written empty and
    // marked as merged into it.
    void writeTable(const QTextTable &table, int depth) {
        const QList<QTextLength> widths = table.format().columnWidthConstraints();
        QByteArray definition = "\\trowd";
        for (int row = 0; row < table.rows(); ++row) {
            QByteArray edges;
            int right = 0;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // cellAt returns the spanning cell for every place it covers, so the cell's own
                // row and column show whether a place is covered. A different row means a place
                // below the first row, which continues the merge that \clvmgf started.
                if (cell.row() != row)
                    edges += "\\clvmrg";
                else if (cell.rowSpan() > 1 && cell.column() == column)
                    edges += "\\clvmgf";
                // Under a cell wider than a column, every row of it merges its columns.
                if (cell.column() != column)
                    edges += "\\clmrg";
                // A column without a constraint counts as 96 pixels. Edges add up: with widths 100
                // and 50, the \cellx values are the twips of 100 and of 150.
                const double width = column < widths.size() ? widths[column].rawValue() : 96;
                right += static_cast<int>(std::lround(width * kTwipsPerPixel));
                edges += "\\cellx" + QByteArray::number(right);
            }
            // Top-level rows give their definition before the cells. Nested rows give it after the
            // cells, inside \*\nesttableprops.
            if (depth == 1)
                m_out += definition + edges + '\n';
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // Only the top-left place of a cell writes its content. Each covered place gets an
                // empty default paragraph, so every place still ends with its own cell mark.
                if (cell.row() == row && cell.column() == column)
                    writeFrame(cell.begin(), cell.end(), depth);
                else
                    appendBlockFormat(m_out, QTextBlockFormat(), depth);
                m_out += depth == 1 ? "\\cell " : "\\nestcell ";
            }
            if (depth == 1)
                m_out += "\\row\n";
            else
                m_out += "{\\*\\nesttableprops" + definition + edges + "\\nestrow}\n";
        }
    }

    const QTextDocument &m_document;
    Tables &m_tables;
    QByteArray m_out;
};

} // namespace

QByteArray write(const QTextDocument &document) {
    Tables tables;
    // Font 0 is the document's own font: text without a family of its own uses it.
    tables.fonts.append(document.defaultFont().family());
    // The body is written before the header because writing it fills the font and colour lists
    // that the header's tables need.
    const QByteArray body = BodyWriter(document, tables).body();

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < tables.fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        appendFontName(out, tables.fonts[i]);
        out += ";}";
    }
    // The leading ';' is entry 0, the automatic colour, which is why colorIndex starts at 1.
    out += "}\n{\\colortbl;";
    for (const QColor &color : std::as_const(tables.colors)) {
        out += "\\red" + QByteArray::number(color.red()) + "\\green" +
               QByteArray::number(color.green()) + "\\blue" + QByteArray::number(color.blue()) +
               ';';
    }
    // \plain resets character formatting before the body. The final \par ends the last paragraph,
    // which writeFrame leaves open.
    out += "}\n\\plain " + body + "\\par\n}\n";
    return out;
}

} // namespace pluvarin::rtf
