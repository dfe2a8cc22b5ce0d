#include "config/backup/TSettingsRestore.h"

#include "config/backup/ConfigBackupNames.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace dravo::config {

namespace {

using TConfigBackupException = TConfigBackupReader::TConfigBackupException;
using EPhase = TSettingsRestore::EPhase;

constexpr int RestoreJournalVersion = 1;
const QLatin1String MinimapBackupFolder("minimap");

struct TPhaseName {
    EPhase phase;
    const char *name;
};
constexpr TPhaseName PhaseNames[] {
    { EPhase::Staging, "staging" },
    { EPhase::Replacing, "replacing" },
    { EPhase::Committing, "committing" },
};

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// Thrown once the old files are back: the player learns they were kept.
[[noreturn]] void failRestore(const QString &text)
{
    const QString message = text + QLatin1Char('\n') + qtTrId("configbackup_settings_kept");
    throw TConfigBackupException(message.toStdString());
}

[[noreturn]] void failToWrite(const QString &name, const std::exception &error)
{
    failRestore(qtTrId("configbackup_write_file_failed").arg(name, errorText(error)));
}

QByteArray digestOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// A link counts: the restore replaces it as it would a file.
bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

struct TTarget {
    QString name;
    QString path;
    QByteArray digest;
    // An old file stood in the target's place when the restore began.
    bool replacesFile = false;

    QString stagedPath() const { return path + QLatin1String(TSettingsRestore::StagedSuffix); }
    QString asidePath() const { return path + QLatin1String(TSettingsRestore::ReplacedSuffix); }
};

struct TJournal {
    EPhase phase = EPhase::Staging;
    std::vector<TTarget> targets;
    // What the restore made for its targets, parents first, named below their roots.
    QStringList createdFolders;
};

// A folder's name as the journal may give it: in a backup folder, without a step up.
bool isFolderName(const QString &name)
{
    if (name != QDir::cleanPath(name) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    return std::any_of(std::begin(BackupFolders), std::end(BackupFolders), [&name](const char *pFolder) {
        const QLatin1String folder(pFolder);
        return name == folder || name.startsWith(folder + QLatin1Char('/'));
    });
}

// The restore's steps over the settings files and its journal. Each step can
// be taken up again from what lies on disk, by this run or by a later one
// after this one was killed.
class TRestoreFiles {
public:
    TRestoreFiles(const ::shared::TFileSystemHelper &files, const TSettingsRoots &roots)
        : m_Files(files)
        , m_Roots(roots)
    {
    }

    // Every target of the entries, looked at before anything is written.
    TJournal plan(const std::vector<TConfigBackupReader::TEntry> &entries) const
    {
        TJournal journal;
        journal.targets.reserve(entries.size());
        for (const TConfigBackupReader::TEntry &entry : entries) {
            TTarget target;
            target.name = entry.name;
            try {
                target.path = pathOf(entry.name);
            } catch (const std::runtime_error &error) {
                throw TConfigBackupException(
                    qtTrId("configbackup_create_directory_failed").arg(errorText(error)).toStdString());
            }
            if (QFileInfo(target.path).isDir())
                failRestore(qtTrId("configbackup_folder_in_the_way").arg(entry.name));
            target.digest = digestOf(entry.data);
            target.replacesFile = fileExists(target.path);
            journal.targets.push_back(std::move(target));
            for (QString folder = QFileInfo(entry.name).path(); folder != QLatin1String(".");
                 folder = QFileInfo(folder).path()) {
                if (QFileInfo::exists(m_Roots.of(folder).filePath(folder)) ||
                    journal.createdFolders.contains(folder))
                    break;
                journal.createdFolders.append(folder);
            }
        }
        // Parents before their children.
        std::sort(journal.createdFolders.begin(), journal.createdFolders.end(),
            [](const QString &one, const QString &other) { return one.size() < other.size(); });
        return journal;
    }

    void makeFolders(const TJournal &journal) const
    {
        for (const TTarget &target : journal.targets) {
            try {
                m_Files.getOrCreateDirectory(QFileInfo(target.path).path());
            } catch (const std::runtime_error &error) {
                failRestore(qtTrId("configbackup_create_directory_failed").arg(errorText(error)));
            }
        }
    }

    void stage(const TTarget &target, const QByteArray &data) const
    {
        try {
            m_Files.writeFileToSyncLater(target.stagedPath(), data);
        } catch (const std::runtime_error &error) {
            failToWrite(target.name, error);
        }
    }

    void replace(const TTarget &target) const
    {
        // Made since the targets were looked at.
        if (QFileInfo(target.path).isDir())
            failRestore(qtTrId("configbackup_folder_in_the_way").arg(target.name));
        try {
            if (fileExists(target.path))
                m_Files.renameFile(target.path, target.asidePath());
            m_Files.renameFile(target.stagedPath(), target.path);
        } catch (const std::runtime_error &error) {
            failToWrite(target.name, error);
        }
    }

    // What a killed restore had staged, checked against the journal's digests.
    bool everyNewFileIsWhole(const TJournal &journal) const
    {
        return std::all_of(journal.targets.begin(), journal.targets.end(), [this](const TTarget &target) {
            const QString source = fileExists(target.stagedPath()) ? target.stagedPath() : target.path;
            try {
                return QFileInfo(source).isFile() && digestOf(m_Files.readFile(source)) == target.digest;
            } catch (const std::runtime_error &) {
                return false;
            }
        });
    }

    // The renames a killed restore had not made yet.
    void putNewFilesInPlace(const TJournal &journal) const
    {
        for (const TTarget &target : journal.targets) {
            if (!fileExists(target.stagedPath()))
                continue;
            if (fileExists(target.path) && !fileExists(target.asidePath()))
                m_Files.renameFile(target.path, target.asidePath());
            m_Files.renameFile(target.stagedPath(), target.path);
        }
    }

    // Once the renames are on the disk, the old files may go: from then on
    // the journal finishes the restore whatever happens.
    void commit(TJournal &journal, const std::function<void(int)> &removed) const
    {
        syncRoots();
        journal.phase = EPhase::Committing;
        writeJournal(journal);
        if (removed)
            removed(0);
        int count = 0;
        for (const TTarget &target : journal.targets) {
            if (fileExists(target.asidePath()))
                m_Files.removeFile(target.asidePath());
            if (removed)
                removed(++count);
        }
        removeJournal();
    }

    // Every old file back in its place, every new one gone, and the folders
    // made for them.
    void putOldFilesBack(const TJournal &journal) const
    {
        for (auto target = journal.targets.rbegin(); target != journal.targets.rend(); ++target) {
            if (journal.phase != EPhase::Staging) {
                if (fileExists(target->asidePath()))
                    m_Files.renameFile(target->asidePath(), target->path);
                else if (!target->replacesFile && !fileExists(target->stagedPath()) &&
                    fileExists(target->path))
                    m_Files.removeFile(target->path);
            }
            if (fileExists(target->stagedPath()))
                m_Files.removeFile(target->stagedPath());
        }
        syncRoots();
        removeJournal();
        // Once the journal is gone: it may lie in one of them. A folder left
        // empty by a kill here does no harm.
        for (auto folder = journal.createdFolders.crbegin(); folder != journal.createdFolders.crend();
             ++folder)
            QDir().rmdir(m_Roots.of(*folder).filePath(*folder));
    }

    // As a failed or stopped restore leaves: a failure to put the old files
    // back keeps the journal, so that the next start tries again.
    void undo(const TJournal &journal) const noexcept
    {
        try {
            putOldFilesBack(journal);
        } catch (const std::exception &error) {
            qCritical().noquote() << "The settings restore could not put the old files back; the next start "
                                     "tries again:"
                                  << errorText(error);
        }
    }

    void syncRoots() const
    {
        m_Files.syncFileSystem(m_Roots.settings.path());
        if (m_Roots.minimap.absolutePath() != m_Roots.settings.absolutePath())
            m_Files.syncFileSystem(m_Roots.minimap.path());
    }

    void writeJournal(const TJournal &journal) const
    {
        QJsonArray targets;
        for (const TTarget &target : journal.targets) {
            targets.append(QJsonObject { { QStringLiteral("name"), target.name },
                { QStringLiteral("sha256"), QString::fromLatin1(target.digest) },
                { QStringLiteral("replacesFile"), target.replacesFile } });
        }
        const auto phase = std::find_if(std::begin(PhaseNames), std::end(PhaseNames),
            [&journal](const TPhaseName &name) { return name.phase == journal.phase; });
        const QJsonObject content { { QStringLiteral("version"), RestoreJournalVersion },
            { QStringLiteral("phase"), QLatin1String(phase->name) }, { QStringLiteral("targets"), targets },
            { QStringLiteral("createdFolders"), QJsonArray::fromStringList(journal.createdFolders) } };
        const QString path = journalPath();
        m_Files.getOrCreateDirectory(QFileInfo(path).path());
        m_Files.writeFile(path, QJsonDocument(content).toJson(QJsonDocument::Compact));
    }

    // Nothing when there is no journal. One that cannot be read goes aside,
    // as no decision taken on it could be trusted.
    std::optional<TJournal> readJournal() const
    {
        const QString path = journalPath();
        const QByteArray data = m_Files.readFileIfExists(path);
        if (data.isNull())
            return std::nullopt;
        if (std::optional<TJournal> journal = parseJournal(data))
            return journal;
        const QString keptPath = path + QStringLiteral(".unreadable");
        try {
            m_Files.renameFile(path, keptPath);
        } catch (const std::runtime_error &error) {
            qWarning().noquote() << errorText(error);
        }
        throw TConfigBackupException(qtTrId("configbackup_journal_unreadable").arg(keptPath).toStdString());
    }

private:
    QString pathOf(const QString &name) const
    {
        return m_Files.getFilePathInsideDirectory(m_Roots.of(name), name);
    }

    QString journalPath() const { return pathOf(QLatin1String(TSettingsRestore::JournalName)); }

    void removeJournal() const
    {
        const QString path = journalPath();
        m_Files.removeFile(path);
        m_Files.syncFileSystem(QFileInfo(path).path());
    }

    // Only what the restore itself could have written: settings files below
    // their roots and the folders it made for them.
    std::optional<TJournal> parseJournal(const QByteArray &data) const
    {
        QJsonParseError error;
        const QJsonObject content = QJsonDocument::fromJson(data, &error).object();
        const QJsonArray targets = content.value(QStringLiteral("targets")).toArray();
        const QJsonArray folders = content.value(QStringLiteral("createdFolders")).toArray();
        const QString phaseName = content.value(QStringLiteral("phase")).toString();
        const auto phase = std::find_if(std::begin(PhaseNames), std::end(PhaseNames),
            [&phaseName](const TPhaseName &name) { return phaseName == QLatin1String(name.name); });
        if (error.error != QJsonParseError::NoError ||
            content.value(QStringLiteral("version")).toInt() != RestoreJournalVersion ||
            phase == std::end(PhaseNames) || targets.size() > TConfigBackupReader::MaximumEntryCount ||
            folders.size() > TConfigBackupReader::MaximumEntryCount)
            return std::nullopt;
        TJournal journal;
        journal.phase = phase->phase;
        for (const QJsonValue &value : targets) {
            const QJsonObject entry = value.toObject();
            TTarget target;
            target.name = entry.value(QStringLiteral("name")).toString();
            target.digest = entry.value(QStringLiteral("sha256")).toString().toLatin1();
            const QJsonValue replacesFile = entry.value(QStringLiteral("replacesFile"));
            if (backupEntryKind(target.name) != EBackupEntryKind::SettingsFile ||
                target.digest.size() != 64 || QByteArray::fromHex(target.digest).toHex() != target.digest ||
                !replacesFile.isBool())
                return std::nullopt;
            target.replacesFile = replacesFile.toBool();
            try {
                target.path = pathOf(target.name);
            } catch (const std::runtime_error &) {
                return std::nullopt;
            }
            journal.targets.push_back(std::move(target));
        }
        for (const QJsonValue &value : folders) {
            const QString folder = value.toString();
            if (!isFolderName(folder))
                return std::nullopt;
            journal.createdFolders.append(folder);
        }
        return journal;
    }

    const ::shared::TFileSystemHelper &m_Files;
    const TSettingsRoots &m_Roots;
};

} // namespace

const char *const TSettingsRestore::JournalName = "conf/settingsrestore.journal";
const char *const TSettingsRestore::StagedSuffix = ".importing";
const char *const TSettingsRestore::ReplacedSuffix = ".replaced";

const QDir &TSettingsRoots::of(const QString &name) const
{
    return name == MinimapBackupFolder || name.startsWith(MinimapBackupFolder + QLatin1Char('/')) ? minimap
                                                                                                  : settings;
}

TSettingsRestore::TSettingsRestore(
    std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, TSettingsRoots roots)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_Roots(std::move(roots))
{
}

TSettingsRestore::ERecovery TSettingsRestore::recover() const
{
    const TRestoreFiles files(*m_pFileSystemHelper, m_Roots);
    std::optional<TJournal> journal = files.readJournal();
    if (!journal)
        return ERecovery::NothingToRecover;
    try {
        if (journal->phase == EPhase::Staging ||
            (journal->phase == EPhase::Replacing && !files.everyNewFileIsWhole(*journal))) {
            files.putOldFilesBack(*journal);
            return ERecovery::PutBack;
        }
        if (journal->phase == EPhase::Replacing)
            files.putNewFilesInPlace(*journal);
        files.commit(*journal, {});
        return ERecovery::Finished;
    } catch (const std::runtime_error &error) {
        throw TConfigBackupException(
            qtTrId("configbackup_recovery_failed").arg(errorText(error)).toStdString());
    }
}

std::optional<TSettingsRestore::TRestored> TSettingsRestore::restore(
    const std::vector<TConfigBackupReader::TEntry> &entries,
    const std::function<void(const TStep &)> &progress, const std::function<bool()> &stopRequested) const
{
    recover();
    const TRestoreFiles files(*m_pFileSystemHelper, m_Roots);
    TJournal journal = files.plan(entries);
    TRestored restored;
    for (const TTarget &target : journal.targets) {
        restored.names.append(target.name);
        restored.files.append(target.path);
    }
    if (journal.targets.empty())
        return restored;
    const int total = static_cast<int>(journal.targets.size());
    const auto report = [&progress, total](EPhase phase, int done) {
        if (progress)
            progress({ phase, done, total });
    };
    const auto stop = [&stopRequested] { return stopRequested && stopRequested(); };

    try {
        files.writeJournal(journal);
    } catch (const std::runtime_error &error) {
        failRestore(errorText(error));
    }
    try {
        files.makeFolders(journal);
        for (int index = 0; index < total; ++index) {
            if (stop())
                break;
            files.stage(journal.targets[static_cast<std::size_t>(index)],
                entries[static_cast<std::size_t>(index)].data);
            report(EPhase::Staging, index + 1);
        }
        if (!stop()) {
            // The journal switches only once every new file is on the disk.
            try {
                files.syncRoots();
                journal.phase = EPhase::Replacing;
                files.writeJournal(journal);
            } catch (const std::runtime_error &error) {
                failRestore(errorText(error));
            }
            report(EPhase::Replacing, 0);
            for (int index = 0; index < total && !stop(); ++index) {
                files.replace(journal.targets[static_cast<std::size_t>(index)]);
                report(EPhase::Replacing, index + 1);
            }
        }
        // The last moment a stop keeps the old settings.
        if (stop()) {
            files.undo(journal);
            return std::nullopt;
        }
    } catch (const TConfigBackupException &) {
        files.undo(journal);
        throw;
    }
    try {
        files.commit(journal, [&report](int removed) { report(EPhase::Committing, removed); });
    } catch (const std::runtime_error &error) {
        // Every new file is in place; the journal has the next start finish.
        qWarning().noquote() << "The restored settings are finished at the next start:" << errorText(error);
    }
    return restored;
}

} // namespace dravo::config
