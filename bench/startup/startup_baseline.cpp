// A bare program with the same kinds and number of widgets as the main window,
// shown maximized; it quits at the first idle moment after showing.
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
#include <QTextEdit>
#include <QTimer>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype noteAt = arguments.indexOf(QStringLiteral("--open-note"));
    const QString note = noteAt >= 0 ? arguments.value(noteAt + 1) : QString();

    QWidget window;
    window.setPalette(QPalette(QColor(0xFF, 0xC0, 0xFF)));
    int x = 0;
    for (int i = 0; i < 8; ++i) {
        auto *button = new QPushButton(&window);
        button->setGeometry(x += 41, 0, 41, 41);
    }
    (new QLineEdit(&window))->setGeometry(x + 50, 0, 145, 41);
    for (int i = 0; i < 3; ++i) {
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setGeometry(0, i * 26, 150, 25);
    }
    (new QListWidget(&window))->setGeometry(0, 80, 120, 800);
    auto *first = new QTextEdit(&window);
    first->setGeometry(160, 50, 1100, 900);
    (new QTextEdit(&window))->hide();
    (new QLabel(&window))->setGeometry(120, 43, 1150, 950);
    auto *frame = new QFrame(&window);
    frame->setGeometry(500, 300, 353, 305);
    for (int i = 0; i < 6; ++i)
        (new QLabel(QStringLiteral("Etiqueta"), frame))->move(10, i * 40);
    window.showMaximized();

    QTimer::singleShot(0, &application, [&] {
        QApplication::processEvents();
        if (!note.isEmpty()) {
            QFile file(note);
            if (!file.open(QIODevice::ReadOnly)) {
                QApplication::exit(1);
                return;
            }
            first->setPlainText(pluvarin::decodeText(file.readAll()));
            QApplication::processEvents();
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
