#include "viewer/rich_text_viewer.h"

#include "platform/file_system.h"
#include "platform/services.h"
#include "shared/rounding.h"
#include "viewer/position_map.h"
#include "viewer/rtf/rtf_reader.h"
#include "viewer/rtf/rtf_writer.h"
#include "viewer/text_search.h"
#include "viewer/viewer_text_edit.h"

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
    // Selects [start, end) of the plain text. The caret goes to the start so
    // that scrolling into view lays out only what lies before the start.
    void selectPlain(qint32 start, qint32 end);
    void mergeIntoSelection(const QTextCharFormat &format);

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
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

RichTextViewer::Private::Private(RichTextViewer *viewer)
    : q(viewer) {
    edit = new ViewerTextEdit([this] { showPendingSelection(); },
                              [viewer] { emit viewer->Click(); }, viewer);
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
    edit->setDocument(fresh); // the caret at the start, scrolled to the top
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
}

void RichTextViewer::Private::mergeIntoSelection(const QTextCharFormat &format) {
    formatOnlyChange = true;
    QTextCursor cursor = selection();
    if (cursor.selectionEnd() - cursor.selectionStart() > kLargeSelection) {
        // Without a page size the layout only drops the changed paragraphs;
        // given back, it lays the document out lazily, as after loading,
        // instead of laying out the whole selection again before returning.
        const QSizeF pageSize = document->pageSize();
        document->setPageSize(QSizeF());
        cursor.mergeCharFormat(format);
        document->setPageSize(pageSize);
    } else if (cursor.hasSelection()) {
        cursor.mergeCharFormat(format); // one call for the whole selection
    } else {
        showPendingSelection();
        edit->mergeCurrentCharFormat(format); // the caret's format for what follows
    }
    formatOnlyChange = false;
    rtf.reset();
}

void RichTextViewer::Private::applyGeometry() {
    q->setGeometry(twipsRectToPixels(left, top, width, height));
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
        QFont font = d->document->defaultFont();
        font.setPointSize(points);
        d->edit->setFont(font);
        if (d->document->defaultFont() != font)
            d->document->setDefaultFont(font);
        d->sizeFromDefaultFont = true;
        d->rtf.reset();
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

void RichTextViewer::PrintSelection(Printer &printer) {
    QTextDocument printed;
    printed.setDefaultFont(d->document->defaultFont());
    // The note's default tab stops print as they show.
    printed.setDefaultTextOption(d->document->defaultTextOption());
    const QTextCursor selection = d->selection();
    QTextCursor(&printed).insertFragment(
        selection.hasSelection() ? selection.selection() : QTextDocumentFragment(d->document));
    printer.print(printed);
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

void RichTextViewer::SetHideSelection(bool hide) {
    d->hideSelection = hide;
    d->applyPalette();
}

} // namespace pluvarin
