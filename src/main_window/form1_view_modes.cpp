#include "main_window/form1.h"
#include "main_window/view_modes.h"
#include "platform/file_system.h"
#include "shared/note_kind.h"
#include "shared/paths.h"
#include "shared/text_decoding.h"
#include "viewer/rich_text_viewer.h"

namespace pluvarin {

namespace {

void place(RichTextViewer &viewer, const ControlTwips &twips) {
    viewer.SetHeight(twips.Height);
    viewer.SetWidth(twips.Width);
    viewer.SetTop(twips.Top);
    viewer.SetLeft(twips.Left);
}

} // namespace

void Form1::Command2_Click() {
    m_state.ViewMode = nextViewMode(m_state.ViewMode);
    const ViewModePlacement placement =
        viewModePlacement(m_state.ViewMode, m_state.ViewerHeight, m_state.ViewerWidth,
                          m_geometry.RichTextBox1, m_geometry.RichTextBox2);
    if (placement.secondViewerVisible == false)
        m_richTextBox2->hide();
    m_geometry.RichTextBox1 = placement.RichTextBox1;
    m_geometry.RichTextBox2 = placement.RichTextBox2;
    place(*m_richTextBox1, placement.RichTextBox1);
    place(*m_richTextBox2, placement.RichTextBox2);
    if (placement.reloadSecondViewer)
        reloadSecondViewer();
    if (placement.secondViewerVisible == true)
        m_richTextBox2->show();
}

void Form1::reloadSecondViewer() {
    // Before the first note is loaded there is nothing to show a second time.
    const NoteKind kind = noteKindOf(m_state.NoteFileName);
    if (kind == NoteKind::NotANote)
        return;
    const QString path = m_state.TopicFolder + kPathSeparator + m_state.NoteFileName;
    if (kind == NoteKind::Rtf) {
        // A file that cannot be loaded keeps what the viewer shows.
        m_richTextBox2->LoadRtfFile(path);
        return;
    }
    // As the note was loaded into the main viewer, in the type size of this moment;
    // a file that cannot be read keeps the content, which still takes size and colour.
    if (const std::optional<QByteArray> bytes = readWholeFile(path))
        m_richTextBox2->SetPlainText(decodeText(*bytes));
    m_richTextBox2->SetSelectionStart(0);
    m_richTextBox2->SetSelectionLength(qint32(m_richTextBox2->PlainText().size()));
    m_richTextBox2->SetSelectionFontSize(m_state.FontSize);
    m_richTextBox2->SetSelectionColor(QColor(0, 0, 0));
    m_richTextBox2->SetSelectionStart(0);
    m_richTextBox2->SetSelectionLength(0);
}

} // namespace pluvarin
