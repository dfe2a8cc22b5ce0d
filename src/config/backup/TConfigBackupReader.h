#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace dravo::config {

// Unpacks a settings backup and puts its files back below a base directory.
// Everything is checked before anything is written: an entry that is no
// plain file refuses the whole backup, names that leave the accepted folders
// (conf, characterdata, minimap) are skipped, and the unpacked size is
// bounded. The files are first written beside their targets and replace
// them only once every one of them was written.
class TConfigBackupReader {
public:
    // Its text is a translated message for the player.
    class TConfigBackupException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct TEntry {
        QString name;
        QByteArray data;
    };

    static constexpr qint64 MaximumUnpackedSize = 64 * 1024 * 1024;
    static constexpr int MaximumEntryCount = 10000;

    explicit TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper);

    // The entries of the archive inside the accepted folders, names cleaned.
    std::vector<TEntry> unpack(const QByteArray &archive) const;
    // Writes each entry below the base directory of its folder; returns their
    // names. The progress hears the count of files written after each one.
    QStringList restore(const std::vector<TEntry> &entries,
        const std::function<QDir(const QString &)> &baseDirectoryOf,
        const std::function<void(int written)> &progress = {}) const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace dravo::config
