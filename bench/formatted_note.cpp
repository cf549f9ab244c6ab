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
    int points = 12;
};
using Paragraph = std::vector<Run>;

// Headings in bold 14 pt, every seventh word in red italics, the rest plain.
std::vector<Paragraph> formattedNote(qsizetype bytes) {
    std::vector<Paragraph> note;
    for (const QString &line : cachedNoteText(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        Paragraph paragraph;
        if (line.contains(QStringLiteral(".- "))) {
            paragraph.push_back({line, true, false, false, 14});
        } else {
            const QStringList words = line.split(u' ');
            QString plain;
            for (qsizetype i = 0; i < words.size(); ++i) {
                const QString word = words.at(i) + (i + 1 < words.size() ? u" "_qs : QString());
                if (i % 7 == 3) {
                    paragraph.push_back({plain});
                    paragraph.push_back({word, false, true, true, 12});
                    plain.clear();
                } else {
                    plain += word;
                }
            }
            paragraph.push_back({plain});
        }
        note.push_back(paragraph);
    }
    return note;
}

QByteArray rtfOf(const std::vector<Paragraph> &note) {
    QStringEncoder cp1252("windows-1252");
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\n";
    for (const Paragraph &paragraph : note) {
        rtf += "\\pard\\plain\\f0\\fs24 ";
        for (const Run &run : paragraph) {
            rtf += "{";
            if (run.bold)
                rtf += "\\b";
            if (run.italic)
                rtf += "\\i";
            if (run.red)
                rtf += "\\cf2";
            rtf += "\\fs" + QByteArray::number(run.points * 2) + ' ';
            for (const char byte : QByteArray(cp1252.encode(run.text))) {
                const auto unit = static_cast<unsigned char>(byte);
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
    QString html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:12pt\">\n");
    for (const Paragraph &paragraph : note) {
        html += u"<p>"_qs;
        for (const Run &run : paragraph) {
            html += QStringLiteral("<span style=\"font-size:%1pt%2%3%4\">")
                        .arg(run.points)
                        .arg(run.bold ? u"; font-weight:700"_qs : QString())
                        .arg(run.italic ? u"; font-style:italic"_qs : QString())
                        .arg(run.red ? u"; color:#c00000"_qs : QString());
            html += run.text.toHtmlEscaped() + u"</span>"_qs;
        }
        html += u"</p>\n"_qs;
    }
    return html + u"</body></html>"_qs;
}

} // namespace

QByteArray formattedNoteRtf(qsizetype textBytes) {
    return rtfOf(formattedNote(textBytes));
}

QString formattedNoteHtml(qsizetype textBytes) {
    return htmlOf(formattedNote(textBytes));
}

} // namespace pluvarin::bench
