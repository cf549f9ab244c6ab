// Opening a note from the file list of the main window, until it has painted.
#include "bench_support.h"
#include "main_window/form1.h"
#include "platform/services.h"
#include "shared/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringConverter>
#include <benchmark/benchmark.h>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

// RTF of the generated text: headings bold 14 pt, every seventh word red italics.
QByteArray generatedRtf(qsizetype textBytes) {
    QStringEncoder cp1252("windows-1252");
    const auto escaped = [&cp1252](const QString &text) {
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
    };
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\n";
    const QString text = bench::generatedNoteText(textBytes);
    for (const QStringView line : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        rtf += "\\pard\\plain\\f0\\fs24 ";
        if (line.contains(u".- ")) {
            rtf += "{\\b\\fs28 " + escaped(line.toString()) + "}";
        } else {
            qsizetype index = 0;
            for (const QStringView word : QStringTokenizer(line, u' ')) {
                const QByteArray bytes = escaped(word.toString()) + ' ';
                rtf += index++ % 7 == 3 ? "{\\i\\cf2\\fs24 " + bytes + "}" : bytes;
            }
        }
        rtf += "\\par\n";
    }
    return rtf + "}";
}

// Services that do nothing: opening a note uses none of them.
struct IdleServices final : SoundPlayer, OutsideEditor, Printer, Questions, Quitter {
    void play(const QString &) override {}
    void open(Kind, const QString &) override {}
    void print(const QTextDocument &) override {}
    bool askYesNo(const QString &) override { return false; }
    void quitNow() override {}
    bool isQuitting() const override { return false; }
};

struct OpenNoteLibrary {
    QString programFolder;
    QString topicFolder;
};

// A program folder with one subject and one topic holding the generated notes.
const OpenNoteLibrary &library() {
    static const OpenNoteLibrary made = [] {
        const QString program = bench::scratchFolder().filePath(QStringLiteral("abrir_nota"));
        const QString topic = program + QStringLiteral("/Resumenes/Biología/Tema 1");
        QDir().mkpath(topic);
        const auto write = [&topic](const QString &name, const QByteArray &bytes) {
            QFile file(topic + u'/' + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        };
        write(QStringLiteral("nota10.txt"), bench::generatedNoteText(10 * kMegabyte).toUtf8());
        write(QStringLiteral("nota1.txt"), bench::generatedNoteText(kMegabyte).toUtf8());
        // About 4.3 MB of text makes an RTF file of about 5 MB.
        write(QStringLiteral("nota5.rtf"), generatedRtf(43 * kMegabyte / 10));
        return OpenNoteLibrary{program, topic};
    }();
    return made;
}

// A left click on the named file of the list, as the user gives it.
void clickFile(QListWidget &list, const QString &name) {
    QListWidgetItem *item = list.findItems(name, Qt::MatchExactly).value(0);
    if (item == nullptr)
        return;
    const QPointF point(list.visualItemRect(item).center());
    QMouseEvent press(QEvent::MouseButtonPress, point, list.viewport()->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, list.viewport()->mapToGlobal(point),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &release);
}

void openNote(benchmark::State &state, const QString &fileName) {
    const OpenNoteLibrary &paths = library();
    Module1 module1;
    IdleServices idle;
    Services services{idle, idle, idle, idle, idle};
    // A 1280 by 1024 screen, like the viewer baselines' window size allows.
    Form1 form(paths.programFolder, module1, services, QSizeF(19200, 15360));
    if (form.Form_Load()) {
        state.SkipWithError("the generated library did not load");
        return;
    }
    form.show();
    bench::processPendingPaints();
    auto *file1 = form.findChild<QListWidget *>(QStringLiteral("File1"));
    for (auto _ : state) {
        clickFile(*file1, fileName);
        bench::processPendingPaints();
    }
    if (form.state().NoteFileName != fileName)
        state.SkipWithError("the note was not opened");
    state.counters["file_MB"] =
        double(QFile(paths.topicFolder + u'/' + fileName).size()) / kMegabyte;
}

const bool registered = [] {
    for (const auto &[name, file] :
         {std::pair{"OpenNote/Txt10MB", "nota10.txt"}, std::pair{"OpenNote/Txt1MB", "nota1.txt"},
          std::pair{"OpenNote/Rtf5MB", "nota5.rtf"}})
        benchmark::RegisterBenchmark(name, openNote, QString::fromLatin1(file))
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace
} // namespace pluvarin
