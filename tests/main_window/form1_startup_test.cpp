#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "main_window/main_window_layout.h"
#include "viewer/rich_text_viewer.h"

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pluvarin::testing {
namespace {

class StartUp : public Form1Fixture {
protected:
    void SetUp() override {
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 1/a.txt"), "uno");
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 1/b.rtf"), "{\\rtf1 dos}");
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 1/.oculto.txt"), "no");
        tree.addFolder(QStringLiteral("Resumenes/Historia/Tema 1/sub"));
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 2/c.txt"), "tres");
        tree.addFolder(QStringLiteral("Resumenes/Matemáticas/Álgebra"));
    }
};

TEST_F(StartUp, FillsTheChoosersAndTheFileListFromTheFirstSubjectAndTopic) {
    const Form1 &form = startForm();
    auto *combo1 = child<QComboBox>("Combo1");
    auto *combo2 = child<QComboBox>("Combo2");
    auto *file1 = child<QListWidget>("File1");

    EXPECT_EQ(itemsOf(combo1), (QStringList{"Historia", "Matemáticas"}));
    EXPECT_EQ(combo1->currentText(), "Historia");
    EXPECT_EQ(itemsOf(combo2), (QStringList{"Tema 1", "Tema 2"}));
    EXPECT_EQ(combo2->currentText(), "Tema 1");
    // Ordinary files only: no hidden file, no folder; nothing selected, nothing loaded.
    EXPECT_EQ(itemsOf(file1), (QStringList{"a.txt", "b.rtf"}));
    EXPECT_TRUE(file1->selectedItems().isEmpty());
    EXPECT_TRUE(child<RichTextViewer>("RichTextBox1")->PlainText().isEmpty());

    const Form1::State &state = form.state();
    EXPECT_EQ(state.NotesRoot, notesRoot());
    EXPECT_EQ(state.TopicFolder, notesRoot() + "/Historia/Tema 1");
    EXPECT_EQ(state.TopicPath, tree.root());
    EXPECT_EQ(state.NoteFileName, QString());
    EXPECT_EQ(state.FontSize, 12);
    EXPECT_EQ(state.ViewMode, 0);
    EXPECT_EQ(state.SearchStart, 0);
    EXPECT_EQ(state.ViewerHeight, 13870.0F);
    EXPECT_EQ(state.ViewerWidth, 16600);

    // The About panel is over the viewer; the heading index and second viewer are hidden.
    EXPECT_TRUE(child<QFrame>("Frame1")->isVisibleTo(&form));
    EXPECT_FALSE(child<QComboBox>("Combo3")->isVisibleTo(&form));
    EXPECT_FALSE(child<RichTextViewer>("RichTextBox2")->isVisibleTo(&form));
    EXPECT_FALSE(child<PictureBox>("Picture1")->isVisibleTo(&form));
    EXPECT_FALSE(child<QWidget>("Dir1")->isVisibleTo(&form));
}

TEST_F(StartUp, ALibraryWithoutSubjectsLeavesBothChoosersEmpty) {
    TempTree empty;
    empty.addFolder(QStringLiteral("Resumenes"));
    Form1 form(empty.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    ASSERT_FALSE(form.Form_Load().has_value());
    auto *combo1 = form.findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *combo2 = form.findChild<QComboBox *>(QStringLiteral("Combo2"));
    EXPECT_EQ(combo1->count(), 0);
    EXPECT_EQ(combo1->currentText(), QString());
    EXPECT_EQ(combo2->count(), 0);
    EXPECT_EQ(combo2->currentText(), QString());
    EXPECT_EQ(form.state().TopicFolder, empty.root() + "/Resumenes//");
    EXPECT_EQ(form.findChild<QListWidget *>(QStringLiteral("File1"))->count(), 0);
}

TEST_F(StartUp, AFirstSubjectWithoutTopicsListsTheSubjectFolderItself) {
    TempTree library;
    library.addFile(QStringLiteral("Resumenes/Arte/suelto.txt"), "x");
    library.addFolder(QStringLiteral("Resumenes/Biología/Células"));
    Form1 form(library.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    ASSERT_FALSE(form.Form_Load().has_value());
    EXPECT_EQ(form.findChild<QComboBox *>(QStringLiteral("Combo2"))->count(), 0);
    EXPECT_EQ(form.state().TopicFolder, library.root() + "/Resumenes/Arte/");
    EXPECT_EQ(itemsOf(form.findChild<QListWidget *>(QStringLiteral("File1"))),
              QStringList{"suelto.txt"});
}

TEST_F(StartUp, WithoutTheNotesLibraryItFailsNamingTheMissingFolder) {
    TempTree noLibrary;
    noLibrary.addFile(QStringLiteral("resumen.txt"), "x");
    Form1 form(noLibrary.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    const std::optional<StartUpFailure> failure = form.Form_Load();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->missingPath, noLibrary.root() + "/Resumenes");
    EXPECT_TRUE(failure->message().contains(noLibrary.root() + "/Resumenes"));
}

TEST_F(StartUp, PlacesTheControlsFromTheScreenSizeInTwips) {
    Form1 &form = startForm();
    const MainWindowGeometry &g = form.controlGeometry();
    const MainWindowGeometry expected =
        layoutMainWindow(designGeometry(g.Combo1.Height), kScreenWidthTwips, kScreenHeightTwips)
            .controls;
    EXPECT_EQ(g.Image1, expected.Image1);
    EXPECT_EQ(g.Frame1, expected.Frame1);
    EXPECT_EQ(g.File1.Top, g.Combo2.Top + g.Combo2.Height + 25);

    // Each control sits at its twips, 15 to the pixel.
    EXPECT_EQ(child<QWidget>("Image1")->geometry(), QRect(120, 43, 1153, 945));
    EXPECT_EQ(child<QPushButton>("Command7")->geometry(), QRect(157, 0, 41, 41));
    EXPECT_EQ(child<QLineEdit>("Text1")->geometry(), QRect(322, 0, 145, 41));
    EXPECT_EQ(child<QFrame>("Frame1")->geometry(), pixelRectOf(g.Frame1));
    EXPECT_EQ(child<QListWidget>("File1")->geometry(), pixelRectOf(g.File1));
    auto *viewer = child<RichTextViewer>("RichTextBox1");
    EXPECT_EQ(viewer->Left(), 2400.0F);
    EXPECT_EQ(viewer->Top(), 790.0F);
    EXPECT_EQ(viewer->Width(), 16600.0F);
    EXPECT_EQ(viewer->Height(), 13870.0F);
    auto *second = child<RichTextViewer>("RichTextBox2");
    EXPECT_EQ(second->Top(), 790.0F + 6935 + 100);
    EXPECT_EQ(second->Height(), 6835.0F);

    // Centred, then 200 twips larger than the screen each way.
    EXPECT_EQ(form.windowGeometry(), (WindowTwips{4395, 4072, 19400, 15560}));
    EXPECT_EQ(form.size(), QSize(1293, 1037));
}

TEST_F(StartUp, StacksTheAboutPanelOverTheViewersAndTheViewersOverTheBackdrop) {
    const Form1 &form = startForm();
    const QObjectList order = form.children();
    const auto at = [&](const char *name) {
        return order.indexOf(form.findChild<QWidget *>(QLatin1String(name)));
    };
    EXPECT_GT(at("Frame1"), at("RichTextBox1"));
    EXPECT_GT(at("Frame1"), at("RichTextBox2"));
    for (const char *name : {"RichTextBox1", "RichTextBox2", "File1", "Combo1", "Combo2", "Combo3",
                             "Text1", "Command7", "Command1(6)"})
        EXPECT_GT(at(name), at("Image1")) << name;
}

TEST_F(StartUp, NamesEveryControlForTestsAndScreenReaders) {
    const Form1 &form = makeForm();
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.accessibleName(), "Pluvarin");
    EXPECT_TRUE(form.windowTitle().isEmpty());
    // No system menu and no minimize, maximize or close button.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    const std::pair<const char *, const char *> named[] = {
        {"File1", "Resúmenes"},
        {"RichTextBox1", "Resumen"},
        {"RichTextBox2", "Segunda vista"},
        {"Text1", "Buscar"},
        {"Frame1", "Acerca de Pluvarin"},
        {"Command7", "Tamaño de letra"},
        {"Command2", "Modo de vista"},
        {"Command1(0)", "Índice"},
        {"Command1(1)", "Abrir en editor"},
        {"Command1(3)", "Imprimir"},
        {"Command1(4)", "Acerca de"},
        {"Command1(5)", "Buscar siguiente"},
        {"Command1(6)", "Salir"},
    };
    for (const auto &[name, accessible] : named)
        EXPECT_EQ(child<QWidget>(name)->accessibleName(), QString::fromUtf8(accessible)) << name;
    for (const char *button : {"Command7", "Command2", "Command1(0)", "Command1(1)", "Command1(3)",
                               "Command1(4)", "Command1(5)", "Command1(6)"}) {
        auto *b = child<QPushButton>(button);
        EXPECT_EQ(b->toolTip(), b->accessibleName()) << button;
        EXPECT_TRUE(b->text().isEmpty()) << button;
        EXPECT_EQ(b->size(), QSize(41, 41)) << button;
    }
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("Command1(2)")), nullptr);

    const std::pair<const char *, const char *> described[] = {
        {"Combo1", "Asignatura"}, {"Combo2", "Tema"}, {"Combo3", "Apartados"}};
    for (const auto &[name, description] : described)
        EXPECT_EQ(child<QComboBox>(name)->accessibleDescription(), description) << name;

    for (const char *name : {"Dir1", "Picture1", "Image1", "Label1", "Label2(0)"})
        child<QWidget>(name);

    // Until start-up fills them the choosers show their own names.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "Combo1");
    EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "Combo2");
}

TEST_F(StartUp, TheAboutPanelShowsTheProgramAndItsVersion) {
    makeForm();
    EXPECT_EQ(child<QLabel>("Label3(0)")->text(), "Pluvarin");
    EXPECT_EQ(child<QLabel>("Label3(1)")->text(), "Autor");
    EXPECT_FALSE(child<QLabel>("Label3(2)")->text().isEmpty());
    EXPECT_EQ(child<QLabel>("Label3(3)")->text(), QStringLiteral("Versión " PLUVARIN_VERSION));
    EXPECT_EQ(child<QLabel>("Label3(0)")->geometry(), QRect(72, 32, 241, 49));
    EXPECT_EQ(child<QFrame>("Frame1")->size(), QSize(353, 305));
}

TEST_F(StartUp, AClickOnTheAboutPanelOrAnyOfItsCaptionsHidesIt) {
    for (const char *target : {"Frame1", "Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)"}) {
        Form1 &form = startForm();
        form.show();
        auto *frame = child<QFrame>("Frame1");
        ASSERT_TRUE(frame->isVisible());
        auto *clicked = child<QWidget>(target);
        clickAt(clicked, clicked->rect().center());
        EXPECT_FALSE(frame->isVisible()) << target;
    }
}

QByteArray jpegOfColour(QSize size, const QColor &colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return bytes;
}

bool near(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
           std::abs(a.blue() - b.blue()) <= 4;
}

TEST_F(StartUp, TilesTheWindowBackWithTheTilePicture) {
    tree.addFile(QStringLiteral("cuadros.jpg"), jpegOfColour(QSize(32, 24), QColor(20, 120, 60)));
    Form1 &form = startForm();
    EXPECT_EQ(child<PictureBox>("Picture1")->size(), QSize(32, 24));
    // Below the file list, where no control covers the window.
    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(near(shot.pixelColor(5, shot.height() - 5), QColor(20, 120, 60)));
}

TEST_F(StartUp, WhereNoTileLiesTheWindowShowsItsBackColour) {
    tree.addFile(QStringLiteral("cuadros.jpg"), jpegOfColour(QSize(32, 24), QColor(20, 120, 60)));
    Form1 &form = makeForm();
    const QColor back(0xFF, 0xC0, 0xFF);
    // Before start-up there is no tiled surface at all.
    EXPECT_EQ(form.grab().toImage().pixelColor(680, 470), back);

    ASSERT_FALSE(form.Form_Load().has_value());
    // A window grown past the tiled surface shows the back colour beyond it.
    form.resize(form.width() + 50, form.height() + 50);
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 5, shot.height() - 5), back);
    EXPECT_TRUE(near(shot.pixelColor(5, shot.height() - 60), QColor(20, 120, 60)));
}

TEST_F(StartUp, WithoutATilePictureTheBackShowsThePlatformWindowColour) {
    tree.addFile(QStringLiteral("cuadros.jpg"), "not a picture");
    Form1 &form = startForm();
    auto *picture = child<PictureBox>("Picture1");
    EXPECT_EQ(picture->size(), QSize(73, 57));
    const QImage shot = form.grab().toImage();
    const QColor window = picture->palette().color(QPalette::Window);
    EXPECT_NE(window, QColor(0xFF, 0xC0, 0xFF));
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), window);
}

} // namespace
} // namespace pluvarin::testing
