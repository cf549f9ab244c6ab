#pragma once

#include "library_search/library_index.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

namespace pluvarin {

// The library's index for a window: updates run on one worker thread and
// queries on another, each with its own connection, so that the thread of the
// windows never waits for the index. Answers come back as signals on the
// thread that made the object.
class BackgroundIndex final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundIndex)

public:
    // cacheFolder empty: the user's cache folder.
    explicit BackgroundIndex(const QString &notesRoot, const QString &cacheFolder = QString(),
                             QObject *parent = nullptr);
    // Stops an update after its batch and waits for both threads.
    ~BackgroundIndex() override;

    // Walks the library and brings the index up to date, unless an update runs.
    void startUpdate();
    bool isUpdating() const { return m_updating; }
    // The progress of the running update: notes read, and notes to read.
    int doneCount() const { return m_done; }
    int totalCount() const { return m_total; }

    // Asks for the notes that hold the words; the answer comes as answered()
    // with the same number. A question asked before the previous ones were
    // answered makes them stale: they are passed over, and only the newest is
    // answered. Returns the question's number.
    int ask(const QString &words);

signals:
    void progressed(int done, int total);
    void updated(const pluvarin::IndexUpdate &update);
    void answered(int question, const QString &words, const pluvarin::SearchOutcome &outcome);

private:
    class QueryWorker;

    QString m_notesRoot;
    QString m_cacheFolder;
    QThread *m_updateThread = nullptr;
    QThread *m_queryThread = nullptr;
    QueryWorker *m_queryWorker = nullptr;
    std::atomic_bool m_stop{false};
    std::shared_ptr<std::atomic_int> m_newestQuestion = std::make_shared<std::atomic_int>(0);
    bool m_updating = false;
    int m_done = 0;
    int m_total = 0;
};

} // namespace pluvarin

Q_DECLARE_METATYPE(pluvarin::IndexUpdate)
Q_DECLARE_METATYPE(pluvarin::SearchOutcome)
