#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <ostream>

class QTextDocument;

// Lets test failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pluvarin::testing {

// The document's text with U+2029 between paragraphs, as the document stores it.
QString rawText(const QTextDocument &document);

// Words split on any white space; paragraph and line separators and image
// placeholders and the marks around tables and cells count as white space.
QStringList wordsOf(const QString &text);

// The character format of the character at a position of rawText().
QTextCharFormat formatAt(const QTextDocument &document, int position);

// Reads RTF text (given as Latin-1 source) into a fresh document.
void readRtf(QTextDocument &document, const QByteArray &rtf);

} // namespace pluvarin::testing
