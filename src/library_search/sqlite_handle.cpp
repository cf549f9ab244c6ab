/*
 * Thin wrappers over the SQLite C API. A Statement owns one prepared statement, a Connection owns
 * one database handle, and a Transaction brackets a batch of work on a Connection. A Statement
 * whose prepare failed holds null. Its binds and reset then do nothing and step reports
 * SQLITE_MISUSE, so a caller may check ok() once or just act on what step returns. A Transaction
 * runs BEGIN IMMEDIATE when built and ROLLBACK when destroyed, unless commit() ran first.
 */
#include "library_search/sqlite_handle.h"

#include <sqlite3.h>

namespace pluvarin {

Statement::Statement(sqlite3 *db, const char *sql) {
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        // sqlite3_prepare_v2 may leave a statement or null in m_stmt when it fails. Finalizing it,
        // which does nothing on null, and then nulling the member makes a failed prepare look the
        // same as a null database.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, QStringView text) {
    // The length is in bytes, two per UTF-16 code unit. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the view need not outlive the call.
    if (m_stmt != nullptr)
        sqlite3_bind_text16(m_stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

void Statement::bind(int index, qint64 value) {
    if (m_stmt != nullptr)
        sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindBlob(int index, QByteArrayView bytes) {
    // The bytes are copied by SQLite too, so the view may go as soon as bind returns.
    if (m_stmt != nullptr)
        sqlite3_bind_blob(m_stmt, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

int Statement::step() {
    // SQLITE_MISUSE is neither SQLITE_ROW nor SQLITE_DONE, so a step loop on a statement that
    // failed to prepare ends at once and reports an error.
    return m_stmt == nullptr ? SQLITE_MISUSE : sqlite3_step(m_stmt);
}

void Statement::reset() {
    if (m_stmt != nullptr) {
        // A reset alone keeps the previous bindings. Clearing them as well means that a parameter
        // left unbound on the next use reads as NULL, not as the last value.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

QString Statement::text(int column) const {
    const auto *data = static_cast<const char16_t *>(sqlite3_column_text16(m_stmt, column));
    if (data == nullptr)
        return QString();
    // The byte count is taken after sqlite3_column_text16, so it counts the UTF-16 form, and
    // halving it gives code units.
    return QString::fromUtf16(data, sqlite3_column_bytes16(m_stmt, column) / 2);
}

QByteArray Statement::blob(int column) const {
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    // A NULL column and an empty blob both give null data. The length is then forced to 0, so an
    // empty QByteArray comes back.
    return QByteArray(data, data == nullptr ? 0 : sqlite3_column_bytes(m_stmt, column));
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

Connection::~Connection() {
    close();
}

int Connection::open(const QString &fileNameOrUri, bool uri) {
    // Any earlier handle is closed first, so reopening never leaks one.
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (uri ? SQLITE_OPEN_URI : 0);
    const int status = sqlite3_open_v2(fileNameOrUri.toUtf8().constData(), &m_db, flags, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails. Closing it leaves m_db null, so
    // exec then reports SQLITE_MISUSE and lastError says there is no database.
    if (status != SQLITE_OK)
        close();
    return status;
}

void Connection::close() {
    // Statements are finalised by their owners before the connection goes.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int Connection::exec(const char *sql) {
    return m_db == nullptr ? SQLITE_MISUSE : sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

QString Connection::lastError() const {
    return m_db == nullptr ? QStringLiteral("sin base de datos")
                           : QString::fromUtf8(sqlite3_errmsg(m_db));
}

Transaction::Transaction(Connection &connection)
    : m_connection(connection) {
    // m_begun records whether BEGIN succeeded. Only then will the destructor roll back or commit
    // send COMMIT.
    m_begun = m_connection.exec("BEGIN IMMEDIATE") == SQLITE_OK;
}

Transaction::~Transaction() {
    if (m_begun)
        m_connection.exec("ROLLBACK");
}

bool Transaction::commit() {
    if (!m_begun)
        return false;
    // The flag is cleared before COMMIT runs, so even a failed COMMIT is not followed by a
    // ROLLBACK from the destructor.
    m_begun = false;
    return m_connection.exec("COMMIT") == SQLITE_OK;
}

} // namespace pluvarin
