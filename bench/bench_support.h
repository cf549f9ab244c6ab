#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QListWidget;

namespace pluvarin::bench {

// A folder for generated inputs, shared by every case of one run.
const QTemporaryDir &scratchFolder();

// Spanish study-note text of about the given size in bytes: numbered headings
// and paragraphs of accented words, lines ended by LF.
QString generatedNoteText(qsizetype bytes);

// generatedNoteText of that size, made once and kept for the whole run.
const QString &cachedNoteText(qsizetype bytes);

// The generated note with formats (headings bold 14 pt, every seventh word in
// red italics), as RTF in Windows-1252 and as the equivalent HTML document,
// one <p> per paragraph, so that the two readers get the same work.
QByteArray formattedNoteRtf(qsizetype textBytes);
QString formattedNoteHtml(qsizetype textBytes);

// A note that is mostly tables (headings, each followed by a bordered table of four
// columns whose cells hold the generated note's words), as RTF and as the same content
// in HTML tables.
QByteArray tablesNoteRtf(qsizetype textBytes);
QString tablesNoteHtml(qsizetype textBytes);

// Writes the bytes to a new file at that path, replacing one that is there.
void writeFile(const QString &path, const QByteArray &bytes);

// A left click on the list's item with that text, as the user gives it.
void clickListItem(QListWidget &list, const QString &text);

// Lets the event loop paint what is pending, so that a GUI case stops its
// clock after the widget has painted once.
void processPendingPaints();

} // namespace pluvarin::bench
