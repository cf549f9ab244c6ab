#include "platform/recording_services.h"

#include <QTextDocument>

namespace pluvarin {

void RecordingPrinter::print(const QTextDocument &document) {
    m_printed.append(document.toPlainText());
}

bool RecordingQuestions::askYesNo(const QString &question) {
    m_asked.append(question);
    return m_answers.isEmpty() ? m_answerWhenEmpty : m_answers.takeFirst();
}

} // namespace pluvarin
