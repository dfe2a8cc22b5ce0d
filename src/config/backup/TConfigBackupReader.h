#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace dravo::config {

// Unpacks a settings backup, which TSettingsRestore puts in place. The
// archive is checked whole before anything is written: an entry that is no
// plain file, a name in the settings folders that is no settings file, a
// name given twice, or too much to unpack refuses it; names outside the
// folders are skipped.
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

    // The settings files of the archive, names cleaned, in archive order.
    std::vector<TEntry> unpack(const QByteArray &archive) const;
};

} // namespace dravo::config
