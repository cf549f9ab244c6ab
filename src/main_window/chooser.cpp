#include "main_window/chooser.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace pluvarin {

namespace {

// The keys with which QComboBox steps through its entries.
bool isStepKey(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !(event->modifiers() & Qt::AltModifier); // Alt opens the list instead
    default:
        return false;
    }
}

} // namespace

Chooser::Chooser(const QString &description, QWidget *parent)
    : QComboBox(parent) {
    setEditable(true);
    setAccessibleDescription(description);
    lineEdit()->setAccessibleName(description);
    lineEdit()->setAccessibleDescription(description);
    setInsertPolicy(QComboBox::NoInsert);
    // The inline completer would turn "le" into an entry's name.
    setCompleter(nullptr);
    // QComboBox also raises activated when typed text that names an entry is
    // confirmed; only a choice made while choosing is a Click.
    connect(this, &QComboBox::activated, this, &Chooser::entryActivated);
    // The box may be narrower than its text: the tooltip always shows all of it.
    const auto showWholeText = [this, description](const QString &text) {
        setToolTip(text.isEmpty() ? description : QStringLiteral("%1: %2").arg(description, text));
    };
    connect(this, &QComboBox::editTextChanged, this, showWholeText);
    showWholeText(QString());
}

void Chooser::showPopup() {
    m_listOpen = true;
    // The list opens wide enough for its longest entry, whatever the box's width.
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void Chooser::hidePopup() {
    QComboBox::hidePopup();
    // The entry picked in the list is reported right after the list closes, so the
    // list counts as open until the events of that pick are done.
    QTimer::singleShot(0, this, [this] { m_listOpen = false; });
}

void Chooser::keyPressEvent(QKeyEvent *event) {
    m_choosing = isStepKey(event);
    QComboBox::keyPressEvent(event);
    m_choosing = false;
}

void Chooser::wheelEvent(QWheelEvent *event) {
    m_choosing = true;
    QComboBox::wheelEvent(event);
    m_choosing = false;
}

void Chooser::entryActivated() {
    if (m_choosing || m_listOpen)
        emit Click();
}

} // namespace pluvarin
