#include "config/backup/TConfigBackupReader.h"

#include "config/backup/ConfigBackupNames.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <zip.h>

namespace dravo::config {

namespace {

using TConfigBackupException = TConfigBackupReader::TConfigBackupException;

[[noreturn]] void refuseFormat()
{
    throw TConfigBackupException(qtTrId("configbackup_unsupported_format").toStdString());
}

// Thrown once the old files are back: the player learns they were kept.
[[noreturn]] void failRestore(const QString &text)
{
    const QString message = text + QLatin1Char('\n') + qtTrId("configbackup_settings_kept");
    throw TConfigBackupException(message.toStdString());
}

// libzip, loaded as the first backup is read: linked to the program, it
// would bring the system's TLS library into every start, which loads and
// relocates it for nothing.
struct TLibzip {
    template<typename TFunction>
    void resolve(TFunction *&pFunction, const char *pName)
    {
        pFunction = reinterpret_cast<TFunction *>(dlsym(pLibrary, pName));
        if (pFunction == nullptr && failure.isEmpty())
            failure = QString::fromLocal8Bit(dlerror());
    }

    TLibzip()
        : pLibrary(dlopen(DRAVO_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL))
    {
        if (pLibrary == nullptr) {
            failure = QString::fromLocal8Bit(dlerror());
            return;
        }
        resolve(discard, "zip_discard");
        resolve(fclose, "zip_fclose");
        resolve(errorInit, "zip_error_init");
        resolve(errorFini, "zip_error_fini");
        resolve(sourceBufferCreate, "zip_source_buffer_create");
        resolve(sourceFree, "zip_source_free");
        resolve(openFromSource, "zip_open_from_source");
        resolve(getNumEntries, "zip_get_num_entries");
        resolve(statInit, "zip_stat_init");
        resolve(statIndex, "zip_stat_index");
        resolve(fileGetExternalAttributes, "zip_file_get_external_attributes");
        resolve(fopenIndex, "zip_fopen_index");
        resolve(fread, "zip_fread");
    }

    void *pLibrary;
    // Why it cannot be used; empty when it can.
    QString failure;
    decltype(zip_discard) *discard = nullptr;
    decltype(zip_fclose) *fclose = nullptr;
    decltype(zip_error_init) *errorInit = nullptr;
    decltype(zip_error_fini) *errorFini = nullptr;
    decltype(zip_source_buffer_create) *sourceBufferCreate = nullptr;
    decltype(zip_source_free) *sourceFree = nullptr;
    decltype(zip_open_from_source) *openFromSource = nullptr;
    decltype(zip_get_num_entries) *getNumEntries = nullptr;
    decltype(zip_stat_init) *statInit = nullptr;
    decltype(zip_stat_index) *statIndex = nullptr;
    decltype(zip_file_get_external_attributes) *fileGetExternalAttributes = nullptr;
    decltype(zip_fopen_index) *fopenIndex = nullptr;
    decltype(zip_fread) *fread = nullptr;
};

const TLibzip &libzip()
{
    static const TLibzip library;
    return library;
}

struct TZipDiscard {
    void operator()(zip_t *pZip) const { libzip().discard(pZip); }
};
struct TZipFileClose {
    void operator()(zip_file_t *pFile) const { libzip().fclose(pFile); }
};
using TZip = std::unique_ptr<zip_t, TZipDiscard>;

TZip openArchive(const QByteArray &archive)
{
    const TLibzip &zip = libzip();
    if (!zip.failure.isEmpty()) {
        qWarning().noquote() << "The library that reads ZIP archives could not be loaded:" << zip.failure;
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed").toStdString());
    }
    zip_error_t error;
    zip.errorInit(&error);
    zip_source_t *pSource =
        zip.sourceBufferCreate(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error);
    // Without the consistency check: KArchive, which writes the client's own
    // backups, may date a file's local header a tick of the archive's clock
    // apart from its entry in the central directory.
    zip_t *pZip = pSource ? zip.openFromSource(pSource, ZIP_RDONLY, &error) : nullptr;
    zip.errorFini(&error);
    if (!pZip) {
        zip.sourceFree(pSource);
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed").toStdString());
    }
    return TZip(pZip);
}

// A plain file, as the archive lists it: a folder entry or a link has no
// place in a backup.
zip_stat_t plainFileStat(zip_t *pZip, zip_uint64_t index)
{
    zip_stat_t stat;
    libzip().statInit(&stat);
    constexpr zip_uint64_t Needed = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (libzip().statIndex(pZip, index, 0, &stat) != 0 || (stat.valid & Needed) != Needed)
        refuseFormat();
    const QString name = QString::fromUtf8(stat.name);
    if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        refuseFormat();
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip().fileGetExternalAttributes(pZip, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
        refuseFormat();
    return stat;
}

QByteArray readEntry(zip_t *pZip, zip_uint64_t index, zip_uint64_t size)
{
    std::unique_ptr<zip_file_t, TZipFileClose> pFile(libzip().fopenIndex(pZip, index, 0));
    if (!pFile)
        refuseFormat();
    QByteArray data(static_cast<int>(size), Qt::Uninitialized);
    if (libzip().fread(pFile.get(), data.data(), size) != static_cast<zip_int64_t>(size))
        refuseFormat();
    return data;
}

// Replaces the file at the target, as one step of the file system; the
// reason of a failure is the system's.
bool renameFile(const QString &from, const QString &to, QString &reason)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// What a restore did so far, undone unless it was committed: the new files
// go, the old ones come back under their names, and the folders it made
// are removed again.
class TRestoreTransaction {
public:
    struct TTarget {
        QString name;
        QString path;
        QString stagedPath;
        QString asidePath;
        bool staged = false;
        bool movedAside = false;
        bool replaced = false;
    };

    explicit TRestoreTransaction(std::vector<TTarget> targets)
        : m_Targets(std::move(targets))
    {
    }
    TRestoreTransaction(const TRestoreTransaction &) = delete;
    TRestoreTransaction &operator=(const TRestoreTransaction &) = delete;
    ~TRestoreTransaction()
    {
        if (!m_Committed)
            rollBack();
    }

    std::vector<TTarget> &targets() { return m_Targets; }

    void stage(TTarget &target, const QByteArray &data, const ::shared::TFileSystemHelper &files)
    {
        const QString folder = QFileInfo(target.path).path();
        QStringList missing;
        for (QString path = folder; !QFileInfo::exists(path) && QFileInfo(path).path() != path;
             path = QFileInfo(path).path())
            missing.prepend(path);
        try {
            files.getOrCreateDirectory(folder);
        } catch (const std::runtime_error &error) {
            failRestore(
                qtTrId("configbackup_create_directory_failed").arg(QString::fromStdString(error.what())));
        }
        m_CreatedFolders.append(missing);
        try {
            files.writeFile(target.stagedPath, data);
        } catch (const std::runtime_error &error) {
            failRestore(qtTrId("configbackup_write_file_failed")
                            .arg(target.name, QString::fromStdString(error.what())));
        }
        target.staged = true;
    }

    void replace(TTarget &target)
    {
        // Made since the targets were looked at.
        if (QFileInfo(target.path).isDir())
            failRestore(qtTrId("configbackup_folder_in_the_way").arg(target.name));
        QString reason;
        if (QFileInfo::exists(target.path) || QFileInfo(target.path).isSymLink()) {
            if (!renameFile(target.path, target.asidePath, reason))
                failRestore(qtTrId("configbackup_write_file_failed").arg(target.name, reason));
            target.movedAside = true;
        }
        if (!renameFile(target.stagedPath, target.path, reason))
            failRestore(qtTrId("configbackup_write_file_failed").arg(target.name, reason));
        target.replaced = true;
    }

    void commit()
    {
        m_Committed = true;
        for (const TTarget &target : m_Targets) {
            if (target.movedAside && !QFile::remove(target.asidePath))
                qWarning() << "Could not remove the replaced settings file" << target.asidePath;
        }
    }

private:
    void rollBack() noexcept
    {
        QString reason;
        for (auto target = m_Targets.rbegin(); target != m_Targets.rend(); ++target) {
            if (target->replaced)
                QFile::remove(target->path);
            else if (target->staged)
                QFile::remove(target->stagedPath);
            if (target->movedAside && !renameFile(target->asidePath, target->path, reason))
                qWarning() << "Could not put the settings file" << target->path << "back:" << reason;
        }
        for (auto folder = m_CreatedFolders.crbegin(); folder != m_CreatedFolders.crend(); ++folder)
            QDir().rmdir(*folder);
    }

    std::vector<TTarget> m_Targets;
    QStringList m_CreatedFolders;
    bool m_Committed = false;
};

// A restore that was killed left new files beside their targets and maybe
// an old file aside whose target it had not put in place yet: the new ones
// go, and such an old one comes back.
void removeLeftoversOfKilledRestore(const std::function<QDir(const QString &)> &baseDirectoryOf)
{
    const QLatin1String staged(TConfigBackupReader::StagedSuffix);
    const QLatin1String replaced(TConfigBackupReader::ReplacedSuffix);
    for (const char *pFolder : BackupFolders) {
        const QString folder = QLatin1String(pFolder);
        QDirIterator files(baseDirectoryOf(folder + QLatin1Char('/')).filePath(folder), QDir::Files,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Also what was being written under the staged name when the restore was killed.
            if (path.endsWith(staged) || path.contains(staged + QLatin1Char('.'))) {
                QFile::remove(path);
            } else if (path.endsWith(replaced)) {
                const QString target = path.chopped(replaced.size());
                QString reason;
                if (QFileInfo::exists(target))
                    QFile::remove(path);
                else if (!renameFile(path, target, reason))
                    qWarning() << "Could not put the settings file" << target << "back:" << reason;
            }
        }
    }
}

} // namespace

const char *const TConfigBackupReader::StagedSuffix = ".importing";
const char *const TConfigBackupReader::ReplacedSuffix = ".replaced";

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

std::vector<TConfigBackupReader::TEntry> TConfigBackupReader::unpack(const QByteArray &archive) const
{
    if (archive.isEmpty())
        return {};
    const TZip pZip = openArchive(archive);
    const zip_int64_t count = libzip().getNumEntries(pZip.get(), 0);
    if (count < 0 || count > MaximumEntryCount)
        refuseFormat();
    // Every entry is looked at before one is read: an entry that cannot be
    // restored refuses the backup whatever follows it.
    std::vector<std::pair<QString, zip_stat_t>> settingsFiles;
    QSet<QString> names;
    qint64 unpackedSize = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const zip_stat_t stat = plainFileStat(pZip.get(), index);
        if (stat.size > static_cast<zip_uint64_t>(MaximumUnpackedSize - unpackedSize))
            refuseFormat();
        unpackedSize += static_cast<qint64>(stat.size);
        const QString name = QDir::cleanPath(QString::fromUtf8(stat.name));
        switch (backupEntryKind(name)) {
        case EBackupEntryKind::Skipped:
            continue;
        case EBackupEntryKind::Foreign:
            throw TConfigBackupException(qtTrId("configbackup_foreign_entry").arg(name).toStdString());
        case EBackupEntryKind::SettingsFile:
            break;
        }
        // Two entries of one file: which one would be kept is anybody's guess.
        if (names.contains(name))
            throw TConfigBackupException(qtTrId("configbackup_repeated_entry").arg(name).toStdString());
        names.insert(name);
        settingsFiles.emplace_back(name, stat);
    }
    std::vector<TEntry> entries;
    entries.reserve(settingsFiles.size());
    for (const auto &[name, stat] : settingsFiles)
        entries.push_back({ name, readEntry(pZip.get(), stat.index, stat.size) });
    return entries;
}

std::optional<TConfigBackupReader::TRestored> TConfigBackupReader::restore(const std::vector<TEntry> &entries,
    const std::function<QDir(const QString &)> &baseDirectoryOf,
    const std::function<void(int written)> &progress, const std::function<bool()> &stopRequested) const
{
    const auto stop = [&stopRequested] { return stopRequested && stopRequested(); };
    // Every target is looked at before anything is written.
    std::vector<TRestoreTransaction::TTarget> targets;
    targets.reserve(entries.size());
    for (const TEntry &entry : entries) {
        TRestoreTransaction::TTarget target;
        target.name = entry.name;
        try {
            target.path =
                m_pFileSystemHelper->getFilePathInsideDirectory(baseDirectoryOf(entry.name), entry.name);
        } catch (const std::runtime_error &error) {
            throw TConfigBackupException(qtTrId("configbackup_create_directory_failed")
                                             .arg(QString::fromStdString(error.what()))
                                             .toStdString());
        }
        if (QFileInfo(target.path).isDir())
            failRestore(qtTrId("configbackup_folder_in_the_way").arg(entry.name));
        target.stagedPath = target.path + QLatin1String(StagedSuffix);
        target.asidePath = target.path + QLatin1String(ReplacedSuffix);
        targets.push_back(std::move(target));
    }
    removeLeftoversOfKilledRestore(baseDirectoryOf);

    TRestoreTransaction transaction(std::move(targets));
    int written = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (stop())
            return std::nullopt;
        transaction.stage(transaction.targets()[index], entries[index].data, *m_pFileSystemHelper);
        if (progress)
            progress(++written);
    }
    for (TRestoreTransaction::TTarget &target : transaction.targets()) {
        if (stop())
            return std::nullopt;
        transaction.replace(target);
    }
    // The last moment a stop keeps the old settings.
    if (stop())
        return std::nullopt;
    transaction.commit();
    TRestored restored;
    for (const TRestoreTransaction::TTarget &target : transaction.targets()) {
        restored.names.append(target.name);
        restored.files.append(target.path);
    }
    return restored;
}

} // namespace dravo::config
