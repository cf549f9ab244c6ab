// A bare program with the same kinds and number of widgets as the main window,
// in the same fonts, shown maximized; it reads no file (no library, pictures or
// icons) and quits at the first idle moment after showing.
// --open-note FILE  shows that text file in the first text view before quitting.
#include "shared/text_decoding.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// setPointSizeF keeps fractional sizes such as 9.75 and 14.25, which an integer point size would
// round away.
QFont arial(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char **argv) {
    // Only when no platform has been chosen and the session is Wayland is xcb forced; an explicit
    // QT_QPA_PLATFORM is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype noteAt = arguments.indexOf(QStringLiteral("--open-note"));
    // value() returns an empty string when --open-note is the last argument, so no file is read.
    const QString note = noteAt >= 0 ? arguments.value(noteAt + 1) : QString();

    QWidget window;
    window.setPalette(QPalette(QColor(0xFF, 0xC0, 0xFF)));
    int x = 0;
    for (int i = 0; i < 8; ++i) {
        auto *button = new QPushButton(&window);
        // x grows before use, so the buttons sit at 41 through 328 and the search field starts at
        // 378.
        button->setGeometry(x += 41, 0, 41, 41);
    }
    auto *search = new QLineEdit(&window);
    search->setFont(arial(14.25, true));
    search->setGeometry(x + 50, 0, 145, 41);
    const QFont comboFonts[] = {arial(12, true), arial(12, false), arial(9.75, true)};
    for (int i = 0; i < 3; ++i) {
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setFont(comboFonts[i]);
        combo->addItem(QStringLiteral("Asignatura"));
        combo->setGeometry(0, i * 26, 150, 25);
        // Three editable combos stacked 26 px apart; only the first two are shown.
        combo->setVisible(i < 2);
    }
    auto *list = new QListWidget(&window);
    list->setFont(arial(9.75, false));
    list->addItems({QStringLiteral("uno.txt"), QStringLiteral("dos.rtf")});
    list->setGeometry(0, 80, 120, 800);
    auto *first = new QTextEdit(&window);
    first->document()->setDefaultFont(arial(12, false));
    first->setGeometry(160, 50, 1100, 900);
    auto *second = new QTextEdit(&window);
    second->document()->setDefaultFont(arial(12, false));
    second->hide();
    (new QLabel(&window))->setGeometry(120, 43, 1150, 950);
    auto *label1 = new QLabel(&window);
    label1->setFont(arial(14.25, true));
    auto *label2 = new QLabel(&window);
    label2->setFont(arial(14.25, false));
    auto *frame = new QFrame(&window);
    frame->setGeometry(500, 300, 353, 305);
    const QFont captionFonts[] = {arial(36, true), arial(14.25, true), arial(14.25, true),
                                  arial(14.25, true)};
    for (int i = 0; i < 4; ++i) {
        // Four captions, 60 px apart, in the frame, the first in 36-point bold.
        auto *caption = new QLabel(QStringLiteral("Pluvarin"), frame);
        caption->setFont(captionFonts[i]);
        caption->move(10, i * 60);
    }
    window.showMaximized();

    // A zero timer fires only once the event loop is running after the window is shown;
    // processEvents then flushes its pending layout and paint events.
    QTimer::singleShot(0, &application, [&] {
        QApplication::processEvents();
        if (!note.isEmpty()) {
            QFile file(note);
            if (!file.open(QIODevice::ReadOnly)) {
                // An unreadable note ends the program with exit code 1.
                QApplication::exit(1);
                return;
            }
            // Raw bytes go through decodeText, and a second processEvents lays out and paints the
            // text before the quit.
            first->setPlainText(pluvarin::decodeText(file.readAll()));
            QApplication::processEvents();
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
