#include "config/backup/TSettingsRestore.h"

#include "config/backup/ConfigBackupNames.h"
#include "config/backup/SettingsFolderFiles.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace dravo::config {

namespace {

using TConfigBackupException = TConfigBackupReader::TConfigBackupException;
using EPhase = TSettingsRestore::EPhase;

// Version 2 holds the digests of the old files as well.
constexpr int RestoreJournalVersion = 2;
// Each entry brings at most one folder of its own, a character's, below the
// folders of a backup.
constexpr int MaximumCreatedFolderCount =
    TConfigBackupReader::MaximumEntryCount + static_cast<int>(std::size(BackupFolders));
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

bool isDigest(const QByteArray &digest)
{
    return digest.size() == 64 && QByteArray::fromHex(digest).toHex() == digest;
}

// The digest of what a plain file holds; empty for anything else, which
// thereby matches no digest.
QByteArray plainFileDigest(const QString &path)
{
    const TPlainFile file = readPlainFile(path, TConfigBackupReader::MaximumUnpackedSize);
    return file.state == TPlainFile::EState::Read ? digestOf(file.data) : QByteArray();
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
    // What that old file held; empty when it was no plain file, which a
    // recovery then never removes.
    QByteArray replacedDigest;
    // Whether its folder lies in its root with links resolved: a recovery
    // touches nothing of a target elsewhere.
    bool reachable = true;

    QString stagedPath() const { return path + QLatin1String(TSettingsRestore::StagedSuffix); }
    QString asidePath() const { return path + QLatin1String(TSettingsRestore::ReplacedSuffix); }
};

struct TJournal {
    EPhase phase = EPhase::Staging;
    std::vector<TTarget> targets;
    // What the restore made for its targets, parents first, named below their roots.
    QStringList createdFolders;
    // Read from the disk rather than written by this run, so possibly damaged
    // or not the restore's own: each file it names is acted on only once it
    // is found to hold what the restore left there.
    bool readBack = false;
};

struct TJournalContent {
    EPhase phase;
    QJsonArray targets;
    QJsonArray createdFolders;
};

QJsonObject journalTarget(const TTarget &target)
{
    QJsonObject object { { QStringLiteral("name"), target.name },
        { QStringLiteral("sha256"), QString::fromLatin1(target.digest) },
        { QStringLiteral("replacesFile"), target.replacesFile } };
    if (!target.replacedDigest.isEmpty())
        object.insert(QStringLiteral("replacedSha256"), QString::fromLatin1(target.replacedDigest));
    return object;
}

QByteArray journalContent(const TJournalContent &journal)
{
    const auto phase = std::find_if(std::begin(PhaseNames), std::end(PhaseNames),
        [&journal](const TPhaseName &name) { return name.phase == journal.phase; });
    const QJsonObject content { { QStringLiteral("version"), RestoreJournalVersion },
        { QStringLiteral("phase"), QLatin1String(phase->name) },
        { QStringLiteral("targets"), journal.targets },
        { QStringLiteral("createdFolders"), journal.createdFolders } };
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

// An element's size in a compact array, with the comma before the next one.
qint64 arrayElementSize(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray { value, value }).toJson(QJsonDocument::Compact).size() / 2;
}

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
            // What an earlier recovery kept there stays until the player has looked at it.
            for (const QString &copy : { target.stagedPath(), target.asidePath() }) {
                if (fileExists(copy))
                    failRestore(qtTrId("configbackup_copy_in_the_way").arg(copy));
            }
            target.digest = digestOf(entry.data);
            target.replacesFile = fileExists(target.path);
            if (target.replacesFile)
                target.replacedDigest = plainFileDigest(target.path);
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
        return std::all_of(journal.targets.begin(), journal.targets.end(), [](const TTarget &target) {
            const QString source = fileExists(target.stagedPath()) ? target.stagedPath() : target.path;
            return target.reachable && plainFileDigest(source) == target.digest;
        });
    }

    // The renames a killed restore had not made yet. Only for a journal read
    // back, whose every new file is whole.
    void putNewFilesInPlace(const TJournal &journal, QStringList &kept) const
    {
        for (const TTarget &target : journal.targets) {
            if (!fileExists(target.stagedPath()))
                continue;
            if (fileExists(target.path) && !holds(journal, target.path, target.digest)) {
                // The old file goes aside as the restore would have moved it;
                // anything else in its place is nobody's to replace.
                if (fileExists(target.asidePath()) || !holds(journal, target.path, target.replacedDigest)) {
                    keep(target, kept);
                    continue;
                }
                m_Files.renameFile(target.path, target.asidePath());
            }
            m_Files.renameFile(target.stagedPath(), target.path);
        }
    }

    // Once the renames are on the disk, the old files may go: from then on
    // the journal finishes the restore whatever happens.
    void commit(TJournal &journal, const std::function<void(int)> &removed, QStringList &kept) const
    {
        syncRoots();
        journal.phase = EPhase::Committing;
        writeJournal(journal);
        if (removed)
            removed(0);
        int count = 0;
        for (const TTarget &target : journal.targets) {
            if (!target.reachable) {
                keep(target, kept);
            } else if (fileExists(target.asidePath())) {
                if (holds(journal, target.asidePath(), target.replacedDigest) &&
                    holds(journal, target.path, target.digest))
                    m_Files.removeFile(target.asidePath());
                else
                    keep(target, kept);
            }
            if (removed)
                removed(++count);
        }
        removeJournal();
    }

    // Every old file back in its place, every new one gone, and the folders
    // made for them.
    void putOldFilesBack(const TJournal &journal, QStringList &kept) const
    {
        for (auto target = journal.targets.rbegin(); target != journal.targets.rend(); ++target) {
            if (!target->reachable) {
                keep(*target, kept);
                continue;
            }
            if (journal.phase != EPhase::Staging && !putOldFileBack(journal, *target)) {
                keep(*target, kept);
                continue;
            }
            if (fileExists(target->stagedPath())) {
                if (holds(journal, target->stagedPath(), target->digest))
                    m_Files.removeFile(target->stagedPath());
                else
                    kept.append(target->stagedPath());
            }
        }
        syncRoots();
        removeJournal();
        // Once the journal is gone: it may lie in one of them. A folder left
        // empty by a kill here does no harm, and one that is no longer empty
        // stays.
        for (auto folder = journal.createdFolders.crbegin(); folder != journal.createdFolders.crend();
             ++folder) {
            const QDir &root = m_Roots.of(*folder);
            if (!journal.readBack || liesBelow(root, root.filePath(*folder)))
                QDir().rmdir(root.filePath(*folder));
        }
    }

    // As a failed or stopped restore leaves: a failure to put the old files
    // back keeps the journal, so that the next start tries again.
    void undo(const TJournal &journal) const noexcept
    {
        try {
            QStringList kept;
            putOldFilesBack(journal, kept);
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
        TJournalContent content { journal.phase, {}, QJsonArray::fromStringList(journal.createdFolders) };
        for (const TTarget &target : journal.targets)
            content.targets.append(journalTarget(target));
        const QString path = journalPath();
        m_Files.getOrCreateDirectory(QFileInfo(path).path());
        m_Files.writeFile(path, journalContent(content));
    }

    // Nothing when there is no journal. One that cannot be read goes aside,
    // as no decision taken on it could be trusted: so does anything in its
    // place that the restore never writes, which is not even read.
    std::optional<TJournal> readJournal() const
    {
        const QString path = journalPath();
        const TPlainFile file = readPlainFile(path, TSettingsRestore::maximumJournalSize());
        if (file.state == TPlainFile::EState::Missing)
            return std::nullopt;
        if (file.state == TPlainFile::EState::Read) {
            if (std::optional<TJournal> journal = parseJournal(file.data))
                return journal;
        }
        QString keptPath = path + QStringLiteral(".unreadable");
        try {
            m_Files.renameFile(path, keptPath);
        } catch (const std::runtime_error &error) {
            qWarning().noquote() << errorText(error);
            keptPath = path;
        }
        throw TConfigBackupException(qtTrId("configbackup_journal_unreadable").arg(keptPath).toStdString());
    }

private:
    QString pathOf(const QString &name) const
    {
        return m_Files.getFilePathInsideDirectory(m_Roots.of(name), name);
    }

    QString journalPath() const { return pathOf(QLatin1String(TSettingsRestore::JournalName)); }

    // Whether the file at the path is the one of the digest that the restore
    // left there. What this run wrote it knows; what a journal read back
    // names may be anything, and is looked at.
    bool holds(const TJournal &journal, const QString &path, const QByteArray &digest) const
    {
        if (!journal.readBack)
            return fileExists(path);
        return !digest.isEmpty() && plainFileDigest(path) == digest;
    }

    // An old file that went aside back in its place, where only the new file
    // may have stood, and a new one gone that had no old file. False when the
    // target is not as the restore left it: nothing of it is touched then.
    bool putOldFileBack(const TJournal &journal, const TTarget &target) const
    {
        if (fileExists(target.asidePath())) {
            if (!holds(journal, target.asidePath(), target.replacedDigest) ||
                (fileExists(target.path) && !holds(journal, target.path, target.digest)))
                return false;
            m_Files.renameFile(target.asidePath(), target.path);
        } else if (!target.replacesFile && !fileExists(target.stagedPath()) && fileExists(target.path)) {
            if (!holds(journal, target.path, target.digest))
                return false;
            m_Files.removeFile(target.path);
        }
        return true;
    }

    // The target as it is, and beside it what the restore left.
    static void keep(const TTarget &target, QStringList &kept)
    {
        for (const QString &path : { target.path, target.asidePath(), target.stagedPath() }) {
            if (fileExists(path) && !kept.contains(path))
                kept.append(path);
        }
    }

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
            folders.size() > MaximumCreatedFolderCount)
            return std::nullopt;
        TJournal journal;
        journal.phase = phase->phase;
        journal.readBack = true;
        for (const QJsonValue &value : targets) {
            const QJsonObject entry = value.toObject();
            TTarget target;
            target.name = entry.value(QStringLiteral("name")).toString();
            target.digest = entry.value(QStringLiteral("sha256")).toString().toLatin1();
            const QJsonValue replacesFile = entry.value(QStringLiteral("replacesFile"));
            const QJsonValue replacedDigest = entry.value(QStringLiteral("replacedSha256"));
            target.replacedDigest = replacedDigest.toString().toLatin1();
            if (backupEntryKind(target.name) != EBackupEntryKind::SettingsFile || !isDigest(target.digest) ||
                !replacesFile.isBool() ||
                (!replacedDigest.isUndefined() &&
                    (!replacesFile.toBool() || !isDigest(target.replacedDigest))))
                return std::nullopt;
            target.replacesFile = replacesFile.toBool();
            try {
                target.path = pathOf(target.name);
            } catch (const std::runtime_error &) {
                return std::nullopt;
            }
            target.reachable = liesBelow(m_Roots.of(target.name), target.path);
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

QString TSettingsRestore::TRecovery::message() const
{
    if (keptFiles.isEmpty())
        return {};
    return qtTrId("configbackup_recovery_kept_files").arg(keptFiles.join(QLatin1Char('\n')));
}

qint64 TSettingsRestore::maximumJournalSize()
{
    TTarget largest;
    largest.name = QString(MaximumSettingsFileNameLength, QLatin1Char('a'));
    largest.digest = QByteArray(64, '0');
    largest.replacesFile = true;
    largest.replacedDigest = largest.digest;
    const qint64 empty = journalContent({ EPhase::Committing, {}, {} }).size();
    return empty + TConfigBackupReader::MaximumEntryCount * arrayElementSize(journalTarget(largest)) +
        MaximumCreatedFolderCount * arrayElementSize(largest.name);
}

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

TSettingsRestore::TRecovery TSettingsRestore::recover() const
{
    const TRestoreFiles files(*m_pFileSystemHelper, m_Roots);
    std::optional<TJournal> journal = files.readJournal();
    if (!journal)
        return {};
    TRecovery recovery;
    try {
        if (journal->phase == EPhase::Staging ||
            (journal->phase == EPhase::Replacing && !files.everyNewFileIsWhole(*journal))) {
            files.putOldFilesBack(*journal, recovery.keptFiles);
            recovery.outcome = ERecovery::PutBack;
        } else {
            if (journal->phase == EPhase::Replacing)
                files.putNewFilesInPlace(*journal, recovery.keptFiles);
            files.commit(*journal, {}, recovery.keptFiles);
            recovery.outcome = ERecovery::Finished;
        }
    } catch (const std::runtime_error &error) {
        throw TConfigBackupException(
            qtTrId("configbackup_recovery_failed").arg(errorText(error)).toStdString());
    }
    // Folder by folder, as the player looks for them.
    recovery.keptFiles.sort();
    return recovery;
}

std::optional<TSettingsRestore::TRestored> TSettingsRestore::restore(
    const std::vector<TConfigBackupReader::TEntry> &entries,
    const std::function<void(const TStep &)> &progress, const std::function<bool()> &stopRequested) const
{
    const TRecovery recovery = recover();
    if (!recovery.keptFiles.isEmpty())
        failRestore(recovery.message());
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
        QStringList kept;
        files.commit(
            journal, [&report](int removed) { report(EPhase::Committing, removed); }, kept);
        if (!kept.isEmpty())
            qWarning().noquote() << "The settings restore left beside the restored files:"
                                 << kept.join(QStringLiteral(", "));
    } catch (const std::runtime_error &error) {
        // Every new file is in place; the journal has the next start finish.
        qWarning().noquote() << "The restored settings are finished at the next start:" << errorText(error);
    }
    return restored;
}

} // namespace dravo::config
