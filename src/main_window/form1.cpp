/*
 * Builds the main window. Its widgets are created in stacking order, placed from a design geometry
 * in twips converted to pixels, then connected to the reading tools, word lookup and reading
 * aloud. The window paints its own background from a tiled pixmap and fills the rest with its back
 * colour. The About panel and its captions go through this window's event filter, where a left
 * click on any of them hides the panel.
 */
#include "main_window/form1.h"

#include "drawing/image_box.h"
#include "drawing/picture_box.h"
#include "library_search/background_index.h"
#include "library_search_window/library_search_window.h"
#include "main_window/focus_frame.h"
#include "main_window/list_boxes.h"
#include "main_window/program_resources.h"
#include "main_window/view_modes.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "popups/popup_windows.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"
#include "word_forms/word_forms_loader.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace pluvarin {

namespace {

// A pale violet back colour, shown wherever the tiled surface does not reach.
constexpr QColor kWindowBackColour{0xFF, 0xC0, 0xFF};
constexpr int kButtonIconPixels = 32;

// When Arial is not installed, Qt's font matching picks a substitute.
QFont arial(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Changes one role on a copy of the widget's palette and sets it back, so the other roles stay as
// they were.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QSizeF primaryScreenTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, a 1024 by 768 pixel area is assumed. The pixel size is scaled by
    // kTwipsPerPixel into twips.
    const QSize pixels = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    return QSizeF(pixels) * kTwipsPerPixel;
}

} // namespace

QString StartUpFailure::message() const {
    return QStringLiteral("No se encuentra la carpeta de resúmenes: %1").arg(missingPath);
}

// The screen size in twips comes from the caller when given, and is otherwise measured on the
// primary screen.
Form1::Form1(const QString &programFolder, Module1 &module1, Services &services,
             std::optional<QSizeF> screenTwips, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programFolder(programFolder)
    , m_module1(module1)
    , m_services(services)
    , m_screenTwips(screenTwips.value_or(primaryScreenTwips())) {
    // Called before any widget of the window is built.
    initProgramResources();
    setObjectName(QStringLiteral("Form1"));
    setAccessibleName(QStringLiteral("Pluvarin"));
    // The window has no caption text.
    setWindowTitle(QString());
    // The window icon is the application's, set once at start-up for every window.
    setColour(this, QPalette::Window, kWindowBackColour);
    // The window paints every pixel itself, from the tiled surface once there is one.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's design size in twips, converted to pixels.
    resize(twipsToPixels(m_window.Width), twipsToPixels(m_window.Height));

    // Created bottom to top: the backdrop first, the About panel last and on top.
    createViewersAndPictures();
    createToolbar();
    createChoosersAndLists();
    createAboutPanel();
    // Built after every control, so it starts above them all.
    m_focusFrame = new FocusFrame(this);
    // Runs only once all controls exist, since it measures the combo boxes' size hints.
    setDesignGeometry();
    connectReadingTools();
    connectWordLookup();
    connectReadingAloud();
}

Form1::~Form1() {
    // The search window goes before the index that it asks.
    delete m_librarySearch;
    // The voice stops before the viewer it marks goes.
    stopReadingAloud();
}

void Form1::createViewersAndPictures() {
    m_image1 = new ImageBox(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->SetPicturePath(QStringLiteral(":/artwork/fondo.jpg"));

    // A hidden picture box of 73 by 57 pixels.
    m_picture1 = new PictureBox(QSize(73, 57), this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->hide();

    m_richTextBox1 = new RichTextViewer(this);
    m_richTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    m_richTextBox1->SetAccessibleName(QStringLiteral("Resumen"));

    m_richTextBox2 = new RichTextViewer(this);
    m_richTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    m_richTextBox2->SetAccessibleName(QStringLiteral("Segunda vista"));
    m_richTextBox2->hide();

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(arial(14.25, true));
    setColour(m_label1, QPalette::WindowText, QColor(0x00, 0x00, 0x80));

    m_label2_0 = new QLabel(this);
    m_label2_0->setObjectName(QStringLiteral("Label2(0)"));
    m_label2_0->setFont(arial(14.25, false));
    setColour(m_label2_0, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
}

void Form1::createToolbar() {
    struct Button {
        QPushButton **slot;
        const char *objectName;
        QString accessibleName;
        const char *iconName;
        const char *fallbackIconName;
        std::optional<QColor> backColour;
        const char *keys;
    };
    // The table's order is the order in which the buttons are created, and so their default order
    // among the window's children.
    const std::array<Button, 10> buttons{{
        {&m_command7, "Command7", QStringLiteral("Tamaño de letra"), "zoom-in", "zoom-in",
         QColor(0xFF, 0xFF, 0x00), "Ctrl++"},
        {&m_command2, "Command2", QStringLiteral("Modo de vista"), "view-dual",
         "view-split-left-right", QColor(0xC0, 0xFF, 0xFF), "Ctrl+M"},
        {&m_command1[0], "Command1(0)", QStringLiteral("Índice"), "view-list",
         "view-table-of-contents-ltr", QColor(0xFF, 0x80, 0x80), "Ctrl+I"},
        {&m_command1[1], "Command1(1)", QStringLiteral("Abrir en editor"),
         "accessories-text-editor", "accessories-text-editor", QColor(0xFF, 0x80, 0xFF), "Ctrl+E"},
        {&m_command1[5], "Command1(5)", QStringLiteral("Buscar siguiente"), "go-down", "edit-find",
         std::nullopt, "F3; la anterior, Mayús+F3"},
        {&m_command1[3], "Command1(3)", QStringLiteral("Imprimir"), "document-print",
         "document-print", QColor(0x80, 0xFF, 0x80), "Ctrl+P"},
        {&m_command1[4], "Command1(4)", QStringLiteral("Acerca de"), "help-about", "help-about",
         QColor(0x00, 0x00, 0xFF), "F1"},
        {&m_command1[6], "Command1(6)", QStringLiteral("Salir"), "application-exit",
         "application-exit", std::nullopt, "Ctrl+Q"},
        {&m_command1[7], "Command1(7)", QStringLiteral("Buscar en la biblioteca"),
         "pluvarin-library-search", "pluvarin-library-search", std::nullopt, "Ctrl+Mayús+F"},
        {&m_command1[8], "Command1(8)", QStringLiteral("Leer en voz alta"), "text-speak",
         "text-speak", std::nullopt, "Ctrl+R"},
    }};
    for (const Button &b : buttons) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(b.objectName));
        button->setAccessibleName(b.accessibleName);
        // The tooltip is the name followed by its keys, for example "Imprimir (Ctrl+P)".
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(b.accessibleName, QString::fromUtf8(b.keys)));
        const QString iconName = QLatin1String(b.iconName);
        // The first icon name is used when the theme has it and the second is asked for otherwise.
        // Where the two are the same, a theme lacking it leaves the button without an icon.
        button->setIcon(QIcon::fromTheme(
            QIcon::hasThemeIcon(iconName) ? iconName : QLatin1String(b.fallbackIconName)));
        button->setIconSize(QSize(kButtonIconPixels, kButtonIconPixels));
        // With TabFocus, a mouse click on a button does not take the focus away from the note or
        // the search box.
        button->setFocusPolicy(Qt::TabFocus);
        // Only buttons with a colour fill their background; the others keep the style's look.
        if (b.backColour) {
            setColour(button, QPalette::Button, *b.backColour);
            button->setAutoFillBackground(true);
        }
        *b.slot = button;
    }

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAccessibleName(QStringLiteral("Buscar"));
    m_text1->setFont(arial(14.25, true));
    m_text1->setPlaceholderText(QStringLiteral("Buscar en la nota"));
    m_text1->setToolTip(QStringLiteral("Buscar en la nota (Ctrl+F)"));
    // The size button's tooltip starts at the starting type size.
    m_command7->setToolTip(typeSizeToolTip(kStartTypeSize));
}

void Form1::createChoosersAndLists() {
    const auto makeChooser = [this](const char *name, const QString &description,
                                    const QFont &font) {
        auto *combo = new Chooser(description, this);
        combo->setObjectName(QLatin1String(name));
        combo->setFont(font);
        // Every activation shows the start of the chooser's text, whether or not it then raises
        // Click.
        connect(combo, &QComboBox::activated, combo, [combo] { showStartOfText(combo); });
        return combo;
    };
    m_combo1 = makeChooser("Combo1", QStringLiteral("Asignatura"), arial(12, true));
    setColour(m_combo1, QPalette::Base, QColor(0x00, 0xFF, 0x00));
    setColour(m_combo1, QPalette::Button, QColor(0x00, 0xFF, 0x00));
    m_combo1->setEditText(QStringLiteral("Combo1"));

    m_combo2 = makeChooser("Combo2", QStringLiteral("Tema"), arial(12, false));
    setColour(m_combo2, QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    setColour(m_combo2, QPalette::Button, QColor(0xFF, 0xFF, 0x80));
    setColour(m_combo2, QPalette::Text, QColor(0x00, 0x00, 0xC0));
    m_combo2->setEditText(QStringLiteral("Combo2"));

    m_combo3 = makeChooser("Combo3", QStringLiteral("Apartados"), arial(9.75, true));
    // The sections chooser starts hidden.
    m_combo3->hide();

    m_file1 = new FileListBox(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setAccessibleName(QStringLiteral("Resúmenes"));
    m_file1->setFont(arial(9.75, false));

    m_dir1 = new DirListBox(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->hide();

    // Chooser raises Click only for an entry the user chose, not for typed text.
    connect(m_combo1, &Chooser::Click, this, &Form1::Combo1_Click);
    connect(m_combo2, &Chooser::Click, this, &Form1::Combo2_Click);
    connect(m_combo3, &Chooser::Click, this, &Form1::Combo3_Click);
    connect(m_file1, &FileListBox::Click, this, &Form1::File1_Click);
}

void Form1::createAboutPanel() {
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAccessibleName(QStringLiteral("Acerca de Pluvarin"));
    m_frame1->setFrameShape(QFrame::Box);
    m_frame1->setFrameShadow(QFrame::Plain);
    setColour(m_frame1, QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    m_frame1->setAutoFillBackground(true);
    // Clicks on the panel reach eventFilter, which hides the panel.
    m_frame1->installEventFilter(this);

    struct Caption {
        QString text;
        qreal points;
        std::optional<QColor> colour;
        ControlTwips place;
    };
    // The places are in twips within the frame. The fourth caption adds the build's version to
    // "Versión ".
    const std::array<Caption, 4> captions{{
        {QStringLiteral("Pluvarin"), 36, QColor(0xC0, 0x00, 0x00), {1080, 480, 3615, 735}},
        {QStringLiteral("Autor"), 14.25, QColor(0x80, 0x00, 0x80), {2160, 1440, 855, 375}},
        {QStringLiteral("Los autores de Pluvarin"), 14.25, std::nullopt, {240, 1920, 5175, 735}},
        {QStringLiteral("Versión ") + QLatin1String(PLUVARIN_VERSION),
         14.25,
         QColor(0x00, 0x00, 0xC0),
         {1800, 2520, 2055, 495}},
    }};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto *label = new QLabel(captions[i].text, m_frame1);
        // The object names run from Label3(0) to Label3(3), in table order.
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        label->setFont(arial(captions[i].points, true));
        if (captions[i].colour)
            setColour(label, QPalette::WindowText, *captions[i].colour);
        label->setGeometry(pixelRectOf(captions[i].place));
        // The captions are filtered too, so a click on the text hides the panel like a click on
        // the frame.
        label->installEventFilter(this);
        m_label3[i] = label;
    }
}

void Form1::setDesignGeometry() {
    // The combo's pixel height becomes twips. For example, a 24-pixel hint gives 24 ×
    // kTwipsPerPixel, which designGeometry lays the rest out around.
    const float comboTwips = static_cast<float>(m_combo1->sizeHint().height() * kTwipsPerPixel);
    m_geometry = designGeometry(comboTwips);
    // Combo2 and Combo3 use other fonts, so their heights are measured on their own rather than
    // taken from Combo1.
    m_geometry.Combo2.Height = static_cast<float>(m_combo2->sizeHint().height() * kTwipsPerPixel);
    m_geometry.Combo3.Height = static_cast<float>(m_combo3->sizeHint().height() * kTwipsPerPixel);
    placeControls();
}

void Form1::placeControls() {
    const MainWindowGeometry &g = m_geometry;
    // Each entry pairs a control with its twips rectangle. The viewers are missing here because
    // they take twips themselves.
    const std::array<std::pair<QWidget *, const ControlTwips *>, 19> placed{{
        {m_image1, &g.Image1},          {m_command7, &g.Command7},
        {m_command2, &g.Command2},      {m_command1[0], &g.Command1_0},
        {m_command1[1], &g.Command1_1}, {m_text1, &g.Text1},
        {m_command1[5], &g.Command1_5}, {m_command1[3], &g.Command1_3},
        {m_command1[4], &g.Command1_4}, {m_command1[6], &g.Command1_6},
        {m_command1[7], &g.Command1_7}, {m_command1[8], &g.Command1_8},
        {m_combo1, &g.Combo1},          {m_combo2, &g.Combo2},
        {m_combo3, &g.Combo3},          {m_file1, &g.File1},
        {m_label1, &g.Label1},          {m_label2_0, &g.Label2_0},
        {m_frame1, &g.Frame1},
    }};
    for (const auto &[widget, twips] : placed)
        widget->setGeometry(pixelRectOf(*twips));
    // The viewers keep their twips themselves.
    for (const auto &[viewer, twips] :
         {std::pair{m_richTextBox1, &g.RichTextBox1}, std::pair{m_richTextBox2, &g.RichTextBox2}}) {
        viewer->SetLeft(twips->Left);
        viewer->SetTop(twips->Top);
        viewer->SetWidth(twips->Width);
        viewer->SetHeight(twips->Height);
    }
}

void Form1::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // The pixmap's size independent of the device pixel ratio, so a 2000 by 1200 pixmap at ratio 2
    // covers 1000 by 600. A null pixmap gives an empty rectangle, and the whole region is filled.
    const QRect tiled(QPoint(0, 0), m_background.deviceIndependentSize().toSize());
    // WA_OpaquePaintEvent means Qt does not clear the window first, so every part of the update
    // region that the pixmap misses must be filled here.
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    // Whatever the tiled surface does not cover shows the window's back colour.
    for (const QRect &uncovered : event->region().subtracted(tiled))
        painter.fillRect(uncovered, palette().color(QPalette::Window));
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        // A click: released with the left button over the control it was pressed on.
        if (mouse->button() == Qt::LeftButton && widget != nullptr &&
            widget->rect().contains(mouse->position().toPoint())) {
            if (watched == m_frame1) {
                Frame1_Click();
                return true;
            }
            // Only a press and a release on the same caption count, since the position is checked
            // against that caption's own rectangle.
            for (std::size_t i = 0; i < m_label3.size(); ++i) {
                if (watched == m_label3[i]) {
                    Label3_Click(static_cast<int>(i));
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::Frame1_Click() {
    m_frame1->hide();
}

// Every caption's index hides the panel the same way.
void Form1::Label3_Click(int) {
    m_frame1->hide();
}

} // namespace pluvarin
