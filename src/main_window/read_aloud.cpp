/*
 * Reads a viewer's text aloud one sentence at a time. start takes the text from the caret or
 * selection, splits it with spokenSentences and calls readNext. readNext marks one sentence and
 * hands it to the voice, along with a callback that reads the next one. stop ends that chain: it
 * removes the application-wide event filter, silences the voice and drops the mark. m_base links
 * offsets in m_text back to viewer positions.
 */
#include "main_window/read_aloud.h"

#include "platform/services.h"
#include "viewer/rich_text_viewer.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace pluvarin {

ReadAloud::ReadAloud(RichTextViewer &viewer, Speech &speech, QObject *parent)
    : QObject(parent)
    , m_viewer(&viewer)
    , m_speech(speech) {}

ReadAloud::~ReadAloud() {
    // The voice must not call back into a reader that is gone.
    stop();
}

void ReadAloud::start(bool selectionCounts) {
    // A reading already under way ends first, so its voice and mark go and the event filter is
    // never installed twice.
    stop();
    if (!m_viewer)
        return;
    const QString plain = m_viewer->PlainText();
    // A caret past the end counts as the end; there the text is empty, yields no sentences and
    // nothing is read.
    const qint32 start = std::clamp(m_viewer->SelectionStart(), 0, qint32(plain.size()));
    const qint32 length = selectionCounts ? m_viewer->SelectionLength() : 0;
    m_base = start;
    m_text = length > 0 ? plain.mid(start, length) : plain.mid(start);
    m_sentences = spokenSentences(m_text);
    m_next = 0;
    // Returning before m_reading is set means no filter is installed and readingChanged is not
    // emitted.
    if (m_sentences.isEmpty())
        return;
    m_reading = true;
    // Escape reaches this reader before any shortcut of any window.
    QCoreApplication::instance()->installEventFilter(this);
    emit readingChanged(true);
    readNext();
}

void ReadAloud::stop() {
    if (!m_reading)
        return;
    m_reading = false;
    QCoreApplication::instance()->removeEventFilter(this);
    m_speech.stop();
    if (m_viewer)
        m_viewer->ClearReadingMark();
    m_sentences.clear();
    m_text.clear();
    emit readingChanged(false);
}

void ReadAloud::readNext() {
    if (m_next >= m_sentences.size() || !m_viewer) {
        stop();
        return;
    }
    const SentenceSpan sentence = m_sentences[m_next++];
    // Sentence offsets count from m_text; with m_base 120 and a sentence start of 15, the mark
    // goes at viewer position 135.
    m_viewer->SetReadingMark(m_base + sentence.start, sentence.length);
    m_speech.speak(sentenceForSpeech(QStringView(m_text).sliced(sentence.start, sentence.length)),
                   [this] { readNext(); });
}

bool ReadAloud::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Escape with any modifier passes through untouched.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Claimed as the override, so no shortcut takes it; the press stops.
            event->accept();
            // Both events are swallowed, but only the press stops reading, so one keystroke stops
            // it once.
            if (type == QEvent::KeyPress)
                stop();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pluvarin
