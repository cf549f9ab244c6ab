#include "main_window/form1.h"
#include "main_window/list_boxes.h"
#include "shared/paths.h"

#include <QComboBox>
#include <QLineEdit>

namespace pluvarin {

void Form1::fillChooserFromListing(QComboBox *chooser) {
    // The listing is read again before each pass, as it may be pointed elsewhere.
    for (int i = 0; i < m_dir1->ListCount(); ++i) {
        const QString name = lastPathPart(m_dir1->List(i));
        if (i < chooser->count())
            chooser->setItemText(i, name);
        else
            chooser->addItem(name);
    }
}

void Form1::showStartOfText(QComboBox *chooser) {
    // A name wider than the box shows its beginning rather than its end.
    if (QLineEdit *edit = chooser->lineEdit())
        edit->setCursorPosition(0);
}

void Form1::chooseFirstEntry(QComboBox *chooser) {
    if (chooser->count() > 0)
        chooser->setCurrentIndex(0);
    chooser->setEditText(chooser->itemText(0));
    showStartOfText(chooser);
}

QString Form1::chosenTopicFolder() const {
    return joinPath({m_state.NotesRoot, m_combo1->currentText(), m_combo2->currentText()});
}

void Form1::Combo1_Click() {
    // A folder that is not there (a subject typed instead of chosen) lists nothing.
    m_dir1->SetPath(joinPath({m_state.NotesRoot, m_combo1->currentText()}));
    m_combo2->clear();
    fillChooserFromListing(m_combo2);
    chooseFirstEntry(m_combo2);
    m_file1->SetPath(chosenTopicFolder());
}

void Form1::Combo2_Click() {
    m_file1->SetPath(chosenTopicFolder());
}

} // namespace pluvarin
