#include "main_window/form1.h"
#include "viewer/rich_text_viewer.h"

#include <QLineEdit>

namespace pluvarin {

namespace {

// The search box's back while its text is not in the note.
constexpr QColor kNotFoundBack{0xFF, 0xC8, 0xC8};
// Searching starts with the third character typed.
constexpr qsizetype kShortestSearch = 3;

} // namespace

void Form1::Text1_Change() {
    const QString text = m_text1->text();
    if (text.size() < kShortestSearch) {
        showSearchFound(true);
        return;
    }
    const qint32 at = m_richTextBox1->FindText(text, m_state.SearchStart,
                                               qint32(m_richTextBox1->PlainText().size()),
                                               RichTextViewer::kFindNoSelect);
    // A text that is not in the note leaves the selection as it was.
    if (at >= 0) {
        m_richTextBox1->SetSelectionStart(at);
        m_richTextBox1->SetSelectionLength(qint32(text.size()));
        m_richTextBox1->ShowSelectionInUpperThird();
    }
    showSearchFound(at >= 0);
    m_state.SearchStart = 0;
}

void Form1::FindNext() {
    // Two past the start of the current match, so that a match overlapping it is passed over.
    m_state.SearchStart = m_richTextBox1->SelectionStart() + 2;
    const QString text = m_text1->text();
    const qint32 at = m_richTextBox1->FindText(text, m_state.SearchStart,
                                               qint32(m_richTextBox1->PlainText().size()));
    // FindText has selected the match; without one the current match stays selected.
    if (at >= 0) {
        showSearchFound(true);
        m_richTextBox1->ShowSelectionInUpperThird();
    }
}

void Form1::FindPrevious() {
    // The last match that starts before the current one.
    const qint32 at =
        m_richTextBox1->FindTextBefore(m_text1->text(), m_richTextBox1->SelectionStart());
    if (at >= 0) {
        showSearchFound(true);
        m_richTextBox1->ShowSelectionInUpperThird();
    }
}

void Form1::showSearchFound(bool found) {
    // A palette with no colour of its own gives the box its usual colours back.
    QPalette palette;
    if (!found)
        palette.setColor(QPalette::Base, kNotFoundBack);
    m_text1->setPalette(palette);
    m_text1->setAccessibleDescription(found ? QString() : QStringLiteral("No encontrado"));
}

} // namespace pluvarin
