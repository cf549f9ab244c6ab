// A click on a word of the note: picking it, the four presence tests in media
// folders of 100,000 files (the word's files in its own letter case or in
// capitals), and, with the real pop-ups, showing them until painted.
#include "bench_support.h"
#include "idle_services.h"
#include "main_window/form1.h"
#include "platform/services.h"
#include "popups/recording_popup_windows.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"
#include "word_forms/word_forms_loader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr int kMediaFiles = 100'000;

void touch(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0)
        ::close(fd);
}

// Sets the folder's time stamp an hour back, as for media installed a while ago.
void ageFolder(const QString &folder) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
}

struct LookupLibrary {
    QString programFolder;
    QString word;
    // The four files the look-up asks for; the GIF does not exist.
    QStringList paths;
    // A later word of the note whose entry, picture and sound are stored in
    // capitals, and where it starts in the note.
    QString otherCaseWord;
    qsizetype otherCaseStart = 0;
};

// A program folder whose three media folders hold 100,000 files each and the
// looked-up word's entry, JPEG picture and sound, so that all four presence
// tests run. The word is the one in the middle of the generated note.
const LookupLibrary &library() {
    static const LookupLibrary made = [] {
        LookupLibrary library;
        library.programFolder = bench::scratchFolder().filePath(QStringLiteral("consulta"));
        QDir().mkpath(library.programFolder + QStringLiteral("/Resumenes/Biología/Tema 1"));
        const QString &note = bench::cachedNoteText(kMegabyte);
        qsizetype start = note.size() / 2;
        while (start > 0 && note.at(start - 1).isLetter())
            --start;
        qsizetype end = start;
        while (end < note.size() && note.at(end).isLetter())
            ++end;
        library.word = note.mid(start, end - start);
        // The next word that differs from it, stored in capitals.
        qsizetype other = end;
        while (other < note.size() && library.otherCaseWord.isEmpty()) {
            while (other < note.size() && !note.at(other).isLetter())
                ++other;
            qsizetype otherEnd = other;
            while (otherEnd < note.size() && note.at(otherEnd).isLetter())
                ++otherEnd;
            const QString candidate = note.mid(other, otherEnd - other);
            if (candidate.compare(library.word, Qt::CaseInsensitive) != 0 &&
                candidate != candidate.toUpper()) {
                library.otherCaseWord = candidate;
                library.otherCaseStart = other;
            }
            other = otherEnd;
        }
        for (const auto &[folder, extension] :
             {std::pair{"enciclopedia", ".txt"}, std::pair{"imagenes", ".gif"},
              std::pair{"imagenes", ".jpg"}, std::pair{"sonidospalabras", ".wav"}})
            library.paths.append(library.programFolder + u'/' + QLatin1String(folder) + u'/' +
                                 library.word + QLatin1String(extension));
        for (const char *folder : {"enciclopedia", "imagenes", "sonidospalabras"}) {
            const QString path = library.programFolder + u'/' + QLatin1String(folder);
            QDir().mkpath(path);
            for (int i = 0; i < kMediaFiles; ++i)
                touch(path + QStringLiteral("/palabra%1.dat").arg(i, 6, 10, QLatin1Char('0')));
        }
        for (const int present : {0, 2, 3})
            touch(library.paths.at(present));
        const QString stored = library.otherCaseWord.toUpper();
        for (const auto &[folder, extension] :
             {std::pair{"enciclopedia", ".TXT"}, std::pair{"imagenes", ".JPG"},
              std::pair{"sonidospalabras", ".WAV"}})
            touch(library.programFolder + u'/' + QLatin1String(folder) + u'/' + stored +
                  QLatin1String(extension));
        for (const char *folder : {"enciclopedia", "imagenes", "sonidospalabras"})
            ageFolder(library.programFolder + u'/' + QLatin1String(folder));
        return library;
    }();
    return made;
}

// Clicks at the caret once unmeasured (the first look-up lists each media
// folder once), then once per iteration.
void clickRepeatedly(benchmark::State &state, RichTextViewer &viewer, qint32 caret) {
    viewer.SetSelectionStart(caret);
    emit viewer.Click();
    for (auto _ : state) {
        viewer.SetSelectionStart(caret);
        emit viewer.Click();
    }
}

// Replaces the window's pop-ups by a double that records what they were asked to show.
RecordingPopupWindows &recordPopups(Form1 &form, Module1 &module1) {
    auto popups = std::make_unique<RecordingPopupWindows>(module1);
    RecordingPopupWindows &recorded = *popups;
    form.SetPopupWindows(std::move(popups));
    return recorded;
}

// A click on the middle word of a laid-out note of the given size (or on the
// word after it, whose files are stored in capitals), pop-ups and sound
// replaced by doubles.
void wordLookup(benchmark::State &state, qsizetype noteBytes, bool otherCase = false) {
    const LookupLibrary &paths = library();
    if (paths.word.isEmpty()) {
        state.SkipWithError("no word in the middle of the note");
        return;
    }
    bench::StartedForm started(paths.programFolder);
    if (!started.started) {
        state.SkipWithError("the generated library did not load");
        return;
    }
    Form1 &form = started.form;
    Module1 &module1 = started.module1;
    RecordingPopupWindows &recorded = recordPopups(form, module1);
    auto *viewer = form.findChild<RichTextViewer *>(QStringLiteral("RichTextBox1"));
    const QString &note = bench::cachedNoteText(noteBytes);
    viewer->SetPlainText(note);
    form.show();
    bench::processPendingPaints();
    // The caret inside the middle word of the 1 MB note, which the larger note begins with.
    const QString plain = viewer->PlainText();
    const QString &small = bench::cachedNoteText(kMegabyte);
    const qsizetype at = otherCase ? paths.otherCaseStart + 1 : small.size() / 2;
    const auto lines = small.left(at).count(u'\n');
    const auto caret = static_cast<qint32>(at + lines);
    clickRepeatedly(state, *viewer, caret);
    bench::processPendingPaints();
    const QString &word = otherCase ? paths.otherCaseWord : paths.word;
    if (word.isEmpty() || module1.LookupWord != word || recorded.shown().isEmpty() ||
        module1.PictureIsJpg != kTrue)
        state.SkipWithError("the word was not found");
    state.counters["note_MB"] = double(plain.size()) / kMegabyte;
}

// The base form of the inflected word that the next case clicks, with an
// entry, a JPEG picture and a sound among the 100,000 files of each folder.
const QString &inflectedLibrary() {
    static const QString folder = [] {
        const QString &programFolder = library().programFolder;
        for (const char *file :
             {"enciclopedia/pirámide.txt", "imagenes/pirámide.jpg", "sonidospalabras/pirámide.wav"})
            touch(programFolder + u'/' + QString::fromUtf8(file));
        for (const char *media : {"enciclopedia", "imagenes", "sonidospalabras"})
            ageFolder(programFolder + u'/' + QLatin1String(media));
        return programFolder;
    }();
    return folder;
}

// A click on "pirámides" in the middle of a laid-out 1 MB note, the dictionary
// loaded: the word has no media, its stem "pirámide" has all three.
void wordLookupInflected(benchmark::State &state) {
    bench::StartedForm started(inflectedLibrary());
    if (!started.started) {
        state.SkipWithError("the generated library did not load");
        return;
    }
    Form1 &form = started.form;
    if (WordForms *forms = form.wordForms().waitUntilLoaded(std::chrono::seconds(60));
        forms == nullptr || !forms->hasDictionary()) {
        state.SkipWithError("no Spanish dictionary");
        return;
    }
    Module1 &module1 = started.module1;
    RecordingPopupWindows &recorded = recordPopups(form, module1);
    auto *viewer = form.findChild<RichTextViewer *>(QStringLiteral("RichTextBox1"));
    const QString &note = bench::cachedNoteText(kMegabyte);
    const qsizetype middle = note.indexOf(u' ', note.size() / 2);
    viewer->SetPlainText(note.left(middle) + QStringLiteral(" pirámides ") + note.mid(middle + 1));
    form.show();
    bench::processPendingPaints();
    const QString plain = viewer->PlainText();
    const auto caret = static_cast<qint32>(plain.indexOf(QStringLiteral(" pirámides ")) + 3);
    clickRepeatedly(state, *viewer, caret);
    bench::processPendingPaints();
    if (module1.LookupWord != QStringLiteral("pirámide") || recorded.shown().isEmpty() ||
        module1.PictureIsJpg != kTrue)
        state.SkipWithError("the base form was not found");
}

// Loading the Spanish dictionary and thesaurus on the loader's own thread.
void loadWordForms(benchmark::State &state) {
    bool loaded = true;
    for (auto _ : state) {
        WordFormsLoader loader(defaultWordFormsFolders(QString()));
        WordForms *forms = loader.waitUntilLoaded(std::chrono::seconds(60));
        loaded &= forms != nullptr && forms->hasDictionary() && forms->hasThesaurus();
    }
    if (!loaded)
        state.SkipWithError("the dictionary or the thesaurus is missing");
}

// The least four presence tests cost: one stat of each exact path.
void stat4(benchmark::State &state) {
    QList<QByteArray> encoded;
    for (const QString &path : library().paths)
        encoded.append(QFile::encodeName(path));
    struct stat info {};
    for (auto _ : state) {
        for (const QByteArray &path : encoded)
            benchmark::DoNotOptimize(::stat(path.constData(), &info));
    }
}

// Waits until every watched window has painted at least once.
class PaintWatcher final : public QObject {
public:
    explicit PaintWatcher(QStringList windows)
        : m_pending(std::move(windows)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }

    bool waitForPaints() {
        QElapsedTimer timer;
        timer.start();
        while (!m_pending.isEmpty() && timer.elapsed() < 5000)
            QApplication::processEvents();
        return m_pending.isEmpty();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            if (auto *widget = qobject_cast<QWidget *>(watched))
                m_pending.removeAll(widget->window()->objectName());
        }
        return false;
    }

private:
    QStringList m_pending;
};

// A click on a demo word with an entry, a picture and a sound: both pop-ups
// created afresh, shown and painted. Closing them is not timed.
void showPopups(benchmark::State &state) {
    const QString programFolder = QStringLiteral(PLUVARIN_PROGRAM_DIR);
    bench::StartedForm started(programFolder);
    if (!started.started) {
        state.SkipWithError("the demo library is not beside the program");
        return;
    }
    Form1 &form = started.form;
    Module1 &module1 = started.module1;
    auto *viewer = form.findChild<RichTextViewer *>(QStringLiteral("RichTextBox1"));
    viewer->SetPlainText(QStringLiteral("La célula es la unidad de los seres vivos."));
    form.show();
    bench::processPendingPaints();
    bool painted = true;
    for (auto _ : state) {
        PaintWatcher watcher({QStringLiteral("Form3"), QStringLiteral("Form4")});
        viewer->SetSelectionStart(5);
        emit viewer->Click();
        painted &= watcher.waitForPaints();
        state.PauseTiming();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &form)
                window->close();
        }
        bench::processPendingPaints();
        state.ResumeTiming();
    }
    if (!painted || module1.LookupWord != QStringLiteral("célula"))
        state.SkipWithError("the pop-ups did not paint");
}

// Creating, showing and painting two bare top-level windows: one holding a text
// box with the entry, one a label with the picture, as the pop-ups do.
void showTwoWindows(benchmark::State &state) {
    const QString programFolder = QStringLiteral(PLUVARIN_PROGRAM_DIR);
    QFile entryFile(programFolder + QStringLiteral("/enciclopedia/célula.txt"));
    const QString entry =
        entryFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(entryFile.readAll()) : QString();
    const QString pictureFile = programFolder + QStringLiteral("/imagenes/célula.gif");
    bool painted = true;
    for (auto _ : state) {
        PaintWatcher watcher({QStringLiteral("texto"), QStringLiteral("imagen")});
        auto textWindow = std::make_unique<QWidget>();
        textWindow->setObjectName(QStringLiteral("texto"));
        auto *text = new QPlainTextEdit(textWindow.get());
        text->setPlainText(entry);
        textWindow->resize(202, 193);
        textWindow->show();
        auto pictureWindow = std::make_unique<QWidget>();
        pictureWindow->setObjectName(QStringLiteral("imagen"));
        auto *picture = new QLabel(pictureWindow.get());
        picture->setPixmap(QPixmap(pictureFile));
        picture->adjustSize();
        pictureWindow->resize(picture->size());
        pictureWindow->show();
        painted &= watcher.waitForPaints();
        state.PauseTiming();
        textWindow.reset();
        pictureWindow.reset();
        bench::processPendingPaints();
        state.ResumeTiming();
    }
    if (!painted)
        state.SkipWithError("the windows did not paint");
}

const bool registered = [] {
    benchmark::RegisterBenchmark("WordLookup/1MB_100k", [](benchmark::State &state) {
        wordLookup(state, kMegabyte);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WordLookup/10MB_100k", [](benchmark::State &state) {
        wordLookup(state, 10 * kMegabyte);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WordLookup/1MB_100k_OtherCase", [](benchmark::State &state) {
        wordLookup(state, kMegabyte, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WordLookup/1MB_100k_Inflected", wordLookupInflected)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Baseline/Stat4", stat4)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LoadWordForms", loadWordForms)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("ShowPopups/demo", showPopups)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Baseline/ShowTwoWindows", showTwoWindows)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace pluvarin
