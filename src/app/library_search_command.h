#pragma once

#include <QString>
#include <ostream>

namespace pluvarin {

// Exit statuses of a search from the command line, as grep -l gives them.
inline constexpr int kSearchFoundStatus = 0;
inline constexpr int kSearchNothingStatus = 1;
inline constexpr int kSearchErrorStatus = 2;

// `pluvarin --buscar PALABRAS [CARPETA]`: brings the index of the library up to
// date, without any window, and prints one result per line, best first: the
// note as Asignatura/Tema/nota and, after a tab, its snippet as plain text.
// A library folder that is missing is an error, said on `err`. cacheFolder
// empty: the user's cache folder. Returns the exit status.
int runLibrarySearch(const QString &notesRoot, const QString &words, std::ostream &out,
                     std::ostream &err, const QString &cacheFolder = QString());

} // namespace pluvarin
