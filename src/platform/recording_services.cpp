#include "platform/recording_services.h"

#include <QTextDocument>

namespace pluvarin {

Printer::Outcome RecordingPrinter::print(const QTextDocument &wholeNote,
                                         const QTextDocument *selection) {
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
    return m_answers.isEmpty() ? m_answerWhenEmpty : m_answers.takeFirst();
}

} // namespace pluvarin
