#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pluvarin {

// Test doubles: each records what the program asked of it and does nothing else.

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString &wavPath) override { m_played.append(wavPath); }
    // Every path passed to play, in order, exactly as given.
    const QStringList &played() const { return m_played; }

private:
    QStringList m_played;
};

class RecordingOutsideEditor final : public OutsideEditor {
public:
    struct Opened {
        Kind kind;
        QString path;
        friend bool operator==(const Opened &, const Opened &) = default;
    };
    void open(Kind kind, const QString &absolutePath) override {
        m_opened.append({kind, absolutePath});
    }
    const QList<Opened> &opened() const { return m_opened; }

private:
    QList<Opened> m_opened;
};

class RecordingPrinter final : public Printer {
public:
    // Records QTextDocument::toPlainText(): paragraphs end with "\n" (not CR LF),
    // and non-breaking spaces read as plain spaces.
    void print(const QTextDocument &document) override;
    const QStringList &printed() const { return m_printed; }

private:
    QStringList m_printed;
};

// Answers from a queue of prepared answers; once it is empty, with the
// answer set by answerWhenEmpty (Yes unless changed).
class RecordingQuestions final : public Questions {
public:
    bool askYesNo(const QString &question) override;
    void queueAnswer(bool yes) { m_answers.append(yes); }
    void answerWhenEmpty(bool yes) { m_answerWhenEmpty = yes; }
    // Every question asked, in order.
    const QStringList &asked() const { return m_asked; }

private:
    QList<bool> m_answers;
    bool m_answerWhenEmpty = true;
    QStringList m_asked;
};

// Counts the calls; does not close windows or touch the event loop.
class RecordingQuitter final : public Quitter {
public:
    void quitNow() override { ++m_calls; }
    bool isQuitting() const override { return m_calls > 0; }
    int calls() const { return m_calls; }

private:
    int m_calls = 0;
};

} // namespace pluvarin
