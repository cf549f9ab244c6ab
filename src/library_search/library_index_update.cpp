/*
 * Brings the full-text note index in line with the notes on disk. update runs updateOnce and, when
 * a failure leaves a damaged on-disk database, reopens it empty and runs once more. updateOnce
 * walks the library and compares each note's size and modification time with its stored row. It
 * deletes the rows of vanished notes, then reads new and changed notes and writes them in batches,
 * one transaction per batch. Each written note's compressed text goes into note_body so that
 * unindex can later give the full-text table the exact text it indexed.
 */
#include "library_search/library_index.h"
#include "library_search/library_walk.h"

#include <QFile>
#include <QHash>
#include <optional>
#include <sqlite3.h>

namespace pluvarin {

namespace {

// Notes read before each transaction: enough to make the commits few, few enough
// that the texts held at once stay small.
constexpr int kBatchNotes = 256;
// 8 * 1024 * 1024 = 8388608 characters. Both bounds are checked only after a note joins the batch,
// so a batch may pass this bound by one note's text.
constexpr qsizetype kBatchCharacters = 8 * 1024 * 1024;

// A notes row as updateOnce weighs it: size and modified decide whether the note is read again,
// and id names the rows to delete when the note has vanished.
struct StoredNote {
    qint64 id = 0;
    qint64 size = 0;
    qint64 modified = 0;
};

// file points into the walk's notes vector, which must outlive every batch that holds it.
struct ReadNote {
    const NoteFile *file = nullptr;
    QString text;
};

// The notes the index holds; nothing when they cannot be read.
std::optional<QHash<QByteArray, StoredNote>> storedNotes(Connection &db) {
    QHash<QByteArray, StoredNote> stored;
    // The count only presizes the hash; if it yields no row, the hash simply grows as rows arrive.
    Statement count(db.handle(), "SELECT count(*) FROM notes");
    if (count.step() == SQLITE_ROW)
        stored.reserve(count.integer(0));
    Statement all(db.handle(), "SELECT id, key, size, modified FROM notes");
    int status = SQLITE_ROW;
    while ((status = all.step()) == SQLITE_ROW)
        stored.emplace(all.blob(1), StoredNote{all.integer(0), all.integer(2), all.integer(3)});
    // Any end other than SQLITE_DONE is a read error. A partial list would send stored notes to be
    // read again and leave vanished ones in place.
    if (status != SQLITE_DONE)
        return std::nullopt;
    return stored;
}

QByteArray compressedText(const QString &text) {
    // qCompress puts the uncompressed size in front of the data, which qUncompress in unindex
    // reads back.
    return qCompress(text.toUtf8(), 6);
}

// Takes a note out of the full-text index, which keeps no text of its own: it is
// told the name and text that it indexed, from the note's row.
bool unindex(Connection &db, qint64 id) {
    Statement old(db.handle(), "SELECT name, body FROM notes JOIN note_body USING (id) "
                               "WHERE id = ?");
    old.bind(1, id);
    // Any result other than a row, including no row at all, counts as success, so callers go on to
    // write or delete.
    if (old.step() != SQLITE_ROW)
        return true;
    Statement remove(
        db.handle(),
        "INSERT INTO note_text(note_text, rowid, name, text) VALUES('delete', ?, ?, ?)");
    remove.bind(1, id);
    remove.bind(2, old.text(0));
    // The 'delete' command needs the values that were indexed, so the body is inflated back from
    // note_body.
    remove.bind(3, QString::fromUtf8(qUncompress(old.blob(1))));
    return remove.step() == SQLITE_DONE;
}

// Writes one batch in one transaction. Each note is looked up again under the
// write lock: another copy of the program may have indexed it meanwhile.
bool writeBatch(Connection &db, const std::vector<ReadNote> &batch) {
    // Every early return false below leaves without reaching commit.
    Transaction transaction(db);
    if (!transaction.begun())
        return false;
    // Each statement is prepared once per batch and reset before each note.
    Statement find(db.handle(), "SELECT id, size, modified FROM notes WHERE key = ?");
    Statement insertNote(db.handle(),
                         "INSERT INTO notes(key, subject, topic, name, size, modified) "
                         "VALUES(?, ?, ?, ?, ?, ?)");
    Statement updateNote(db.handle(),
                         "UPDATE notes SET size = ?, modified = ?, name = ? WHERE id = ?");
    Statement writeBody(db.handle(), "INSERT OR REPLACE INTO note_body(id, body) VALUES(?, ?)");
    Statement insertText(db.handle(), "INSERT INTO note_text(rowid, name, text) VALUES(?, ?, ?)");
    for (const ReadNote &note : batch) {
        const NoteFile &file = *note.file;
        find.reset();
        find.bindBlob(1, file.key);
        qint64 id = 0;
        if (find.step() == SQLITE_ROW) {
            id = find.integer(0);
            // Another copy already wrote this exact version, so it is skipped rather than indexed
            // twice.
            if (find.integer(1) == file.size && find.integer(2) == file.modified)
                continue;
            updateNote.reset();
            updateNote.bind(1, file.size);
            updateNote.bind(2, file.modified);
            updateNote.bind(3, file.name);
            updateNote.bind(4, id);
            // unindex must run before the update: it reads the name from the row, and after the
            // update it would send the new name, which was never indexed.
            if (!unindex(db, id) || updateNote.step() != SQLITE_DONE)
                return false;
        } else {
            insertNote.reset();
            insertNote.bindBlob(1, file.key);
            insertNote.bind(2, file.subject);
            insertNote.bind(3, file.topic);
            insertNote.bind(4, file.name);
            insertNote.bind(5, file.size);
            insertNote.bind(6, file.modified);
            if (insertNote.step() != SQLITE_DONE)
                return false;
            // The new rowid becomes the id that note_body and note_text share with this row.
            id = sqlite3_last_insert_rowid(db.handle());
        }
        writeBody.reset();
        writeBody.bind(1, id);
        writeBody.bindBlob(2, compressedText(note.text));
        if (writeBody.step() != SQLITE_DONE)
            return false;
        insertText.reset();
        insertText.bind(1, id);
        insertText.bind(2, file.name);
        insertText.bind(3, note.text);
        if (insertText.step() != SQLITE_DONE)
            return false;
    }
    // Only here do the batch's inserts and updates become visible, all together.
    return transaction.commit();
}

bool removeNotes(Connection &db, const std::vector<qint64> &ids) {
    if (ids.empty())
        return true;
    Transaction transaction(db);
    Statement removeNote(db.handle(), "DELETE FROM notes WHERE id = ?");
    Statement removeBody(db.handle(), "DELETE FROM note_body WHERE id = ?");
    for (const qint64 id : ids) {
        removeNote.reset();
        removeNote.bind(1, id);
        removeBody.reset();
        removeBody.bind(1, id);
        // unindex comes first because it reads the name and body that the two deletes remove.
        if (!unindex(db, id) || removeNote.step() != SQLITE_DONE ||
            removeBody.step() != SQLITE_DONE)
            return false;
    }
    return transaction.commit();
}

} // namespace

IndexUpdate LibraryIndex::update(const std::function<void(int, int)> &progress,
                                 const std::atomic_bool *stop) {
    IndexUpdate result = updateOnce(progress, stop);
    // A database that SQLite finds damaged on the way is made again from nothing.
    if (!result.ok && m_open && !m_inMemory && isDamaged(sqlite3_errcode(m_db.handle()))) {
        reopenEmpty();
        // A second failure is returned as it is; there is no third attempt.
        result = updateOnce(progress, stop);
    }
    return result;
}

IndexUpdate LibraryIndex::updateOnce(const std::function<void(int, int)> &progress,
                                     const std::atomic_bool *stop) {
    IndexUpdate result;
    if (!m_open) {
        result.error = m_openError;
        return result;
    }
    // walk stays alive for the whole call because toRead and every batch point into walk.notes.
    const LibraryWalk walk = walkLibrary(m_notesRoot);
    // skipped starts with the notes that were too large, and unreadable notes are appended below.
    result.skipped = walk.tooLarge;
    std::optional<QHash<QByteArray, StoredNote>> storedOrNothing = storedNotes(m_db);
    if (!storedOrNothing) {
        result.error = m_db.lastError();
        return result;
    }
    QHash<QByteArray, StoredNote> &stored = *storedOrNothing;

    std::vector<const NoteFile *> toRead;
    for (const NoteFile &file : walk.notes) {
        // Example: stored {a, b, c}, walked {a, c, d}. a is unchanged, c changed and d new go to
        // be read, and b stays in stored and is removed.
        const auto it = stored.constFind(file.key);
        if (it == stored.cend()) {
            toRead.push_back(&file);
            continue;
        }
        if (it->size == file.size && it->modified == file.modified)
            ++result.unchanged;
        else
            toRead.push_back(&file);
        // Erasing each matched key leaves only rows whose notes were not found.
        stored.erase(it);
    }
    // What is left in the stored list is no longer in the library.
    std::vector<qint64> vanished;
    vanished.reserve(std::size_t(stored.size()));
    for (const StoredNote &note : std::as_const(stored))
        vanished.push_back(note.id);
    if (!removeNotes(m_db, vanished)) {
        result.error = m_db.lastError();
        return result;
    }
    result.removed = int(vanished.size());

    // total counts every note to read, including those later skipped as unreadable or left unread
    // after a stop.
    const int total = int(toRead.size());
    if (progress)
        progress(0, total);
    std::vector<ReadNote> batch;
    qsizetype batchCharacters = 0;
    int done = 0;
    const auto flush = [&] {
        if (batch.empty())
            return true;
        if (!writeBatch(m_db, batch))
            return false;
        // done counts notes looked at, skipped ones included, so progress can run ahead of
        // indexed.
        result.indexed += int(batch.size());
        batch.clear();
        batchCharacters = 0;
        if (progress)
            progress(done, total);
        return true;
    };
    for (const NoteFile *file : toRead) {
        // A stop ends the reading, but the partial batch is still written and ok is still set. A
        // stopped update therefore reports success with fewer notes indexed.
        if (stop != nullptr && stop->load())
            break;
        ++done;
        std::optional<QString> text =
            noteTextOf(QFile::decodeName(file->path), noteKindOf(file->name));
        if (!text) {
            result.skipped.append(file->subject + u'/' + file->topic + u'/' + file->name);
            continue;
        }
        batchCharacters += text->size();
        batch.push_back(ReadNote{file, std::move(*text)});
        // flush runs only once a bound is reached; the && short-circuits otherwise.
        if ((int(batch.size()) >= kBatchNotes || batchCharacters >= kBatchCharacters) && !flush()) {
            result.error = m_db.lastError();
            return result;
        }
    }
    // Writes the last, partly filled batch.
    if (!flush()) {
        result.error = m_db.lastError();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace pluvarin
