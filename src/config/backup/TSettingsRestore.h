#pragma once

#include "config/backup/TConfigBackupReader.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace dravo::config {

// Where the folders of a backup stand: conf and characterdata below the
// settings base, the minimap below the installation's base.
struct TSettingsRoots {
    QDir settings;
    QDir minimap;

    // The root that a backup's name, or one of its folders, lies in.
    const QDir &of(const QString &name) const;
};

// Puts the settings files of a backup in place, all or nothing, and survives
// its own death. Every new file is written beside its target first; then a
// journal of the targets, with a digest of each new file and of each old one
// it replaces, and of the phase is synced before the first old file is moved
// aside. A journal found later (at the client's next start, or at the next
// restore) is finished when every new file is there whole and undone
// otherwise: the settings are then all old or all new, byte for byte, and
// nothing staged or moved aside is left beside them.
//
// A journal found on the disk may be damaged, or written by something else:
// its recovery removes or replaces a file only when the file holds what the
// journal's digest says the restore left there, and never follows a link
// out of the settings folder. A file found otherwise is kept, with what the
// restore left beside it, and named to the player.
class TSettingsRestore {
public:
    enum class EPhase {
        // The new files are written beside their targets; nothing is replaced.
        Staging,
        // The old files go aside and the new ones in their places.
        Replacing,
        // Every new file is in place; the old ones are removed.
        Committing,
    };

    // Reported after each file of a phase, and at the start of the last two.
    struct TStep {
        EPhase phase;
        int done;
        int total;
    };

    struct TRestored {
        QStringList names;
        // The absolute paths of the files put in place.
        QStringList files;
    };

    enum class ERecovery {
        NothingToRecover,
        // The restore had not got far enough: the old settings are back.
        PutBack,
        // Every new file was there: the restore is finished.
        Finished,
    };

    struct TRecovery {
        ERecovery outcome = ERecovery::NothingToRecover;
        // What was not as the restore had left it, and the restore's copies
        // beside it: kept as they are. Absolute paths.
        QStringList keptFiles;

        // For the player: which files were kept and where; empty when none was.
        QString message() const;
    };

    // Below the settings base: a name no backup may bring, which the
    // exports never pack.
    static const char *const JournalName;
    // A new file waits under its target's name with this suffix until every
    // one is written; an old one waits under the other until all are in place.
    static const char *const StagedSuffix;
    static const char *const ReplacedSuffix;

    // The largest journal a restore writes: a larger file is none of its own.
    static qint64 maximumJournalSize();

    TSettingsRestore(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, TSettingsRoots roots);

    // Finishes or undoes what the journal of a killed restore names. A failure
    // throws TConfigBackupReader::TConfigBackupException and leaves the
    // journal for the next try.
    TRecovery recover() const;
    // Recovers first, then writes each entry below its root. Nothing when
    // stopped: the old files are back then. A failure, files the recovery
    // kept among them, throws TConfigBackupReader::TConfigBackupException
    // once the old files are back.
    std::optional<TRestored> restore(const std::vector<TConfigBackupReader::TEntry> &entries,
        const std::function<void(const TStep &)> &progress = {},
        const std::function<bool()> &stopRequested = {}) const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    TSettingsRoots m_Roots;
};

} // namespace dravo::config
