/*
 * Answers a query from the full-text table, then fetches each ranked note's row by id. Only the
 * first snippetCount results also read the note's compressed text. A closed index gives its
 * opening error. A query with no words, or maxResults of 0, gives an empty outcome marked ok.
 */
#include "library_search/library_index.h"
#include "library_search/search_terms.h"
#include "library_search/snippet_text.h"

#include <sqlite3.h>

namespace pluvarin {

SearchOutcome LibraryIndex::search(QStringView typed, int maxResults, int snippetCount) {
    SearchOutcome outcome;
    if (!m_open) {
        outcome.error = m_openError;
        return outcome;
    }
    const SearchTerms terms = searchTermsOf(typed);
    // For example, maxResults 500 becomes kMaxSearchResults, and snippetCount never exceeds the
    // clamped maxResults.
    maxResults = qBound(0, maxResults, kMaxSearchResults);
    snippetCount = qBound(0, snippetCount, maxResults);
    if (terms.expression.isEmpty() || maxResults == 0) {
        outcome.ok = true;
        return outcome;
    }
    // The expression is a bound parameter, never part of the SQL text.
    Statement ranked(m_db.handle(), "SELECT rowid FROM note_text WHERE note_text MATCH ? "
                                    "ORDER BY rank LIMIT ?");
    Statement note(m_db.handle(), "SELECT subject, topic, name FROM notes WHERE id = ?");
    Statement noteWithText(m_db.handle(),
                           "SELECT subject, topic, name, body FROM notes JOIN note_body USING (id) "
                           "WHERE id = ?");
    ranked.bind(1, terms.expression);
    ranked.bind(2, qint64(maxResults));
    int status = SQLITE_ROW;
    while ((status = ranked.step()) == SQLITE_ROW) {
        // The best results come with their snippets, cut from the note's text.
        const bool withSnippet = int(outcome.results.size()) < snippetCount;
        Statement &row = withSnippet ? noteWithText : note;
        // Reset lets the same prepared statement serve every ranked row.
        row.reset();
        row.bind(1, ranked.integer(0));
        // A text-index row with no matching notes row is passed over, so fewer than maxResults may
        // come back.
        if (row.step() != SQLITE_ROW)
            continue;
        SearchResult result{row.text(0), row.text(1), row.text(2), QString()};
        if (withSnippet)
            result.snippet = snippetOfCompressed(row.blob(3), terms.words);
        outcome.results.push_back(std::move(result));
    }
    // Any stop other than SQLITE_DONE drops the partial results, so they are not returned as a
    // complete answer.
    if (status != SQLITE_DONE) {
        outcome.error = m_db.lastError();
        outcome.results.clear();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace pluvarin
