/*
 * Test helpers around the RTF reader: readRtf fills a document through rtf::readInto, and the
 * other helpers inspect the result as raw text, as words, or as the character format at a raw-text
 * position.
 */
#include "rtf_test_support.h"

#include "viewer/rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pluvarin::testing {

QString rawText(const QTextDocument &document) {
    return document.toRawText();
}

QStringList wordsOf(const QString &text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        // Tables and their cells start and end with the document's frame marks.
        const bool frameMark = c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
        if (c.isSpace() || c == QChar::ObjectReplacementCharacter || frameMark) {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QTextCharFormat formatAt(const QTextDocument &document, int position) {
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    // charFormat() gives the format of the character before the cursor, so the cursor is placed
    // one past the position.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void readRtf(QTextDocument &document, const QByteArray &rtf) {
    rtf::readInto(document, rtf);
}

} // namespace pluvarin::testing
