#include "app/start_up.h"

#include "main_window/program_resources.h"
#include "platform/translations.h"
#include "shared/error_line.h"
#include "shared/paths.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>

namespace pluvarin {

void choosePlatformBeforeApplication() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland"); // Wayland itself where there is no XWayland
}

void prepareApplication(QApplication &application) {
    // The application name is the class of every window under X11.
    QApplication::setApplicationName(QLatin1String(kWindowClass));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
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

Program::Program(const QString &programFolder, const QString &libraryFolder)
    : m_programFolder(programFolder)
    , m_libraryFolder(libraryFolder.isEmpty() ? programFolder : libraryFolder) {}

Program::~Program() = default;

std::optional<StartUpFailure> Program::start() {
    m_form1 = std::make_unique<Form1>(m_libraryFolder, m_module1, m_services);
    m_form1->setTileFolder(m_programFolder);
    m_form1->setMediaFolders(mediaFoldersFor(m_libraryFolder, m_programFolder));
    return m_form1->Form_Load();
}

void reportStartUpFailure(const StartUpFailure &failure) {
    writeErrorLine(failure.message());
    // Without a screen nobody could answer the box, and it would never close.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QMessageBox box(QMessageBox::Critical, programTitle(), failure.message(), QMessageBox::Ok);
    box.exec();
}

int runProgram(QApplication &application, const QString &libraryFolder) {
    prepareApplication(application);
    Program program(runningProgramFolder(), libraryFolder);
    if (const std::optional<StartUpFailure> failure = program.start()) {
        reportStartUpFailure(*failure);
        return 1;
    }
    program.mainWindow().showMaximized();
    return QApplication::exec();
}

} // namespace pluvarin
