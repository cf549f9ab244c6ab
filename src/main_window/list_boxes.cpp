#include "main_window/list_boxes.h"

#include "platform/file_system.h"
#include "shared/paths.h"

#include <QMouseEvent>
#include <QStyle>

namespace pluvarin {

namespace {

// An entry of the file list. A name too long for the list's width, which the
// layout keeps narrow, shows whole as the entry's tooltip.
class FileItem final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override {
        if (role == Qt::ToolTipRole && !fitsWidth())
            return text();
        return QListWidgetItem::data(role);
    }

private:
    bool fitsWidth() const {
        const QListWidget *list = listWidget();
        if (list == nullptr)
            return true;
        // The item view draws the text inside a margin on either side.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        return list->fontMetrics().horizontalAdvance(text()) + 2 * margin <=
               list->viewport()->width();
    }
};

} // namespace

FileListBox::FileListBox(QWidget *parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::selectionChangedByUser);
}

void FileListBox::SetPath(const QString &folder) {
    m_path = folder;
    m_refilling = true;
    clear();
    for (const QString &name : ordinaryFileNames(folder))
        new FileItem(name, this);
    setCurrentRow(-1);
    m_refilling = false;
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void FileListBox::selectionChangedByUser() {
    if (!m_refilling && !selectedItems().isEmpty())
        emit Click();
}

void FileListBox::mousePressEvent(QMouseEvent *event) {
    // A click on the file already selected changes no selection but is still a pick.
    QListWidgetItem *const before = selectedItems().value(0);
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && before != nullptr &&
        itemAt(event->position().toPoint()) == before && before->isSelected())
        emit Click();
}

DirListBox::DirListBox(QWidget *parent)
    : QWidget(parent) {}

bool DirListBox::SetPath(const QString &folder) {
    std::optional<QStringList> paths = subFolderPaths(folder);
    m_subFolders = paths.value_or(QStringList());
    return paths.has_value();
}

QString lastPathPart(const QString &path) {
    return path.mid(path.lastIndexOf(kPathSeparator) + 1);
}

} // namespace pluvarin
