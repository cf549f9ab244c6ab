#include "library_search/background_index.h"
#include "library_search_window/library_search_window.h"
#include "reading_tools_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>

namespace pluvarin::testing {
namespace {

// The main window with the search of the whole library, its index in a cache
// folder of the test's own.
class LibrarySearch : public ReadingTools {
protected:
    void SetUp() override {
        // The word far down a long note, so that showing it needs a scroll.
        QByteArray note;
        for (int i = 0; i < 300; ++i)
            note += "Línea de relleno sin nada que buscar.\n";
        note += "Aquí: una palabra esdrújula lleva siempre tilde.\n";
        tree.addFile(QStringLiteral("Resumenes/Lengua/Tema 2/acentos.txt"), note);
        tree.addFile(QStringLiteral("Resumenes/Lengua/Tema 2/b.txt"), "Nada.\n");
        QFile big(tree.path(QStringLiteral("Resumenes/Lengua/Tema 2/enorme.rtf")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(65) * 1024 * 1024)); // sparse: no disk for its size
    }

    void openSearch() {
        form().setLibraryIndexFolder(cache.root());
        QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        window = form().librarySearchWindow();
        ASSERT_NE(window, nullptr);
        box = window->findChild<QLineEdit *>();
        results = window->findChild<QListWidget *>();
        status = window->findChild<QLabel *>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(results, nullptr);
    }

    // Lets the event loop run until the condition holds or ten seconds pass.
    template<typename Condition> static bool waitFor(Condition condition) {
        const QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired())
            QTest::qWait(10);
        return condition();
    }

    TempTree cache;
    LibrarySearchWindow *window = nullptr;
    QLineEdit *box = nullptr;
    QListWidget *results = nullptr;
    QLabel *status = nullptr;
};

TEST_F(LibrarySearch, ReturnOnAResultShowsTheNoteWithTheWordSelected) {
    startWith({{"a.txt", "Nota"}});
    openSearch();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Buscar en la biblioteca");
    EXPECT_EQ(box->accessibleName(), "Buscar en la biblioteca");
    EXPECT_EQ(results->accessibleName(), "Resultados");
    EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == box; }));

    // Typed without its accent, found with it.
    QTest::keyClicks(box, QStringLiteral("esdrujula"));
    ASSERT_TRUE(waitFor([&] { return results->count() == 1; })) << status->text().toStdString();
    const QString shown = results->item(0)->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("acentos.txt, Lengua › Tema 2: ")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("palabra esdrújula lleva"))) << shown.toStdString();
    // The note too large to index is said once, by name.
    EXPECT_TRUE(waitFor([&] { return status->text().contains(QStringLiteral("enorme.rtf")); }));
    EXPECT_EQ(status->text().count(QStringLiteral("enorme.rtf")), 1);
    EXPECT_TRUE(status->text().contains(QStringLiteral("1 nota\n")) ||
                status->text().contains(QStringLiteral("1 nota sin indexar")));

    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), results);
    EXPECT_EQ(results->currentRow(), 0);
    QTest::keyClick(results, Qt::Key_Return);

    // Through the main window's usual path: choosers, file list, note, selection.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "Lengua");
    EXPECT_EQ(itemsOf(child<QComboBox>("Combo2")), QStringList({"Tema 2"}));
    EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "Tema 2");
    ASSERT_EQ(file1->selectedItems().size(), 1);
    EXPECT_EQ(file1->selectedItems().front()->text(), "acentos.txt");
    EXPECT_EQ(form().state().NoteFileName, "acentos.txt");
    EXPECT_EQ(form().state().TopicPath, "Lengua/Tema 2");
    EXPECT_FALSE(frame1->isVisible());
    settle();
    EXPECT_EQ(viewer->SelectedText(), "esdrújula");
    EXPECT_EQ(viewer->SelectionStart(), viewer->PlainText().indexOf(QStringLiteral("esdrújula")));
    QTextEdit *edit = editOf(viewer);
    EXPECT_TRUE(edit->viewport()->rect().contains(edit->cursorRect().center()));
    EXPECT_GT(edit->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(window->isVisible());

    // Escape closes the window; the shortcut opens it again with the last query.
    QTest::keyClick(results, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // The desktop gives the main window back its focus.
    QApplication::setActiveWindow(&form());
    QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form().librarySearchWindow(), window);
    EXPECT_EQ(box->text(), "esdrujula");
    EXPECT_EQ(box->selectedText(), "esdrujula");

    QTest::keyClicks(box, QStringLiteral("ornitorrinco"));
    EXPECT_TRUE(waitFor([&] {
        return status->text().contains(QStringLiteral("Ninguna nota contiene «ornitorrinco»"));
    })) << status->text().toStdString();
    EXPECT_EQ(results->count(), 0);
}

TEST_F(LibrarySearch, TheToolbarButtonOpensItAndADoubleClickOpensAResult) {
    startWith({{"a.txt", "Nota"}});
    auto *button = child<QPushButton>("Command1(7)");
    EXPECT_EQ(button->accessibleName(), "Buscar en la biblioteca");
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Ctrl+Mayús+F")));
    form().setLibraryIndexFolder(cache.root());
    QTest::mouseClick(button, Qt::LeftButton);
    window = form().librarySearchWindow();
    ASSERT_NE(window, nullptr);
    box = window->findChild<QLineEdit *>();
    results = window->findChild<QListWidget *>();
    // A phrase, in capitals.
    QTest::keyClicks(box, QStringLiteral("\"PALABRA ESDRUJULA\""));
    ASSERT_TRUE(waitFor([&] { return results->count() == 1; }));
    const QRect row = results->visualItemRect(results->item(0));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
    settle();
    EXPECT_EQ(form().state().NoteFileName, "acentos.txt");
    EXPECT_EQ(viewer->SelectedText(), "palabra esdrújula");
}

// The window alone over a library that takes a few batches to index: what it
// shows each time the index reports its progress, and once the index is done.
TEST(LibrarySearchWindowAlone, ShowsTheProgressWhileIndexingAndThenItEnds) {
    TempTree library;
    TempTree cache;
    for (int i = 0; i < 600; ++i)
        library.addFile(QStringLiteral("Resumenes/Física/Tema %1/n%2.txt").arg(i % 3).arg(i),
                        "Una onda.\n");
    BackgroundIndex index(library.path(QStringLiteral("Resumenes")), cache.root());
    LibrarySearchWindow window(index);
    auto *progress = window.findChild<QProgressBar *>();
    ASSERT_NE(progress, nullptr);
    QStringList statuses;
    QList<bool> barShown;
    // Connected after the window, so it sees what the window made of each report.
    QObject::connect(&index, &BackgroundIndex::progressed, [&] {
        statuses.append(window.statusText());
        barShown.append(!progress->isHidden());
    });
    bool done = false;
    QObject::connect(&index, &BackgroundIndex::updated, [&] { done = true; });
    window.Open();
    const QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(10);
    ASSERT_TRUE(done);
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), QStringLiteral("Indexando 0 de 600 notas…"));
    EXPECT_EQ(statuses.last(), QStringLiteral("Indexando 600 de 600 notas…"));
    EXPECT_FALSE(barShown.contains(false));
    EXPECT_TRUE(progress->isHidden());
    EXPECT_FALSE(window.statusText().contains(QStringLiteral("Indexando")));
}

} // namespace
} // namespace pluvarin::testing
