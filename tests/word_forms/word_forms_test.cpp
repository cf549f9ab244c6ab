/*
 * Tests stem lookup through a Hunspell dictionary, synonym lookup through a thesaurus, the rules
 * for which folders and files get loaded, and the background loader. Most tests share one
 * WordForms loaded from the default system folders, so they need a Spanish dictionary and
 * thesaurus installed. The other tests load the checked-in fixture thesaurus or files written to a
 * temporary tree.
 */
#include "platform/qstring_printer.h"
#include "support/temp_tree.h"
#include "word_forms/word_forms.h"
#include "word_forms/word_forms_loader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

using namespace std::chrono_literals;

// The fixture folder is fixed at build time from PLUVARIN_SOURCE_DIR, so the tests find it
// whatever the working directory.
const QString kFixtureThesaurus = QStringLiteral(PLUVARIN_SOURCE_DIR "/tests/word_forms/thesaurus");

// Loads on first call and is shared by every test after that, so the system dictionary is read
// only once per run. Passing an empty program folder leaves only the system folders to search.
WordForms &systemForms() {
    static const std::unique_ptr<WordForms> forms = WordForms::load(defaultWordFormsFolders({}));
    return *forms;
}

// An empty expectedStems means the word must give no stems at all.
struct StemCase {
    const char *name;
    QString word;
    // The stem Hunspell gives first, and others it must also give.
    QStringList expectedStems;
    // Lets gtest print a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const StemCase &c, std::ostream *out) { *out << c.name; }
};

class Stems : public ::testing::TestWithParam<StemCase> {};

// Only the first stem's position is checked. The other expected stems may come in any order, and
// the word itself must not appear in any letter case.
TEST_P(Stems, ComeInHunspellsOrderWithoutTheWordItself) {
    const StemCase &c = GetParam();
    ASSERT_TRUE(systemForms().hasDictionary());
    const QStringList stems = systemForms().stems(c.word);
    // On failure, the message joins whatever stems came back, to show what Hunspell unexpectedly
    // gave.
    if (c.expectedStems.isEmpty()) {
        EXPECT_TRUE(stems.isEmpty()) << stems.join(u',').toStdString();
        return;
    }
    ASSERT_FALSE(stems.isEmpty());
    EXPECT_EQ(stems.first(), c.expectedStems.first());
    for (const QString &stem : c.expectedStems)
        EXPECT_TRUE(stems.contains(stem)) << stem.toStdString();
    EXPECT_FALSE(stems.contains(c.word, Qt::CaseInsensitive));
    // removeDuplicates returns how many entries it dropped, so zero means every stem is distinct.
    // It runs on a copy because the list it is called on is const.
    EXPECT_EQ(QStringList(stems).removeDuplicates(), 0);
}

// The name lambda turns each case's name into its test suffix, so names must stay unique and be
// valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    RealSpanishDictionary, Stems,
    ::testing::Values(
        StemCase{"PluralS", QStringLiteral("pirámides"), {QStringLiteral("pirámide")}},
        StemCase{"PluralEs", QStringLiteral("faraones"), {QStringLiteral("faraón")}},
        StemCase{"PluralCes", QStringLiteral("peces"), {QStringLiteral("pez")}},
        StemCase{"FemininePlural",
                 QStringLiteral("romanas"),
                 {QStringLiteral("romana"), QStringLiteral("romano")}},
        StemCase{"Imperfect", QStringLiteral("escribían"), {QStringLiteral("escribir")}},
        StemCase{"Preterite", QStringLiteral("cantaron"), {QStringLiteral("cantar")}},
        StemCase{"IrregularPreterite", QStringLiteral("hicieron"), {QStringLiteral("hacer")}},
        StemCase{"SeveralStems",
                 QStringLiteral("calzadas"),
                 {QStringLiteral("calzada"), QStringLiteral("calzado"), QStringLiteral("calzar")}},
        StemCase{
            "CapitalAtSentenceStart", QStringLiteral("Pirámides"), {QStringLiteral("pirámide")}},
        StemCase{"AWordThatIsItsOwnStemOnly", QStringLiteral("Egipto"), {}},
        StemCase{"UnknownWord", QStringLiteral("xyzqw"), {}}, StemCase{"Empty", QString(), {}},
        StemCase{"OverlongWord", QString(500, u'a'), {}}),
    [](const ::testing::TestParamInfo<StemCase> &row) { return std::string(row.param.name); });

// Compares the whole lists, order included, not just the first stem.
TEST(Stems, OfACapitalisedWordAreThoseOfTheSmallLetterWord) {
    EXPECT_EQ(systemForms().stems(QStringLiteral("Faraones")),
              systemForms().stems(QStringLiteral("faraones")));
}

TEST(Synonyms, FromTheRealThesaurusOneListPerMeaning) {
    ASSERT_TRUE(systemForms().hasThesaurus());
    const QList<ThesaurusMeaning> war = systemForms().synonyms(QStringLiteral("guerra"));
    // At least two entries shows that separate meanings stay in separate lists rather than being
    // merged.
    ASSERT_GE(war.size(), 2);
    EXPECT_TRUE(war.first().contains(QStringLiteral("conflicto")));
    EXPECT_TRUE(war.first().contains(QStringLiteral("lucha")));
    // Accented synonyms come out decoded from the thesaurus's ISO-8859-1.
    EXPECT_TRUE(war.first().contains(QStringLiteral("conflagración")));
    // A capitalised head word must give exactly the same meanings, in the same order.
    EXPECT_EQ(systemForms().synonyms(QStringLiteral("Guerra")), war);
    EXPECT_FALSE(systemForms().synonyms(QStringLiteral("casa")).isEmpty());
    EXPECT_TRUE(systemForms().synonyms(QStringLiteral("xyzqw")).isEmpty());
}

TEST(Synonyms, FromAThesaurusInIso88591WithAccentedHeadWords) {
    // With no dictionary folders given, stems must come back empty even though a thesaurus is
    // present.
    const std::unique_ptr<WordForms> forms = WordForms::load({{}, {kFixtureThesaurus}});
    ASSERT_TRUE(forms->hasThesaurus());
    EXPECT_FALSE(forms->hasDictionary());
    const QList<ThesaurusMeaning> tree{
        {QStringLiteral("arbusto"), QStringLiteral("planta"), QStringLiteral("ejemplar")},
        {QStringLiteral("mástil"), QStringLiteral("palo")}};
    EXPECT_EQ(forms->synonyms(QStringLiteral("árbol")), tree);
    EXPECT_EQ(forms->synonyms(QStringLiteral("Árbol")), tree);
    EXPECT_EQ(forms->synonyms(QStringLiteral("camión")),
              QList<ThesaurusMeaning>({{QStringLiteral("vehículo"), QStringLiteral("furgón"),
                                        QStringLiteral("tráiler")}}));
    // An unaccented spelling finds nothing, so lookup matches accents exactly rather than folding
    // them away.
    EXPECT_TRUE(forms->synonyms(QStringLiteral("arbol")).isEmpty());
    EXPECT_TRUE(forms->synonyms(QStringLiteral("pino")).isEmpty());
    // A word that ISO-8859-1 cannot write is not looked up.
    EXPECT_TRUE(forms->synonyms(QStringLiteral("árbol€")).isEmpty());
    EXPECT_TRUE(forms->stems(QStringLiteral("árboles")).isEmpty());
}

TEST(WordFormsFiles, MissingHalvesOrOversizedFilesGiveNoDictionaryAndNoThesaurus) {
    testing::TempTree tree;
    // A folder with only one of the two files of each kind.
    tree.addFile(QStringLiteral("medio/es_ES.dic"), "1\nhola\n");
    tree.addFile(QStringLiteral("medio/th_es_ES_v2.dat"), "ISO8859-1\n");
    // A dictionary over the size bound, the file sparse so that the test writes nothing.
    tree.addFile(QStringLiteral("enorme/es_ES.aff"), "SET UTF-8\n");
    tree.addFile(QStringLiteral("enorme/es_ES.dic"), "1\nhola\n");
    QFile huge(tree.path(QStringLiteral("enorme/es_ES.dic")));
    // Resizing to one byte past kMaxFileBytes puts the file just over the bound.
    ASSERT_TRUE(huge.resize(WordForms::kMaxFileBytes + 1));
    // The folder "nada" is never created, "medio" lacks its .aff, and "enorme" is oversized, so no
    // dictionary folder qualifies. The only thesaurus folder has a .dat without its index.
    const std::unique_ptr<WordForms> forms =
        WordForms::load({{tree.path(QStringLiteral("nada")), tree.path(QStringLiteral("medio")),
                          tree.path(QStringLiteral("enorme"))},
                         {tree.path(QStringLiteral("medio"))}});
    EXPECT_FALSE(forms->hasDictionary());
    EXPECT_FALSE(forms->hasThesaurus());
    EXPECT_TRUE(forms->stems(QStringLiteral("pirámides")).isEmpty());
    EXPECT_TRUE(forms->synonyms(QStringLiteral("guerra")).isEmpty());
}

TEST(WordFormsFiles, TheFolderBesideTheProgramComesFirst) {
    // The folder named "diccionarios" beside the given program path is placed ahead of each system
    // folder.
    const WordFormsFolders folders = defaultWordFormsFolders(QStringLiteral("/opt/pluvarin"));
    EXPECT_EQ(folders.dictionaryFolders, QStringList({QStringLiteral("/opt/pluvarin/diccionarios"),
                                                      QStringLiteral("/usr/share/hunspell")}));
    EXPECT_EQ(folders.thesaurusFolders, QStringList({QStringLiteral("/opt/pluvarin/diccionarios"),
                                                     QStringLiteral("/usr/share/mythes")}));
    // The first folder holding a thesaurus wins over the system's.
    const std::unique_ptr<WordForms> forms =
        WordForms::load({{}, {kFixtureThesaurus, QStringLiteral("/usr/share/mythes")}});
    EXPECT_EQ(forms->synonyms(QStringLiteral("árbol")).size(), 2);
    // An empty result for "guerra" shows that the later system folder was not consulted once the
    // fixture was found.
    EXPECT_TRUE(forms->synonyms(QStringLiteral("guerra")).isEmpty());
}

TEST(WordFormsLoader, LoadsOnceAwayFromTheCaller) {
    WordFormsLoader loader(defaultWordFormsFolders({}));
    // Before start, loaded() gives null instead of blocking.
    EXPECT_EQ(loader.loaded(), nullptr);
    loader.start();
    // waitUntilLoaded blocks for up to 30 seconds. A null result would mean the load had not
    // finished in time.
    WordForms *forms = loader.waitUntilLoaded(30s);
    ASSERT_NE(forms, nullptr);
    EXPECT_TRUE(forms->hasDictionary());
    // A second start must not reload; loaded() still returns the same object.
    loader.start();
    EXPECT_EQ(loader.loaded(), forms);
}

} // namespace
} // namespace pluvarin
