#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <memory>
#include <optional>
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
    // Packs the contents under the file's name instead of what the file holds.
    void addFile(const QString &filePath, const QDir &baseDirectory, const QByteArray &contents);
    // Every settings file below the directory, sub-folders included: what a
    // restore takes back, without the copies the client keeps beside them.
    void addSettingsFiles(const QString &directoryPath, const QDir &baseDirectory);
    // Reads every file and writes the archive; failures throw std::runtime_error.
    void writeArchive(const QString &targetPath) const;
    QByteArray packArchive() const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    struct TPackedFile {
        QString filePath;
        QString folder;
        // What to pack instead of the file's own bytes.
        std::optional<QByteArray> contents;
    };
    std::vector<TPackedFile> m_Files;
};

} // namespace dravo::config
