/*
 * Tests what Form1 builds before and after Form_Load against a temporary notes library under
 * Resumenes. Start-up fills the subject and topic choosers and the file list from the first
 * subject and topic, and sets the starting state. It fails when the library folder is missing, and
 * places the controls by converting twips at 15 to the pixel. Further tests check the stacking
 * order, accessible names and tooltips, fonts and colours, the About panel and the tiled window
 * back. Tests that need the form as constructed use makeForm, and those that need start-up done
 * use startForm; a few build their own Form1 over another tree and call Form_Load themselves.
 */
#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "main_window/main_window_layout.h"
#include "viewer/rich_text_viewer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace pluvarin::testing {
namespace {

class StartUp : public Form1Fixture {
protected:
    // Tema 1 holds a hidden file and a subfolder, which the file list must leave out.
    // Matemáticas/Álgebra is an empty topic under the second subject, which start-up does not
    // select.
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
    // TopicPath holds the tree root the form was built on, not the topic folder.
    EXPECT_EQ(state.TopicPath, tree.root());
    EXPECT_EQ(state.NoteFileName, QString());
    EXPECT_EQ(state.FontSize, 12);
    EXPECT_EQ(state.ViewMode, 0);
    EXPECT_EQ(state.SearchStart, 0);
    // The viewer's height and width in twips; the placement test derives their pixel sizes from
    // these.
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
    // Built directly over its own tree, outside the fixture, with the screen size given in twips.
    Form1 form(empty.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    // An empty value means start-up succeeded even though there are no subjects.
    ASSERT_FALSE(form.Form_Load().has_value());
    auto *combo1 = form.findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *combo2 = form.findChild<QComboBox *>(QStringLiteral("Combo2"));
    EXPECT_EQ(combo1->count(), 0);
    EXPECT_EQ(combo1->currentText(), QString());
    EXPECT_EQ(combo2->count(), 0);
    EXPECT_EQ(combo2->currentText(), QString());
    // With no subject and no topic, both parts of the path are empty, leaving root/Resumenes
    // followed by two slashes.
    EXPECT_EQ(form.state().TopicFolder, empty.root() + "/Resumenes//");
    EXPECT_EQ(form.findChild<QListWidget *>(QStringLiteral("File1"))->count(), 0);
}

TEST_F(StartUp, AFirstSubjectWithoutTopicsListsTheSubjectFolderItself) {
    TempTree library;
    // Arte sorts before Biología, so it is the first subject; it has a loose file but no topic
    // folder.
    library.addFile(QStringLiteral("Resumenes/Arte/suelto.txt"), "x");
    library.addFolder(QStringLiteral("Resumenes/Biología/Células"));
    Form1 form(library.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    ASSERT_FALSE(form.Form_Load().has_value());
    EXPECT_EQ(form.findChild<QComboBox *>(QStringLiteral("Combo2"))->count(), 0);
    // The topic part is empty, so the folder ends with a slash after the subject, and the
    // subject's own files are listed.
    EXPECT_EQ(form.state().TopicFolder, library.root() + "/Resumenes/Arte/");
    EXPECT_EQ(itemsOf(form.findChild<QListWidget *>(QStringLiteral("File1"))),
              QStringList{"suelto.txt"});
}

TEST_F(StartUp, WithoutTheNotesLibraryItFailsNamingTheMissingFolder) {
    TempTree noLibrary;
    // Only a loose file exists, with no Resumenes folder.
    noLibrary.addFile(QStringLiteral("resumen.txt"), "x");
    Form1 form(noLibrary.root(), module1, services, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    const std::optional<StartUpFailure> failure = form.Form_Load();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->missingPath, noLibrary.root() + "/Resumenes");
    EXPECT_TRUE(failure->message().contains(noLibrary.root() + "/Resumenes"));
}

TEST_F(StartUp, PlacesTheControlsFromTheScreenSize) {
    Form1 &form = startForm();
    // 15 twips to the pixel, edges rounded: controls that meet in twips meet in pixels.
    const std::pair<const char *, QRect> placed[] = {
        {"Image1", QRect(120, 43, 1153, 944)},        {"Command7", QRect(157, 0, 41, 41)},
        {"Command2", QRect(198, 0, 41, 41)},          {"Command1(0)", QRect(239, 0, 41, 41)},
        {"Command1(1)", QRect(280, 0, 41, 41)},       {"Text1", QRect(322, 0, 145, 41)},
        {"Command1(5)", QRect(469, 0, 41, 41)},       {"Command1(3)", QRect(510, 0, 41, 41)},
        {"Command1(4)", QRect(551, 0, 41, 41)},       {"Command1(6)", QRect(592, 0, 41, 41)},
        {"Command1(7)", QRect(633, 0, 41, 41)},       {"RichTextBox1", QRect(160, 53, 1107, 924)},
        {"RichTextBox2", QRect(160, 522, 1107, 455)}, {"Label1", QRect(152, 977, 441, 33)},
        {"Frame1", QRect(520, 362, 353, 305)},
    };
    // Edges are rounded, not sizes. RichTextBox1 at left 2400 and width 16600 twips has edges
    // 2400/15 = 160 and 19000/15 = 1266.67 → 1267, so its width is 1107. Its top 790/15 = 52.67 →
    // 53 and bottom 14660/15 = 977.33 → 977 give a height of 924, and Label1 starts at 977, where
    // the viewer ends.
    for (const auto &[name, rect] : placed)
        EXPECT_EQ(child<QWidget>(name)->geometry(), rect) << name;
    // The left column, whose heights follow from the choosers' fonts.
    const QRect combo1 = child<QWidget>("Combo1")->geometry();
    const QRect file1 = child<QWidget>("File1")->geometry();
    const QRect combo3 = child<QWidget>("Combo3")->geometry();
    // Combo1 sits one pixel in from the window's top-left corner.
    EXPECT_EQ(combo1.topLeft(), QPoint(1, 1));
    EXPECT_EQ(combo1.width(), 155);
    EXPECT_EQ(child<QWidget>("Combo2")->geometry().left(), 1);
    EXPECT_EQ(file1.left(), 1);
    EXPECT_EQ(file1.right() + 1, 120); // meets the backdrop
    EXPECT_EQ(combo3.left(), 160);
    EXPECT_EQ(combo3.width(), 1107);
    EXPECT_EQ(combo3.top(), 994);

    auto *viewer = child<RichTextViewer>("RichTextBox1");
    // The viewer keeps its twip values unrounded; only its pixel geometry is rounded.
    EXPECT_EQ(viewer->Left(), 2400.0F);
    EXPECT_EQ(viewer->Top(), 790.0F);
    EXPECT_EQ(viewer->Width(), 16600.0F);
    EXPECT_EQ(viewer->Height(), 13870.0F);
    auto *second = child<RichTextViewer>("RichTextBox2");
    // The second viewer takes the lower half of the first. Half of 13870 is 6935; adding a
    // 100-twip gap and a height of 6835 makes both viewers end at 14660 twips.
    EXPECT_EQ(second->Top(), 790.0F + 6935 + 100);
    EXPECT_EQ(second->Height(), 6835.0F);

    // Centred, then 200 twips larger than the screen each way.
    EXPECT_EQ(form.windowGeometry(), (WindowTwips{4395, 4072, 19400, 15560}));
    // 19400 and 15560 twips at 15 to the pixel give 1293.3 and 1037.3, so the window is 1293 by
    // 1037 pixels.
    EXPECT_EQ(form.size(), QSize(1293, 1037));
}

TEST_F(StartUp, StacksTheAboutPanelOverTheViewersAndTheViewersOverTheBackdrop) {
    const Form1 &form = startForm();
    const QObjectList order = form.children();
    // raise() moves a widget to the end of its parent's children list, so a larger index here
    // means the widget is stacked higher.
    const auto at = [&](const char *name) {
        return order.indexOf(form.findChild<QWidget *>(QLatin1String(name)));
    };
    EXPECT_GT(at("Frame1"), at("RichTextBox1"));
    EXPECT_GT(at("Frame1"), at("RichTextBox2"));
    // Each of these must stack above Image1, the backdrop.
    for (const char *name : {"RichTextBox1", "RichTextBox2", "File1", "Combo1", "Combo2", "Combo3",
                             "Text1", "Command7", "Command1(6)"})
        EXPECT_GT(at(name), at("Image1")) << name;
}

TEST_F(StartUp, NamesEveryControlForTestsAndScreenReaders) {
    // makeForm is enough here, since names, flags and tooltips are all set before start-up.
    const Form1 &form = makeForm();
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.accessibleName(), "Pluvarin");
    // The title is empty; the accessible name carries the program name instead.
    EXPECT_TRUE(form.windowTitle().isEmpty());
    // No system menu and no minimize, maximize or close button.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(child<QWidget>("Frame1")->accessibleName(), "Acerca de Pluvarin");
    for (const char *button : {"Command7", "Command2", "Command1(0)", "Command1(1)", "Command1(3)",
                               "Command1(4)", "Command1(5)", "Command1(6)", "Command1(7)"}) {
        auto *b = child<QPushButton>(button);
        // The tooltip says what the button does and its keys.
        EXPECT_TRUE(b->toolTip().startsWith(b->accessibleName())) << button;
        // Each tooltip must name a Ctrl+ shortcut or a function key.
        EXPECT_TRUE(b->toolTip().contains(u"Ctrl+"_qs) || b->toolTip().contains(u"F"_qs)) << button;
        // Icon buttons have no caption and are 41 pixels square, as in the placement test.
        EXPECT_TRUE(b->text().isEmpty()) << button;
        EXPECT_EQ(b->size(), QSize(41, 41)) << button;
    }
    // No button with index 2 exists.
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("Command1(2)")), nullptr);
    EXPECT_EQ(child<QPushButton>("Command1(5)")->toolTip(),
              "Buscar siguiente (F3; la anterior, Mayús+F3)");
    EXPECT_EQ(child<QLineEdit>("Text1")->placeholderText(), "Buscar en la nota");
    EXPECT_EQ(child<QLineEdit>("Text1")->toolTip(), "Buscar en la nota (Ctrl+F)");

    // Nothing is checked on these; each name only has to be found.
    for (const char *name : {"Dir1", "Picture1", "Image1", "Label1", "Label2(0)"})
        child<QWidget>(name);

    // Until start-up fills them the choosers show their own names.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "Combo1");
    EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "Combo2");
}

// What a screen reader finds where the focus is. The focused control's own
// name (a list's name), and of the object inside it that has the focus (an
// editable chooser's text box, a list's entry), or else of the control itself:
// the name, the description and whether it exposes the text.
struct Spoken {
    QString control;
    QString name;
    QString description;
    bool exposesText = false;
};

Spoken spokenAtFocus() {
    // Reads the accessible interface of the widget that has keyboard focus; if there is none, the
    // result is an empty Spoken.
    QAccessibleInterface *control =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (control == nullptr)
        return {};
    // An object inside the control that holds the focus speaks for it; otherwise the control
    // speaks for itself.
    QAccessibleInterface *focus = control->focusChild() ? control->focusChild() : control;
    return {control->text(QAccessible::Name), focus->text(QAccessible::Name),
            focus->text(QAccessible::Description), focus->textInterface() != nullptr};
}

TEST_F(StartUp, AScreenReaderFindsEachControlsNameWhereTheFocusGoes) {
    Form1 &form = startForm();
    // The heading index and the second viewer show in later steps; here they take part too.
    child<QWidget>("Combo3")->show();
    child<QWidget>("RichTextBox2")->show();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The walk starts at Command7 and takes 20 Tab presses. What was heard is checked only as a
    // set, not in any order.
    child<QWidget>("Command7")->setFocus(Qt::TabFocusReason);

    QList<Spoken> heard;
    for (int i = 0; i < 20; ++i) {
        heard.append(spokenAtFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto wasHeard = [&](auto matches) {
        return std::any_of(heard.begin(), heard.end(), matches);
    };
    // These controls expose their text under their own names.
    for (const QString &name : {u"Buscar"_qs, u"Resumen"_qs, u"Segunda vista"_qs}) {
        EXPECT_TRUE(wasHeard([&](const Spoken &s) { return s.name == name && s.exposesText; }))
            << name.toStdString();
    }
    // A chooser is named by its text; its text box carries its description as its name.
    for (const QString &name : {u"Asignatura"_qs, u"Tema"_qs, u"Apartados"_qs}) {
        EXPECT_TRUE(wasHeard([&](const Spoken &s) {
            return s.name == name && s.description == name && s.exposesText;
        })) << name.toStdString();
    }
    for (const QString &name :
         {u"Tamaño de letra"_qs, u"Modo de vista"_qs, u"Índice"_qs, u"Abrir en editor"_qs,
          u"Imprimir"_qs, u"Acerca de"_qs, u"Buscar siguiente"_qs, u"Salir"_qs}) {
        EXPECT_TRUE(wasHeard([&](const Spoken &s) { return s.name == name; }))
            << name.toStdString();
    }
    // The file list is recognised by its control name, since the name at the focus belongs to its
    // focused entry.
    EXPECT_TRUE(wasHeard([](const Spoken &s) { return s.control == u"Resúmenes"_qs; }));
}

TEST_F(StartUp, ControlsHaveTheirDesignFontsAndColours) {
    makeForm();
    struct Case {
        const char *name;
        qreal points;
        bool bold;
        QPalette::ColorRole role;
        QColor colour;
    };
    // NoRole rows check only the font; their colour is left as it is.
    const Case cases[] = {
        {"Combo1", 12, true, QPalette::Base, QColor(0x00, 0xFF, 0x00)},
        {"Combo2", 12, false, QPalette::Base, QColor(0xFF, 0xFF, 0x80)},
        {"Combo2", 12, false, QPalette::Text, QColor(0x00, 0x00, 0xC0)},
        {"Combo3", 9.75, true, QPalette::NoRole, {}},
        {"Text1", 14.25, true, QPalette::NoRole, {}},
        {"File1", 9.75, false, QPalette::NoRole, {}},
        {"Label3(0)", 36, true, QPalette::WindowText, QColor(0xC0, 0x00, 0x00)},
        {"Label3(1)", 14.25, true, QPalette::WindowText, QColor(0x80, 0x00, 0x80)},
        {"Label3(2)", 14.25, true, QPalette::NoRole, {}},
        {"Label3(3)", 14.25, true, QPalette::WindowText, QColor(0x00, 0x00, 0xC0)},
        {"Label1", 14.25, true, QPalette::WindowText, QColor(0x00, 0x00, 0x80)},
        {"Label2(0)", 14.25, false, QPalette::WindowText, QColor(0x00, 0x00, 0xFF)},
    };
    for (const Case &c : cases) {
        const QWidget *widget = child<QWidget>(c.name);
        // Every control uses Arial; only the size and weight vary from row to row.
        EXPECT_EQ(widget->font().family(), "Arial") << c.name;
        EXPECT_EQ(widget->font().pointSizeF(), c.points) << c.name;
        EXPECT_EQ(widget->font().bold(), c.bold) << c.name;
        if (c.role != QPalette::NoRole) {
            EXPECT_EQ(widget->palette().color(c.role), c.colour) << c.name;
        }
    }
}

TEST_F(StartUp, AFileNameWiderThanTheListShowsWholeAsItsTooltip) {
    tree.addFile(QStringLiteral("Resumenes/Historia/Tema 3/a.txt"));
    tree.addFile(QStringLiteral("Resumenes/Historia/Tema 3/Mesopotamia antigua.txt"));
    startForm().show();
    // Index 2 is Tema 3, added here, which holds one short and one long file name.
    chooseWithKeyboard(child<QComboBox>("Combo2"), 2);
    auto *file1 = child<QListWidget>("File1");
    ASSERT_EQ(itemsOf(file1), (QStringList{"a.txt", "Mesopotamia antigua.txt"}));
    // a.txt fits in the list and gets no tooltip; the long name does not fit and gets its whole
    // text as the tooltip.
    EXPECT_EQ(file1->item(0)->toolTip(), QString());
    EXPECT_EQ(file1->item(1)->toolTip(), "Mesopotamia antigua.txt");
    // Wide enough, the name fits and needs no tooltip.
    file1->resize(600, file1->height());
    EXPECT_EQ(file1->item(1)->toolTip(), QString());
}

TEST_F(StartUp, AChoosersTooltipHoldsItsWholeTextAndItsListOpensWideEnough) {
    const QString longTopic = u"Tema 3: La Península Ibérica en la Edad Media y el Renacimiento"_qs;
    // The topic name sorts after Tema 2, so it lands at index 2; the file inside it creates the
    // folder.
    tree.addFile(u"Resumenes/Historia/"_qs + longTopic + u"/x.txt"_qs);
    startForm().show();
    auto *combo2 = child<QComboBox>("Combo2");
    // Each chooser's tooltip is its label, a colon and its current text.
    EXPECT_EQ(combo2->toolTip(), "Tema: Tema 1");
    EXPECT_EQ(child<QComboBox>("Combo1")->toolTip(), "Asignatura: Historia");
    chooseWithKeyboard(combo2, 2);
    ASSERT_EQ(combo2->currentText(), longTopic);
    EXPECT_EQ(combo2->toolTip(), u"Tema: "_qs + longTopic);
    // Far wider than the box, the entry still shows whole in the open list.
    const int entryWidth = combo2->view()->sizeHintForColumn(0);
    ASSERT_GT(entryWidth, combo2->width());
    combo2->showPopup();
    EXPECT_GE(combo2->view()->viewport()->width(), entryWidth);
    combo2->hidePopup();
}

TEST_F(StartUp, TheAboutPanelShowsTheProgramAndItsVersion) {
    makeForm();
    EXPECT_EQ(child<QLabel>("Label3(0)")->text(), "Pluvarin");
    EXPECT_EQ(child<QLabel>("Label3(1)")->text(), "Autor");
    EXPECT_FALSE(child<QLabel>("Label3(2)")->text().isEmpty());
    // PLUVARIN_VERSION joins the literal at compile time, so the label shows the build's version.
    EXPECT_EQ(child<QLabel>("Label3(3)")->text(), QStringLiteral("Versión " PLUVARIN_VERSION));
    EXPECT_EQ(child<QLabel>("Label3(0)")->geometry(), QRect(72, 32, 241, 49));
    EXPECT_EQ(child<QFrame>("Frame1")->size(), QSize(353, 305));
}

TEST_F(StartUp, AClickOnTheAboutPanelOrAnyOfItsCaptionsHidesIt) {
    for (const char *target : {"Frame1", "Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)"}) {
        // A fresh started form for each target, because the previous click hid the panel.
        Form1 &form = startForm();
        form.show();
        auto *frame = child<QFrame>("Frame1");
        ASSERT_TRUE(frame->isVisible());
        auto *clicked = child<QWidget>(target);
        // Clicks at the centre of each target; a click on a caption must hide the whole panel.
        clickAt(clicked, clicked->rect().center());
        EXPECT_FALSE(frame->isVisible()) << target;
    }
}

QByteArray jpegOfColour(QSize size, const QColor &colour) {
    // An RGB32 image of one flat colour, saved as JPEG at quality 100 so that its decoded colours
    // stay within near's tolerance.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return bytes;
}

bool near(const QColor &a, const QColor &b) {
    // Each channel may differ by up to 4, which absorbs JPEG rounding.
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
           std::abs(a.blue() - b.blue()) <= 4;
}

TEST_F(StartUp, TilesTheWindowBackWithTheTilePicture) {
    // The tile picture sits at the tree root, beside Resumenes, and Picture1 takes on its 32 by 24
    // size.
    tree.addFile(QStringLiteral("cuadros.jpg"), jpegOfColour(QSize(32, 24), QColor(20, 120, 60)));
    Form1 &form = startForm();
    EXPECT_EQ(child<PictureBox>("Picture1")->size(), QSize(32, 24));
    // Below the file list, where no control covers the window.
    const QImage shot = form.grab().toImage();
    // A point five pixels in from the bottom-left corner lies below the file list, so only the
    // tiled back shows there.
    EXPECT_TRUE(near(shot.pixelColor(5, shot.height() - 5), QColor(20, 120, 60)));
}

TEST_F(StartUp, BeforeStartUpTheBackIsItsColourAndAfterItTheTilesFollowTheWindow) {
    tree.addFile(QStringLiteral("cuadros.jpg"), jpegOfColour(QSize(32, 24), QColor(20, 120, 60)));
    Form1 &form = makeForm();
    // This design back colour is what shows before Form_Load tiles anything.
    const QColor back(0xFF, 0xC0, 0xFF);
    // Before start-up there is no tiled surface at all.
    EXPECT_EQ(form.grab().toImage().pixelColor(680, 470), back);

    ASSERT_FALSE(form.Form_Load().has_value());
    // A window grown past the tiled surface is tiled to its new edges.
    form.resize(form.width() + 50, form.height() + 50);
    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(near(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(20, 120, 60)));
    EXPECT_TRUE(near(shot.pixelColor(5, shot.height() - 60), QColor(20, 120, 60)));
}

TEST_F(StartUp, WithoutATilePictureTheBackShowsThePlatformWindowColour) {
    // A tile file that is not an image leaves nothing to tile.
    tree.addFile(QStringLiteral("cuadros.jpg"), "not a picture");
    Form1 &form = startForm();
    auto *picture = child<PictureBox>("Picture1");
    // Picture1 keeps its design size of 73 by 57 when the tile cannot be loaded.
    EXPECT_EQ(picture->size(), QSize(73, 57));
    const QImage shot = form.grab().toImage();
    const QColor window = picture->palette().color(QPalette::Window);
    // The platform's window colour, not the design colour, fills the back.
    EXPECT_NE(window, QColor(0xFF, 0xC0, 0xFF));
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), window);
}

} // namespace
} // namespace pluvarin::testing
