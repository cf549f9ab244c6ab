#include "popups_fixture.h"

#include <QPlainTextEdit>

namespace pluvarin::testing {
namespace {

class EncyclopediaWindow : public PopupsFixture {
protected:
    void SetUp() override {
        tree.addFile(QStringLiteral("enciclopedia/célula.txt"),
                     QStringLiteral("CÉLULA\r\nUnidad de los seres vivos.").toUtf8());
        // Windows-1252: "Montaña que expulsa lava."
        tree.addFile(QStringLiteral("enciclopedia/VOLCÁN.TXT"), QByteArray("Monta\xF1"
                                                                           "a que expulsa lava."));
        tree.addFile(QStringLiteral("enciclopedia/roma.txt"),
                     QByteArray("\xEF\xBB\xBFRoma, capital del Imperio."));
        tree.addFile(QStringLiteral("secreto.txt"), "no se muestra");
        startWithNote(QStringLiteral("la célula del volcán y roma sin entrada ../secreto"));
    }

    QPlainTextEdit *text1() const { return form3()->findChild<QPlainTextEdit *>("Text1"); }

    // Where the window must stand, in pixels: level with Image1, right edge on the viewer's.
    QPoint computedPlace(const Form3 &window) const {
        const ControlTwips &image1 = form().controlGeometry().Image1;
        const float left = viewer->Left() + viewer->Width() -
                           static_cast<float>(window.frameGeometry().width() * kTwipsPerPixel);
        return {twipsToPixels(left), twipsToPixels(image1.Top)};
    }
};

TEST_F(EncyclopediaWindow, ShowsTheDecodedEntryTitledWithTheWord) {
    const struct {
        const char *word;
        const char *text;
    } cases[] = {
        {"célula", "CÉLULA\nUnidad de los seres vivos."},
        {"volcán", "Montaña que expulsa lava."},
        {"roma", "Roma, capital del Imperio."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        clickOn(QString::fromUtf8(c.word));
        ASSERT_NE(form3(), nullptr);
        EXPECT_EQ(form3()->windowTitle(), QString::fromUtf8(c.word));
        EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(c.text));
    }
}

TEST_F(EncyclopediaWindow, OpensOwnerlessModelessAndPlacedBesideTheViewer) {
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->isWindow());
    QTRY_VERIFY(window->isActiveWindow());
    EXPECT_EQ(window->pos(), computedPlace(*window));
    // Design inner size; the text box fills the inner area.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(3030), twipsToPixels(2895)));
    EXPECT_EQ(text1()->geometry(), window->rect());
    window->resize(400, 300);
    EXPECT_EQ(text1()->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(text1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The main window keeps working with the pop-up open.
    clickOn(QStringLiteral("roma"));
    EXPECT_EQ(form3(), window);
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, capital del Imperio."));
}

TEST_F(EncyclopediaWindow, ActivationFollowsTheWordAndDropsTypedText) {
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClicks(text1(), QStringLiteral("escrito"));
    ASSERT_TRUE(text1()->toPlainText().contains(QStringLiteral("escrito")));

    // A word without an entry: the window stays as it was until it becomes
    // active; then only the title changes, as the new entry cannot be read.
    clickOn(QStringLiteral("sin"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("célula"));
    switchTo(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("sin"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("escritoCÉLULA\nUnidad de los seres vivos."));

    // A word with an entry brings the window to the front: typed text is gone.
    clickOn(QStringLiteral("célula"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("CÉLULA\nUnidad de los seres vivos."));
    QTest::keyClicks(text1(), QStringLiteral("otra vez"));
    ASSERT_TRUE(text1()->toPlainText().contains(QStringLiteral("otra vez")));
    switchTo(window);
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("CÉLULA\nUnidad de los seres vivos."));
}

TEST_F(EncyclopediaWindow, NeverOpensAFileOutsideItsFolder) {
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    clickOn(QStringLiteral("../secreto"));
    ASSERT_EQ(module1.EncyclopediaFile, media(QStringLiteral("enciclopedia/../secreto.txt")));
    switchTo(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("../secreto"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("CÉLULA\nUnidad de los seres vivos."));
}

TEST_F(EncyclopediaWindow, ComesBackAtTheComputedPlaceAndDesignSizeAfterClosing) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    form3()->move(20, 30);
    form3()->resize(500, 400);
    form3()->close();
    EXPECT_EQ(form3(), nullptr);

    clickOn(QStringLiteral("roma"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    QTRY_VERIFY(window->isActiveWindow());
    EXPECT_EQ(window->pos(), computedPlace(*window));
    EXPECT_EQ(window->size(), QSize(twipsToPixels(3030), twipsToPixels(2895)));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, capital del Imperio."));
}

TEST_F(EncyclopediaWindow, TheFocusedTextBoxIsNamedForScreenReaders) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    QTRY_VERIFY(form3()->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), text1());
    EXPECT_EQ(accessibleNameOfFocus(), QStringLiteral("Artículo"));
}

} // namespace
} // namespace pluvarin::testing
