#include "popups/recording_popup_windows.h"
#include "word_lookup_fixture.h"

#include <QDir>

namespace pluvarin::testing {
namespace {

using Window = RecordingPopupWindows::Window;

class WordLookup : public WordLookupFixture {
protected:
    void SetUp() override {
        for (const char *file :
             {"enciclopedia/célula.txt", "imagenes/célula.gif", "sonidospalabras/célula.wav",
              "imagenes/Volcán.JPG", "enciclopedia/ROMA.txt", "imagenes/núcleo.gif",
              "imagenes/núcleo.jpg", "enciclopedia/magma.txt", "sonidospalabras/magma.wav",
              "enciclopedia/.txt", "imagenes/.gif", "imagenes/.jpg", "sonidospalabras/.wav",
              "enciclopedia/cél*la.txt", "enciclopedia/.lava.txt", "secreto.txt",
              "sonidospalabras/(hielo).wav"})
            tree.addFile(QString::fromUtf8(file), "x");
        tree.addFolder(QStringLiteral("enciclopedia/lava.txt"));
    }

    void start(const QString &note) {
        startWithNote(note);
        auto popups = std::make_unique<RecordingPopupWindows>(module1);
        recorded = popups.get();
        form().SetPopupWindows(std::move(popups));
    }

    QList<Window> shownWindows() const {
        QList<Window> windows;
        for (const auto &shown : recorded->shown())
            windows.append(shown.window);
        return windows;
    }

    RecordingPopupWindows *recorded = nullptr;
};

struct LookupCase {
    const char *clicked;
    const char *selected;
    const char *word;
    QList<Window> shown;
    bool jpg;
    bool sound;
};

TEST_F(WordLookup, FindsEachMediumThatExistsInOrder) {
    const QString note =
        QStringLiteral("La célula, el VOLCÁN y roma.\r\nnúcleo\tmagma.; lava (hielo)\r\n"
                       "cél*la cél?la .lava ../secreto fin.,");
    const LookupCase cases[] = {
        {"célula", "célula,", "célula", {Window::Encyclopedia, Window::Picture}, false, true},
        {"VOLCÁN", "VOLCÁN", "VOLCÁN", {Window::Picture}, true, false},
        {"roma", "roma.", "roma", {Window::Encyclopedia}, false, false},
        {"núcleo", "núcleo", "núcleo", {Window::Picture}, false, false},
        {"magma", "magma.;", "magma.", {}, false, false},
        {"lava", "lava", "lava", {}, false, false},
        {"(hielo)", "(hielo)", "(hielo)", {}, false, true},
        {"cél*la", "cél*la", "cél*la", {}, false, false},
        {"cél?la", "cél?la", "cél?la", {}, false, false},
        {".lava", ".lava", ".lava", {}, false, false},
        {"../secreto", "../secreto", "../secreto", {}, false, false},
        {"fin.,", "fin.,", "fin.", {}, false, false},
    };
    start(note);
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.clicked);
        recorded->clear();
        const auto soundsBefore = sound.played().size();
        clickOn(QString::fromUtf8(c.clicked));
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(viewer->SelectedText(), QString::fromUtf8(c.selected));
        EXPECT_EQ(module1.LookupWord, word);
        EXPECT_EQ(module1.EncyclopediaFile, media(QStringLiteral("enciclopedia/") + word + ".txt"));
        EXPECT_EQ(module1.GifFile, media(QStringLiteral("imagenes/") + word + ".gif"));
        EXPECT_EQ(module1.JpgFile, media(QStringLiteral("imagenes/") + word + ".jpg"));
        EXPECT_EQ(shownWindows(), c.shown);
        if (c.shown.contains(Window::Picture)) {
            EXPECT_EQ(module1.PictureIsJpg, c.jpg ? kTrue : kFalse);
        }
        const QStringList expectedSounds =
            c.sound ? QStringList{media(QStringLiteral("sonidospalabras/") + word + ".wav")}
                    : QStringList{};
        EXPECT_EQ(sound.played().mid(soundsBefore), expectedSounds);
    }
}

TEST_F(WordLookup, ThePopUpsSeeTheValuesOfTheirOwnWord) {
    start(QStringLiteral("célula"));
    clickOn(QStringLiteral("célula"));
    ASSERT_EQ(recorded->shown().size(), 2);
    for (const auto &shown : recorded->shown()) {
        EXPECT_EQ(shown.values.LookupWord, QStringLiteral("célula"));
        EXPECT_EQ(shown.values.EncyclopediaFile, media(QStringLiteral("enciclopedia/célula.txt")));
    }
    EXPECT_EQ(recorded->shown().back().values.PictureIsJpg, kFalse);
}

TEST_F(WordLookup, PictureChoiceChangesOnlyWhenAPictureIsFound) {
    start(QStringLiteral("VOLCÁN magma célula"));
    clickOn(QStringLiteral("VOLCÁN"));
    EXPECT_EQ(module1.PictureIsJpg, kTrue);
    clickOn(QStringLiteral("magma"));
    EXPECT_EQ(module1.PictureIsJpg, kTrue);
    clickOn(QStringLiteral("célula"));
    EXPECT_EQ(module1.PictureIsJpg, kFalse);
}

TEST_F(WordLookup, EmptyPicksLookUpTheBareNamesAndFindNothing) {
    // Clicks just after the first of two spaces, and at the end after a line break.
    start(QStringLiteral("uno  dos\r\n"));
    for (const qint32 position : {4, 10}) {
        SCOPED_TRACE(position);
        clickAtPlain(position);
        EXPECT_EQ(viewer->SelectionLength(), 0);
        EXPECT_EQ(module1.LookupWord, QString());
        EXPECT_EQ(module1.EncyclopediaFile, media(QStringLiteral("enciclopedia/.txt")));
        EXPECT_TRUE(recorded->shown().isEmpty());
        EXPECT_TRUE(sound.played().isEmpty());
    }
}

TEST_F(WordLookup, TheLastWordOfALineIsLookedUpWithoutTheNextLine) {
    start(QStringLiteral("la célula\r\nvive"));
    clickAtPlain(9); // just after "célula", before the line break
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_EQ(shownWindows(), (QList<Window>{Window::Encyclopedia, Window::Picture}));
}

TEST_F(WordLookup, AClickWithASelectionCountsFromItsStart) {
    start(QStringLiteral("uno célula dos"));
    viewer->SetSelectionStart(5);
    viewer->SetSelectionLength(6);
    emit viewer->Click();
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
}

TEST_F(WordLookup, MissingMediaFoldersFindNothing) {
    for (const char *folder : {"enciclopedia", "imagenes", "sonidospalabras"})
        ASSERT_TRUE(QDir(media(QLatin1String(folder))).removeRecursively());
    start(QStringLiteral("célula"));
    clickOn(QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_TRUE(recorded->shown().isEmpty());
    EXPECT_TRUE(sound.played().isEmpty());
}

} // namespace
} // namespace pluvarin::testing
