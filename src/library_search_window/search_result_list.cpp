/*
 * A QListWidget whose items hold a search result in custom data roles and are drawn as rich text
 * by a private delegate. showResults replaces every item. Each item's display text is the
 * plain-text form, which is what a screen reader reads, and RichTextRole holds the HTML that the
 * delegate draws. resultOf reads the four stored fields back, so a result comes back whole from an
 * entry.
 */
#include "library_search_window/search_result_list.h"

#include "library_search/snippet_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>

namespace pluvarin {

namespace {

// The roles start above Qt::UserRole, clear of the roles Qt itself uses.
enum Role { SubjectRole = Qt::UserRole + 1, TopicRole, NameRole, SnippetRole, RichTextRole };

// Draws an entry's rich text inside the usual item frame.
class RichTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        // The text is cleared so that the style draws the item's background, selection and focus
        // but not its plain text, which the document draws over it.
        QStyleOptionViewItem frame = option;
        initStyleOption(&frame, index);
        frame.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view != nullptr ? view->style() : nullptr;
        if (style != nullptr)
            style->drawControl(QStyle::CE_ItemViewItem, &frame, painter, view);
        QTextDocument document;
        layOut(document, option, index);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = option.palette;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // Selected rows use the highlighted-text colour, so the snippet stays readable on the
        // selection colour.
        context.palette.setColor(
            QPalette::Text,
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        // The document draws from its own origin, so the painter is moved to the item's corner.
        // The clip, in the moved coordinates, keeps long text inside the row.
        painter->translate(option.rect.topLeft());
        painter->setClipRect(option.rect.translated(-option.rect.topLeft()));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QTextDocument document;
        layOut(document, option, index);
        // The height is that of the wrapped document at the width layOut chose, so rows grow with
        // longer snippets.
        return QSize(int(document.idealWidth()), int(document.size().height()));
    }

private:
    static void layOut(QTextDocument &document, const QStyleOptionViewItem &option,
                       const QModelIndex &index) {
        document.setDefaultFont(option.font);
        document.setHtml(index.data(RichTextRole).toString());
        // The view's width less 24 pixels, and never under 100. For example, a view 300 wide gives
        // 276 and one 80 wide gives 100; with no widget the width is 400.
        const int width = option.widget != nullptr ? option.widget->width() - 24 : 400;
        document.setTextWidth(qMax(width, 100));
    }
};

} // namespace

SearchResultList::SearchResultList(QWidget *parent)
    : QListWidget(parent) {
    setItemDelegate(new RichTextDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    // Rows differ in height with their wrapped snippets, so each is measured on its own.
    setUniformItemSizes(false);
    setAlternatingRowColors(true);
}

QString SearchResultList::richTextOf(const SearchResult &result) {
    // The name is in bold, then "subject › topic" in grey, then the snippet. Each field is escaped
    // so that markup in a name shows as typed; snippetAsHtml escapes the snippet and bolds its
    // matches.
    return QStringLiteral("<b>%1</b><br><span style=\"color:#555\">%2 › %3</span><br>%4")
        .arg(result.name.toHtmlEscaped(), result.subject.toHtmlEscaped(),
             result.topic.toHtmlEscaped(), snippetAsHtml(result.snippet));
}

QString SearchResultList::plainTextOf(const SearchResult &result) {
    return result.name + QStringLiteral(", ") + result.subject + QStringLiteral(" › ") +
           result.topic + QStringLiteral(": ") + snippetAsPlainText(result.snippet);
}

void SearchResultList::showResults(const std::vector<SearchResult> &results) {
    // clear() deletes the old items before the new ones are added.
    clear();
    for (const SearchResult &result : results) {
        auto *item = new QListWidgetItem(plainTextOf(result), this);
        item->setData(SubjectRole, result.subject);
        item->setData(TopicRole, result.topic);
        item->setData(NameRole, result.name);
        item->setData(SnippetRole, result.snippet);
        item->setData(RichTextRole, richTextOf(result));
    }
}

SearchResult SearchResultList::resultOf(const QListWidgetItem &item) {
    // The snippet read back is the one stored, with its match marks, not the plain or HTML form
    // that is shown.
    return SearchResult{item.data(SubjectRole).toString(), item.data(TopicRole).toString(),
                        item.data(NameRole).toString(), item.data(SnippetRole).toString()};
}

} // namespace pluvarin
