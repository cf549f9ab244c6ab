/*
 * Drives the picture window Form4 by clicking words of a note, over a temporary tree of picture
 * files built in SetUp. Each test clicks a word and then checks the visible Form4, found by object
 * name, and its Picture1 child. The checks cover the choice between GIF and JPEG, a window sized
 * to the picture, the design box for files that don't decode, closing when a word has no picture,
 * animation, placement under the article, activation and focus, and refusing paths that leave
 * imagenes.
 */
#include "popups/lookup_picture.h"
#include "popups_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QScreen>

namespace pluvarin::testing {
namespace {

// Encodes a solid JPEG of the given size in memory, so a test knows the exact size the window must
// take. A failed save is recorded, but the bytes are still returned.
QByteArray jpegOfSize(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG"));
    return bytes;
}

// Picture1's design size in pixels. It is expected whenever no picture could be decoded, as for
// roto.
const QSize kDesignBox(twipsToPixels(2055), twipsToPixels(1815));

class PictureWindow : public PopupsFixture {
protected:
    void SetUp() override {
        // The GIF's size is read from the demo file rather than written out. The assertion stops
        // the tests if that file can't be decoded.
        gif = demoMedia("imagenes/célula.gif");
        gifSize = QImage::fromData(gif).size();
        ASSERT_FALSE(gifSize.isEmpty());
        tree.addFile(QStringLiteral("imagenes/célula.gif"), gif);
        tree.addFile(QStringLiteral("imagenes/célula.jpg"), jpegOfSize({50, 40}));
        // Stored in other letter case than the word VOLCÁN that the tests click.
        tree.addFile(QStringLiteral("imagenes/Volcán.JPG"), jpegOfSize({210, 90}));
        tree.addFile(QStringLiteral("imagenes/roto.gif"), "GIF89a, pero no es una imagen");
        tree.addFile(QStringLiteral("imagenes/movido.gif"), demoMedia("imagenes/epicentro.gif"));
        // Lies outside imagenes. NeverOpensAPictureOutsideItsFolder tries to reach it through
        // "..".
        tree.addFile(QStringLiteral("secreto.gif"), jpegOfSize({33, 33}));
        startWithNote(QStringLiteral("célula VOLCÁN roto movido nada ../secreto"));
    }

    LookupPicture *picture1() const { return form4()->findChild<LookupPicture *>("Picture1"); }

    QByteArray gif;
    QSize gifSize;
};

TEST_F(PictureWindow, ShowsTheChosenPictureWithTheInnerAreaOfItsSize) {
    const struct {
        const char *word;
        QSize size;
    } cases[] = {
        {"célula", gifSize},        // the GIF before the JPEG
        {"VOLCÁN", QSize(210, 90)}, // stored in other letters
        {"célula", gifSize},
    };
    // The last case goes from the larger VOLCÁN back to célula, so the window must also shrink
    // again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        clickOn(QString::fromUtf8(c.word));
        ASSERT_NE(form4(), nullptr);
        EXPECT_EQ(form4()->windowTitle(), QString::fromUtf8(c.word));
        // The picture sits at the origin and the window has the same size, so the window is
        // exactly the picture's inner area.
        EXPECT_EQ(picture1()->size(), c.size);
        EXPECT_EQ(picture1()->pos(), QPoint(0, 0));
        EXPECT_EQ(form4()->size(), c.size);
    }
    EXPECT_EQ(form4()->parentWidget(), nullptr);
    EXPECT_FALSE(form4()->isModal());
}

TEST_F(PictureWindow, PictureIsJpgOfExactlyMinusOneSelectsTheJpeg) {
    clickOn(QStringLiteral("célula"));
    Form4 *window = form4();
    ASSERT_NE(window, nullptr);
    // Only kTrue picks the 50 by 40 célula JPEG. Both kFalse and 1 leave the GIF, so the flag must
    // equal kTrue exactly.
    for (const auto &[value, size] : {std::pair{kTrue, QSize(50, 40)}, std::pair{kFalse, gifSize},
                                      std::pair{qint16(1), gifSize}}) {
        module1.PictureIsJpg = value;
        // The window reads the flag again when it is activated.
        switchTo(window);
        EXPECT_EQ(picture1()->size(), size) << value;
    }
}

TEST_F(PictureWindow, AnUndecodablePictureShowsAnEmptyBox) {
    clickOn(QStringLiteral("roto"));
    ASSERT_NE(form4(), nullptr);
    EXPECT_EQ(form4()->windowTitle(), QStringLiteral("roto"));
    EXPECT_FALSE(picture1()->HasPicture());
    EXPECT_EQ(picture1()->size(), kDesignBox);
    EXPECT_EQ(form4()->size(), kDesignBox);

    // Never the former word's picture under the new title.
    clickOn(QStringLiteral("célula"));
    clickOn(QStringLiteral("roto"));
    EXPECT_EQ(form4()->windowTitle(), QStringLiteral("roto"));
    EXPECT_FALSE(picture1()->HasPicture());
    EXPECT_EQ(form4()->size(), kDesignBox);
}

TEST_F(PictureWindow, AWordWithoutAPictureClosesIt) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form4(), nullptr);
    clickOn(QStringLiteral("nada"));
    EXPECT_EQ(form4(), nullptr);
}

TEST_F(PictureWindow, AnAnimationPlaysAndStopsWhenItsWindowShowsAnotherWordOrCloses) {
    clickOn(QStringLiteral("movido"));
    ASSERT_NE(form4(), nullptr);
    // The same LookupPicture is kept across words, which is why box is still checked after later
    // clicks and after closing.
    LookupPicture *box = picture1();
    ASSERT_EVENTUALLY_TRUE(box->CurrentFrame() > 0);
    EXPECT_EQ(form4()->size(), box->size());
    clickOn(QStringLiteral("célula"));
    EXPECT_FALSE(box->IsPlaying());
    clickOn(QStringLiteral("movido"));
    ASSERT_EVENTUALLY_TRUE(box->IsPlaying());
    form4()->close();
    EXPECT_FALSE(box->IsPlaying());
}

TEST_F(PictureWindow, OpensUnderTheArticleLeavingTheKeyboardInTheMainWindow) {
    tree.addFile(QStringLiteral("enciclopedia/célula.txt"), "Unidad de los seres vivos.");
    edit().setFocus();
    form().activateWindow();
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    ASSERT_NE(form4(), nullptr);
    // Opening both pop-ups must leave the main window active and the edit focused.
    ASSERT_EVENTUALLY_EQ(QApplication::activeWindow(), &form());
    EXPECT_EQ(QApplication::focusWidget(), &edit());
    const QRect article = form3()->frameGeometry();
    const QRect picture = form4()->frameGeometry();
    // QRect::bottom is top plus height minus one, so the picture starts on the first row below the
    // article.
    EXPECT_EQ(picture.top(), article.bottom() + 1);
    EXPECT_EQ(picture.right(), article.right());
}

TEST_F(PictureWindow, ActivationRestoresThePictureSizeButNeverThePlace) {
    clickOn(QStringLiteral("célula"));
    Form4 *window = form4();
    ASSERT_NE(window, nullptr);
    const QPoint place = window->pos();
    window->resize(400, 300);
    switchTo(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("célula"));
    EXPECT_EQ(picture1()->size(), gifSize);
    EXPECT_EQ(window->size(), gifSize);
    EXPECT_EQ(window->pos(), place);
}

TEST_F(PictureWindow, AWindowThatGrowsPastTheScreenIsBroughtBackInside) {
    clickOn(QStringLiteral("célula"));
    Form4 *window = form4();
    ASSERT_NE(window, nullptr);
    const QRect available = window->screen()->availableGeometry();
    // Puts the window 60 pixels from the bottom-right corner, so the 210 by 90 VOLCÁN picture
    // would run past the screen.
    window->move(available.right() - 60, available.bottom() - 60);
    clickOn(QStringLiteral("VOLCÁN"));
    EXPECT_TRUE(available.contains(window->frameGeometry()));
}

TEST_F(PictureWindow, NeverOpensAPictureOutsideItsFolder) {
    clickOn(QStringLiteral("célula"));
    Form4 *window = form4();
    ASSERT_NE(window, nullptr);
    // Sets the path directly, skipping the word check, and climbs out of imagenes with ".." to the
    // secreto.gif stored at the root.
    module1.GifFile = media(QStringLiteral("imagenes/../secreto.gif"));
    window->ShowLookupPicture();
    EXPECT_FALSE(picture1()->HasPicture());
}

TEST_F(PictureWindow, ComesBackAtTheDesignSizeAfterClosing) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form4(), nullptr);
    form4()->close();
    EXPECT_EQ(form4(), nullptr);
    clickOn(QStringLiteral("roto"));
    ASSERT_NE(form4(), nullptr);
    // Closing drops the former picture's size, so an undecodable word gets the design box again
    // rather than célula's size.
    EXPECT_EQ(picture1()->size(), kDesignBox);
}

TEST_F(PictureWindow, TheFocusedPictureIsNamedForScreenReaders) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form4(), nullptr);
    switchTo(form4());
    EXPECT_EQ(QApplication::focusWidget(), picture1());
    EXPECT_EQ(accessibleNameOfFocus(), QStringLiteral("Imagen"));
}

} // namespace
} // namespace pluvarin::testing
