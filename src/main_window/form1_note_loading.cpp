#include "main_window/form1.h"
#include "main_window/list_boxes.h"
#include "platform/file_system.h"
#include "shared/note_kind.h"
#include "shared/paths.h"
#include "shared/text_decoding.h"
#include "viewer/rich_text_viewer.h"

#include <QComboBox>
#include <QFrame>

namespace pluvarin {

void Form1::File1_Click() {
    LoadSelectedNote();
    m_frame1->hide();
}

void Form1::LoadSelectedNote() {
    if (noteKindOf(m_file1->FileName()) == NoteKind::NotANote)
        return;
    // The folder comes from the choosers' texts, not from the folder the list shows.
    const QString subject = m_combo1->currentText();
    const QString topic = m_combo2->currentText();
    const QString path = joinPath({chosenTopicFolder(), m_file1->FileName()});
    m_state.TopicFolder = chosenTopicFolder();
    m_state.TopicPath = joinPath({subject, topic});
    m_state.NoteFileName = m_file1->FileName();

    if (noteKindOf(m_file1->FileName()) == NoteKind::PlainText) {
        // The bytes are read as UTF-8 when they are valid UTF-8 and as Windows-1252
        // otherwise, so old and new notes both show their accents. A file that cannot
        // be read leaves the content as it was; the steps after it still run on it.
        if (const std::optional<QByteArray> bytes = readWholeFile(path))
            m_richTextBox1->SetPlainText(decodeText(*bytes));
        m_richTextBox1->SetSelectionStart(0);
        m_richTextBox1->SetSelectionLength(static_cast<qint32>(m_richTextBox1->PlainText().size()));
        m_richTextBox1->SetSelectionFontSize(m_state.FontSize);
        m_richTextBox1->SetSelectionColor(QColor(0, 0, 0));
        m_richTextBox1->SetSelectionStart(0);
        m_richTextBox1->SetSelectionLength(0);
    } else {
        // A file that cannot be loaded keeps the content and formatting on show.
        m_richTextBox1->LoadRtfFile(path);
    }

    m_combo3->clear();
    m_combo3->hide();
}

} // namespace pluvarin
