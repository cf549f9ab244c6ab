#pragma once

#include "main_window/spoken_sentences.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace pluvarin {

class RichTextViewer;
class Speech;

// Reads a viewer's note aloud, sentence by sentence: the selection, or with
// none the note from the caret to its end. The sentence being read is marked
// in the viewer apart from the selection, so the student's selection and caret
// stay as they were. While it reads, Escape stops it and does nothing else.
class ReadAloud final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadAloud)

public:
    ReadAloud(RichTextViewer &viewer, Speech &speech, QObject *parent = nullptr);
    ~ReadAloud() override;

    bool isReading() const { return m_reading; }
    // Starts reading; a text without a sentence reads nothing. Without
    // selectionCounts a selection reads as a caret at its start.
    void start(bool selectionCounts = true);
    // Stops the voice and drops the mark; nothing when not reading.
    void stop();

signals:
    void readingChanged(bool reading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readNext();

    // The viewer may go first, when its window does.
    QPointer<RichTextViewer> m_viewer;
    Speech &m_speech;
    bool m_reading = false;
    // What is being read, from viewer position m_base on, and its sentences.
    QString m_text;
    qint32 m_base = 0;
    QList<SentenceSpan> m_sentences;
    qsizetype m_next = 0;
};

} // namespace pluvarin
