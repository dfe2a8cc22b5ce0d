#pragma once

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

// An installation below a temporary directory of the process, where the
// targets that read the player's files and caches put the bytes they read.
struct TScratchInstallation {
    TScratchInstallation()
    {
        if (!directory.isValid())
            throw std::runtime_error("no temporary directory for the scratch installation");
    }

    static TScratchInstallation &instance()
    {
        static TScratchInstallation installation;
        return installation;
    }

    // Failures are the target's own, not the reader's: they throw std::logic_error.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::logic_error("cannot write " + path.toStdString());
    }

    QTemporaryDir directory;
    std::shared_ptr<::shared::TFileSystemHelper> pFileSystem =
        std::make_shared<::shared::TFileSystemHelper>();
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(directory.path()), pFileSystem);
};
