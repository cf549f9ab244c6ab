/*
 * Runs a search of the library without a window. It checks that the notes folder exists, opens the
 * index, brings it up to date, searches it and prints the results. Each step that fails writes one
 * line to err and returns kSearchErrorStatus, so a step runs only after every earlier one has
 * succeeded.
 */
#include "app/library_search_command.h"

#include "library_search/library_index.h"
#include "library_search/snippet_text.h"

#include <QFileInfo>

namespace pluvarin {

int runLibrarySearch(const QString &notesRoot, const QString &words, std::ostream &out,
                     std::ostream &err, const QString &cacheFolder) {
    const auto fail = [&err](const QString &reason) {
        err << (QStringLiteral("pluvarin: ") + reason + u'\n').toStdString();
        return kSearchErrorStatus;
    };
    if (!QFileInfo(notesRoot).isDir())
        return fail(QStringLiteral("no se encuentra la carpeta %1").arg(notesRoot));
    LibraryIndex index(notesRoot, cacheFolder);
    if (!index.isOpen())
        return fail(QStringLiteral("no se puede abrir el índice: %1").arg(index.openError()));
    const IndexUpdate update = index.update();
    if (!update.ok)
        return fail(QStringLiteral("no se puede poner al día el índice: %1").arg(update.error));
    const SearchOutcome outcome = index.search(words);
    if (!outcome.ok)
        return fail(QStringLiteral("no se puede buscar: %1").arg(outcome.error));
    // All lines are gathered in one string and written at once, each as "Biología/Tema 1/nota", a
    // tab, then the snippet.
    QString lines;
    for (const SearchResult &result : outcome.results)
        lines += result.subject + u'/' + result.topic + u'/' + result.name + u'\t' +
                 snippetAsPlainText(result.snippet) + u'\n';
    out << lines.toStdString();
    out.flush();
    // No results give kSearchNothingStatus with nothing printed on out.
    return outcome.results.empty() ? kSearchNothingStatus : kSearchFoundStatus;
}

} // namespace pluvarin
