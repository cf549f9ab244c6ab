// The print module: the only code of the program that links Qt Print Support.
#include "platform/program_modules.h"
#include "platform/services.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT int pluvarin_print_with_dialog(const QTextDocument *wholeNote,
                                                        const QTextDocument *selection,
                                                        QWidget *parent) {
    using Outcome = pluvarin::Printer::Outcome;
    // The default printer when there is one; with none the dialog still offers a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (selection != nullptr) {
        // What the student selected is what they most likely want on paper.
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted)
        return int(Outcome::Cancelled);
    const bool selected = selection != nullptr && printer.printRange() == QPrinter::Selection;
    (selected ? selection : wholeNote)->print(&printer);
    return int(printer.printerState() == QPrinter::Error ? Outcome::Failed : Outcome::Printed);
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
