#include "library_search/background_index.h"
#include "library_search_window/library_search_window.h"
#include "main_window/form1.h"
#include "main_window/list_boxes.h"
#include "viewer/rich_text_viewer.h"

namespace pluvarin {

BackgroundIndex &Form1::libraryIndex() {
    if (!m_libraryIndex)
        m_libraryIndex = std::make_unique<BackgroundIndex>(m_state.NotesRoot, m_libraryIndexFolder);
    return *m_libraryIndex;
}

void Form1::StartLibraryIndex() {
    libraryIndex().startUpdate();
}

void Form1::openLibrarySearch() {
    if (m_librarySearch == nullptr) {
        // A window of its own, not modal, that closes with the main window.
        m_librarySearch = new LibrarySearchWindow(libraryIndex(), this);
        connect(m_librarySearch, &LibrarySearchWindow::noteChosen, this, &Form1::showLibraryResult);
    }
    m_librarySearch->Open();
}

void Form1::showLibraryResult(const QString &subject, const QString &topic, const QString &name,
                              const QStringList &terms) {
    // The choosers show the note's subject and topic as if the student had chosen
    // them; a subject or topic that came after start-up is written into the chooser.
    const auto choose = [](QComboBox *chooser, const QString &entry) {
        const int index = chooser->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            chooser->setCurrentIndex(index);
        chooser->setEditText(entry);
        showStartOfText(chooser);
    };
    choose(m_combo1, subject);
    Combo1_Click();
    choose(m_combo2, topic);
    Combo2_Click();
    // Selecting the note in the file list loads it, as a click on it would.
    const QList<QListWidgetItem *> items =
        m_file1->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return;
    m_file1->setCurrentItem(items.front());
    m_file1->scrollToItem(items.front());
    // The first match of a searched word, found blind to accents and case like the index.
    for (const QString &term : terms)
        if (m_richTextBox1->FindText(term, 0, qint32(m_richTextBox1->PlainText().size())) >= 0)
            break;
}

} // namespace pluvarin
