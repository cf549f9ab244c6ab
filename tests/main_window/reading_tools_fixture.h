#pragma once

#include "form1_fixture.h"
#include "platform/qstring_printer.h"
#include "viewer/rich_text_viewer.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace pluvarin::testing {

// The main window shown over a library whose first topic holds the given notes,
// driven as a student drives it: mouse clicks on the toolbar, keys in the search box.
class ReadingTools : public Form1Fixture {
protected:
    static constexpr const char *kTopic = "Resumenes/Historia/Tema 1/";

    void startWith(const QList<std::pair<QString, QByteArray>> &notes) {
        for (const auto &[name, bytes] : notes)
            tree.addFile(QLatin1String(kTopic) + name, bytes);
        tree.addFile(QStringLiteral("Resumenes/Zoología/Aves/otra.txt"), "Otra nota");
        startForm();
        file1 = child<QListWidget>("File1");
        combo3 = child<QComboBox>("Combo3");
        text1 = child<QLineEdit>("Text1");
        frame1 = child<QFrame>("Frame1");
        viewer = child<RichTextViewer>("RichTextBox1");
        second = child<RichTextViewer>("RichTextBox2");
        form().show();
        QApplication::setActiveWindow(&form());
    }

    void open(const QString &name) { clickFile(file1, name); }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void press(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Lets the viewers show the selection and lay out what they show.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QTextEdit *editOf(const RichTextViewer *viewer) {
        return viewer->findChild<QTextEdit *>();
    }

    // The character format at a plain-text position of a viewer whose text has no breaks before it.
    static QTextCharFormat formatAt(const RichTextViewer *viewer, int position) {
        QTextCursor cursor(editOf(viewer)->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // The type size shown at a position: its own, or the document's when it has none.
    static qreal sizeAt(const RichTextViewer *viewer, int position) {
        const QTextCharFormat format = formatAt(viewer, position);
        if (format.hasProperty(QTextFormat::FontPointSize))
            return format.fontPointSize();
        return editOf(viewer)->document()->defaultFont().pointSizeF();
    }

    QListWidget *file1 = nullptr;
    QComboBox *combo3 = nullptr;
    QLineEdit *text1 = nullptr;
    QFrame *frame1 = nullptr;
    RichTextViewer *viewer = nullptr;
    RichTextViewer *second = nullptr;
};

// An RTF note in red 20-point type.
inline const QByteArray kRedRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
    "\\f0\\fs40\\cf1 Rojo grande\\par}";

} // namespace pluvarin::testing
