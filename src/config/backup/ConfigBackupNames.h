#pragma once

#include <QString>

namespace dravo::config {

// What an entry of a settings backup is, by its cleaned name relative to the
// base directory. The export packs settings files only and a restore takes
// exactly those back: the options file, the characters' part files, and the
// minimap's tiles and markers.
enum class EBackupEntryKind {
    SettingsFile,
    // Left where it is: a name outside the settings folders, or a copy the
    // client kept beside a settings file (a part file it could not read, a
    // damaged tile, a file a restore had not put in place yet), which the
    // exports of earlier versions packed with the folders.
    Skipped,
    // Anything else in the settings folders refuses the whole backup: the
    // client never wrote it there, and the folders also hold what a restore
    // must never replace, such as config.ini with the login service's address.
    Foreign,
};

EBackupEntryKind backupEntryKind(const QString &name);

// The folders a backup's entries stand in.
inline const char *const BackupFolders[] { "conf", "characterdata", "minimap" };

// The longest name of a file or folder that a file system holds: a settings
// file with a longer one the client can never have written.
constexpr int MaximumNameComponentLength = 255;
// The deepest settings files lie in a character's folder below "characterdata".
constexpr int MaximumSettingsFileNameLength =
    static_cast<int>(sizeof("characterdata") - 1) + 2 * (1 + MaximumNameComponentLength);

} // namespace dravo::config
