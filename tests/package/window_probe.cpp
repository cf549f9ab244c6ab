// Loaded into the installed program with LD_PRELOAD: once the event loop runs, it
// writes what the main window shows to the file named by PLUVARIN_PROBE_REPORT and
// ends the program. Tests of the package read the real program this way, started
// through its link, without any hook in the program itself.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

namespace {

QString reportOf(const QWidget &window) {
    const auto *combo1 = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
    const auto *combo2 = window.findChild<QComboBox *>(QStringLiteral("Combo2"));
    const auto *file1 = window.findChild<QListWidget *>(QStringLiteral("File1"));
    QStringList files;
    for (int i = 0; file1 != nullptr && i < file1->count(); ++i)
        files.append(file1->item(i)->text());
    return QStringLiteral("visible=%1\nmaximized=%2\nsubject=%3\ntopic=%4\nfiles=%5\n"
                          "class=%6\ndesktop=%7\n")
        .arg(QLatin1String(window.isVisible() ? "true" : "false"),
             QLatin1String(window.isMaximized() ? "true" : "false"),
             combo1 != nullptr ? combo1->currentText() : QStringLiteral("?"),
             combo2 != nullptr ? combo2->currentText() : QStringLiteral("?"), files.join(u'|'),
             QGuiApplication::applicationName(), QGuiApplication::desktopFileName());
}

void reportMainWindow() {
    QString report = QStringLiteral("no main window\n");
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form1"))
            report = reportOf(*widget);
    }
    QFile file(qEnvironmentVariable("PLUVARIN_PROBE_REPORT"));
    if (file.open(QIODevice::WriteOnly))
        file.write(report.toUtf8());
    QCoreApplication::exit(0);
}

void startProbe() {
    // Runs as the application is made; the timer fires once the event loop runs,
    // after the program has shown its window.
    QTimer::singleShot(0, qApp, &reportMainWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
