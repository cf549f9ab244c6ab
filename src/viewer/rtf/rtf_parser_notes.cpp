// Footnotes and endnotes: a mark at the reference, the notes' text after the body.
#include "viewer/rtf/rtf_characters.h"
#include "viewer/rtf/rtf_parser.h"

#include <algorithm>

namespace pluvarin::rtf {

void Parser::emitMark(const QString &mark) {
    const VerticalPosition vertical = m_state.chars.vertical;
    m_state.chars.vertical = VerticalPosition::Super;
    if (beginOutput())
        m_out.appendDecoded(mark);
    m_state.chars.vertical = vertical;
}

// \chftn: the next automatic number, which the note that follows takes as its mark.
void Parser::emitReference() {
    // In a note's own text the mark is already written before it.
    if (m_inNotes || m_state.destination != Destination::Text)
        return;
    const bool endnote = referenceIsEndnote();
    int &count = endnote ? m_endnoteCount : m_footnoteCount;
    const int number =
        std::min((endnote ? m_endnoteStart : m_footnoteStart) + count, kMaxNoteNumber);
    count = std::min(count + 1, kMaxNoteNumber);
    m_pendingNote = number;
    m_pendingNumbering = endnote ? m_endnoteNumbering : m_footnoteNumbering;
    emitMark(noteMark(number, m_pendingNumbering));
}

// Whether the note right after a \chftn is an endnote: footnotes and endnotes count apart.
// Looks a short way ahead, past braces and control words, for \footnote and its \ftnalt.
bool Parser::referenceIsEndnote() {
    constexpr qsizetype kLookAhead = 256;
    const qsizetype end = std::min(m_data.size(), m_pos + kLookAhead);
    bool inNote = false;
    for (qsizetype pos = m_pos; pos < end;) {
        const char c = m_data[pos];
        if (c == '{' || c == '}' || c == ' ' || c == '\r' || c == '\n') {
            ++pos;
        } else if (c == '\\' && pos + 1 < end && m_data[pos + 1] == '*') {
            pos += 2;
        } else if (c == '\\' && pos + 1 < end && isLetter(m_data[pos + 1])) {
            const qsizetype start = ++pos;
            while (pos < end && isLetter(m_data[pos]))
                ++pos;
            const QByteArrayView name = m_data.sliced(start, pos - start);
            while (pos < end && (isDigit(m_data[pos]) || m_data[pos] == '-'))
                ++pos;
            if (name == "footnote")
                inNote = true;
            else if (name == "ftnalt")
                return inNote;
        } else {
            return false; // text: the note, if any, has begun or is elsewhere
        }
    }
    return false;
}

// \footnote: passes over the note's text and keeps where it lies, for the end.
void Parser::keepNote() {
    // A note inside a note reads in place.
    if (m_inNotes)
        return;
    Note note;
    note.start = m_pos;
    note.state = m_state;
    note.number = m_pendingNote;
    note.numbering = m_pendingNumbering;
    m_pendingNote = 0;
    flushBytes();
    m_unicodeSkipLeft = 0;
    note.closed = skipToGroupEnd(&note.endnote);
    note.end = m_pos;
    const bool shown = m_state.destination == Destination::Text && !m_state.chars.hidden &&
                       static_cast<int>(m_notes.size()) < kMaxNotes;
    if (shown)
        m_notes.push_back(note);
    if (note.closed)
        closeGroup();
}

// After the text: a separator line, then each note in a paragraph of its own.
void Parser::emitNotes(bool endnotes) {
    if (std::none_of(m_notes.begin(), m_notes.end(),
                     [endnotes](const Note &note) { return note.endnote == endnotes; })) {
        return;
    }
    m_inNotes = true;
    // A paragraph takes the formatting in force where it ends: for a note, inside its group.
    ParaProps para = m_state.para;
    m_out.setChars(m_state.chars);
    m_out.insertSeparator(para);
    for (const Note &note : m_notes) {
        if (note.endnote != endnotes)
            continue;
        m_out.startParagraph(para);
        m_state = note.state;
        m_state.para = ParaProps{}; // a note in a table cell is not in the table
        // Two frames: the note's closing brace pops one and leaves the reading going.
        m_stack.assign(2, m_state);
        m_overflowDepth = 0;
        m_done = false;
        m_unicodeSkipLeft = 0;
        m_starPending = false;
        if (note.number > 0)
            emitMark(noteMark(note.number, note.numbering));
        m_pos = note.start;
        parseUntil(note.closed ? note.end - 1 : note.end);
        flushBytes();
        if (m_highSurrogate != 0)
            beginOutput();
        para = m_state.para;
        para.tableDepth = 0;
        while (!m_stack.empty() || m_overflowDepth > 0)
            closeGroup();
        m_pos = note.end;
    }
    m_state.para = para;
}

} // namespace pluvarin::rtf
