#include "main_window/form1.h"
#include "main_window/heading_index.h"
#include "viewer/rich_text_viewer.h"

#include <QComboBox>

namespace pluvarin {

void Form1::BuildHeadingIndex() {
    // The headings are read from the text alone: building the index leaves the
    // reader's place and selection in the note as they are.
    m_combo3->clear();
    const QStringList entries = headingEntries(m_richTextBox1->PlainText());
    m_combo3->addItems(entries);
    m_combo3->setEditText(entries.value(0));
    showStartOfText(m_combo3);
    if (!entries.value(0).isEmpty())
        m_combo3->show();
}

void Form1::Combo3_Click() {
    const QString heading = m_combo3->currentText();
    // From position 0, so that a heading on the note's first line is found too.
    const qint32 at = m_richTextBox1->FindText(
        heading, 0, qint32(m_richTextBox1->PlainText().size()), RichTextViewer::kFindNoSelect);
    // A heading that is no longer in the note leaves the reader where they are.
    if (at < 0)
        return;
    m_richTextBox1->SetSelectionStart(at);
    m_richTextBox1->ExtendSelectionUpTo(QStringLiteral("\r"), true, true);
    m_richTextBox1->ShowSelectionInUpperThird();
    // The heading is selected to show where the student is, not to be printed.
    rememberPlacedSelection();
}

} // namespace pluvarin
