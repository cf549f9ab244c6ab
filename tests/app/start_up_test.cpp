/*
 * Tests how the program starts. This covers the display platform choosePlatformBeforeApplication
 * picks from the environment, how Program finds the notes library and the program's media, the
 * names that tie the window to its desktop entry, the toolbar icons, and how the real executable
 * fails without a library. Program takes a program folder and, optionally, a separate library
 * folder. start() returns a StartUpFailure naming the missing Resumenes folder, or nothing; after
 * success, mainWindow() is inspected through child widgets found by object name. EnvironmentGuard
 * keeps the variables these tests change from leaking into other tests.
 */
#include "app/start_up.h"
#include "drawing/picture_box.h"
#include "support/temp_tree.h"
#include "viewer/rich_text_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    // Records each variable's state before anything changes it. wasSet lets the destructor tell a
    // variable that held an empty value from one that was absent, since qgetenv returns an empty
    // array for both.
    explicit EnvironmentGuard(std::initializer_list<const char *> names) {
        for (const char *name : names)
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    // A variable absent at the start is removed again rather than left set to an empty value.
    ~EnvironmentGuard() {
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// A null value stands for an absent variable in the tables below.
void setOrClear(const char *name, const char *value) {
    if (value == nullptr)
        qunsetenv(name);
    else
        qputenv(name, value);
}

TEST(ChoosePlatform, AsksForX11ThenWaylandOnWaylandUnlessAPlatformWasChosen) {
    struct Case {
        const char *platform;
        const char *sessionType;
        const char *waylandDisplay;
        const char *expected;
    };
    // With no platform chosen, a Wayland session, known from XDG_SESSION_TYPE or from
    // WAYLAND_DISPLAY alone, gets "xcb;wayland": X11 first, with Wayland after it. An X11 session,
    // or none at all, leaves the variable unset. A platform already chosen is kept as it is.
    const Case cases[] = {
        {nullptr, "wayland", nullptr, "xcb;wayland"},
        {nullptr, nullptr, "wayland-0", "xcb;wayland"},
        {nullptr, "x11", nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr},
        {"wayland", "wayland", "wayland-0", "wayland"},
        {"offscreen", "wayland", nullptr, "offscreen"},
    };
    // One guard covers every row. Each row sets or clears all three variables itself, so no row
    // sees the one before it, and the originals come back after the loop.
    const EnvironmentGuard guard{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"};
    for (const Case &c : cases) {
        setOrClear("QT_QPA_PLATFORM", c.platform);
        setOrClear("XDG_SESSION_TYPE", c.sessionType);
        setOrClear("WAYLAND_DISPLAY", c.waylandDisplay);
        choosePlatformBeforeApplication();
        if (c.expected == nullptr)
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        else
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expected);
    }
}

TEST(Program, StartsFromTheProgramFolderItIsGiven) {
    testing::TempTree tree;
    tree.addFile(QStringLiteral("Resumenes/Lengua/Tema 1/verbos.txt"), "Verbos");
    // With one argument, the program folder is also the library, so the notes root is its
    // Resumenes folder and File1 holds the single note.
    Program program(tree.root());
    ASSERT_FALSE(program.start().has_value());
    EXPECT_EQ(program.mainWindow().state().NotesRoot, tree.root() + "/Resumenes");
    auto *file1 = program.mainWindow().findChild<QListWidget *>(QStringLiteral("File1"));
    ASSERT_NE(file1, nullptr);
    EXPECT_EQ(file1->count(), 1);
}

// A library folder of the student's own holds the notes; the background tile is
// the program's and stays in the program folder.
TEST(Program, ReadsTheNotesFromTheLibraryFolderAndTheTileFromTheProgramFolder) {
    testing::TempTree programFolder;
    programFolder.addFile(QStringLiteral("Resumenes/Demo/Tema 1/demo.txt"), "Demo");
    // The real background tile is copied into the program folder only. HasPicture below therefore
    // shows the tile is read from there, although the library has none.
    QFile tile(QStringLiteral(PLUVARIN_SOURCE_DIR "/data/cuadros.jpg"));
    ASSERT_TRUE(tile.open(QIODevice::ReadOnly));
    programFolder.addFile(QStringLiteral("cuadros.jpg"), tile.readAll());
    testing::TempTree library;
    library.addFile(QStringLiteral("Resumenes/Lengua/Tema 3/propio.txt"), "Propio");
    library.addFile(QStringLiteral("Resumenes/Lengua/Tema 3/otro.rtf"), "{\\rtf1 x}");

    Program program(programFolder.root(), library.root());
    ASSERT_FALSE(program.start().has_value());
    EXPECT_EQ(program.mainWindow().state().NotesRoot, library.root() + "/Resumenes");
    auto *file1 = program.mainWindow().findChild<QListWidget *>(QStringLiteral("File1"));
    ASSERT_NE(file1, nullptr);
    // Two entries: the library's two notes, not the demo note in the program folder.
    EXPECT_EQ(file1->count(), 2);
    auto *picture1 = program.mainWindow().findChild<PictureBox *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture1, nullptr);
    EXPECT_TRUE(picture1->HasPicture());
}

TEST(Program, LooksWordsUpInTheProgramsMediaWhereTheLibraryHasNone) {
    testing::TempTree programFolder;
    programFolder.addFile(QStringLiteral("Resumenes/Demo/Tema 1/demo.txt"), "Demo");
    programFolder.addFile(QStringLiteral("enciclopedia/roma.txt"), "Roma, capital del Imperio.");
    programFolder.addFile(QStringLiteral("imagenes/roma.gif"), "GIF89a");
    testing::TempTree library;
    // The note's whole text is the word looked up. The encyclopedia entry for it exists only in
    // the program folder.
    library.addFile(QStringLiteral("Resumenes/Lengua/Tema 3/propio.txt"), "roma");
    // The library's own pictures folder is used alone, though it lacks this word.
    library.addFolder(QStringLiteral("imagenes"));

    Program program(programFolder.root(), library.root());
    ASSERT_FALSE(program.start().has_value());
    Form1 &form = program.mainWindow();
    form.show();
    auto *viewer = form.findChild<RichTextViewer *>(QStringLiteral("RichTextBox1"));
    ASSERT_NE(viewer, nullptr);
    // A click with the caret at position 2, inside "roma", looks the word up. Form3 must show the
    // program folder's encyclopedia text, and Form4 must stay hidden, because only the library's
    // empty imagenes folder is searched, not the program's copy holding roma.gif.
    viewer->SetPlainText(QStringLiteral("roma"));
    viewer->SetSelectionStart(2);
    emit viewer->Click();
    QWidget *form3 = nullptr;
    QWidget *form4 = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String("Form3"))
            form3 = window;
        if (window->isVisible() && window->objectName() == QLatin1String("Form4"))
            form4 = window;
    }
    ASSERT_NE(form3, nullptr);
    EXPECT_EQ(form3->findChild<QPlainTextEdit *>()->toPlainText(),
              QStringLiteral("Roma, capital del Imperio."));
    EXPECT_EQ(form4, nullptr);
    // Closed here so the visible window does not stay open for other tests that scan top-level
    // widgets.
    form3->close();
}

TEST(Program, ALibraryFolderWithoutNotesIsTheMissingLibrary) {
    testing::TempTree programFolder;
    programFolder.addFile(QStringLiteral("Resumenes/Demo/Tema 1/demo.txt"), "Demo");
    testing::TempTree library;
    // The library folder holds a file but no Resumenes folder. start must fail and name the
    // library's Resumenes path, not fall back to the program folder's demo notes.
    library.addFile(QStringLiteral("apuntes.txt"), "sin biblioteca");
    Program program(programFolder.root(), library.root());
    const std::optional<StartUpFailure> failure = program.start();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->missingPath, library.root() + "/Resumenes");
}

// The desktop matches a window with its menu entry by the window class and the
// desktop file name; both must be the entry's.
TEST(Program, NamesItselfAsItsDesktopEntryDoes) {
    // Sets the names on the running application that are compared with the desktop file. The
    // entry's file name comes from desktopFileName, and its StartupWMClass must equal
    // applicationName.
    prepareApplication(*qApp);
    const QString entry = QStringLiteral(PLUVARIN_SOURCE_DIR "/data/desktop/") +
                          QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    ASSERT_TRUE(QFile::exists(entry)) << entry.toStdString();
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("StartupWMClass")).toString(),
              QApplication::applicationName());
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("pluvarin"));
}

TEST(Program, StopsWhenTheNotesLibraryIsMissing) {
    testing::TempTree tree;
    Program program(tree.root());
    const std::optional<StartUpFailure> failure = program.start();
    ASSERT_TRUE(failure.has_value());
    // An empty program folder has no Resumenes, so start fails and names the path it looked for.
    EXPECT_EQ(failure->missingPath, tree.root() + "/Resumenes");
}

TEST(Program, EveryToolbarButtonShowsAPictureWhateverTheDesktopTheme) {
    prepareApplication(*qApp);
    testing::TempTree tree;
    tree.addFolder(QStringLiteral("Resumenes"));
    Program program(tree.root());
    ASSERT_FALSE(program.start().has_value());
    // The Command1 buttons are named by index, as in "Command1(0)"; index 2 is not among those
    // checked.
    const QStringList buttons = {"Command7",    "Command2",    "Command1(0)", "Command1(1)",
                                 "Command1(3)", "Command1(4)", "Command1(5)", "Command1(6)"};
    for (const QString &name : buttons) {
        auto *button = program.mainWindow().findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // Checks only that some icon is set on each button, not which picture it is.
        EXPECT_FALSE(button->icon().isNull()) << name.toStdString();
    }
}

// The real program, copied into a folder that has no notes library: it names the
// missing folder on standard error and exits with a failure before showing a window.
TEST(Program, ExitsWithAFailureWhenStartedWithoutItsLibrary) {
    testing::TempTree tree;
    const QString program = tree.path(QStringLiteral("pluvarin"));
    // The copy sits in a temporary folder with no Resumenes, while the working directory is set to
    // the build folder. The error must name the copy's own folder, so the library is looked for
    // beside the executable.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVARIN_PROGRAM_DIR "/pluvarin"), program));
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt start without a display, so the non-zero exit must come from
    // the missing library.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError())
                    .contains(tree.root() + QStringLiteral("/Resumenes")));
}

} // namespace
} // namespace pluvarin
