#include "library_search/library_index.h"
#include "library_search/search_terms.h"

#include <sqlite3.h>

namespace pluvarin {

namespace {

// Words of text on each side of the matches in a snippet.
constexpr int kSnippetTokens = 16;

} // namespace

SearchOutcome LibraryIndex::search(QStringView typed, int maxResults, int snippetCount) {
    SearchOutcome outcome;
    if (!m_open) {
        outcome.error = m_openError;
        return outcome;
    }
    const SearchTerms terms = searchTermsOf(typed);
    maxResults = qBound(0, maxResults, kMaxSearchResults);
    snippetCount = qBound(0, snippetCount, maxResults);
    if (terms.expression.isEmpty() || maxResults == 0) {
        outcome.ok = true;
        return outcome;
    }
    // The expression is a bound parameter, never part of the SQL text; the best
    // results come with their snippets, the rest without, ranked the same way.
    Statement withSnippets(m_db.handle(),
                           "SELECT rowid, snippet(note_text, 1, char(2), char(3), '…', 16) "
                           "FROM note_text WHERE note_text MATCH ? ORDER BY rank LIMIT ?");
    Statement withoutSnippets(m_db.handle(), "SELECT rowid FROM note_text WHERE note_text MATCH ? "
                                             "ORDER BY rank LIMIT ? OFFSET ?");
    Statement note(m_db.handle(), "SELECT subject, topic, name FROM notes WHERE id = ?");
    static_assert(kSnippetTokens == 16, "the snippet's length is written in the query");

    const auto collect = [&](Statement &query, bool snippets) {
        int status = SQLITE_ROW;
        while ((status = query.step()) == SQLITE_ROW) {
            note.reset();
            note.bind(1, query.integer(0));
            if (note.step() != SQLITE_ROW)
                continue;
            outcome.results.push_back(SearchResult{note.text(0), note.text(1), note.text(2),
                                                   snippets ? query.text(1) : QString()});
        }
        return status == SQLITE_DONE;
    };
    withSnippets.bind(1, terms.expression);
    withSnippets.bind(2, qint64(snippetCount));
    if (snippetCount > 0 && !collect(withSnippets, true)) {
        outcome.error = m_db.lastError();
        outcome.results.clear();
        return outcome;
    }
    if (maxResults > snippetCount && int(outcome.results.size()) == snippetCount) {
        withoutSnippets.bind(1, terms.expression);
        withoutSnippets.bind(2, qint64(maxResults - snippetCount));
        withoutSnippets.bind(3, qint64(snippetCount));
        if (!collect(withoutSnippets, false)) {
            outcome.error = m_db.lastError();
            outcome.results.clear();
            return outcome;
        }
    }
    outcome.ok = true;
    return outcome;
}

} // namespace pluvarin
