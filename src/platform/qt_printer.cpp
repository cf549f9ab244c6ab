#include "platform/program_modules.h"
#include "platform/qt_services.h"

namespace pluvarin {

QtPrinter::QtPrinter(const QString &moduleFolder)
    : m_moduleFolder(moduleFolder) {}

void QtPrinter::print(const QTextDocument &document) {
    if (!m_moduleTried) {
        // Tried once: a missing or broken module means no printing for the whole run.
        m_moduleTried = true;
        m_print = reinterpret_cast<PrintOnDefaultPrinter>(moduleFunction(
            m_moduleFolder, kPrintModule, kPrintOnDefaultPrinter, QStringLiteral("sin imprimir")));
    }
    if (m_print != nullptr)
        m_print(&document);
}

} // namespace pluvarin
