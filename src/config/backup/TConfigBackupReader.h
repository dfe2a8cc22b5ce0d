#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace dravo::config {

// Unpacks a settings backup and puts its files back below a base directory,
// all or nothing. The archive is checked whole before anything is written:
// an entry that is no plain file, a name in the settings folders that is no
// settings file, a name given twice, or too much to unpack refuses it; names
// outside the folders are skipped. The restore then checks every target,
// writes each file beside its target, and only once all of them are there
// moves the old files aside and the new ones in place. On any failure, or
// when it is told to stop, every old file comes back as it was.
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

    struct TRestored {
        QStringList names;
        // The absolute paths of the files put in place.
        QStringList files;
    };

    static constexpr qint64 MaximumUnpackedSize = 64 * 1024 * 1024;
    static constexpr int MaximumEntryCount = 10000;
    // A new file waits under its target's name with this suffix until every
    // one is written; an old one waits under the other until all are in place.
    static const char *const StagedSuffix;
    static const char *const ReplacedSuffix;

    explicit TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper);

    // The settings files of the archive, names cleaned, in archive order.
    std::vector<TEntry> unpack(const QByteArray &archive) const;
    // Writes each entry below the base directory of its name, after taking
    // away what a restore that was killed left in the settings folders. The
    // progress hears the count of files written after each one. Nothing when
    // stopped: the old files are back then.
    std::optional<TRestored> restore(const std::vector<TEntry> &entries,
        const std::function<QDir(const QString &)> &baseDirectoryOf,
        const std::function<void(int written)> &progress = {},
        const std::function<bool()> &stopRequested = {}) const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace dravo::config
