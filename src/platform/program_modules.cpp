#include "platform/program_modules.h"

#include <QLibrary>

namespace pluvarin {

QFunctionPointer moduleFunction(const QString &folder, const char *module, const char *function) {
    // QLibrary never unloads a library on its own, so the function stays valid.
    QLibrary library(folder + u'/' + QLatin1String(module));
    return library.resolve(function);
}

} // namespace pluvarin
