#include "platform/recording_services.h"

#include <QTextDocument>
#include <utility>

namespace pluvarin {

void RecordingPrinter::print(const QTextDocument &document) {
    m_printed.append(document.toPlainText());
}

bool RecordingQuestions::askYesNo(const QString &question) {
    m_asked.append(question);
    return m_answers.isEmpty() ? m_answerWhenEmpty : m_answers.takeFirst();
}

void RecordingSpeech::speak(const QString &text, std::function<void()> whenSpoken) {
    m_spoken.append(text);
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
    stop();
    m_off = true;
    for (const auto &handler : std::exchange(m_whenOff, {}))
        handler();
}

} // namespace pluvarin
