/*
 * Sorts a backup entry's name into one of three kinds by its folder, its pattern and the length of
 * its parts.
 */
#include "config/backup/ConfigBackupNames.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace dravo::config {

namespace {

// The names the client gives its settings files; what a copy beside one
// carries after the name is free.
const QString SettingsFilePattern =
    QStringLiteral("(?:conf/clientoptions\\.json"
                   "|characterdata/[0-9]+/[A-Za-z0-9_]+\\.json"
                   "|minimap/Minimap_(?:Color|WaypointCost)_-?[0-9]+_-?[0-9]+_-?[0-9]+\\.png"
                   "|minimap/minimapmarkers\\.bin)");

bool isInBackupFolder(const QString &name)
{
    // The slash belongs to the test: "conf/x" lies in a backup folder, "config/x" does not.
    for (const char *pFolder : BackupFolders) {
        if (name.startsWith(QLatin1String(pFolder) + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool hasNameTooLong(const QString &name)
{
    const QStringList components = name.split(QLatin1Char('/'));
    return std::any_of(components.begin(), components.end(),
        [](const QString &component) { return component.size() > MaximumNameComponentLength; });
}

} // namespace

EBackupEntryKind backupEntryKind(const QString &name)
{
    // Anchored so that the whole name has to match, not just a part of it.
    static const QRegularExpression settingsFile(QRegularExpression::anchoredPattern(SettingsFilePattern));
    // A copy's ending may hold a line break, which the dot would not match without the option; the
    // copy would then count as foreign.
    static const QRegularExpression keptCopy(
        QRegularExpression::anchoredPattern(SettingsFilePattern + QStringLiteral("\\..+")),
        QRegularExpression::DotMatchesEverythingOption);
    // Copies are sorted out before the length is looked at, so an overlong one is still skipped.
    // "conf/clientoptions.json.old" and "notes.txt" are skipped, "conf/clientoptions.json" is a
    // settings file and "conf/config.ini" is foreign.
    if (!isInBackupFolder(name) || keptCopy.match(name).hasMatch())
        return EBackupEntryKind::Skipped;
    return settingsFile.match(name).hasMatch() && !hasNameTooLong(name) ? EBackupEntryKind::SettingsFile
                                                                        : EBackupEntryKind::Foreign;
}

} // namespace dravo::config
