/*
 * Sets the quitting flag before closing every window, so their close handlers already see it, then
 * leaves the event loop.
 */
#include "platform/qt_services.h"

#include <QApplication>

namespace pluvarin {

void QtQuitter::quitNow() {
    m_quitting = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace pluvarin
