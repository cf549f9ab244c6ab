#pragma once

#include <QString>

namespace pluvarin {

// Every path is a plain string join with this separator; nothing normalises it.
#if defined(Q_OS_WIN)
inline constexpr QChar kPathSeparator = u'\\';
#else
inline constexpr QChar kPathSeparator = u'/';
#endif

// Joins the parts with kPathSeparator, exactly as given: no separator is
// removed or added beyond the ones between the parts.
QString joinPath(std::initializer_list<QString> parts);

// The folder that holds the program file, without a trailing separator
// except at the root of the file system.
QString programFolderOf(const QString &applicationDirPath);

// The program folder of the running process.
QString runningProgramFolder();

// The notes library inside a program folder: program folder + separator + "Resumenes".
QString notesRootOf(const QString &programFolder);

} // namespace pluvarin
