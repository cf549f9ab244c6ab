#include "viewer/rtf/rtf_reader.h"

#include "shared/text_decoding.h"
#include "viewer/rtf/rtf_parser.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pluvarin::rtf {
namespace {

// Larger files are read up to this size.
constexpr qsizetype kMaxInputBytes = qsizetype{64} << 20;

// Where the RTF group starts, or -1 when the data does not start with one (after a
// byte-order mark and blank space) and so is shown as plain text.
qsizetype rtfStart(QByteArrayView data) {
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (; pos < data.size(); ++pos) {
        const char c = data[pos];
        if (c == '{')
            return pos;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return -1;
    }
    return -1;
}

void insertPlainText(QTextCursor &cursor, QByteArrayView data) {
    QString text = decodeText(data.toByteArray());
    // Control characters other than tabs and line breaks would only show as boxes.
    text.removeIf(
        [](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    text.replace(QChar(0xFDD0), QChar::ReplacementCharacter);
    text.replace(QChar(0xFDD1), QChar::ReplacementCharacter);
    text.replace(QChar::ObjectReplacementCharacter, QChar::ReplacementCharacter);
    cursor.insertText(text);
}

} // namespace

void readInto(QTextDocument &document, QByteArrayView data) {
    data = data.first(std::min(data.size(), kMaxInputBytes));
    const bool undoEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    // One edit block, the clearing included: the document then counts all its content as
    // new, and a layout (if any) runs once at the end, lazily, instead of after every run.
    cursor.beginEditBlock();
    document.clear();
    if (const qsizetype start = rtfStart(data); start >= 0)
        Parser(document, data.sliced(start)).run();
    else
        insertPlainText(cursor, data);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoEnabled);
}

} // namespace pluvarin::rtf
