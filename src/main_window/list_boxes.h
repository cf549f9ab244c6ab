#pragma once

#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace pluvarin {

// The file list: the ordinary, non-hidden files of one folder, by their stored names.
// Click is raised when the user picks a file with the mouse or the keyboard,
// never when the list is filled again. A name wider than the list shows whole
// as its entry's tooltip.
class FileListBox final : public QListWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)

public:
    explicit FileListBox(QWidget *parent = nullptr);

    // Lists the folder's files with nothing selected; a missing folder lists nothing.
    void SetPath(const QString &folder);
    // The folder as it was set.
    QString Path() const { return m_path; }
    // The bare name of the selected file; empty when none is selected.
    QString FileName() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void selectionChangedByUser();

    QString m_path;
    bool m_refilling = false;
};

// The hidden directory list: the number and the full paths of a folder's sub-folders.
class DirListBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirListBox)

public:
    explicit DirListBox(QWidget *parent = nullptr);

    // Points the listing at the folder. False, with an empty listing, when the
    // folder does not exist.
    bool SetPath(const QString &folder);
    int ListCount() const { return static_cast<int>(m_subFolders.size()); }
    // The full path of sub-folder i; empty outside the listing.
    QString List(int index) const { return m_subFolders.value(index); }

private:
    QStringList m_subFolders;
};

// The last part of a full path, as the file system stores it.
QString lastPathPart(const QString &path);

} // namespace pluvarin
