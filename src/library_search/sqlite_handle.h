#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace pluvarin {

// A prepared statement: values are always bound as parameters, never written
// into the SQL text. Reset and cleared by bindAll callers through reset().
class Statement final {
public:
    Statement(sqlite3 *db, const char *sql);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    bool ok() const { return m_stmt != nullptr; }
    void bind(int index, QStringView text);
    void bind(int index, qint64 value);
    void bindBlob(int index, QByteArrayView bytes);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();
    QString text(int column) const;
    QByteArray blob(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// One connection to an SQLite database, closed when the object goes.
class Connection final {
public:
    Connection() = default;
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    // SQLITE_OK or the error code of the open.
    int open(const QString &fileNameOrUri, bool uri);
    void close();
    sqlite3 *handle() const { return m_db; }
    // Runs statements that take no parameters; SQLITE_OK or the error code.
    int exec(const char *sql);
    QString lastError() const;

private:
    sqlite3 *m_db = nullptr;
};

// A transaction that rolls back unless committed, so that an error half-way
// through a batch leaves the database as it was.
class Transaction final {
public:
    // BEGIN IMMEDIATE takes the write lock at once: two writers queue on the busy
    // timeout instead of failing on a lock upgrade.
    explicit Transaction(Connection &connection);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    bool begun() const { return m_begun; }
    bool commit();

private:
    Connection &m_connection;
    bool m_begun = false;
};

} // namespace pluvarin
