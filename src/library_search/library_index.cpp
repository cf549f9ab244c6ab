#include "library_search/library_index.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sqlite3.h>

namespace pluvarin {

namespace {

// A database of another version is built again from nothing.
constexpr int kSchemaVersion = 4;
// How long a connection waits for another one (thread or process) that writes.
constexpr int kBusyTimeoutMs = 30000;

// The notes; apart, each note's plain text compressed for the snippets, so that
// the walk reads the small rows of the notes only; and the full-text index of
// their names and texts, which keeps no copy of the text.
constexpr char kCreateSchema[] =
    "CREATE TABLE IF NOT EXISTS notes("
    " id INTEGER PRIMARY KEY, key BLOB NOT NULL UNIQUE, subject TEXT NOT NULL,"
    " topic TEXT NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS note_body(id INTEGER PRIMARY KEY, body BLOB NOT NULL);"
    "CREATE VIRTUAL TABLE IF NOT EXISTS note_text USING fts5("
    " name, text, content = '', tokenize = 'unicode61 remove_diacritics 2');"
    "PRAGMA user_version = 4;";

QString absoluteRoot(const QString &notesRoot) {
    const QFileInfo info(notesRoot);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString libraryHash(const QString &notesRoot) {
    return QString::fromLatin1(
        QCryptographicHash::hash(absoluteRoot(notesRoot).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

void removeDatabaseFiles(const QString &path) {
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

bool isDamaged(int status) {
    const int primary = status & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void LibraryIndex::reopenEmpty() {
    m_db.close();
    removeDatabaseFiles(m_path);
    m_inMemory = false;
    m_open = openFile() || openInMemory();
}

QString LibraryIndex::databasePathFor(const QString &notesRoot, const QString &cacheFolder) {
    return cacheFolder + QStringLiteral("/indice-biblioteca/") + libraryHash(notesRoot) +
           QStringLiteral(".sqlite");
}

LibraryIndex::LibraryIndex(const QString &notesRoot, const QString &cacheFolder)
    : m_notesRoot(notesRoot) {
    const QString cache = cacheFolder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                              : cacheFolder;
    m_path = databasePathFor(notesRoot, cache);
    m_memoryUri = QStringLiteral("file:pluvarin-indice-") + libraryHash(notesRoot) +
                  QStringLiteral("?mode=memory&cache=shared");
    m_open = (!cache.isEmpty() && openFile()) || openInMemory();
}

LibraryIndex::~LibraryIndex() = default;

bool LibraryIndex::openFile() {
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    // A damaged file, or one of another version, is removed and made again once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int status = m_db.open(m_path, false);
        const Schema schema = status == SQLITE_OK ? prepareSchema() : Schema::Failed;
        if (schema == Schema::Ready)
            return true;
        const bool remake =
            schema == Schema::OtherVersion || isDamaged(sqlite3_errcode(m_db.handle()));
        m_openError = m_db.lastError();
        m_db.close();
        if (!remake)
            return false;
        removeDatabaseFiles(m_path);
    }
    return false;
}

bool LibraryIndex::openInMemory() {
    m_inMemory = true;
    m_openError.clear();
    return m_db.open(m_memoryUri, true) == SQLITE_OK && prepareSchema() == Schema::Ready;
}

LibraryIndex::Schema LibraryIndex::prepareSchema() {
    sqlite3_busy_timeout(m_db.handle(), kBusyTimeoutMs);
    if (!m_inMemory && m_db.exec("PRAGMA journal_mode = WAL") != SQLITE_OK)
        return Schema::Failed;
    m_db.exec("PRAGMA synchronous = NORMAL");
    const auto version = [this] {
        Statement read(m_db.handle(), "PRAGMA user_version");
        return read.step() == SQLITE_ROW ? int(read.integer(0)) : -1;
    };
    const auto tableCount = [this] {
        Statement read(m_db.handle(), "SELECT count(*) FROM sqlite_schema");
        return read.step() == SQLITE_ROW ? int(read.integer(0)) : -1;
    };
    if (version() == kSchemaVersion)
        return Schema::Ready;
    // Made under the write lock, so that two copies starting together make it once.
    Transaction transaction(m_db);
    if (!transaction.begun())
        return Schema::Failed;
    const int found = version();
    if (found == kSchemaVersion)
        return transaction.commit() ? Schema::Ready : Schema::Failed;
    if (found != 0 || tableCount() != 0)
        return Schema::OtherVersion;
    return m_db.exec(kCreateSchema) == SQLITE_OK && transaction.commit() ? Schema::Ready
                                                                         : Schema::Failed;
}

} // namespace pluvarin
