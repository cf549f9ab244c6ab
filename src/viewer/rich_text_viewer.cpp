#include "viewer/rich_text_viewer.h"

#include "platform/file_system.h"
#include "platform/services.h"
#include "shared/rounding.h"
#include "viewer/position_map.h"
#include "viewer/rtf/rtf_reader.h"
#include "viewer/rtf/rtf_writer.h"
#include "viewer/text_search.h"
#include "viewer/viewer_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace pluvarin {

namespace {

constexpr int kDefaultPointSize = 12;
// Formatting more characters than this at once relayouts lazily.
constexpr int kLargeSelection = 10000;
// The back of the sentence being read aloud: a light yellow, like a marker pen.
const QColor kReadingMarkColour(0xFF, 0xF0, 0x80);

QFont viewerFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kDefaultPointSize);
    // Latin text reads the same without kerning and ligatures, and skipping them
    // makes laying out a long note about three times faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Whether any text (or any paragraph's own character format) of the document
// carries one of the properties. Looks at the few formats first and walks the
// fragments only when one of them has such a property.
bool anyTextCarries(const QTextDocument &document,
                    std::initializer_list<QTextFormat::Property> properties) {
    const QList<QTextFormat> formats = document.allFormats();
    QSet<int> carrying;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QTextFormat &format = formats.at(i);
        if (format.isCharFormat() && std::any_of(properties.begin(), properties.end(),
                                                 [&](auto p) { return format.hasProperty(p); }))
            carrying.insert(int(i));
    }
    if (carrying.isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (carrying.contains(block.charFormatIndex()))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (carrying.contains(it.fragment().charFormatIndex()))
                return true;
        }
    }
    return false;
}

// Merges the format into every run of text that lacks the property, leaving
// runs that carry their own value as they are.
void mergeWhereMissing(QTextDocument &document, const QTextCharFormat &format,
                       QTextFormat::Property property) {
    std::vector<std::pair<int, int>> ranges; // [start, end), touching runs joined
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(property))
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A paragraph break between two runs joins them.
            if (!ranges.empty() && start <= ranges.back().second + 1)
                ranges.back().second = end;
            else
                ranges.emplace_back(start, end);
        }
    }
    QTextCursor cursor(&document);
    for (const auto &[start, end] : ranges) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

// Gives the printed copy the pictures its text shows: they are resources of the
// note's document, which a copied fragment does not take along.
void copyPictures(const QTextDocument &from, QTextDocument &to) {
    for (QTextBlock block = to.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant picture = from.resource(QTextDocument::ImageResource, name);
            if (picture.isValid())
                to.addResource(QTextDocument::ImageResource, name, picture);
        }
    }
}

} // namespace

class RichTextViewer::Private {
public:
    explicit Private(RichTextViewer *viewer);
    // The document outlives this object by a moment (QTextEdit deletes it
    // later); it must not reach the caches any more.
    ~Private() { QObject::disconnect(document, nullptr, q, nullptr); }
    Q_DISABLE_COPY_MOVE(Private)

    // A fresh document as the viewer wants it: no undo history, Arial 12.
    QTextDocument *newDocument() const;
    // Shows the document and drops the one shown before.
    void adopt(QTextDocument *document);
    void watch(QTextDocument *document);
    void resetDefaults();
    void applyPalette();

    const PlainTextModel &model() const;
    const QString &foldedText() const;
    void textChanged();

    // The selection, the one set last even before QTextEdit shows it.
    QTextCursor selection() const { return pending ? *pending : edit->textCursor(); }
    // Hands the selection to QTextEdit when the event loop next runs: QTextEdit
    // measures the old and the new selection to repaint them, which lays out the
    // document up to their ends, so a whole-document selection that is set and
    // dropped again at once (as loading a note does) must never reach it.
    void setSelection(const QTextCursor &cursor);
    void showPendingSelection();
    bool selectionCoversDocument() const;
    // Gives every character that has no size of its own the type size, through
    // the default font; the RTF kept for TextRTF no longer holds.
    void setDefaultPointSize(qint16 points);
    // Selects [start, end) of the plain text. The caret goes to the start so
    // that scrolling into view lays out only what lies before the start.
    void selectPlain(qint32 start, qint32 end);
    void mergeIntoSelection(const QTextCharFormat &format);
    void mergeInto(QTextCursor cursor, const QTextCharFormat &format);

    // The document position at the top of the viewer, while it is scrolled.
    std::optional<int> topPosition() const;
    // Scrolls so that the line holding the position is the top line.
    void keepAtTop(int position);
    void placeSelectionInUpperThird();

    void applyGeometry();

    RichTextViewer *q = nullptr;
    ViewerTextEdit *edit = nullptr;
    QTextDocument *document = nullptr;
    mutable std::optional<PlainTextModel> plain;
    mutable std::optional<QString> folded;
    mutable std::optional<QString> rtf;
    std::optional<QTextCursor> pending;
    // Set while the viewer changes formats only, so the text caches survive.
    bool formatOnlyChange = false;
    // The whole-document type size lives in the default font, not in the text.
    bool sizeFromDefaultFont = false;
    bool hideSelection = true;
    ContextMenuFiller contextMenuFiller;
    // The selection, once shown, goes to the upper third of the viewer.
    bool upperThird = false;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

RichTextViewer::Private::Private(RichTextViewer *viewer)
    : q(viewer) {
    ViewerTextEdit::Handlers handlers;
    handlers.beforeInput = [this] {
        showPendingSelection();
    };
    handlers.onClick = [viewer] {
        emit viewer->Click();
    };
    handlers.onReturn = [viewer] {
        emit viewer->ReturnPressed();
    };
    handlers.fillContextMenu = [this](QMenu &menu, int documentPosition) {
        if (contextMenuFiller)
            contextMenuFiller(menu,
                              documentPosition < 0 ? -1 : model().map.toPlain(documentPosition));
    };
    edit = new ViewerTextEdit(std::move(handlers), viewer);
    edit->setOnZoomWheel([viewer](int steps) { emit viewer->ZoomWheel(steps); });
    auto *layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    viewer->setFocusProxy(edit);
    // Notes are read, not edited; the caret stays visible so clicks place it.
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setFont(viewerFont());
    adopt(newDocument());
    resetDefaults();

    const QRect geometry = viewer->geometry();
    left = float(geometry.x() * kTwipsPerPixel);
    top = float(geometry.y() * kTwipsPerPixel);
    width = float(geometry.width() * kTwipsPerPixel);
    height = float(geometry.height() * kTwipsPerPixel);
}

QTextDocument *RichTextViewer::Private::newDocument() const {
    auto *fresh = new QTextDocument(edit);
    fresh->setUndoRedoEnabled(false);
    fresh->setDefaultFont(viewerFont());
    return fresh;
}

void RichTextViewer::Private::adopt(QTextDocument *fresh) {
    QTextDocument *previous = document;
    document = fresh;
    pending.reset();
    watch(fresh);
    edit->setExtraSelections({}); // marks belong to the document shown before
    edit->setDocument(fresh);     // the caret at the start, scrolled to the top
    // QTextEdit gives the document its own font on every font change; keep them equal.
    if (edit->font() != fresh->defaultFont())
        edit->setFont(fresh->defaultFont());
    delete previous; // owned by edit as its parent, no longer shown
    textChanged();
}

void RichTextViewer::Private::watch(QTextDocument *watched) {
    QObject::connect(watched, &QTextDocument::contentsChange, q, [this, watched] {
        if (watched != document)
            return;
        rtf.reset();
        if (!formatOnlyChange)
            textChanged();
    });
}

void RichTextViewer::Private::resetDefaults() {
    applyPalette();
    sizeFromDefaultFont = false;
}

void RichTextViewer::Private::applyPalette() {
    // White paper and black ink whatever the desktop theme, as the notes expect.
    QPalette palette = edit->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        // A hidden selection shows as plain text while the viewer is not focused.
        const QColor inactive =
            hideSelection ? (role == QPalette::Highlight ? QColor(Qt::white) : QColor(Qt::black))
                          : palette.color(QPalette::Active, role);
        palette.setColor(QPalette::Inactive, role, inactive);
    }
    edit->setPalette(palette);
}

const PlainTextModel &RichTextViewer::Private::model() const {
    if (!plain)
        plain = buildPlainTextModel(*document);
    return *plain;
}

const QString &RichTextViewer::Private::foldedText() const {
    if (!folded)
        folded = foldForSearch(model().text);
    return *folded;
}

void RichTextViewer::Private::textChanged() {
    plain.reset();
    folded.reset();
    rtf.reset();
}

void RichTextViewer::Private::setDefaultPointSize(qint16 points) {
    QFont font = document->defaultFont();
    font.setPointSize(points);
    edit->setFont(font);
    if (document->defaultFont() != font)
        document->setDefaultFont(font);
    sizeFromDefaultFont = true;
    rtf.reset();
}

bool RichTextViewer::Private::selectionCoversDocument() const {
    const QTextCursor cursor = selection();
    return cursor.selectionStart() == 0 && cursor.selectionEnd() >= document->characterCount() - 1;
}

void RichTextViewer::Private::selectPlain(qint32 start, qint32 end) {
    const PositionMap &map = model().map;
    QTextCursor cursor(document);
    // Inside an edit block QTextCursor only records positions; outside it lays
    // out the document up to them, which for the end of a 10 MB note is seconds.
    cursor.beginEditBlock();
    // A caret between CR and LF stands before the break; a selection that
    // ends there takes the whole break.
    cursor.setPosition(map.toDocument(end, end == start ? PositionMap::Inside::BeforeBreak
                                                        : PositionMap::Inside::AfterBreak));
    cursor.setPosition(map.toDocument(start, PositionMap::Inside::BeforeBreak),
                       QTextCursor::KeepAnchor);
    cursor.endEditBlock();
    setSelection(cursor);
}

void RichTextViewer::Private::setSelection(const QTextCursor &cursor) {
    const bool queued = pending.has_value();
    pending = cursor;
    if (!queued)
        QMetaObject::invokeMethod(
            q, [this] { showPendingSelection(); }, Qt::QueuedConnection);
}

void RichTextViewer::Private::showPendingSelection() {
    if (!pending)
        return;
    const QTextCursor cursor = *pending;
    pending.reset();
    if (cursor.document() == document)
        edit->setTextCursor(cursor); // scrolls the caret, the start, into view
    if (upperThird)
        placeSelectionInUpperThird();
}

std::optional<int> RichTextViewer::Private::topPosition() const {
    if (edit->verticalScrollBar()->value() == 0)
        return std::nullopt; // the start of the note stays at the top by itself
    // One pixel down: a point on the edge between two lines hits the upper one.
    return edit->cursorForPosition(QPoint(0, 1)).position();
}

void RichTextViewer::Private::keepAtTop(int position) {
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return;
    // Lays the document out up to the block, so that its place is known.
    qreal y = document->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *lines = block.layout()) {
        const QTextLine line = lines->lineForTextPosition(position - block.position());
        if (line.isValid())
            y += line.y();
    }
    edit->verticalScrollBar()->setValue(qRound(y));
}

void RichTextViewer::Private::placeSelectionInUpperThird() {
    upperThird = false;
    QTextCursor start = edit->textCursor();
    start.setPosition(start.selectionStart());
    QScrollBar *bar = edit->verticalScrollBar();
    bar->setValue(bar->value() + edit->cursorRect(start).top() - edit->viewport()->height() / 3);
}

void RichTextViewer::Private::mergeIntoSelection(const QTextCharFormat &format) {
    const QTextCursor cursor = selection();
    if (cursor.hasSelection()) {
        mergeInto(cursor, format);
        return;
    }
    formatOnlyChange = true;
    showPendingSelection();
    edit->mergeCurrentCharFormat(format); // the caret's format for what follows
    formatOnlyChange = false;
    rtf.reset();
}

void RichTextViewer::Private::mergeInto(QTextCursor cursor, const QTextCharFormat &format) {
    formatOnlyChange = true;
    if (cursor.selectionEnd() - cursor.selectionStart() > kLargeSelection) {
        // Without a page size the layout only drops the changed paragraphs;
        // given back, it lays the document out lazily, as after loading,
        // instead of laying out the whole selection again before returning.
        const QSizeF pageSize = document->pageSize();
        document->setPageSize(QSizeF());
        cursor.mergeCharFormat(format);
        document->setPageSize(pageSize);
    } else {
        cursor.mergeCharFormat(format); // one call for the whole selection
    }
    formatOnlyChange = false;
    rtf.reset();
}

void RichTextViewer::Private::applyGeometry() {
    const std::optional<int> shownAtTop = topPosition();
    q->setGeometry(twipsRectToPixels(left, top, width, height));
    if (shownAtTop)
        keepAtTop(*shownAtTop);
}

RichTextViewer::RichTextViewer(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this)) {}

RichTextViewer::~RichTextViewer() = default;

QString RichTextViewer::PlainText() const {
    return d->model().text;
}

void RichTextViewer::SetPlainText(const QString &text) {
    // The text goes into a fresh document off screen, in the default format:
    // no character carries a size or colour of its own.
    QTextDocument *fresh = d->newDocument();
    fresh->setPlainText(text);
    d->resetDefaults();
    d->adopt(fresh);
}

QString RichTextViewer::TextRTF() const {
    if (!d->rtf) {
        if (d->sizeFromDefaultFont) {
            // Write the size as if it had been merged into every character.
            const std::unique_ptr<QTextDocument> copy(d->document->clone());
            QTextCharFormat size;
            size.setFontPointSize(d->document->defaultFont().pointSizeF());
            mergeWhereMissing(*copy, size, QTextFormat::FontPointSize);
            d->rtf = QString::fromLatin1(rtf::write(*copy));
        } else {
            d->rtf = QString::fromLatin1(rtf::write(*d->document));
        }
    }
    return *d->rtf;
}

void RichTextViewer::SetContextMenuFiller(ContextMenuFiller filler) {
    d->contextMenuFiller = std::move(filler);
}

qint32 RichTextViewer::SelectionStart() const {
    return d->model().map.toPlain(d->selection().selectionStart());
}

void RichTextViewer::SetSelectionStart(qint32 position) {
    const qint32 at = std::clamp(position, qint32(0), d->model().map.plainLength());
    d->selectPlain(at, at);
}

qint32 RichTextViewer::SelectionLength() const {
    const PositionMap &map = d->model().map;
    const QTextCursor selection = d->selection();
    return map.toPlain(selection.selectionEnd()) - map.toPlain(selection.selectionStart());
}

void RichTextViewer::SetSelectionLength(qint32 length) {
    const qint32 start = SelectionStart();
    const qint64 end = qint64(start) + std::max(length, qint32(0));
    d->selectPlain(start, qint32(std::min<qint64>(end, d->model().map.plainLength())));
}

QString RichTextViewer::SelectedText() const {
    return d->model().text.mid(SelectionStart(), SelectionLength());
}

void RichTextViewer::SetSelectionColor(const QColor &color) {
    // Text without a colour of its own is drawn in the palette's black: merging
    // black over all of such a document would change nothing but cost a relayout.
    if (color.isValid() && color.rgba() == QColor(Qt::black).rgba() &&
        d->selectionCoversDocument() &&
        !anyTextCarries(*d->document, {QTextFormat::ForegroundBrush}))
        return;
    QTextCharFormat format;
    format.setForeground(color.isValid() ? color : QColor(Qt::black));
    d->mergeIntoSelection(format);
}

void RichTextViewer::SetSelectionFontSize(qint16 points) {
    if (points < 1)
        return; // no such type size; the text keeps its own
    if (d->selectionCoversDocument() &&
        !anyTextCarries(*d->document, {QTextFormat::FontPointSize, QTextFormat::FontPixelSize,
                                       QTextFormat::FontSizeAdjustment})) {
        // Every character takes its size from the default font: change that
        // once instead of giving each character a size of its own.
        d->setDefaultPointSize(points);
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(points);
    d->mergeIntoSelection(format);
}

qint32 RichTextViewer::FindText(const QString &text, qint32 start, qint32 end, qint32 options) {
    const qint32 found = findFolded(d->foldedText(), foldForSearch(text), start, end);
    if (found >= 0 && !(options & kFindNoSelect))
        d->selectPlain(found, found + qint32(text.size()));
    return found;
}

qint32 RichTextViewer::FindText(const QString &text, qint32 start, qint32 end) {
    return FindText(text, start, end, 0);
}

qint32 RichTextViewer::FindTextBefore(const QString &text, qint32 before) {
    const qint32 found = findFoldedBefore(d->foldedText(), foldForSearch(text), before);
    if (found >= 0)
        d->selectPlain(found, found + qint32(text.size()));
    return found;
}

void RichTextViewer::ShowSelectionInUpperThird() {
    d->upperThird = true;
    if (!d->pending)
        d->placeSelectionInUpperThird();
}

void RichTextViewer::SetWholeTextFontSize(qint16 points) {
    if (points < 1)
        return;
    const std::optional<int> shownAtTop = d->topPosition();
    if (!anyTextCarries(*d->document, {QTextFormat::FontPointSize, QTextFormat::FontPixelSize,
                                       QTextFormat::FontSizeAdjustment})) {
        // No character has a size of its own: the default font carries it.
        d->setDefaultPointSize(points);
    } else {
        // A cursor of its own over the whole text: the shown selection stays.
        QTextCursor whole(d->document);
        whole.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontPointSize(points);
        d->mergeInto(whole, format);
    }
    if (shownAtTop)
        d->keepAtTop(*shownAtTop);
}

void RichTextViewer::ExtendSelectionUpTo(const QString &characters, bool forward, bool stopAtThem) {
    const Span span =
        spanFromCaret(d->model().text, SelectionStart(), characters, forward, stopAtThem);
    d->selectPlain(span.start, span.end);
}

bool RichTextViewer::LoadRtfFile(const QString &path, int format) {
    if (format != 0)
        return false;
    const std::optional<QByteArray> bytes = readWholeFile(path, kMaxRtfFileBytes);
    if (!bytes)
        return false;
    // Build the new document off screen, then show it in one step.
    QTextDocument *fresh = d->newDocument();
    rtf::readInto(*fresh, *bytes);
    d->resetDefaults();
    d->adopt(fresh);
    return true;
}

Printer::Outcome RichTextViewer::PrintSelection(Printer &printer, bool offerSelection) {
    const auto printable = [this](const QTextDocumentFragment &fragment) {
        auto printed = std::make_unique<QTextDocument>();
        printed->setDefaultFont(d->document->defaultFont());
        // The note's default tab stops print as they show.
        printed->setDefaultTextOption(d->document->defaultTextOption());
        QTextCursor(printed.get()).insertFragment(fragment);
        copyPictures(*d->document, *printed);
        return printed;
    };
    const std::unique_ptr<QTextDocument> whole = printable(QTextDocumentFragment(d->document));
    const QTextCursor selection = d->selection();
    std::unique_ptr<QTextDocument> selected;
    if (offerSelection && selection.hasSelection())
        selected = printable(selection.selection());
    return printer.print(*whole, selected.get());
}

float RichTextViewer::Left() const {
    return d->left;
}

float RichTextViewer::Top() const {
    return d->top;
}

float RichTextViewer::Width() const {
    return d->width;
}

float RichTextViewer::Height() const {
    return d->height;
}

void RichTextViewer::SetLeft(float twips) {
    d->left = twips;
    d->applyGeometry();
}

void RichTextViewer::SetTop(float twips) {
    d->top = twips;
    d->applyGeometry();
}

void RichTextViewer::SetWidth(float twips) {
    d->width = twips;
    d->applyGeometry();
}

void RichTextViewer::SetHeight(float twips) {
    d->height = twips;
    d->applyGeometry();
}

void RichTextViewer::SetAccessibleName(const QString &name) {
    d->edit->setAccessibleName(name);
}

void RichTextViewer::SetReadingMark(qint32 start, qint32 length) {
    const PositionMap &map = d->model().map;
    const qint32 end = start + std::max(length, 0);
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(d->document);
    mark.cursor.setPosition(map.toDocument(end, PositionMap::Inside::AfterBreak));
    mark.cursor.setPosition(map.toDocument(start, PositionMap::Inside::BeforeBreak),
                            QTextCursor::KeepAnchor);
    mark.format.setBackground(kReadingMarkColour);
    d->edit->setExtraSelections({mark});

    // Scrolled so that the start shows a third of the way down, when it is out of view.
    QTextCursor startCursor(d->document);
    startCursor.setPosition(mark.cursor.selectionStart());
    const QRect shown = d->edit->cursorRect(startCursor);
    const int viewportHeight = d->edit->viewport()->height();
    if (shown.top() < 0 || shown.bottom() > viewportHeight) {
        QScrollBar *bar = d->edit->verticalScrollBar();
        bar->setValue(bar->value() + shown.top() - viewportHeight / 3);
    }
}

void RichTextViewer::ClearReadingMark() {
    d->edit->setExtraSelections({});
}

void RichTextViewer::SetHideSelection(bool hide) {
    d->hideSelection = hide;
    d->applyPalette();
}

} // namespace pluvarin
