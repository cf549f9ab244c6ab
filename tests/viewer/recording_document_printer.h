#pragma once

#include "platform/services.h"

#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>

namespace pluvarin::testing {

// Keeps what each print printed, answering as a print dialog accepted at once
// does (the selection when one is offered, else the whole note): the text
// (QTextDocument::toPlainText) and the type size of its first character as Qt
// reports it.
class RecordingDocumentPrinter final : public Printer {
public:
    struct Printed {
        QString text;
        qreal firstPointSize = 0;
    };
    Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) override {
        const QTextDocument &document = selection != nullptr ? *selection : wholeNote;
        const QTextBlock::iterator first = document.begin().begin();
        const qreal size = first.atEnd() ? 0 : first.fragment().charFormat().font().pointSizeF();
        m_printed.append({document.toPlainText(), size});
        return Outcome::Printed;
    }
    const QList<Printed> &printed() const { return m_printed; }

private:
    QList<Printed> m_printed;
};

} // namespace pluvarin::testing
