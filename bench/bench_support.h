#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace pluvarin::bench {

// A folder for generated inputs, shared by every case of one run.
const QTemporaryDir &scratchFolder();

// Spanish study-note text of about the given size in bytes: numbered headings
// and paragraphs of accented words, lines ended by LF.
QString generatedNoteText(qsizetype bytes);

// Lets the event loop paint what is pending, so that a GUI case stops its
// clock after the widget has painted once.
void processPendingPaints();

} // namespace pluvarin::bench
