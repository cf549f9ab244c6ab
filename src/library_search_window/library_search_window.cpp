/*
 * A top-level window that searches the whole library through a BackgroundIndex as the student
 * types. Each edit restarts a single-shot timer. When it fires, the query goes to the index and
 * the question number it returns is kept, and only the answer to that number is shown. The index's
 * progress and update signals feed a progress bar and a status label. The label joins up to three
 * parts: the indexing progress, the last answer and the notes left out. Activating a result emits
 * noteChosen for the main window to open.
 */
#include "library_search_window/library_search_window.h"

#include "library_search/background_index.h"
#include "library_search/search_terms.h"
#include "library_search_window/search_result_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace pluvarin {

namespace {

// Used both as the window title and as the accessible name of the search box.
const QString kTitle = QStringLiteral("Buscar en la biblioteca");
// Typing faster than this waits for the pause before asking the index.
constexpr int kTypingPauseMs = 150;

QString notesCount(int count) {
    // The singular is used only for exactly one; zero and every other count take the plural.
    return count == 1 ? QStringLiteral("1 nota") : QStringLiteral("%1 notas").arg(count);
}

} // namespace

LibrarySearchWindow::LibrarySearchWindow(BackgroundIndex &index, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_index(index) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("LibrarySearchWindow"));
    resize(520, 560);

    m_text1 = new QLineEdit(this);
    m_text1->setAccessibleName(kTitle);
    m_text1->setPlaceholderText(QStringLiteral("Palabras que buscar en todas las notas"));
    m_text1->setClearButtonEnabled(true);
    // The filter lets Down in the box move into the result list (see eventFilter).
    m_text1->installEventFilter(this);
    m_list1 = new SearchResultList(this);
    m_list1->setAccessibleName(QStringLiteral("Resultados"));
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Progreso del índice"));
    m_progress->setTextVisible(false);
    // Kept hidden until the index reports progress with a known total.
    m_progress->hide();
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    // Plain text, so that note names and error messages in the status line are never read as
    // markup.
    m_status->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text1);
    layout->addWidget(m_list1, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);

    m_timer1 = new QTimer(this);
    // Single-shot and restarted on every change, it fires once, kTypingPauseMs after the last
    // keystroke.
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(kTypingPauseMs);

    connect(m_text1, &QLineEdit::textChanged, this, &LibrarySearchWindow::Text1_Change);
    // Enter opens the current result, or the first when none is current. On an empty list item(0)
    // is null, which List1_Activated ignores.
    connect(m_text1, &QLineEdit::returnPressed, this, [this] {
        List1_Activated(m_list1->currentItem() != nullptr ? m_list1->currentItem()
                                                          : m_list1->item(0));
    });
    connect(m_timer1, &QTimer::timeout, this, &LibrarySearchWindow::Timer1_Timer);
    connect(m_list1, &QListWidget::itemActivated, this, &LibrarySearchWindow::List1_Activated);
    connect(&m_index, &BackgroundIndex::progressed, this, &LibrarySearchWindow::Index_Progressed);
    connect(&m_index, &BackgroundIndex::updated, this, &LibrarySearchWindow::Index_Updated);
    connect(&m_index, &BackgroundIndex::answered, this, &LibrarySearchWindow::Index_Answered);
    // Escape closes the window from any of its controls, the search box included.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

LibrarySearchWindow::~LibrarySearchWindow() = default;

void LibrarySearchWindow::Open() {
    // An update is started on every open. If one is then running, the progress bar and status are
    // filled at once rather than at the next progressed signal.
    m_index.startUpdate();
    if (m_index.isUpdating())
        Index_Progressed(m_index.doneCount(), m_index.totalCount());
    // The first time at the right of the screen, where it hides the least of the
    // note that a result opens; later where the student left it.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen =
                parentWidget() != nullptr ? parentWidget()->screen() : QWidget::screen()) {
            const QRect free = screen->availableGeometry();
            // 16 pixels in from the right edge of the available area and 90 below its top. For
            // example, an area from x 0 to 1919 and a frame 536 wide place the window at x 1367.
            move(free.right() - frameGeometry().width() - 16, free.top() + 90);
        }
    }
    show();
    raise();
    activateWindow();
    m_text1->setFocus(Qt::OtherFocusReason);
    // With the old query selected, typing replaces it at once.
    m_text1->selectAll();
}

QString LibrarySearchWindow::statusText() const {
    return m_status->text();
}

bool LibrarySearchWindow::eventFilter(QObject *watched, QEvent *event) {
    // Down in the search box moves into the results.
    if (watched == m_text1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_list1->count() > 0) {
        // The first row becomes current only when there is none, so returning to the list keeps
        // the row chosen before.
        m_list1->setFocus(Qt::TabFocusReason);
        if (m_list1->currentRow() < 0)
            m_list1->setCurrentRow(0);
        // Returning true keeps the line edit from also handling the key.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LibrarySearchWindow::Text1_Change() {
    m_timer1->start();
}

void LibrarySearchWindow::Timer1_Timer() {
    const QString words = m_text1->text();
    if (searchTermsOf(words).terms.isEmpty()) {
        // Nothing to look for: questions still on their way are stale.
        m_question = m_index.ask(QString());
        // The list and the answer line are cleared here at once, not when the empty question's
        // answer arrives.
        m_list1->clear();
        m_answerStatus.clear();
        showStatus();
        return;
    }
    m_question = m_index.ask(words);
}

void LibrarySearchWindow::Index_Answered(int question, const QString &words,
                                         const SearchOutcome &outcome) {
    // Answers to any question but the latest are dropped, so a slow answer to an earlier query
    // never replaces a newer one.
    if (question != m_question)
        return;
    m_list1->showResults(outcome.results);
    // An error comes first. Otherwise the words carried with the answer decide: no terms clears
    // the line, no results names the words, and a count that reaches kMaxSearchResults is called
    // the most relevant notes rather than a full count.
    if (!outcome.ok)
        m_answerStatus = QStringLiteral("No se puede buscar: %1").arg(outcome.error);
    else if (searchTermsOf(words).terms.isEmpty())
        m_answerStatus.clear();
    else if (outcome.results.empty())
        m_answerStatus = QStringLiteral("Ninguna nota contiene «%1»").arg(words.trimmed());
    else if (outcome.results.size() >= std::size_t(kMaxSearchResults))
        m_answerStatus = QStringLiteral("Las %1 notas más pertinentes").arg(kMaxSearchResults);
    else
        m_answerStatus = notesCount(int(outcome.results.size()));
    showStatus();
}

void LibrarySearchWindow::List1_Activated(QListWidgetItem *item) {
    if (item == nullptr)
        return;
    const SearchResult result = SearchResultList::resultOf(*item);
    // The terms come from the box as it is now, for the main window to mark in the note it opens.
    emit noteChosen(result.subject, result.topic, result.name,
                    searchTermsOf(m_text1->text()).terms);
}

void LibrarySearchWindow::Index_Progressed(int done, int total) {
    // A total of 0 hides the bar. The maximum is at least 1, because a 0 to 0 range makes
    // QProgressBar show a busy indicator.
    m_progress->setVisible(total > 0);
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    showStatus();
}

void LibrarySearchWindow::Index_Updated(const IndexUpdate &update) {
    m_progress->hide();
    // The bar goes whether or not the update succeeded, since no further progress follows it.
    if (!update.ok)
        m_skippedStatus =
            QStringLiteral("No se puede poner al día el índice: %1").arg(update.error);
    else if (update.skipped.isEmpty())
        m_skippedStatus.clear();
    else
        m_skippedStatus = QStringLiteral("%1 sin indexar (demasiado grandes o ilegibles): %2")
                              .arg(notesCount(int(update.skipped.size())),
                                   update.skipped.mid(0, 5).join(QStringLiteral(", ")));
    m_status->setToolTip(update.skipped.join(u'\n'));
    // The answer on show may have been made from an index that was not yet complete.
    if (update.indexed > 0 || update.removed > 0)
        Timer1_Timer();
    // For example, 7 skipped notes give "7 notas sin indexar …: " followed by the first five
    // names; the tooltip lists all seven, one per line.
    showStatus();
}

void LibrarySearchWindow::showStatus() {
    QStringList lines;
    // The progress line appears only while an update with a known total runs. Empty parts are left
    // out, so the label never has blank lines.
    if (m_index.isUpdating() && m_index.totalCount() > 0)
        lines.append(QStringLiteral("Indexando %1 de %2 notas…")
                         .arg(m_index.doneCount())
                         .arg(m_index.totalCount()));
    if (!m_answerStatus.isEmpty())
        lines.append(m_answerStatus);
    if (!m_skippedStatus.isEmpty())
        lines.append(m_skippedStatus);
    m_status->setText(lines.join(u'\n'));
}

} // namespace pluvarin
