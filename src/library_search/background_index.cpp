/*
 * Runs index updates and searches off the creating thread. Each update gets a new thread. Searches
 * go to a QueryWorker on one long-lived query thread. Results come back as queued calls on this
 * object, so the signals, m_updating, m_done and m_total are only touched on the object's own
 * thread. Question numbers live in a shared atomic, so a queued search can drop itself once a
 * newer question exists.
 */
#include "library_search/background_index.h"

#include <QThread>
#include <optional>

namespace pluvarin {

// Lives on the query thread and opens its connection there, on the first question.
class BackgroundIndex::QueryWorker final : public QObject {
public:
    QueryWorker(QString notesRoot, QString cacheFolder)
        : m_notesRoot(std::move(notesRoot))
        , m_cacheFolder(std::move(cacheFolder)) {}

    SearchOutcome search(const QString &words) {
        // The LibraryIndex is made here on the first search, so its connection is opened and used
        // on the query thread, not on the thread that made the worker.
        if (!m_index)
            m_index.emplace(m_notesRoot, m_cacheFolder);
        return m_index->search(words);
    }

private:
    QString m_notesRoot;
    QString m_cacheFolder;
    std::optional<LibraryIndex> m_index;
};

BackgroundIndex::BackgroundIndex(const QString &notesRoot, const QString &cacheFolder,
                                 QObject *parent)
    : QObject(parent)
    , m_notesRoot(notesRoot)
    , m_cacheFolder(cacheFolder) {
    qRegisterMetaType<pluvarin::IndexUpdate>();
    qRegisterMetaType<pluvarin::SearchOutcome>();
    m_queryThread = new QThread(this);
    // The worker has no parent, which lets it move to the query thread; it is deleted through the
    // thread's finished signal, not with this object.
    m_queryWorker = new QueryWorker(m_notesRoot, m_cacheFolder);
    m_queryWorker->moveToThread(m_queryThread);
    connect(m_queryThread, &QThread::finished, m_queryWorker, &QObject::deleteLater);
    m_queryThread->start();
}

BackgroundIndex::~BackgroundIndex() {
    m_stop = true;
    // -1 matches no question number, so any search still queued returns before it queries.
    m_newestQuestion->store(-1);
    m_queryThread->quit();
    // The query thread is joined before the members go, since its queued lambdas capture this and
    // m_queryWorker.
    m_queryThread->wait();
    if (m_updateThread != nullptr) {
        m_updateThread->wait();
        delete m_updateThread;
    }
}

void BackgroundIndex::startUpdate() {
    if (m_updating)
        return;
    m_updating = true;
    m_done = 0;
    m_total = 0;
    if (m_updateThread != nullptr) {
        // The previous update has already reported, since m_updating was false; this wait only
        // lets its thread finish before it is deleted.
        m_updateThread->wait();
        delete m_updateThread;
    }
    m_updateThread = QThread::create([this] {
        LibraryIndex index(m_notesRoot, m_cacheFolder);
        const IndexUpdate update = index.update(
            [this](int done, int total) {
                // Progress crosses threads as a queued call. For example, done 40 of total 120
                // makes doneCount() 40 on the object's own thread.
                QMetaObject::invokeMethod(
                    this,
                    [this, done, total] {
                        m_done = done;
                        m_total = total;
                        emit progressed(done, total);
                    },
                    Qt::QueuedConnection);
            },
            &m_stop);
        QMetaObject::invokeMethod(
            this,
            [this, update] {
                m_updating = false;
                emit updated(update);
            },
            Qt::QueuedConnection);
    });
    m_updateThread->start(QThread::LowPriority);
}

int BackgroundIndex::ask(const QString &words) {
    // Numbers run 1, 2, 3 and so on. The new number is stored before the search is queued, so
    // every earlier queued search sees a newer number and skips.
    const int question = m_newestQuestion->load() + 1;
    m_newestQuestion->store(question);
    QMetaObject::invokeMethod(
        m_queryWorker,
        [this, worker = m_queryWorker, newest = m_newestQuestion, question, words] {
            // A newer question is waiting: this one is stale.
            if (newest->load() != question)
                return;
            const SearchOutcome outcome = worker->search(words);
            // Checked again after the search, so an answer that a newer question overtook while it
            // ran is not emitted.
            if (newest->load() != question)
                return;
            QMetaObject::invokeMethod(
                this, [this, question, words, outcome] { emit answered(question, words, outcome); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return question;
}

} // namespace pluvarin
