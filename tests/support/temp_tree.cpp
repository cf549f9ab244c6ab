/*
 * Backs TempTree with a QTemporaryDir: each path is the root, a slash and the relative path, and
 * addFolder and addFile create entries under it, throwing std::runtime_error when the folder or
 * file cannot be made or fully written.
 */
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace pluvarin::testing {

TempTree::TempTree() {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempTree::root() const {
    return m_dir.path();
}

QString TempTree::path(const QString &relative) const {
    return m_dir.path() + u'/' + relative;
}

void TempTree::addFolder(const QString &relative) const {
    if (!QDir().mkpath(path(relative)))
        throw std::runtime_error("cannot create a fixture folder");
}

void TempTree::addFile(const QString &relative, const QByteArray &bytes) const {
    const QString full = path(relative);
    // If the parent folder cannot be made, the open below fails and throws.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a fixture file");
}

} // namespace pluvarin::testing
