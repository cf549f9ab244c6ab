#pragma once

#include "library_search/sqlite_handle.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

namespace pluvarin {

// True for the SQLite results that say a database file is damaged.
bool isDamaged(int status);

// What bringing the index up to date did.
struct IndexUpdate {
    bool ok = false;
    QString error;
    int indexed = 0;   // notes read and (re)indexed
    int removed = 0;   // notes that were gone from the library
    int unchanged = 0; // notes whose size and time had not changed
    // subject/topic/name of each note passed over: larger than a note may be,
    // or a file that could not be read.
    QStringList skipped;
};

// One note found by a query.
struct SearchResult {
    QString subject;
    QString topic;
    QString name;
    // The text around the match; each matched word stands between
    // kMatchStart and kMatchEnd. Empty when no snippet was asked for.
    QString snippet;
};

inline constexpr QChar kMatchStart = QChar(0x02);
inline constexpr QChar kMatchEnd = QChar(0x03);

struct SearchOutcome {
    bool ok = false;
    QString error;
    std::vector<SearchResult> results; // best first
};

// The most results a query gives.
inline constexpr int kMaxSearchResults = 200;

// The full-text index of one notes library: an SQLite database in the cache
// folder, named from a hash of the library's absolute path, or in memory for the
// run when the cache folder cannot be written. Each object is one connection,
// used from one thread at a time; several objects (threads or processes) may use
// the same library's index at once.
class LibraryIndex final {
public:
    // cacheFolder empty: the user's cache folder.
    explicit LibraryIndex(const QString &notesRoot, const QString &cacheFolder = QString());
    ~LibraryIndex();
    Q_DISABLE_COPY_MOVE(LibraryIndex)

    bool isOpen() const { return m_open; }
    bool inMemory() const { return m_inMemory; }
    QString openError() const { return m_openError; }
    // The database file ("" while the index lives in memory).
    QString databasePath() const { return m_inMemory ? QString() : m_path; }

    // Walks the library and brings the index up to date: unchanged notes are not
    // read, new and changed ones are (re)indexed, vanished ones removed, each
    // batch in one transaction. progress(done, total) follows the notes read;
    // a stop flag set from another thread ends the update after the batch.
    IndexUpdate update(const std::function<void(int, int)> &progress = {},
                       const std::atomic_bool *stop = nullptr);

    // The notes that hold every word typed (accent- and case-blind, each word as a
    // prefix, quoted words as a phrase), best first, at most maxResults, the first
    // snippetCount with a snippet.
    SearchOutcome search(QStringView typed, int maxResults = kMaxSearchResults,
                         int snippetCount = kMaxSearchResults);

    // The database file of a library's index inside a cache folder.
    static QString databasePathFor(const QString &notesRoot, const QString &cacheFolder);

private:
    // What opening found: a database ready for use, one of another version (to be
    // made again), or a failure.
    enum class Schema { Ready, OtherVersion, Failed };

    bool openFile();
    bool openInMemory();
    Schema prepareSchema();
    // Removes the database file and opens a new, empty index.
    void reopenEmpty();
    IndexUpdate updateOnce(const std::function<void(int, int)> &progress,
                           const std::atomic_bool *stop);

    QString m_notesRoot;
    QString m_path;
    QString m_memoryUri;
    Connection m_db;
    bool m_open = false;
    bool m_inMemory = false;
    QString m_openError;
};

} // namespace pluvarin
