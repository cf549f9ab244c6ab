#pragma once

#include "platform/services.h"

#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>

namespace pluvarin::testing {

// Keeps what each print received: the text (QTextDocument::toPlainText) and
// the type size of its first character as Qt reports it.
class RecordingDocumentPrinter final : public Printer {
public:
    struct Printed {
        QString text;
        qreal firstPointSize = 0;
    };
    void print(const QTextDocument &document) override {
        const QTextBlock::iterator first = document.begin().begin();
        const qreal size = first.atEnd() ? 0 : first.fragment().charFormat().font().pointSizeF();
        m_printed.append({document.toPlainText(), size});
    }
    const QList<Printed> &printed() const { return m_printed; }

private:
    QList<Printed> m_printed;
};

} // namespace pluvarin::testing
