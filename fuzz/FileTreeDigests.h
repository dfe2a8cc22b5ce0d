#pragma once

// What stands at each path below a folder, to tell what a run changed there:
// a file by its digest, a link by where it leads, a folder or anything else by
// its kind. Links are not followed.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>
#include <stdexcept>
#include <sys/stat.h>

namespace dravo::test {

using TFileTree = std::map<QString, QByteArray>;

inline const QByteArray FolderEntry = "folder";

inline QByteArray digestOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

inline TFileTree treeBelow(const QString &folder)
{
    TFileTree tree;
    const QDir root(folder);
    QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QString path = entry.next();
        struct stat status { };
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            throw std::logic_error("cannot look at " + path.toStdString());
        QByteArray &at = tree[root.relativeFilePath(path)];
        if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::logic_error("cannot read " + path.toStdString());
            at = digestOf(file.readAll());
        } else if (S_ISLNK(status.st_mode)) {
            at = "link to " + QFile::encodeName(entry.fileInfo().symLinkTarget());
        } else if (S_ISDIR(status.st_mode)) {
            at = FolderEntry;
        } else {
            at = "special";
        }
    }
    return tree;
}

} // namespace dravo::test
