#include "app/start_up.h"

#include "main_window/program_resources.h"
#include "platform/translations.h"
#include "shared/paths.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <iostream>

namespace pluvarin {

void choosePlatformBeforeApplication() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland"); // Wayland itself where there is no XWayland
}

void prepareApplication(QApplication &application) {
    QApplication::setApplicationName(QStringLiteral("Pluvarin"));
    installSpanishTranslations(application);
    initProgramResources();
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/icons"));
    // Where the desktop names no icon theme (offscreen, bare X servers) Qt never
    // consults the fallback theme, so ours becomes the theme itself.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("pluvarin"));
    else
        QIcon::setFallbackThemeName(QStringLiteral("pluvarin"));
    if (const QString icon = QStringLiteral(":/artwork/pluvarin.svg"); QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

Program::Program(const QString &programFolder)
    : m_programFolder(programFolder) {}

Program::~Program() = default;

std::optional<StartUpFailure> Program::start() {
    m_form1 = std::make_unique<Form1>(m_programFolder, m_module1, m_services);
    return m_form1->Form_Load();
}

void reportStartUpFailure(const StartUpFailure &failure) {
    std::cerr << failure.message().toLocal8Bit().constData() << '\n';
    // Without a screen nobody could answer the box, and it would never close.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QMessageBox box(QMessageBox::Critical, programTitle(), failure.message(), QMessageBox::Ok);
    box.exec();
}

int runProgram(QApplication &application) {
    prepareApplication(application);
    Program program(runningProgramFolder());
    if (const std::optional<StartUpFailure> failure = program.start()) {
        reportStartUpFailure(*failure);
        return 1;
    }
    program.mainWindow().showMaximized();
    return QApplication::exec();
}

} // namespace pluvarin
