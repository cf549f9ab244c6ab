#pragma once

#include "platform/services.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QMenu;
class QTextEdit;

namespace pluvarin {

// The rich-text viewer of the main window. It owns a QTextEdit and offers the
// operations the program needs, in the viewer's own model:
//  - positions count characters from 0 in PlainText(), whose lines end with
//    a carriage return and a line feed, whatever the document stores inside;
//    a manual line break inside a paragraph reads as a single line feed, and a
//    position between the CR and the LF of a break counts as the CR's;
//  - a selection set here is what every operation reads at once; QTextEdit
//    shows it and scrolls it into view when the event loop next runs, so a
//    selection that is set and dropped again straight away costs no layout;
//  - geometry is in twips (15 per pixel), kept exactly as set;
//  - no operation fails or throws, whatever the arguments.
class RichTextViewer final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RichTextViewer)

public:
    // FindText option: leave the selection alone.
    static constexpr qint32 kFindNoSelect = 8;

    explicit RichTextViewer(QWidget *parent = nullptr);
    ~RichTextViewer() override;

    // The whole text, lines ended by CR LF. Cached until the text changes.
    QString PlainText() const;
    // Replaces the whole content and formatting; the text takes the viewer's
    // default font (Arial 12) in the default colour.
    void SetPlainText(const QString &text);
    // The document as RTF, as the RTF reader reads it back.
    QString TextRTF() const;

    qint32 SelectionStart() const;
    // Puts the caret at the position (a negative one at 0, one past the end at
    // the end), dropping the selection, and scrolls it into view.
    void SetSelectionStart(qint32 position);
    qint32 SelectionLength() const;
    // Selects that many characters from the selection start (clamped to the
    // text; a negative length selects nothing). Half a CR LF selects all of it.
    void SetSelectionLength(qint32 length);
    // The selected part of PlainText(), a selected break as CR LF.
    QString SelectedText() const;
    // Colour and type size of the selected text, or with nothing selected of
    // what the caret would write. A size below 1 point changes nothing.
    void SetSelectionColor(const QColor &color);
    void SetSelectionFontSize(qint16 points);

    // First match of text at or after start and ending at or before end,
    // letter case and accents ignored, one character against one. -1 when
    // there is none, when text is empty, or when start lies past the end.
    // Without kFindNoSelect the match becomes the selection.
    qint32 FindText(const QString &text, qint32 start, qint32 end, qint32 options);
    qint32 FindText(const QString &text, qint32 start, qint32 end);
    // Last match of text that starts before `before`, made the selection. -1,
    // leaving the selection alone, when there is none.
    qint32 FindTextBefore(const QString &text, qint32 before);

    // Scrolls so that the start of the selection stands in the upper third of
    // the viewer, where the eye looks, rather than on its edge.
    void ShowSelectionInUpperThird();

    // Gives the whole text the type size (a size of its own overridden, colours
    // kept) without touching the selection or the caret; the line at the top of
    // the viewer stays at its top. A size below 1 point changes nothing.
    void SetWholeTextFontSize(qint16 points);

    // Extends the selection from the caret up to, not including, the next of
    // the given characters (forward, stopping at them); to the end of the text
    // when none follows.
    void ExtendSelectionUpTo(const QString &characters, bool forward, bool stopAtThem);

    // Replaces the content by the RTF file (format 0). A file that cannot be
    // read leaves the content as it was and gives false; malformed RTF still
    // gives a document.
    bool LoadRtfFile(const QString &path, int format = 0);

    // Prints through the printer's dialog: the whole note, or the selection when
    // offerSelection is set and something is selected. Pictures print too.
    Printer::Outcome PrintSelection(Printer &printer, bool offerSelection = true);

    // Geometry in twips, relative to the parent widget. A resize keeps the line
    // at the top of the viewer at its top.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);

    // Marks the span (viewer positions) as the part being read aloud: a
    // highlight of its own, apart from the selection, which stays as it is
    // with the caret; the viewer scrolls to show the span's start.
    void SetReadingMark(qint32 start, qint32 length);
    void ClearReadingMark();

    // Whether the selection stays highlighted when the viewer loses focus.
    void SetHideSelection(bool hide);

    // The name a screen reader speaks. It goes on the text control inside, the
    // object that takes the focus and exposes the text; the viewer's own frame
    // stays unnamed, so that looking the name up finds the text.
    void SetAccessibleName(const QString &name);

    // Adds entries to the viewer's context menu, above the standard ones, for
    // the plain-text position under the pointer (the caret's when the menu
    // comes from the keyboard; -1 when the pointer is over blank space).
    using ContextMenuFiller = std::function<void(QMenu &menu, qint32 position)>;
    void SetContextMenuFiller(ContextMenuFiller filler);

signals:
    // Raised after a click on a character of the text (not a drag that
    // selects text, not a click on blank space right of a line's end, below
    // the last line or in a margin) has put the caret at the clicked character.
    void Click();
    // Raised when Return or Enter is pressed in the viewer; the text is not changed.
    void ReturnPressed();
    // Ctrl and the mouse wheel: steps larger (positive) or smaller (negative).
    void ZoomWheel(int steps);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace pluvarin
