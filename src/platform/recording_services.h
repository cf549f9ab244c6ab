#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pluvarin {

// Test doubles: each records what the program asked of it and does nothing else.

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString &wavPath) override {
        m_played.append(wavPath);
        m_playing = true;
    }
    void stop() override { m_playing = false; }
    // Every path passed to play, in order, exactly as given.
    const QStringList &played() const { return m_played; }
    // True from a play until the next stop.
    bool isPlaying() const { return m_playing; }

private:
    QStringList m_played;
    bool m_playing = false;
};

// Speaks nothing; the test plays the voice: finishSpeaking ends the latest text
// as a voice that spoke it whole would, turnOff makes speech off.
class RecordingSpeech final : public Speech {
public:
    void speak(const QString &text, std::function<void()> whenSpoken) override;
    void stop() override;
    void setRate(double rate) override { m_rates.append(rate); }
    bool isOff() const override { return m_off; }
    void whenOff(std::function<void()> handler) override;

    void finishSpeaking();
    void turnOff();
    // Every text passed to speak, in order (also those given while off).
    const QStringList &spoken() const { return m_spoken; }
    // True from a speak until that text was finished, stopped or replaced.
    bool isSpeaking() const { return m_speaking; }
    const QList<double> &rates() const { return m_rates; }

private:
    QStringList m_spoken;
    QList<double> m_rates;
    std::function<void()> m_whenSpoken;
    std::vector<std::function<void()>> m_whenOff;
    bool m_speaking = false;
    bool m_off = false;
};

class RecordingOutsideEditor final : public OutsideEditor {
public:
    struct Opened {
        Kind kind;
        QString path;
        friend bool operator==(const Opened &, const Opened &) = default;
    };
    std::optional<NoProgram> open(Kind kind, const QString &absolutePath) override {
        m_opened.append({kind, absolutePath});
        return m_noProgram;
    }
    const QList<Opened> &opened() const { return m_opened; }
    // From now on, answer that no program opens the file, of this type.
    void answerNoProgram(const QString &fileType) { m_noProgram = NoProgram{fileType}; }

private:
    QList<Opened> m_opened;
    std::optional<NoProgram> m_noProgram;
};

// Stands for the print dialog. Unless told otherwise it answers as the dialog
// does when the student accepts it at once: the selection when one is offered,
// else the whole note.
class RecordingPrinter final : public Printer {
public:
    enum class Answer { AsOffered, WholeNote, Cancel, Fail };
    // Records QTextDocument::toPlainText() of what was printed: paragraphs end
    // with "\n" (not CR LF), and non-breaking spaces read as plain spaces.
    Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) override;
    void answer(Answer answer) { m_answer = answer; }
    const QStringList &printed() const { return m_printed; }
    // For each dialog opened, whether it offered the selection.
    const QList<bool> &offeredSelection() const { return m_offeredSelection; }

private:
    Answer m_answer = Answer::AsOffered;
    QStringList m_printed;
    QList<bool> m_offeredSelection;
};

// Answers from a queue of prepared answers; once it is empty, with the
// answer set by answerWhenEmpty (Yes unless changed).
class RecordingQuestions final : public Questions {
public:
    bool askYesNo(const QString &question) override;
    void tell(const QString &message) override { m_told.append(message); }
    void queueAnswer(bool yes) { m_answers.append(yes); }
    // Every message shown, in order.
    const QStringList &told() const { return m_told; }
    void answerWhenEmpty(bool yes) { m_answerWhenEmpty = yes; }
    // Every question asked, in order.
    const QStringList &asked() const { return m_asked; }

private:
    QList<bool> m_answers;
    bool m_answerWhenEmpty = true;
    QStringList m_asked;
    QStringList m_told;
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
