#include "platform/program_modules.h"
#include "platform/qt_services.h"

#include <QApplication>

namespace pluvarin {

QtPrinter::QtPrinter(const QString &moduleFolder)
    : m_moduleFolder(moduleFolder) {}

Printer::Outcome QtPrinter::print(const QTextDocument &wholeNote, const QTextDocument *selection) {
    if (!m_moduleTried) {
        // Tried once: a missing or broken module means no printing for the whole run.
        m_moduleTried = true;
        m_print = reinterpret_cast<PrintWithDialog>(moduleFunction(
            m_moduleFolder, kPrintModule, kPrintWithDialog, QStringLiteral("sin imprimir")));
    }
    if (m_print == nullptr)
        return Outcome::Failed;
    return Outcome(m_print(&wholeNote, selection, QApplication::activeWindow()));
}

} // namespace pluvarin
