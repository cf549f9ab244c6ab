#pragma once

#include "library_search/library_index.h"

#include <QListWidget>
#include <QString>

namespace pluvarin {

// The list of results: each shows the note's name, "Asignatura › Tema" and the
// snippet with the matched words in bold. What a screen reader reads of an entry
// is the same, as plain text.
class SearchResultList final : public QListWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchResultList)

public:
    explicit SearchResultList(QWidget *parent = nullptr);

    void showResults(const std::vector<SearchResult> &results);
    // The result an entry shows.
    static SearchResult resultOf(const QListWidgetItem &item);

    // The text of an entry: the rich text it shows, and the plain text a screen reader reads.
    static QString richTextOf(const SearchResult &result);
    static QString plainTextOf(const SearchResult &result);
};

} // namespace pluvarin
