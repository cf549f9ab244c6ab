// The print module: the only code of the program that links Qt Print Support.
#include "platform/program_modules.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT void pluvarin_print_on_default_printer(const QTextDocument *document) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info);
    document->print(&printer);
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
