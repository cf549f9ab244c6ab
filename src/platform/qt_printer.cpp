#include "platform/qt_services.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace pluvarin {

void QtPrinter::print(const QTextDocument &document) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info);
    document.print(&printer);
}

} // namespace pluvarin
