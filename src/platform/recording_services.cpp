/*
 * Gives the test doubles their behaviour. The printer answers by its set Answer, the questions
 * take prepared answers in order, and the speech holds whenSpoken until the test finishes or stops
 * the text.
 */
#include "platform/recording_services.h"

#include <QTextDocument>
#include <utility>

namespace pluvarin {

Printer::Outcome RecordingPrinter::print(const QTextDocument &wholeNote,
                                         const QTextDocument *selection) {
    // Recorded before the answer is chosen, so cancelled and failed dialogs count too.
    m_offeredSelection.append(selection != nullptr);
    switch (m_answer) {
    case Answer::Cancel:
        return Outcome::Cancelled;
    case Answer::Fail:
        return Outcome::Failed;
    case Answer::WholeNote:
        m_printed.append(wholeNote.toPlainText());
        return Outcome::Printed;
    case Answer::AsOffered:
        break;
    }
    m_printed.append((selection != nullptr ? selection : &wholeNote)->toPlainText());
    return Outcome::Printed;
}

bool RecordingQuestions::askYesNo(const QString &question) {
    m_asked.append(question);
    // Example: after queueAnswer(false), the first question answers No and later ones answer the
    // answerWhenEmpty value, Yes unless changed.
    return m_answers.isEmpty() ? m_answerWhenEmpty : m_answers.takeFirst();
}

void RecordingSpeech::speak(const QString &text, std::function<void()> whenSpoken) {
    m_spoken.append(text);
    // When off, the text is still recorded but neither speaks nor keeps whenSpoken.
    if (m_off)
        return;
    m_speaking = true;
    m_whenSpoken = std::move(whenSpoken);
}

void RecordingSpeech::stop() {
    m_speaking = false;
    m_whenSpoken = {};
}

void RecordingSpeech::whenOff(std::function<void()> handler) {
    if (m_off)
        handler();
    else
        m_whenOff.push_back(std::move(handler));
}

void RecordingSpeech::finishSpeaking() {
    if (!m_speaking)
        return;
    m_speaking = false;
    // The handler may speak the next text at once.
    if (auto spoken = std::exchange(m_whenSpoken, {}))
        spoken();
}

void RecordingSpeech::turnOff() {
    // Stopping first means a text being spoken never reports finished once speech is off.
    stop();
    m_off = true;
    for (const auto &handler : std::exchange(m_whenOff, {}))
        handler();
}

} // namespace pluvarin
