/*
 * Loads one of the program's modules from a folder and hands back one of its entry points, but
 * only after the module answers this build's version string. Every failure writes one line to
 * standard error and yields null.
 */
#include "platform/program_modules.h"

#include "shared/error_line.h"
#include "shared/paths.h"

#include <QByteArrayView>
#include <QDir>
#include <QLibrary>

namespace pluvarin {

QFunctionPointer moduleFunction(const QString &folder, const char *module, const char *function,
                                const QString &withoutIt) {
    const QString name = QLatin1String(module);
    // QLibrary never unloads a library on its own, so the function stays valid.
    QLibrary library(joinPath({folder, name}));
    const auto report = [&](const QString &why) {
        writeErrorLine(QStringLiteral("Módulo %1 en %2: %3; el programa sigue %4")
                           .arg(name, folder, why, withoutIt));
        return nullptr;
    };
    if (!library.load()) {
        // A failed load is reported as missing only when no file in the folder starts with the
        // module name and a dot; otherwise Qt's error text is given.
        const bool missing =
            QDir(folder).entryList({name + QStringLiteral(".*")}, QDir::Files).isEmpty();
        return report(missing ? QStringLiteral("no está") : library.errorString());
    }
    const auto version = reinterpret_cast<ModuleVersion>(library.resolve(kModuleVersionFunction));
    if (version == nullptr || QByteArrayView(version()) != QByteArrayView(kModuleVersion)) {
        library.unload();
        return report(QStringLiteral("es de otra versión del programa"));
    }
    if (const QFunctionPointer found = library.resolve(function))
        return found;
    return report(QStringLiteral("le falta %1").arg(QLatin1String(function)));
}

} // namespace pluvarin
