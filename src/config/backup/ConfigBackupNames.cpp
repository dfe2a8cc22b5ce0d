#include "config/backup/ConfigBackupNames.h"

#include <QRegularExpression>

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
    for (const char *pFolder : BackupFolders) {
        if (name.startsWith(QLatin1String(pFolder) + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

EBackupEntryKind backupEntryKind(const QString &name)
{
    static const QRegularExpression settingsFile(QRegularExpression::anchoredPattern(SettingsFilePattern));
    static const QRegularExpression keptCopy(
        QRegularExpression::anchoredPattern(SettingsFilePattern + QStringLiteral("\\..+")),
        QRegularExpression::DotMatchesEverythingOption);
    if (!isInBackupFolder(name) || keptCopy.match(name).hasMatch())
        return EBackupEntryKind::Skipped;
    return settingsFile.match(name).hasMatch() ? EBackupEntryKind::SettingsFile : EBackupEntryKind::Foreign;
}

} // namespace dravo::config
