// The program's start-up as a whole process: the same steps as main, then it
// quits at the first idle moment after the main window has been shown.
// --program-folder DIR  starts from another program folder than its own;
// --open-note NAME      clicks that file of the first topic before quitting;
// --stay                keeps the window open instead, to look at it.
#include "app/start_up.h"
#include "bench_support.h"
#include "shared/paths.h"

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <iostream>

namespace {

QString optionValue(const QStringList &arguments, const QString &option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

} // namespace

int main(int argc, char **argv) {
    pluvarin::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    pluvarin::prepareApplication(application);
    const QStringList arguments = QApplication::arguments();
    QString folder = optionValue(arguments, QStringLiteral("--program-folder"));
    if (folder.isEmpty())
        folder = pluvarin::runningProgramFolder();
    const QString note = optionValue(arguments, QStringLiteral("--open-note"));
    const bool stay = arguments.contains(QStringLiteral("--stay"));

    pluvarin::Program program(folder);
    if (const std::optional<pluvarin::StartUpFailure> failure = program.start()) {
        std::cerr << failure->message().toLocal8Bit().constData() << '\n';
        return 1;
    }
    program.mainWindow().showMaximized();
    QTimer::singleShot(0, &application, [&] {
        QApplication::processEvents();
        if (!note.isEmpty()) {
            auto *file1 = program.mainWindow().findChild<QListWidget *>(QStringLiteral("File1"));
            if (file1 != nullptr)
                pluvarin::bench::clickListItem(*file1, note);
            if (program.mainWindow().state().NoteFileName != note) {
                std::cerr << "the note was not opened\n";
                QApplication::exit(1);
                return;
            }
            QApplication::processEvents();
        }
        if (!stay)
            QApplication::quit();
    });
    return QApplication::exec();
}
