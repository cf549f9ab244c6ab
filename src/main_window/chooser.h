#pragma once

#include <QComboBox>

namespace pluvarin {

// A combo box with an editable text and a drop-down list whose Click is raised
// only when the user chooses an entry: in the drop-down list (mouse or keyboard),
// with the arrow keys or with the mouse wheel. Typed text stays text: Enter, Tab
// or leaving the box choose nothing, even when the text names an entry, and
// nothing completes it. Entries are never added by typing.
class Chooser final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Chooser)

public:
    // The description is what a screen reader says of the chooser (a combo box
    // is named by its text): it is on the box and on its text box, which
    // exposes the text, named by it too.
    explicit Chooser(const QString &description, QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void entryActivated();

    // Set while the user chooses: the list is open, or an arrow key or the wheel acts.
    bool m_choosing = false;
    bool m_listOpen = false;
};

} // namespace pluvarin
