/*
 * Tests how the main window loads the note picked in its file list. It covers which file names
 * count as notes, what the window's state records, and how plain and RTF notes look in the viewer.
 * It also covers notes that cannot be read, notes too large to read, and notes in an older
 * encoding. startWith puts the given files into the first of two topics, starts the window and
 * shows it. The helpers read the size and colour the viewer shows at a position. Before some
 * clicks a heading index and Frame1 are put on show, so the tests can check what loading does to
 * them.
 */
#include "form1_fixture.h"
#include "platform/file_system.h"
#include "support/resource_use.h"
#include "viewer/rich_text_viewer.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace pluvarin::testing {
namespace {

class NoteLoading : public Form1Fixture {
protected:
    // Starts the window over a library whose first topic holds these files.
    void startWith(const QList<std::pair<QString, QByteArray>> &files) {
        for (const auto &[name, bytes] : files)
            tree.addFile(QStringLiteral("Resumenes/Historia/Tema 1/") + name, bytes);
        // A second topic, so the files under test sit in the first topic, Tema 1, which is the one
        // listed at start-up.
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 2/otra.txt"), "Otra");
        startForm();
        file1 = child<QListWidget>("File1");
        combo3 = child<QComboBox>("Combo3");
        frame1 = child<QFrame>("Frame1");
        viewer = child<RichTextViewer>("RichTextBox1");
        // Shown so that isVisible on the window's children can be true at all.
        form().show();
    }

    // A heading index on show, as the index button leaves it.
    void showHeadingIndex() {
        // Fills the index as the index button would, so a test can check whether loading clears
        // it.
        combo3->addItems({QStringLiteral("1.- Uno"), QStringLiteral("2.- Dos")});
        combo3->show();
    }

    // The character format at a plain-text position of the main viewer.
    QTextCharFormat formatAt(int position) const {
        auto *edit = viewer->findChild<QTextEdit *>();
        QTextCursor cursor(edit->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so the
        // cursor goes one past the position to read the character at it.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // The colour shown at a position: its own, or the viewer's ink when it has none.
    QColor colourAt(int position) const {
        const QTextCharFormat format = formatAt(position);
        // Plain text may carry no colour of its own, so the fallback is the ink the viewer draws
        // with.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            return format.foreground().color();
        return viewer->findChild<QTextEdit *>()->palette().color(QPalette::Text);
    }

    // The type size shown at a position: its own, or the document's when it has none.
    qreal sizeAt(int position) const {
        const QTextCharFormat format = formatAt(position);
        if (format.hasProperty(QTextFormat::FontPointSize))
            return format.fontPointSize();
        return viewer->findChild<QTextEdit *>()->document()->defaultFont().pointSizeF();
    }

    QListWidget *file1 = nullptr;
    QComboBox *combo3 = nullptr;
    QFrame *frame1 = nullptr;
    RichTextViewer *viewer = nullptr;
};

// \fs40 is in half-points, giving 20 pt, and \cf1 picks the first colour-table entry, red.
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                        "\\f0\\fs40\\cf1 Rojo grande\\par}";

TEST_F(NoteLoading, TheLastThreeLettersInAnyCaseDecideTheKind) {
    struct Case {
        const char *name;
        bool loads;
    };
    // "notatxt" loads because it ends in "txt" even without a dot. "apuntes.text" ends in "ext"
    // and "tx" has only two letters, so neither loads.
    const Case cases[] = {{"TEMA1.TXT", true},     {"tema1.txt", true},   {"tema1.Txt", true},
                          {"notatxt", true},       {"resumen.RTF", true}, {"resumen.rtf", true},
                          {"apuntes.text", false}, {"tx", false},         {"leeme.doc", false}};
    QList<std::pair<QString, QByteArray>> files;
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // RTF names are wrapped in a minimal RTF group, so every note that loads shows its own
        // file name as plain text.
        files.append({name, name.endsWith(QStringLiteral("rtf"), Qt::CaseInsensitive)
                                ? QByteArray("{\\rtf1 ") + c.name + "}"
                                : QByteArray(c.name)});
    }
    startWith(files);
    // Known text in the viewer, so a file that does not load can be seen to leave it.
    viewer->SetPlainText(QStringLiteral("antes"));
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString shownBefore = viewer->PlainText();
        const QString noteBefore = form().state().NoteFileName;
        // Shown before each click: a load must empty and hide the index, while a file that does
        // not load keeps it. The frame hides either way.
        showHeadingIndex();
        frame1->show();

        clickFile(file1, name);

        EXPECT_FALSE(frame1->isVisible()) << c.name;
        if (c.loads) {
            EXPECT_EQ(viewer->PlainText(), name) << c.name;
            EXPECT_EQ(form().state().NoteFileName, name);
            EXPECT_EQ(combo3->count(), 0) << c.name;
            EXPECT_FALSE(combo3->isVisible()) << c.name;
        } else {
            EXPECT_EQ(viewer->PlainText(), shownBefore) << c.name;
            EXPECT_EQ(form().state().NoteFileName, noteBefore) << c.name;
            EXPECT_EQ(combo3->count(), 2) << c.name;
            EXPECT_TRUE(combo3->isVisible()) << c.name;
        }
        // Cleared so that the next showHeadingIndex leaves exactly two entries again.
        combo3->clear();
    }
}

TEST_F(NoteLoading, RecordsTheNoteOnShowFromTheChoosers) {
    startWith({{QStringLiteral("a.txt"), "Texto"}});
    // Read before the click, to show that loading leaves SearchStart alone.
    const qint32 searchStart = form().state().SearchStart;
    clickFile(file1, QStringLiteral("a.txt"));
    const Form1::State &state = form().state();
    EXPECT_EQ(state.TopicFolder, notesRoot() + "/Historia/Tema 1");
    EXPECT_EQ(state.TopicPath, "Historia/Tema 1");
    EXPECT_EQ(state.NoteFileName, "a.txt");
    EXPECT_EQ(state.SearchStart, searchStart);
    EXPECT_EQ(state.ViewMode, 0);
    EXPECT_TRUE(child<RichTextViewer>("RichTextBox2")->PlainText().isEmpty());
}

TEST_F(NoteLoading, APlainNoteIsShownWholeInTheTypeSizeInBlackWithTheCaretAtTheStart) {
    startWith({{QStringLiteral("a.txt"), "Primera línea\nSegunda"}});
    clickFile(file1, QStringLiteral("a.txt"));
    // The note's line feed shows as carriage return plus line feed in the viewer's text.
    EXPECT_EQ(viewer->PlainText(), "Primera línea\r\nSegunda");
    EXPECT_EQ(viewer->SelectionStart(), 0);
    EXPECT_EQ(viewer->SelectionLength(), 0);
    for (const int position : {0, 5, 16, 21}) {
        // Both lines are shown at 12 pt in black.
        EXPECT_EQ(sizeAt(position), 12.0) << position;
        EXPECT_EQ(colourAt(position), QColor(Qt::black)) << position;
    }
}

TEST_F(NoteLoading, ALongPlainNoteIsShownFromItsFirstLine) {
    QByteArray longNote;
    for (int line = 1; line <= 400; ++line)
        longNote += "Línea " + QByteArray::number(line) + " del resumen\n";
    startWith({{QStringLiteral("largo.txt"), longNote}});
    clickFile(file1, QStringLiteral("largo.txt"));
    // Lets the layout set the scroll bar's range before it is read.
    QCoreApplication::processEvents();
    auto *edit = viewer->findChild<QTextEdit *>();
    // The note must be longer than the view, or a value of 0 would prove nothing.
    ASSERT_GT(edit->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
}

TEST_F(NoteLoading, AnRtfNoteKeepsItsOwnSizesAndColours) {
    startWith({{QStringLiteral("r.rtf"), kRtf}});
    clickFile(file1, QStringLiteral("r.rtf"));
    EXPECT_EQ(viewer->PlainText(), "Rojo grande");
    EXPECT_EQ(sizeAt(2), 20.0);
    EXPECT_EQ(colourAt(2), QColor(Qt::red));
}

TEST_F(NoteLoading, APlainNoteThatCannotBeReadGivesTheContentOnShowTheTypeSizeAndBlack) {
    startWith({{QStringLiteral("r.rtf"), kRtf}, {QStringLiteral("perdida.txt"), "x"}});
    clickFile(file1, QStringLiteral("r.rtf"));
    ASSERT_EQ(sizeAt(2), 20.0);
    // Removed after the list was filled, so the file is still listed but cannot be read.
    ASSERT_TRUE(QFile::remove(tree.path(QStringLiteral("Resumenes/Historia/Tema 1/perdida.txt"))));
    showHeadingIndex();

    clickFile(file1, QStringLiteral("perdida.txt"));
    // The text stays, but it is restyled to 12 pt black where it was 20 pt red.
    EXPECT_EQ(viewer->PlainText(), "Rojo grande");
    EXPECT_EQ(sizeAt(2), 12.0);
    EXPECT_EQ(colourAt(2), QColor(Qt::black));
    EXPECT_EQ(viewer->SelectionStart(), 0);
    EXPECT_EQ(viewer->SelectionLength(), 0);
    // The state names the file even though it could not be read.
    EXPECT_EQ(form().state().NoteFileName, "perdida.txt");
    EXPECT_EQ(combo3->count(), 0);
    EXPECT_FALSE(combo3->isVisible());
}

TEST_F(NoteLoading, AnRtfNoteThatCannotBeReadKeepsTheContentOnShow) {
    startWith({{QStringLiteral("r.rtf"), kRtf}, {QStringLiteral("perdida.rtf"), "x"}});
    clickFile(file1, QStringLiteral("r.rtf"));
    ASSERT_TRUE(QFile::remove(tree.path(QStringLiteral("Resumenes/Historia/Tema 1/perdida.rtf"))));
    clickFile(file1, QStringLiteral("perdida.rtf"));
    EXPECT_EQ(viewer->PlainText(), "Rojo grande");
    // Unlike the plain case above, the 20 pt size stays too.
    EXPECT_EQ(sizeAt(2), 20.0);
    EXPECT_EQ(form().state().NoteFileName, "perdida.rtf");
}

// A note past its kind's bound is a note that cannot be read: the viewer keeps
// what it shows, one line on standard error names the file and the bound, and
// nothing of the file is read.
TEST_F(NoteLoading, ANoteTooLargeToReadLeavesTheViewerAsItWas) {
    struct Case {
        const char *name;
        qint64 size;
        const char *bound;
    };
    // Each file is one byte past its kind's bound, and the message must name that bound.
    const Case cases[] = {{"enorme.txt", kMaxTextFileBytes + 1, "256 MiB"},
                          {"enorme.rtf", kMaxRtfFileBytes + 1, "64 MiB"}};
    startWith({{QStringLiteral("r.rtf"), kRtf},
               {QStringLiteral("enorme.txt"), {}},
               {QStringLiteral("enorme.rtf"), {}}});
    for (const Case &c : cases) {
        QFile file(tree.path(QStringLiteral("Resumenes/Historia/Tema 1/") + QLatin1String(c.name)));
        ASSERT_TRUE(file.resize(c.size)); // sparse: no disk or memory for the size
    }
    clickFile(file1, QStringLiteral("r.rtf"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceUse before = ResourceUse::now();
        ::testing::internal::CaptureStderr();
        clickFile(file1, QLatin1String(c.name));
        const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
        const ResourceUse after = ResourceUse::now();

        EXPECT_EQ(viewer->PlainText(), "Rojo grande");
        EXPECT_EQ(form().state().NoteFileName, QLatin1String(c.name));
        EXPECT_FALSE(frame1->isVisible());
        EXPECT_EQ(said.count(u'\n'), 1);
        EXPECT_TRUE(said.contains(QLatin1String(c.name)) && said.contains(QLatin1String(c.bound)))
            << said.toStdString();
        // Less than one CPU second and 32 MiB of added peak memory, far below either file's size,
        // so a read of the file would show here.
        EXPECT_LT(after.cpuSeconds - before.cpuSeconds, 1.0);
        EXPECT_LT(after.peakBytes - before.peakBytes, 32 * 1024 * 1024);
    }
}

TEST_F(NoteLoading, ReadsUtf8NotesAsUtf8AndOlderNotesAsWindows1252) {
    // The same text in the two encodings; both notes must show the same characters.
    startWith({{QStringLiteral("nueva.txt"), "Canci\xc3\xb3n \xe2\x82\xac"},
               {QStringLiteral("vieja.txt"), "Canci\xf3n \x80"}});
    clickFile(file1, QStringLiteral("nueva.txt"));
    EXPECT_EQ(viewer->PlainText(), QStringLiteral("Canción €"));
    clickFile(file1, QStringLiteral("vieja.txt"));
    EXPECT_EQ(viewer->PlainText(), QStringLiteral("Canción €"));
}

TEST_F(NoteLoading, FileNamesResolveWithoutRegardToLetterCase) {
    startWith({{QStringLiteral("a.txt"), "Texto"}});
    // The subject typed in other letters still finds the note.
    child<QComboBox>("Combo1")->lineEdit()->setText(QStringLiteral("HISTORIA"));
    clickFile(file1, QStringLiteral("a.txt"));
    EXPECT_EQ(viewer->PlainText(), "Texto");
    // The path keeps the letters as typed, while the file itself is found without regard to case.
    EXPECT_EQ(form().state().TopicPath, "HISTORIA/Tema 1");
}

TEST_F(NoteLoading, ClickingTheSelectedFileAgainLoadsItAgain) {
    startWith({{QStringLiteral("a.txt"), "Texto"}});
    clickFile(file1, QStringLiteral("a.txt"));
    // Changes the viewer's text, so that a second load can be seen.
    viewer->SetPlainText(QStringLiteral("cambiado"));
    clickFile(file1, QStringLiteral("a.txt"));
    EXPECT_EQ(viewer->PlainText(), "Texto");
}

TEST_F(NoteLoading, TheKeyboardPicksFilesToo) {
    startWith({{QStringLiteral("a.txt"), "Uno"}, {QStringLiteral("b.txt"), "Dos"}});
    file1->setFocus();
    pressKey(file1, Qt::Key_Down);
    // Two Down presses end on b.txt, the last file, whichever row the first one lands on.
    pressKey(file1, Qt::Key_Down);
    EXPECT_EQ(form().state().NoteFileName, "b.txt");
    EXPECT_EQ(viewer->PlainText(), "Dos");
    // A load by keyboard hides the frame, as a click does.
    EXPECT_FALSE(frame1->isVisible());
}

} // namespace
} // namespace pluvarin::testing
