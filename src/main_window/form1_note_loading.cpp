#include "main_window/form1.h"
#include "main_window/list_boxes.h"
#include "platform/file_system.h"
#include "shared/note_kind.h"
#include "shared/paths.h"
#include "shared/text_decoding.h"
#include "viewer/rich_text_viewer.h"
#include "word_forms/word_forms_loader.h"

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
    // Another note ends the reading of the one before.
    stopReadingAloud();
    // The folder comes from the choosers' texts, not from the folder the list shows.
    const QString subject = m_combo1->currentText();
    const QString topic = m_combo2->currentText();
    const QString path = joinPath({chosenTopicFolder(), m_file1->FileName()});
    m_state.TopicFolder = chosenTopicFolder();
    m_state.TopicPath = joinPath({subject, topic});
    m_state.NoteFileName = m_file1->FileName();

    showNote(*m_richTextBox1, path, noteKindOf(m_file1->FileName()));
    // The student is about to click words: the dictionary and thesaurus load
    // meanwhile, on their own thread.
    wordForms().start();

    m_combo3->clear();
    m_combo3->hide();
}

void Form1::showNote(RichTextViewer &viewer, const QString &path, NoteKind kind) {
    if (kind == NoteKind::Rtf) {
        // A file that cannot be loaded keeps the content and formatting on show.
        viewer.LoadRtfFile(path);
        return;
    }
    // The bytes are read as UTF-8 when they are valid UTF-8 and as Windows-1252
    // otherwise, so old and new notes both show their accents. A file that cannot
    // be read leaves the content as it was; the steps after it still run on it.
    if (const std::optional<QByteArray> bytes = readWholeFile(path))
        viewer.SetPlainText(decodeText(*bytes));
    viewer.SetSelectionStart(0);
    viewer.SetSelectionLength(static_cast<qint32>(viewer.PlainText().size()));
    viewer.SetSelectionFontSize(m_state.FontSize);
    viewer.SetSelectionColor(QColor(0, 0, 0));
    viewer.SetSelectionStart(0);
    viewer.SetSelectionLength(0);
}

} // namespace pluvarin
