// Generated notes with formats, as RTF and as the equivalent HTML, from one model.
#include "bench_support.h"

#include <QStringConverter>
#include <QStringList>
#include <vector>

namespace pluvarin::bench {
namespace {

// One run of text with its formats; a note is a list of paragraphs of runs.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool red = false;
    // Size in points. The RTF writer doubles it into half-points, and the HTML writer uses it
    // unchanged.
    int points = 12;
};
using Paragraph = std::vector<Run>;

// Headings in bold 14 pt, every seventh word in red italics, the rest plain.
std::vector<Paragraph> formattedNote(qsizetype bytes) {
    std::vector<Paragraph> note;
    // Empty lines are skipped, so there is one paragraph per non-empty line of the generated text.
    for (const QString &line : cachedNoteText(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        Paragraph paragraph;
        // Lines containing ".- " are treated as headings, matching the generator's heading line,
        // and become a single bold 14 pt run.
        if (line.contains(QStringLiteral(".- "))) {
            paragraph.push_back({line, true, false, false, 14});
        } else {
            const QStringList words = line.split(u' ');
            QString plain;
            for (qsizetype i = 0; i < words.size(); ++i) {
                // Each word keeps its following space except the last, so joining the runs
                // rebuilds the line exactly.
                const QString word = words.at(i) + (i + 1 < words.size() ? u" "_qs : QString());
                // Words at indexes 3, 10, 17 and so on become red italic runs. For a 9-word line,
                // word 3 is red, and plain runs hold words 0–2 and 4–8. The pending plain text is
                // pushed first, even when it is empty.
                if (i % 7 == 3) {
                    paragraph.push_back({plain});
                    paragraph.push_back({word, false, true, true, 12});
                    plain.clear();
                } else {
                    plain += word;
                }
            }
            // Flushes the trailing plain words. A line whose last word is red leaves an empty run
            // here.
            paragraph.push_back({plain});
        }
        note.push_back(paragraph);
    }
    return note;
}

QByteArray rtfOf(const std::vector<Paragraph> &note) {
    // A new encoder on each call, so nothing carries over from an earlier note.
    QStringEncoder cp1252("windows-1252");
    // In the colour table, entry 0 is the default, 1 is black and 2 is dark red, which is why red
    // runs use \cf2. \fs24 sets the 12 pt default in half-points.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\n";
    for (const Paragraph &paragraph : note) {
        // \plain resets character formats at every paragraph. Each run is wrapped in its own
        // group, so its controls end at the closing brace.
        rtf += "\\pard\\plain\\f0\\fs24 ";
        for (const Run &run : paragraph) {
            rtf += "{";
            if (run.bold)
                rtf += "\\b";
            if (run.italic)
                rtf += "\\i";
            if (run.red)
                rtf += "\\cf2";
            // For example, 14 pt gives \fs28. The trailing space ends the control word, so the
            // text cannot run into it.
            rtf += "\\fs" + QByteArray::number(run.points * 2) + ' ';
            for (const char byte : QByteArray(cp1252.encode(run.text))) {
                const auto unit = static_cast<unsigned char>(byte);
                // Bytes from 0x80 up become hex escapes; for example, é is 0xE9 in Windows-1252
                // and is written \'e9. Lowercase hex with no padding still gives two digits here,
                // since every such value is at least 0x80.
                if (unit >= 0x80)
                    rtf += "\\'" + QByteArray::number(unit, 16);
                else if (byte == '\\' || byte == '{' || byte == '}')
                    rtf += '\\' + QByteArray(1, byte);
                else
                    rtf += byte;
            }
            rtf += "}";
        }
        rtf += "\\par\n";
    }
    rtf += "}";
    return rtf;
}

QString htmlOf(const std::vector<Paragraph> &note) {
    // The base style matches the RTF's Arial 12 pt, so both readers start from the same defaults.
    QString html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:12pt\">\n");
    for (const Paragraph &paragraph : note) {
        html += u"<p>"_qs;
        for (const Run &run : paragraph) {
            // The placeholders are filled in order, and an empty argument leaves that property
            // out. For example, a plain 12 pt run gets style "font-size:12pt".
            html += QStringLiteral("<span style=\"font-size:%1pt%2%3%4\">")
                        .arg(run.points)
                        .arg(run.bold ? u"; font-weight:700"_qs : QString())
                        .arg(run.italic ? u"; font-style:italic"_qs : QString())
                        .arg(run.red ? u"; color:#c00000"_qs : QString());
            // Escaping stops any <, & or > in the text from being read as markup.
            html += run.text.toHtmlEscaped() + u"</span>"_qs;
        }
        html += u"</p>\n"_qs;
    }
    return html + u"</body></html>"_qs;
}

// A note that is mostly tables: a heading, then a bordered table of four columns, the
// cells filled with the note's words, again and again.
struct TablesNote {
    // Headings in document order. They are reused in a cycle when there are more tables than
    // headings.
    QStringList headings;
    std::vector<std::vector<QStringList>> tables; // rows of four cells
};

// Each table takes at most 30 × 4 × 5 = 600 words.
constexpr int kTableRows = 30;
constexpr int kTableColumns = 4;
constexpr int kWordsPerCell = 5;

TablesNote tablesNote(qsizetype textBytes) {
    TablesNote note;
    QStringList words;
    // Heading lines are collected separately. Every other line adds its words, with empty pieces
    // dropped.
    for (const QString &line : cachedNoteText(textBytes).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(QStringLiteral(".- ")))
            note.headings.append(line);
        else
            words += line.split(u' ', Qt::SkipEmptyParts);
    }
    qsizetype next = 0;
    // Takes the next five words and advances by five. mid() clamps at the end, so the last cells
    // may hold fewer words or be empty strings.
    const auto cellText = [&words, &next] {
        QStringList cell = words.mid(next, kWordsPerCell);
        next += kWordsPerCell;
        return cell.join(u' ');
    };
    // A new table starts while words remain. The last table may have fewer than 30 rows, but every
    // row has exactly four cells.
    while (next < words.size()) {
        std::vector<QStringList> rows;
        for (int row = 0; row < kTableRows && next < words.size(); ++row) {
            QStringList cells;
            for (int column = 0; column < kTableColumns; ++column)
                cells.append(cellText());
            rows.push_back(cells);
        }
        note.tables.push_back(std::move(rows));
    }
    return note;
}

QByteArray escapedRtf(const QString &text) {
    // Static, so it is built once and reused by every call. It escapes the same way as the
    // paragraph writer: hex for bytes from 0x80 up, and a backslash before \, { and }.
    static QStringEncoder cp1252("windows-1252");
    QByteArray out;
    for (const char byte : QByteArray(cp1252.encode(text))) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit >= 0x80)
            out += "\\'" + QByteArray::number(unit, 16);
        else if (byte == '\\' || byte == '{' || byte == '}')
            out += '\\' + QByteArray(1, byte);
        else
            out += byte;
    }
    return out;
}

QByteArray rtfOf(const TablesNote &note) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    // A row definition built once and written before every row. It defines four cells, each with
    // single 10-twip borders on all four sides. The right edges fall at 2268, 4536, 6804 and 9072
    // twips, i.e. 4 cm per column.
    QByteArray row = "\\trowd\\trgaph70";
    for (int column = 1; column <= kTableColumns; ++column) {
        row += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
               "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
               QByteArray::number(column * 2268);
    }
    for (std::size_t i = 0; i < note.tables.size(); ++i) {
        // Table i takes heading i modulo the heading count. max(1, …) avoids a division by zero,
        // and value() gives an empty string when there are no headings.
        const QString heading =
            note.headings.value(qsizetype(i) % std::max<qsizetype>(1, note.headings.size()));
        // \sb240 and \sa120 give 12 pt before and 6 pt after, in twips, and \fs28 gives 14 pt.
        // These are the same margins and size the HTML writer uses.
        rtf += "\\pard\\plain\\sb240\\sa120\\f0\\fs28\\b " + escapedRtf(heading) + "\\par\n";
        for (const QStringList &cells : note.tables[i]) {
            rtf += row + '\n';
            for (const QString &cell : cells)
                rtf += "\\pard\\plain\\intbl\\f0\\fs24 " + escapedRtf(cell) + "\\cell ";
            rtf += "\\row\n";
        }
    }
    // An empty paragraph outside the table follows the last row before the document's closing
    // brace.
    return rtf + "\\pard\\par}";
}

QString htmlOf(const TablesNote &note) {
    QString html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:12pt\">\n");
    for (std::size_t i = 0; i < note.tables.size(); ++i) {
        const QString heading =
            note.headings.value(qsizetype(i) % std::max<qsizetype>(1, note.headings.size()));
        html += QStringLiteral("<p style=\"margin-top:12pt; margin-bottom:6pt; font-size:14pt; "
                               "font-weight:700\">") +
                heading.toHtmlEscaped() + u"</p>\n"_qs;
        html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
                u"style=\"border-collapse:collapse\">\n"_qs;
        for (const QStringList &cells : note.tables[i]) {
            html += u"<tr>"_qs;
            for (const QString &cell : cells)
                html += u"<td width=\"151\">"_qs + cell.toHtmlEscaped() + u"</td>"_qs;
            html += u"</tr>\n"_qs;
        }
        html += u"</table>\n"_qs;
    }
    return html + u"</body></html>"_qs;
}

} // namespace

// Each call rebuilds the model from the cached plain text; only that text is cached, not the RTF
// or HTML built from it.
QByteArray tablesNoteRtf(qsizetype textBytes) {
    return rtfOf(tablesNote(textBytes));
}

QString tablesNoteHtml(qsizetype textBytes) {
    return htmlOf(tablesNote(textBytes));
}

QByteArray formattedNoteRtf(qsizetype textBytes) {
    return rtfOf(formattedNote(textBytes));
}

QString formattedNoteHtml(qsizetype textBytes) {
    return htmlOf(formattedNote(textBytes));
}

} // namespace pluvarin::bench
