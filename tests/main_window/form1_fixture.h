#pragma once

#include "main_window/form1.h"
#include "platform/recording_services.h"
#include "shared/module1.h"
#include "support/temp_tree.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace pluvarin::testing {

// A 1280 by 1024 pixel screen.
inline constexpr double kScreenWidthTwips = 19200;
inline constexpr double kScreenHeightTwips = 15360;

// A main window over a temporary program folder, with recording services.
class Form1Fixture : public ::testing::Test {
protected:
    // Creates the window; the tree must be filled first.
    Form1 &makeForm() {
        m_form =
            std::make_unique<Form1>(tree.root(), module1, otherServices ? *otherServices : services,
                                    QSizeF(kScreenWidthTwips, kScreenHeightTwips));
        m_form->setWordFormsFolders(wordFormsFolders);
        return *m_form;
    }
    // Creates the window and runs its start-up, which must succeed.
    Form1 &startForm() {
        Form1 &form = makeForm();
        const std::optional<StartUpFailure> failure = form.Form_Load();
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->message().toStdString() : "");
        return form;
    }

    Form1 &form() const { return *m_form; }

    template<typename T> T *child(const char *name) const {
        T *found = m_form->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString sep() const { return QStringLiteral("/"); }
    QString notesRoot() const { return tree.root() + QStringLiteral("/Resumenes"); }

    TempTree tree;
    // No dictionary and no thesaurus unless a test gives their folders: words
    // are then looked up as written.
    WordFormsFolders wordFormsFolders;
    Module1 module1;
    RecordingSoundPlayer sound;
    RecordingOutsideEditor editor;
    RecordingPrinter printer;
    RecordingQuestions questions;
    RecordingQuitter quitter;
    RecordingSpeech speech;
    Services services{sound, editor, printer, questions, quitter, speech};
    // Services the window gets instead, when a test sets them before making it.
    std::optional<Services> otherServices;

private:
    std::unique_ptr<Form1> m_form;
};

inline QStringList itemsOf(const QComboBox *combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

inline QStringList itemsOf(const QListWidget *list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// Presses and releases a key on the widget, as the keyboard would.
inline void pressKey(QWidget *widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// A left click at a point of the widget.
inline void clickAt(QWidget *widget, QPoint point) {
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Chooses entry `index` of a chooser's list with the keyboard, from its current entry.
inline void chooseWithKeyboard(QComboBox *combo, int index) {
    while (combo->currentIndex() < index)
        pressKey(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        pressKey(combo, Qt::Key_Up);
}

// Clicks the named file in the file list with the mouse.
inline void clickFile(QListWidget *list, const QString &name) {
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->scrollToItem(found.front());
    clickAt(list->viewport(), list->visualItemRect(found.front()).center());
}

} // namespace pluvarin::testing
