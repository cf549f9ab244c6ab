#pragma once

#include "main_window/word_lookup_fixture.h"
#include "platform/qstring_printer.h"
#include "popups/form3.h"
#include "popups/form4.h"
#include "shared/rounding.h"
#include "support/eventually.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>

namespace pluvarin::testing {

// The demo media file under data/ of the source tree.
inline QByteArray demoMedia(const char *relative) {
    QFile file(QStringLiteral(PLUVARIN_SOURCE_DIR "/data/") + QString::fromUtf8(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

// A main window with the real pop-up windows, clicked as the student clicks.
class PopupsFixture : public WordLookupFixture {
protected:
    template<typename Form> static Form *openWindow(const char *name) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return qobject_cast<Form *>(window);
        }
        return nullptr;
    }
    static Form3 *form3() { return openWindow<Form3>("Form3"); }
    static Form4 *form4() { return openWindow<Form4>("Form4"); }

    // Makes the main window active, then the pop-up, as a student switching to it.
    void switchTo(QWidget *popup) {
        form().activateWindow();
        ASSERT_EVENTUALLY_TRUE(form().isActiveWindow());
        popup->activateWindow();
        ASSERT_EVENTUALLY_TRUE(popup->isActiveWindow());
    }

    // What a screen reader reads for the control that has the focus.
    static QString accessibleNameOfFocus() {
        QWidget *focus = QApplication::focusWidget();
        QAccessibleInterface *accessible =
            focus != nullptr ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    }
};

} // namespace pluvarin::testing
