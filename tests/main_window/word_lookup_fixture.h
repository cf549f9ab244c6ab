#pragma once

#include "form1_fixture.h"
#include "platform/qstring_printer.h"
#include "viewer/rich_text_viewer.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

namespace pluvarin::testing {

// A started main window whose viewer shows a note, clicked with the mouse.
class WordLookupFixture : public Form1Fixture {
protected:
    // Starts the window over the fixture tree (media added before) and shows the note.
    void startWithNote(const QString &note) {
        tree.addFile(QStringLiteral("Resumenes/Historia/Tema 1/nota.txt"), note.toUtf8());
        startForm();
        form().show();
        viewer = child<RichTextViewer>("RichTextBox1");
        viewer->SetPlainText(note);
        QTest::qWait(0);
    }

    QTextEdit &edit() const { return *viewer->findChild<QTextEdit *>(); }

    // A left click on the viewer where the caret stands at this plain-text
    // position (lines there end with CR LF, in the document with one break).
    void clickAtPlain(qint32 position) {
        const QString plain = viewer->PlainText();
        const auto breaks = plain.left(position).count(QLatin1String("\r\n"));
        QTextCursor cursor(edit().document());
        cursor.setPosition(position - static_cast<qint32>(breaks));
        edit().ensureCursorVisible();
        QTest::qWait(0);
        const QPoint at = edit().cursorRect(cursor).center();
        QWidget *viewport = edit().viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A click just inside the first occurrence of the text in the note.
    void clickOn(const QString &text) {
        const auto at = viewer->PlainText().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        clickAtPlain(static_cast<qint32>(at + 1));
    }

    QString media(const QString &relative) const { return tree.path(relative); }

    RichTextViewer *viewer = nullptr;
};

} // namespace pluvarin::testing
