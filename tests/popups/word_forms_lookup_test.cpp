/*
 * Runs word look-ups with the real Spanish dictionary and thesaurus loaded into the main window.
 * Clicking an inflected word sets module1.LookupWord to its base form. The base form's entry opens
 * Form3 with a Label1 line from the clicked word to it, its picture opens Form4, and its recording
 * plays, or else the voice speaks the clicked word. The dictionary loads in the background: a
 * click made before it is ready is looked up once it is, and only the newest waiting word is kept.
 * Other base forms and synonyms appear as links that look those words up.
 */
#include "popups_fixture.h"
#include "word_forms/word_forms_loader.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>

namespace pluvarin::testing {
namespace {

using namespace std::chrono_literals;

// Some words carry punctuation the look-up must strip, as in "hicieron." and "peces,". zzxq is a
// word for which nothing is found.
const QString kNote =
    QStringLiteral("Las pirámides que los faraones hicieron. Pirámides y peces, calzados y guerra "
                   "escribían sin nada ni zzxq.");

// A main window whose look-up has the real Spanish dictionary and thesaurus.
class WordFormsLookup : public PopupsFixture {
protected:
    // Media files are stored only under base forms, never under the words as the note writes them,
    // so anything that opens shows the base form was used.
    void SetUp() override {
        tree.addFile(QStringLiteral("enciclopedia/pirámide.txt"), "Tumba de los faraones.");
        tree.addFile(QStringLiteral("imagenes/pirámide.gif"), demoMedia("imagenes/triángulo.gif"));
        // Only the path of a played sound is checked, so a few bytes are enough.
        tree.addFile(QStringLiteral("sonidospalabras/pirámide.wav"), "RIFF");
        tree.addFile(QStringLiteral("enciclopedia/faraón.txt"), "Rey de Egipto.");
        tree.addFile(QStringLiteral("enciclopedia/hacer.txt"), "Verbo.");
        tree.addFile(QStringLiteral("sonidospalabras/pez.wav"), "RIFF");
        tree.addFile(QStringLiteral("enciclopedia/calzado.txt"), "Lo que cubre el pie.");
        tree.addFile(QStringLiteral("enciclopedia/calzar.txt"), "Poner el calzado.");
        tree.addFile(QStringLiteral("imagenes/escribir.jpg"), demoMedia("imagenes/lava.jpg"));
    }

    // The folders are set before the note starts. waitUntilLoaded blocks for up to 60 seconds, and
    // a null result fails the test.
    void startWithWordForms(const WordFormsFolders &folders) {
        wordFormsFolders = folders;
        startWithNote(kNote);
        ASSERT_NE(form().wordForms().waitUntilLoaded(60s), nullptr);
    }

    QLabel *label1() const { return form3()->findChild<QLabel *>("Label1"); }
    QPlainTextEdit *text1() const { return form3()->findChild<QPlainTextEdit *>("Text1"); }
    QTextBrowser *text2() const { return form3()->findChild<QTextBrowser *>("Text2"); }
};

TEST_F(WordFormsLookup, AnInflectedWordShowsItsBaseFormsMediaNamedInTheTitles) {
    startWithWordForms(defaultWordFormsFolders(tree.root()));
    const struct {
        const char *clicked;
        const char *form;
        const char *entry; // empty: no entry
        bool picture;
        const char *sound; // empty: no sound
    } cases[] = {
        {"pirámides", "pirámide", "Tumba de los faraones.", true, "sonidospalabras/pirámide.wav"},
        {"faraones", "faraón", "Rey de Egipto.", false, ""},
        {"hicieron.", "hacer", "Verbo.", false, ""},
        {"Pirámides", "pirámide", "Tumba de los faraones.", true, "sonidospalabras/pirámide.wav"},
        {"peces,", "pez", "", false, "sonidospalabras/pez.wav"},
        {"escribían", "escribir", "", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clicked);
        const QString clicked = QString::fromUtf8(c.clicked);
        const QString form = QString::fromUtf8(c.form);
        // Counting the plays before the click lets each case expect exactly one new play or none.
        const qsizetype playedBefore = sound.played().size();
        clickOn(clicked);
        // LookupWord holds the base form in every case, including those with only a picture or
        // only a sound.
        EXPECT_EQ(module1.LookupWord, form);
        if (*c.entry != '\0') {
            ASSERT_NE(form3(), nullptr);
            // The window reads the look-up values when it becomes active.
            ASSERT_EVENTUALLY_EQ(form3()->windowTitle(), form);
            EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(c.entry));
            ASSERT_TRUE(label1()->isVisible());
            // The line reads clicked word, arrow, base form, for example "pirámides → pirámide".
            EXPECT_EQ(label1()->text(),
                      QStringLiteral("%1 → %2").arg(module1.Forms.ClickedWord, form));
            // The line stands above the entry.
            EXPECT_LE(label1()->geometry().bottom(), text1()->geometry().top());
        }
        if (c.picture) {
            ASSERT_NE(form4(), nullptr);
            ASSERT_EVENTUALLY_EQ(form4()->windowTitle(), form);
        }
        if (*c.sound != '\0') {
            ASSERT_EQ(sound.played().size(), playedBefore + 1);
            EXPECT_EQ(sound.played().last(), media(QString::fromUtf8(c.sound)));
        } else {
            EXPECT_EQ(sound.played().size(), playedBefore);
            // Without a recording of any form, the voice says the word as clicked.
            const bool marked = clicked.endsWith(u'.') || clicked.endsWith(u',');
            ASSERT_FALSE(speech.spoken().isEmpty());
            EXPECT_EQ(speech.spoken().last(), clicked.chopped(marked ? 1 : 0));
        }
    }
}

TEST_F(WordFormsLookup, OpeningANoteLoadsTheDictionarySoTheFirstClickFindsTheBaseForm) {
    wordFormsFolders = defaultWordFormsFolders(tree.root());
    startWithNote(kNote);
    // Starting the note alone doesn't load the dictionary; clicking the note in File1 does.
    EXPECT_EQ(form().wordForms().loaded(), nullptr);
    clickFile(child<QListWidget>("File1"), QStringLiteral("nota.txt"));
    ASSERT_EVENTUALLY_TRUE_WITHIN(form().wordForms().loaded() != nullptr, 60000);
    clickOn(QStringLiteral("faraones"));
    ASSERT_NE(form3(), nullptr);
    ASSERT_EVENTUALLY_EQ(form3()->windowTitle(), QStringLiteral("faraón"));
}

TEST_F(WordFormsLookup, AWordClickedBeforeTheDictionaryLoadsShowsItsBaseFormOnceItHas) {
    wordFormsFolders = defaultWordFormsFolders(tree.root());
    startWithNote(kNote);
    ASSERT_EQ(form().wordForms().loaded(), nullptr);
    // The click does not wait for the dictionary: as written the word has nothing,
    // and the voice says it at once.
    clickOn(QStringLiteral("pirámides"));
    EXPECT_EQ(form3(), nullptr);
    EXPECT_EQ(form4(), nullptr);
    ASSERT_FALSE(speech.spoken().isEmpty());
    EXPECT_EQ(speech.spoken().last(), QStringLiteral("pirámides"));
    const qsizetype spoken = speech.spoken().size();

    // Loaded, the base form's entry and picture come; the word is not heard twice.
    ASSERT_EVENTUALLY_TRUE_WITHIN(form3() != nullptr, 60000);
    ASSERT_EVENTUALLY_EQ(form3()->windowTitle(), QStringLiteral("pirámide"));
    ASSERT_NE(form4(), nullptr);
    EXPECT_EQ(label1()->text(), QStringLiteral("pirámides → pirámide"));
    // Although pirámide.wav exists, the late look-up plays nothing.
    EXPECT_TRUE(sound.played().isEmpty());
    EXPECT_EQ(speech.spoken().size(), spoken);
}

TEST_F(WordFormsLookup, ANewerLookUpBeforeTheDictionaryLoadsTakesThePlaceOfTheWaitingWord) {
    wordFormsFolders = defaultWordFormsFolders(tree.root());
    startWithNote(kNote);
    clickOn(QStringLiteral("pirámides"));
    // zzxq replaces pirámides as the waiting word, so nothing opens once loading ends.
    clickOn(QStringLiteral("zzxq"));
    ASSERT_NE(form().wordForms().waitUntilLoaded(60s), nullptr);
    // The call that follows the loading is queued: let it run.
    QTest::qWait(200);
    EXPECT_EQ(form3(), nullptr);
    EXPECT_EQ(form4(), nullptr);
    EXPECT_EQ(module1.Forms.ClickedWord, QStringLiteral("zzxq"));
}

TEST_F(WordFormsLookup, OtherBaseFormsWithAnEntryAreLinksThatLookThemUp) {
    startWithWordForms(defaultWordFormsFolders(tree.root()));
    clickOn(QStringLiteral("calzados"));
    ASSERT_NE(form3(), nullptr);
    EXPECT_EQ(form3()->windowTitle(), QStringLiteral("calzado"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Lo que cubre el pie."));
    // Other base forms with an entry follow "También" as links whose href is their index, here 0
    // for calzar.
    EXPECT_EQ(label1()->text(), QStringLiteral("calzados → calzado<br>También: "
                                               "<a href=\"0\">calzar</a>"));

    // The student goes to the window, reaches the link with the keyboard and follows it.
    Form3 *window = form3();
    switchTo(window);
    label1()->setFocus();
    // Tab from Label1 reaches its first link, and Return follows it.
    QTest::keyClick(label1(), Qt::Key_Tab);
    QTest::keyClick(label1(), Qt::Key_Return);
    ASSERT_EVENTUALLY_EQ(window->windowTitle(), QStringLiteral("calzar"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Poner el calzado."));
    // An entry reached with no inflection hides Label1, and Text1 fills the whole window.
    EXPECT_FALSE(label1()->isVisible());
    EXPECT_EQ(text1()->geometry(), window->rect());
}

TEST_F(WordFormsLookup, AWordWithoutAnyEntryShowsItsSynonymsAsLinks) {
    startWithWordForms(defaultWordFormsFolders(tree.root()));
    clickOn(QStringLiteral("guerra"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    ASSERT_EVENTUALLY_EQ(window->windowTitle(), QStringLiteral("Sinónimos de «guerra»"));
    EXPECT_FALSE(text1()->isVisible());
    ASSERT_TRUE(text2()->isVisible());
    // With no entry, Text1 is hidden and the synonyms in Text2 fill the window.
    EXPECT_EQ(text2()->geometry(), window->rect());
    // The heading, then one line per meaning with its synonyms joined by commas.
    const QStringList lines = text2()->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), module1.Forms.Synonyms.size() + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("Sinónimos de «guerra»"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("• conflagración, conflicto, ")));

    // The list scrolls; coming back to the window keeps the place.
    QScrollBar *scrollBar = text2()->verticalScrollBar();
    ASSERT_GT(scrollBar->maximum(), 0);
    scrollBar->setValue(scrollBar->maximum());
    switchTo(window);
    EXPECT_EQ(scrollBar->value(), scrollBar->maximum());

    // Following a synonym's link looks that synonym up; this one has an entry.
    const QStringList first = module1.Forms.Synonyms.first();
    const qsizetype lucha = first.indexOf(QStringLiteral("lucha"));
    ASSERT_GE(lucha, 0);
    // The entry file is added only after the look-up has started, yet following the link still
    // finds it.
    tree.addFile(QStringLiteral("enciclopedia/lucha.txt"), "Combate.");
    ASSERT_EVENTUALLY_TRUE(window->isActiveWindow());
    text2()->setFocus();
    // lucha + 1 Tabs reach the link for lucha, because the first meaning's synonyms are the first
    // links in order. With lucha at index 2, that is three Tabs.
    for (qsizetype i = 0; i <= lucha; ++i)
        QTest::keyClick(text2(), Qt::Key_Tab);
    QTest::keyClick(text2(), Qt::Key_Return);
    ASSERT_EVENTUALLY_EQ(window->windowTitle(), QStringLiteral("lucha"));
    // Following a link that has an entry switches the window from Text2 back to Text1.
    EXPECT_TRUE(text1()->isVisible());
    EXPECT_FALSE(text2()->isVisible());
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Combate."));

    // With no entry and no synonyms the window closes.
    clickOn(QStringLiteral("guerra"));
    ASSERT_EVENTUALLY_EQ(window->windowTitle(), QStringLiteral("Sinónimos de «guerra»"));
    clickOn(QStringLiteral("zzxq"));
    EXPECT_EQ(form3(), nullptr);
}

TEST_F(WordFormsLookup, WithoutDictionaryAndThesaurusWordsAreLookedUpAsWritten) {
    const QString nowhere = tree.path(QStringLiteral("ninguna"));
    // Both the dictionary and the thesaurus point at a missing folder; loading still completes,
    // with neither present.
    startWithWordForms({{nowhere}, {nowhere}});
    EXPECT_FALSE(form().wordForms().loaded()->hasDictionary());
    EXPECT_FALSE(form().wordForms().loaded()->hasThesaurus());
    // Only base-form files exist, so none of these words as written finds an entry, a picture or a
    // sound.
    for (const char *word : {"pirámides", "guerra", "escribían", "peces,"}) {
        SCOPED_TRACE(word);
        clickOn(QString::fromUtf8(word));
        EXPECT_EQ(form3(), nullptr);
        EXPECT_EQ(form4(), nullptr);
        EXPECT_TRUE(sound.played().isEmpty());
    }
    tree.addFile(QStringLiteral("enciclopedia/guerra.txt"), "Lucha armada.");
    clickOn(QStringLiteral("guerra"));
    ASSERT_NE(form3(), nullptr);
    EXPECT_EQ(form3()->windowTitle(), QStringLiteral("guerra"));
    // A word found as written gets no inflection line.
    EXPECT_FALSE(label1()->isVisible());
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Lucha armada."));
}

} // namespace
} // namespace pluvarin::testing
