#pragma once

#include "platform/services.h"

#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace pluvarin::testing {

// Keeps what each print printed, answering as a print dialog accepted at once
// does (the selection when one is offered, else the whole note): the text
// (QTextDocument::toPlainText) and the type size of its first character as Qt
// reports it, its tables and its distance between default tab stops.
class RecordingDocumentPrinter final : public Printer {
public:
    struct Printed {
        QString text;
        qreal firstPointSize = 0;
        qsizetype tables = 0; // tables in the body of the printed document
        qreal tabStopDistance = 0;
    };
    Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) override {
        const QTextDocument &document = selection != nullptr ? *selection : wholeNote;
        const QTextBlock::iterator first = document.begin().begin();
        const qreal size = first.atEnd() ? 0 : first.fragment().charFormat().font().pointSizeF();
        qsizetype tables = 0;
        for (QTextFrame *frame : document.rootFrame()->childFrames())
            tables += qobject_cast<QTextTable *>(frame) != nullptr ? 1 : 0;
        m_printed.append(
            {document.toPlainText(), size, tables, document.defaultTextOption().tabStopDistance()});
        return Outcome::Printed;
    }
    const QList<Printed> &printed() const { return m_printed; }

private:
    QList<Printed> m_printed;
};

} // namespace pluvarin::testing
