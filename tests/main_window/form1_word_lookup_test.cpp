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
              "enciclopedia/.lava.txt", "secreto.txt", "sonidospalabras/(hielo).wav"})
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
    const char *word;
    QList<Window> shown;
    bool jpg;
    bool sound;
};

constexpr Window kEntry = Window::Encyclopedia;
constexpr Window kNoEntry = Window::CloseEncyclopedia;
constexpr Window kPicture = Window::Picture;
constexpr Window kNoPicture = Window::ClosePicture;

TEST_F(WordLookup, FindsEachMediumThatExistsAndClosesTheOthers) {
    const QString note =
        QStringLiteral("La célula, el VOLCÁN y roma.\r\nnúcleo\tmagma.; lava (hielo)\r\n"
                       "¿Célula? «roma» .lava ../secreto fin.,");
    const LookupCase cases[] = {
        {"célula", "célula", {kEntry, kPicture}, false, true},
        {"VOLCÁN", "VOLCÁN", {kNoEntry, kPicture}, true, false},
        {"roma", "roma", {kEntry, kNoPicture}, false, false},
        {"núcleo", "núcleo", {kNoEntry, kPicture}, false, false},
        {"magma", "magma", {kEntry, kNoPicture}, false, true},
        {"lava", "lava", {kNoEntry, kNoPicture}, false, false},
        {"(hielo)", "hielo", {kNoEntry, kNoPicture}, false, false},
        {"¿Célula?", "Célula", {kEntry, kPicture}, false, true},
        {"«roma»", "roma", {kEntry, kNoPicture}, false, false},
        {".lava", "lava", {kNoEntry, kNoPicture}, false, false},
        {"secreto", "secreto", {kNoEntry, kNoPicture}, false, false},
        {"fin.,", "fin", {kNoEntry, kNoPicture}, false, false},
    };
    start(note);
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.clicked);
        recorded->clear();
        const auto soundsBefore = sound.played().size();
        clickOn(QString::fromUtf8(c.clicked));
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(viewer->SelectedText(), word);
        EXPECT_EQ(module1.LookupWord, word);
        EXPECT_EQ(module1.EncyclopediaFile, media(QStringLiteral("enciclopedia/") + word + ".txt"));
        EXPECT_EQ(module1.GifFile, media(QStringLiteral("imagenes/") + word + ".gif"));
        EXPECT_EQ(module1.JpgFile, media(QStringLiteral("imagenes/") + word + ".jpg"));
        EXPECT_EQ(shownWindows(), c.shown);
        if (c.shown.contains(Window::Picture)) {
            EXPECT_EQ(module1.PictureIsJpg, c.jpg ? kTrue : kFalse);
        }
        // The sound is played from the file as it is stored.
        const QStringList expectedSounds =
            c.sound ? QStringList{media(QStringLiteral("sonidospalabras/") +
                                        QString::fromUtf8(c.word).toLower() + ".wav")}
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

TEST_F(WordLookup, ACaretTouchingNoLetterLooksNothingUp) {
    // Just after the first of two spaces, between two marks, and at the end after a line break.
    start(QStringLiteral("uno  dos ¿«x»?\r\n"));
    clickOn(QStringLiteral("uno"));
    recorded->clear();
    for (const qint32 position : {4, 10, 16}) {
        SCOPED_TRACE(position);
        clickAtPlain(position);
        EXPECT_EQ(viewer->SelectionStart(), position);
        EXPECT_EQ(viewer->SelectionLength(), 0);
        EXPECT_EQ(module1.LookupWord, QStringLiteral("uno"));
        EXPECT_TRUE(recorded->shown().isEmpty());
    }
}

TEST_F(WordLookup, TheLastWordOfALineIsLookedUpWithoutTheNextLine) {
    start(QStringLiteral("la célula\r\nvive"));
    clickAtPlain(9); // just after "célula", before the line break
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kEntry, kPicture}));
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
    EXPECT_EQ(shownWindows(), (QList<Window>{kNoEntry, kNoPicture}));
    EXPECT_TRUE(sound.played().isEmpty());
}

} // namespace
} // namespace pluvarin::testing
