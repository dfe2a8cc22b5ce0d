#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace dravo::config {

// Packs files into one ZIP archive, each under its path relative to a base
// directory (conf/clientoptions.json, characterdata/..., minimap/...).
class TConfigBackupWriter {
public:
    explicit TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper);

    void addFile(const QString &filePath, const QDir &baseDirectory);
    // Every visible file below the directory, sub-folders included.
    void addDirectory(const QString &directoryPath, const QDir &baseDirectory);
    // Reads every file and writes the archive; failures throw std::runtime_error.
    void writeArchive(const QString &targetPath) const;
    QByteArray packArchive() const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    // (file path, folder in the archive)
    std::vector<std::pair<QString, QString>> m_Files;
};

} // namespace dravo::config
