/*
 * Tests chooseMediaForm, which picks the word or one of its stems whose media to show, and
 * chooseSynonyms, which picks the form whose thesaurus meanings to show. The suite fixture writes
 * a tree of one-byte placeholder media files once and loads WordForms for all tests. presenceIn
 * turns what a MediaFinder finds for a form into a MediaPresence of entry, non-JPG picture, JPG
 * picture and sound. The stems callback records whether it was called, so each case also checks
 * when the stem look-up is asked for at all.
 */
#include "platform/qstring_printer.h"
#include "popups/word_media.h"
#include "support/temp_tree.h"
#include "word_forms/form_choice.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Media beside a fixture program: which files each form has.
const char *const kMediaFiles[] = {
    "enciclopedia/pirámide.txt", "imagenes/pirámide.gif",    "sonidospalabras/pirámide.wav",
    "imagenes/Faraón.JPG",       "sonidospalabras/pez.wav",  "enciclopedia/romano.txt",
    "enciclopedia/escribir.txt", "enciclopedia/hacer.txt",   "imagenes/hacer.jpg",
    "imagenes/calzada.gif",      "enciclopedia/calzado.txt", "enciclopedia/calzar.txt",
    "sonidospalabras/calzar.wav"};

class FormChoiceTable : public ::testing::Test {
protected:
    // Built once per suite and kept in static raw pointers, deleted in TearDownTestSuite; only a
    // file's presence matters, so each holds "x".
    static void SetUpTestSuite() {
        tree = new testing::TempTree;
        for (const char *file : kMediaFiles)
            tree->addFile(QString::fromUtf8(file), "x");
        // release() hands ownership to the static pointer, which TearDownTestSuite deletes.
        forms = WordForms::load(defaultWordFormsFolders({})).release();
    }
    static void TearDownTestSuite() {
        delete forms;
        delete tree;
    }

    // What the look-up's media finder finds of the form, letter case ignored.
    static MediaPresence presenceOf(const QString &form) { return presenceIn(tree->root(), form); }

    static MediaPresence presenceIn(const QString &programFolder, const QString &form) {
        MediaFinder finder(mediaFoldersIn(programFolder));
        const WordMedia media = finder.find(form);
        // A picture counts as JPG or non-JPG by pictureIsJpg, so "Faraón.JPG" fills only the third
        // field.
        return {media.hasEntry(), media.hasPicture() && !media.pictureIsJpg,
                media.hasPicture() && media.pictureIsJpg, media.hasSound()};
    }

    // Inline static members need no definition outside the class.
    static inline testing::TempTree *tree = nullptr;
    static inline WordForms *forms = nullptr;
};

struct ChoiceCase {
    const char *name;
    QString word;
    QString form;
    bool isStem;
    MediaPresence media;
    // Stems that have an entry but lost to the chosen form, in order.
    QStringList otherFormsWithEntry;
};

TEST_F(FormChoiceTable, TheWordFirstThenTheFirstStemWithAnyMediumForAllThree) {
    ASSERT_TRUE(forms->hasDictionary());
    // Stems are tried in order, and the first with any medium supplies every medium, even when a
    // later stem has others. A word with media of its own beats its stems. When neither the word
    // nor any stem has media, the word itself is returned, not as a stem, with nothing found.
    const ChoiceCase cases[] = {
        {"PluralS",
         QStringLiteral("pirámides"),
         QStringLiteral("pirámide"),
         true,
         {true, true, false, true},
         {}},
        {"PluralEsPictureInCapitals",
         QStringLiteral("faraones"),
         QStringLiteral("faraón"),
         true,
         {false, false, true, false},
         {}},
        {"PluralCesSoundOnly",
         QStringLiteral("peces"),
         QStringLiteral("pez"),
         true,
         {false, false, false, true},
         {}},
        {"FemininePluralToTheMasculine",
         QStringLiteral("romanas"),
         QStringLiteral("romano"),
         true,
         {true, false, false, false},
         {}},
        {"Imperfect",
         QStringLiteral("escribían"),
         QStringLiteral("escribir"),
         true,
         {true, false, false, false},
         {}},
        {"IrregularPreterite",
         QStringLiteral("hicieron"),
         QStringLiteral("hacer"),
         true,
         {true, false, true, false},
         {}},
        {"CapitalisedAtSentenceStart",
         QStringLiteral("Pirámides"),
         QStringLiteral("pirámide"),
         true,
         {true, true, false, true},
         {}},
        // calzada's picture wins; the entries of calzado and calzar are only offered.
        {"FirstStemWithAnyMediumWinsForAllMedia",
         QStringLiteral("calzadas"),
         QStringLiteral("calzada"),
         true,
         {false, true, false, false},
         {QStringLiteral("calzado"), QStringLiteral("calzar")}},
        // calzado's own entry: its stem calzar is never looked at.
        {"WordWithAMediumOfItsOwnThatIsAlsoAStem",
         QStringLiteral("calzado"),
         QStringLiteral("calzado"),
         false,
         {true, false, false, false},
         {}},
        // romanar, the first stem, has nothing.
        {"SeveralStemsOnlyTheSecondHasMedia",
         QStringLiteral("romana"),
         QStringLiteral("romano"),
         true,
         {true, false, false, false},
         {}},
        {"OtherStemsWithAnEntryAreOffered",
         QStringLiteral("calzados"),
         QStringLiteral("calzado"),
         true,
         {true, false, false, false},
         {QStringLiteral("calzar")}},
        {"StemsWithoutMedia", QStringLiteral("casas"), QStringLiteral("casas"), false, {}, {}},
        {"UnknownToTheDictionary", QStringLiteral("xyzqw"), QStringLiteral("xyzqw"), false, {}, {}},
    };
    for (const ChoiceCase &c : cases) {
        // Failures report the case name.
        SCOPED_TRACE(c.name);
        bool stemsAsked = false;
        const auto stemsOf = [&] {
            stemsAsked = true;
            return forms->stems(c.word);
        };
        const FormChoice choice = chooseMediaForm(c.word, stemsOf, presenceOf);
        // Stems must be asked for exactly when a stem wins or nothing was found, so a word with
        // media of its own never triggers the look-up.
        EXPECT_EQ(stemsAsked, c.isStem || !c.media.any());
        EXPECT_EQ(choice.form, c.form);
        EXPECT_EQ(choice.isStem, c.isStem);
        EXPECT_EQ(choice.media, c.media);
        EXPECT_EQ(choice.otherFormsWithEntry, c.otherFormsWithEntry);
    }
}

// Words as the demo notes write them, and the base form whose demo media they show.
TEST_F(FormChoiceTable, InflectedWordsOfTheDemoNotesFindTheirBaseForm) {
    // PLUVARIN_SOURCE_DIR is joined to "/data" at compile time, pointing the finder at the demo's
    // real media instead of the fixture tree.
    const QString demo = QStringLiteral(PLUVARIN_SOURCE_DIR "/data");
    const char *const cases[][2] = {
        {"calzadas", "calzada"},    {"templos", "templo"},         {"gladiadores", "gladiador"},
        {"esclavos", "esclavo"},    {"emperadores", "emperador"},  {"conquistó", "conquistar"},
        {"gobernaban", "gobernar"}, {"construyeron", "construir"}, {"Volcanes", "volcán"},
        {"raíces", "raíz"},         {"células", "célula"},         {"sílabas", "sílaba"},
    };
    // Each word must resolve to its base form as a stem that has an encyclopedia entry.
    for (const auto &[word, base] : cases) {
        SCOPED_TRACE(word);
        const QString clicked = QString::fromUtf8(word);
        const FormChoice choice = chooseMediaForm(
            clicked, [&] { return forms->stems(clicked); },
            [&](const QString &form) { return presenceIn(demo, form); });
        EXPECT_EQ(choice.form, QString::fromUtf8(base));
        EXPECT_TRUE(choice.isStem);
        EXPECT_TRUE(choice.media.entry);
    }
}

TEST(SynonymsChoice, TheWordsOwnThenTheFirstStemTheThesaurusKnows) {
    // A stub thesaurus that knows "guerra", "pez" and "luz" only.
    const auto synonymsOf = [](const QString &form) -> QList<ThesaurusMeaning> {
        if (form == u"guerra")
            return {{QStringLiteral("lucha")}};
        if (form == u"pez" || form == u"luz")
            return {{form + QStringLiteral("-sinónimo")}};
        return {};
    };
    // The word's own meanings win before any stem is tried.
    const SynonymsChoice own = chooseSynonyms(QStringLiteral("guerra"), {}, synonymsOf);
    EXPECT_EQ(own.form, QStringLiteral("guerra"));
    EXPECT_EQ(own.meanings, QList<ThesaurusMeaning>({{QStringLiteral("lucha")}}));
    // "lucir" comes first but is unknown, so the next stem, "luz", is chosen.
    const SynonymsChoice stem = chooseSynonyms(
        QStringLiteral("luces"), {QStringLiteral("lucir"), QStringLiteral("luz")}, synonymsOf);
    EXPECT_EQ(stem.form, QStringLiteral("luz"));
    EXPECT_EQ(stem.meanings.size(), 1);
    // When neither the word nor any stem is known, both form and meanings are empty.
    const SynonymsChoice none =
        chooseSynonyms(QStringLiteral("xyzqw"), {QStringLiteral("xyz")}, synonymsOf);
    EXPECT_TRUE(none.form.isEmpty());
    EXPECT_TRUE(none.meanings.isEmpty());
}

} // namespace
} // namespace pluvarin
