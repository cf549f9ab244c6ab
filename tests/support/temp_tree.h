#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace pluvarin::testing {

// A temporary folder that tests fill with fixture files and folders;
// removed with everything in it when the object goes.
class TempTree {
public:
    TempTree();

    // The root folder, without a trailing separator.
    QString root() const;
    // root + "/" + relative path.
    QString path(const QString &relative) const;

    // Creates the folder (and its parents).
    void addFolder(const QString &relative) const;
    // Creates the file (and its folders) with these bytes.
    void addFile(const QString &relative, const QByteArray &bytes = {}) const;

private:
    QTemporaryDir m_dir;
};

} // namespace pluvarin::testing
