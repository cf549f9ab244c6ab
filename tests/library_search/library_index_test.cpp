/*
 * Tests LibraryIndex on a temporary library whose notes sit under Resumenes as subject/topic/file,
 * with the database kept in a separate cache folder. Each test writes files, opens an index on the
 * two roots and calls update to bring the database in line with the files. It then checks search
 * results as subject/topic/name lists in rank order. The tests cover accent- and case-blind prefix
 * and phrase matching, result caps and snippet counts, typed operators taken as plain words within
 * CPU and memory limits, counts across runs, rebuilding a spoiled database, the in-memory
 * fallback, two concurrent indexers and which files the walk takes.
 */
#include "library_search/library_index.h"
#include "platform/qstring_printer.h"
#include "support/resource_use.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace pluvarin {
namespace {

using testing::ResourceUse;
using testing::TempTree;

// A small library in a temporary folder, and a cache folder of its own.
class LibraryIndexTest : public ::testing::Test {
protected:
    // Three notes the index should take, with the extensions .txt, .TXT and .rtf, and one .doc it
    // should not; the first test expects exactly three indexed.
    void SetUp() override {
        addNote("Lengua/Tema 1/acentos.txt", "Una palabra esdrújula lleva tilde.\n");
        // Windows-1252 bytes: "Fotosíntesis" in an old note.
        addNote("Biología/Células/fotosintesis.TXT", "La Fotos\xEDntesis de la c\xE9lula.\n");
        addNote("Historia/Edad Moderna/revolucion.rtf",
                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 La revoluci\\'f3n francesa de "
                "1789.\\par}");
        // The .doc holds the same word as acentos.txt, so every search for esdrujula that expects
        // only acentos.txt also proves the .doc was left out.
        addNote("Historia/Edad Moderna/leeme.doc", "esdrújula en un archivo que no es nota\n");
    }

    // Every note lands under Resumenes, the folder passed as the index's notes root; files meant
    // to lie outside the library are written with library.addFile directly.
    void addNote(const QString &relative, const QByteArray &bytes) const {
        library.addFile(QStringLiteral("Resumenes/") + relative, bytes);
    }
    QString notesRoot() const { return library.path(QStringLiteral("Resumenes")); }

    // subject/topic/name of each result, best first.
    static QStringList found(const SearchOutcome &outcome) {
        // Joining subject, topic and name into one string per result and comparing whole lists
        // checks both which notes were found and their order.
        QStringList names;
        for (const SearchResult &result : outcome.results)
            names.append(result.subject + u'/' + result.topic + u'/' + result.name);
        return names;
    }
    // The notes the database holds; -1 when the full-text index holds another number.
    static qint64 noteRows(const QString &databasePath) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Runs one count query; a query that yields no row gives -2, so a failed query never
        // passes as a real count.
        const auto count = [db](const char *sql) {
            sqlite3_stmt *query = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
            const qint64 rows =
                sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -2;
            sqlite3_finalize(query);
            return rows;
        };
        const qint64 notes = count("SELECT count(*) FROM notes");
        const qint64 indexed = count("SELECT count(*) FROM note_text_docsize");
        sqlite3_close(db);
        // Equal counts mean each note row has exactly one entry in the full-text index, which is
        // how the tests detect lost or doubled rows.
        return notes == indexed ? notes : -1;
    }

    // Two separate temporary trees keep the database out of the notes root, so the walk never
    // meets it and each test starts with no database.
    TempTree library;
    TempTree cache;
};

TEST_F(LibraryIndexTest, FindsWordsBlindToAccentsAndCaseAsPrefixesAndPhrases) {
    LibraryIndex index(notesRoot(), cache.root());
    ASSERT_TRUE(index.isOpen());
    EXPECT_FALSE(index.inMemory());
    const IndexUpdate update = index.update();
    ASSERT_TRUE(update.ok) << update.error.toStdString();
    // Three, not four: the .doc note is not indexed.
    EXPECT_EQ(update.indexed, 3);

    const QString acentos = QStringLiteral("Lengua/Tema 1/acentos.txt");
    const QString foto = QStringLiteral("Biología/Células/fotosintesis.TXT");
    const QString revolucion = QStringLiteral("Historia/Edad Moderna/revolucion.rtf");
    struct Case {
        const char16_t *typed;
        QStringList expected;
    };
    // Each case expects the exact list, in order, and an empty list means no match. All words must
    // occur in the same note, so esdrujula celula, whose words are spread over two notes, finds
    // nothing.
    const Case cases[] = {
        {u"esdrujula", {acentos}},
        {u"ESDRÚJULA", {acentos}},
        {u"esdruj", {acentos}},           // a prefix
        {u"fotosintesis celula", {foto}}, // every word, in a Windows-1252 note
        {u"CÉLULA fotos", {foto}},
        {u"revolucion 1789", {revolucion}}, // the RTF note's text
        {u"\"revolución francesa\"", {revolucion}},
        {u"\"francesa revolución\"", {}}, // a phrase keeps its order
        {u"\"revol francesa\"", {}},      // and its whole words
        {u"arial", {}},                   // markup of the RTF note is not its text
        {u"fonttbl", {}},
        {u"esdrujula tilde", {acentos}},
        {u"esdrujula celula", {}},
        {u"acentos", {acentos}}, // the note's file name
        {u"", {}},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const SearchOutcome outcome = index.search(typed);
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        EXPECT_EQ(found(outcome), c.expected);
    }

    // The snippet holds the note's text with the matched word marked.
    const SearchOutcome outcome = index.search(u"esdrujula");
    ASSERT_EQ(outcome.results.size(), 1u);
    // The matched word is wrapped between the control characters 0x02 and 0x03, and the snippet
    // keeps the note's accented spelling although the query had none.
    EXPECT_EQ(outcome.results.front().snippet, QStringLiteral("Una palabra \x02"
                                                              "esdrújula\x03 lleva tilde.\n"));
}

// 231 notes contain onda, more than the result cap, so the result count must be exactly
// kMaxSearchResults; ondas.txt repeats the word and must rank first.
TEST_F(LibraryIndexTest, RanksBestFirstAndBoundsTheResults) {
    for (int i = 0; i < 230; ++i)
        addNote(QStringLiteral("Física/Ondas/nota%1.txt").arg(i), "Una onda en el agua.\n");
    addNote("Física/Ondas/ondas.txt", "Onda, onda, onda: la onda viaja.\n");
    LibraryIndex index(notesRoot(), cache.root());
    ASSERT_TRUE(index.update().ok);
    // The third argument bounds how many leading results get a snippet: with 50, results 0 to 49
    // carry one and result 50 does not.
    const SearchOutcome outcome = index.search(u"onda", kMaxSearchResults, 50);
    ASSERT_TRUE(outcome.ok);
    ASSERT_EQ(outcome.results.size(), std::size_t(kMaxSearchResults));
    EXPECT_EQ(outcome.results.front().name, QStringLiteral("ondas.txt"));
    EXPECT_FALSE(outcome.results[49].snippet.isEmpty());
    EXPECT_TRUE(outcome.results[50].snippet.isEmpty());
}

// The words and, or, not and near go into a note added after the first update, so typed operator
// words can only match as ordinary words; the second update also shows a note added to an existing
// index is picked up.
TEST_F(LibraryIndexTest, HostileQueriesArePlainTextAndNeverAnError) {
    LibraryIndex index(notesRoot(), cache.root());
    ASSERT_TRUE(index.update().ok);
    addNote("Lengua/Tema 1/ops.txt", "and or not near\n");
    ASSERT_TRUE(index.update().ok);
    const QString ops = QStringLiteral("Lengua/Tema 1/ops.txt");
    struct Case {
        QString typed;
        QStringList expected;
    };
    // A minus, a colon or a column name is not taken as syntax: -tilde still finds the note
    // holding tilde, and name:acentos finds nothing because the word name occurs in no note.
    const Case cases[] = {
        {QStringLiteral("\""), {}},
        {QStringLiteral("\"esdrujula"), {QStringLiteral("Lengua/Tema 1/acentos.txt")}},
        {QStringLiteral("*"), {}},
        {QStringLiteral("esdr*"), {QStringLiteral("Lengua/Tema 1/acentos.txt")}},
        {QStringLiteral("NEAR("), {ops}},
        {QStringLiteral("NEAR(and or, near)"), {ops}},
        {QStringLiteral("AND OR NOT"), {ops}},
        {QStringLiteral("-tilde"), {QStringLiteral("Lengua/Tema 1/acentos.txt")}},
        {QStringLiteral("text : tilde"), {}},
        {QStringLiteral("name:acentos"), {}},
        {QStringLiteral("{name} ^ ( ) + ' ; -- DROP TABLE notes"), {}},
        {QStringLiteral("'); DELETE FROM notes; --"), {}},
        {QString(10000, u'x'), {}},
        {QString(QStringLiteral("esdrujula ")).repeated(1000),
         {QStringLiteral("Lengua/Tema 1/acentos.txt")}},
        {QString(5000, u'"'), {}},
        {QString(QStringLiteral("\"a ")).repeated(3000), {}},
    };
    // Each search is measured on its own. Afterwards four note rows remain, the three from SetUp
    // and ops.txt, so no typed SQL text deleted or dropped anything.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.left(40).toStdString());
        const ResourceUse before = ResourceUse::now();
        const SearchOutcome outcome = index.search(c.typed);
        const ResourceUse after = ResourceUse::now();
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        EXPECT_EQ(found(outcome), c.expected);
        EXPECT_LT(after.cpuSeconds - before.cpuSeconds, 0.5);
        EXPECT_LT(after.peakBytes - before.peakBytes, 16 * 1024 * 1024);
    }
    // Nothing typed changed the index.
    EXPECT_EQ(noteRows(index.databasePath()), 4);
}

// The first index lives in its own scope so it is closed before the files change; the second
// reopens the same database from the cache and must compare it with the files on disk.
TEST_F(LibraryIndexTest, FollowsNotesAddedChangedRenamedAndDeletedBetweenRuns) {
    {
        LibraryIndex index(notesRoot(), cache.root());
        ASSERT_TRUE(index.update().ok);
    }
    addNote("Lengua/Tema 2/nueva.txt", "El hiato separa vocales.\n");
    // Same size, other time: a change that the size alone would miss.
    addNote("Lengua/Tema 1/acentos.txt", "Una palabra llana lleva tilde a veces.\n");
    // A rename shows up as the old path gone and a new path to index, not as a move.
    QFile::rename(library.path(QStringLiteral("Resumenes/Biología/Células/fotosintesis.TXT")),
                  library.path(QStringLiteral("Resumenes/Biología/Células/plantas.txt")));
    QFile::remove(library.path(QStringLiteral("Resumenes/Historia/Edad Moderna/revolucion.rtf")));

    LibraryIndex index(notesRoot(), cache.root());
    const IndexUpdate update = index.update();
    ASSERT_TRUE(update.ok);
    EXPECT_EQ(update.indexed, 3); // new, changed, renamed
    EXPECT_EQ(update.removed, 2); // renamed away, deleted
    // Zero unchanged: of the three original notes one was rewritten, one renamed and one deleted.
    EXPECT_EQ(update.unchanged, 0);
    EXPECT_EQ(found(index.search(u"hiato")),
              QStringList{QStringLiteral("Lengua/Tema 2/nueva.txt")});
    EXPECT_EQ(found(index.search(u"llana")),
              QStringList{QStringLiteral("Lengua/Tema 1/acentos.txt")});
    EXPECT_TRUE(found(index.search(u"esdrujula")).isEmpty());
    EXPECT_EQ(found(index.search(u"fotosintesis")),
              QStringList{QStringLiteral("Biología/Células/plantas.txt")});
    EXPECT_TRUE(found(index.search(u"revolucion")).isEmpty());
    EXPECT_EQ(noteRows(index.databasePath()), 3);

    // Nothing changed: nothing is read again.
    const IndexUpdate again = index.update();
    // A second update on the same open index finds all three notes as stored and reads none of
    // them.
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.indexed, 0);
    EXPECT_EQ(again.removed, 0);
    EXPECT_EQ(again.unchanged, 3);
}

// databasePathFor gives the on-disk path without opening anything, so each case can spoil the file
// before an index is opened on it.
TEST_F(LibraryIndexTest, ADamagedOrOlderDatabaseIsBuiltAgain) {
    const QString path = LibraryIndex::databasePathFor(notesRoot(), cache.root());
    struct Case {
        const char *what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"garbage",
         [&] {
             // Turns the absolute path into one relative to the cache root by dropping the root
             // and its separator, the form addFile takes.
             cache.addFile(QFileInfo(path).filePath().mid(cache.root().size() + 1),
                           QByteArray(8192, '\x5A'));
         }},
        {"older version",
         [&] {
             sqlite3 *db = nullptr;
             QFile::remove(path);
             // Leaves a valid SQLite file with a notes table of another shape and user_version 0;
             // the test then expects a full reindex from it.
             sqlite3_open(path.toUtf8().constData(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE notes(path TEXT); INSERT INTO notes VALUES('x');"
                          "PRAGMA user_version = 0;",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"damaged after its first page",
         [&] {
             QFile::remove(path);
             // Builds a good database first, then overwrites everything from byte 4096 on, keeping
             // the first 4096 bytes intact; the size check makes sure there is more than that
             // first part to damage.
             ASSERT_TRUE(LibraryIndex(notesRoot(), cache.root()).update().ok);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_GT(file.size(), 8192);
             file.seek(4096);
             file.write(QByteArray(file.size() - 4096, '\x5A'));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is made first because sqlite3_open in the older-version case creates the file
        // but not its folder.
        QDir().mkpath(QFileInfo(path).path());
        c.spoil();
        LibraryIndex index(notesRoot(), cache.root());
        ASSERT_TRUE(index.isOpen());
        EXPECT_FALSE(index.inMemory());
        EXPECT_EQ(index.databasePath(), path);
        const IndexUpdate update = index.update();
        EXPECT_TRUE(update.ok) << update.error.toStdString();
        EXPECT_EQ(update.indexed, 3);
        EXPECT_EQ(found(index.search(u"esdrujula")),
                  QStringList{QStringLiteral("Lengua/Tema 1/acentos.txt")});
    }
}

TEST_F(LibraryIndexTest, ACacheFolderThatCannotBeWrittenKeepsTheIndexInMemory) {
    // A file where the cache folder should be: no folder can be made under it,
    // whoever runs the test.
    cache.addFile(QStringLiteral("no-es-carpeta"), "x");
    // Points the cache at a path under a plain file, so no folder can be created whatever the
    // permissions.
    LibraryIndex index(notesRoot(), cache.path(QStringLiteral("no-es-carpeta")));
    ASSERT_TRUE(index.isOpen());
    EXPECT_TRUE(index.inMemory());
    EXPECT_TRUE(index.databasePath().isEmpty());
    ASSERT_TRUE(index.update().ok);
    // A second connection of the same run sees the same index, as the window's
    // query thread does.
    LibraryIndex reader(notesRoot(), cache.path(QStringLiteral("no-es-carpeta")));
    // reader never updates, so its results can only come from the index the first connection
    // built.
    EXPECT_EQ(found(reader.search(u"esdrujula")),
              QStringList{QStringLiteral("Lengua/Tema 1/acentos.txt")});
}

// 300 new notes plus the three from SetUp give 303; with i % 7 as the topic, note 299 falls under
// Tema 5.
TEST_F(LibraryIndexTest, TwoIndexersAtOnceLoseNoRowAndDoubleNone) {
    for (int i = 0; i < 300; ++i)
        addNote(QStringLiteral("Química/Tema %1/n%2.txt").arg(i % 7).arg(i),
                QStringLiteral("Nota número %1 del átomo.\n").arg(i).toUtf8());
    IndexUpdate first;
    IndexUpdate second;
    // Each thread opens its own LibraryIndex on the same database and updates at the same time;
    // both must report success.
    std::thread a([&] { first = LibraryIndex(notesRoot(), cache.root()).update(); });
    std::thread b([&] { second = LibraryIndex(notesRoot(), cache.root()).update(); });
    a.join();
    b.join();
    EXPECT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(second.ok) << second.error.toStdString();
    LibraryIndex index(notesRoot(), cache.root());
    // 303 rows in both the notes table and the full-text index means neither run lost a note or
    // wrote one twice.
    EXPECT_EQ(noteRows(index.databasePath()), 303);
    // A snippet count of 0 asks for results only; the 300 Química notes all contain átomo, enough
    // to fill the cap.
    EXPECT_EQ(index.search(u"atomo", kMaxSearchResults, 0).results.size(),
              std::size_t(kMaxSearchResults));
    // The quoted phrase matches whole adjacent words, so only n299.txt matches.
    EXPECT_EQ(found(index.search(u"\"numero 299\"")),
              QStringList{QStringLiteral("Química/Tema 5/n299.txt")});
    // An update right after the concurrent runs finds every note stored as on disk and reads none.
    const IndexUpdate after = index.update();
    EXPECT_EQ(after.unchanged, 303);
    EXPECT_EQ(after.indexed, 0);
}

// Each secreto.txt lies somewhere the walk must not go: a hidden subject, a hidden topic, a hidden
// file, a folder below topic level, or outside Resumenes through a folder link or a file link.
// None may be found, while copia.txt, a link inside the library, is indexed as a fourth note.
TEST_F(LibraryIndexTest, TheWalkKeepsToTheLibrary) {
    addNote(".oculta/Tema/secreto.txt", "ornitorrinco\n");
    addNote("Lengua/.tema oculto/secreto.txt", "ornitorrinco\n");
    addNote("Lengua/Tema 1/.secreto.txt", "ornitorrinco\n");
    addNote("Lengua/Tema 1/muy hondo/secreto.txt", "ornitorrinco\n"); // not a topic
    library.addFile(QStringLiteral("fuera/Tema/secreto.txt"), "ornitorrinco\n");
    QFile::link(library.path(QStringLiteral("fuera")),
                library.path(QStringLiteral("Resumenes/Enlace")));
    QFile::link(library.path(QStringLiteral("fuera/Tema/secreto.txt")),
                library.path(QStringLiteral("Resumenes/Lengua/Tema 1/enlace.txt")));
    // A link that stays inside the library is followed.
    QFile::link(library.path(QStringLiteral("Resumenes/Lengua/Tema 1/acentos.txt")),
                library.path(QStringLiteral("Resumenes/Lengua/Tema 1/copia.txt")));
    // Larger than an RTF note may be; sparse, so it costs no disk.
    {
        QFile big(library.path(QStringLiteral("Resumenes/Lengua/Tema 1/enorme.rtf")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Resizing an empty file makes it 65 MiB without writing data; the update must list it in
        // skipped and raise peak memory by under 16 MiB, so it is not read in.
        ASSERT_TRUE(big.resize(qint64(65) * 1024 * 1024));
    }

    LibraryIndex index(notesRoot(), cache.root());
    const ResourceUse before = ResourceUse::now();
    const IndexUpdate update = index.update();
    const ResourceUse after = ResourceUse::now();
    ASSERT_TRUE(update.ok);
    EXPECT_EQ(update.indexed, 4);
    EXPECT_EQ(update.skipped, QStringList{QStringLiteral("Lengua/Tema 1/enorme.rtf")});
    EXPECT_LT(after.peakBytes - before.peakBytes, 16 * 1024 * 1024);
    EXPECT_TRUE(found(index.search(u"ornitorrinco")).isEmpty());
    // Two results: acentos.txt and copia.txt, which links to it.
    EXPECT_EQ(index.search(u"esdrujula").results.size(), 2u);
}

} // namespace
} // namespace pluvarin
