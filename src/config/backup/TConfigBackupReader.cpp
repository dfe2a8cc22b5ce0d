#include "config/backup/TConfigBackupReader.h"

#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

namespace dravo::config {

namespace {

using TConfigBackupException = TConfigBackupReader::TConfigBackupException;

const char *const AcceptedFolders[] { "conf", "characterdata", "minimap" };

bool isInAcceptedFolder(const QString &name)
{
    for (const char *pFolder : AcceptedFolders) {
        if (name.startsWith(QLatin1String(pFolder) + QLatin1Char('/')))
            return true;
    }
    return false;
}

[[noreturn]] void refuseFormat()
{
    throw TConfigBackupException(qtTrId("configbackup_unsupported_format").toStdString());
}

struct TZipDiscard {
    void operator()(zip_t *pZip) const { zip_discard(pZip); }
};
struct TZipFileClose {
    void operator()(zip_file_t *pFile) const { zip_fclose(pFile); }
};
using TZip = std::unique_ptr<zip_t, TZipDiscard>;

TZip openArchive(const QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *pSource =
        zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error);
    // Without the consistency check: KArchive, which writes the client's own
    // backups, may date a file's local header a tick of the archive's clock
    // apart from its entry in the central directory.
    zip_t *pZip = pSource ? zip_open_from_source(pSource, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!pZip) {
        zip_source_free(pSource);
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed").toStdString());
    }
    return TZip(pZip);
}

// A plain file, as the archive lists it: a folder entry or a link has no
// place in a backup.
zip_stat_t plainFileStat(zip_t *pZip, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t Needed = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (zip_stat_index(pZip, index, 0, &stat) != 0 || (stat.valid & Needed) != Needed)
        refuseFormat();
    const QString name = QString::fromUtf8(stat.name);
    if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        refuseFormat();
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(pZip, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
        refuseFormat();
    return stat;
}

QByteArray readEntry(zip_t *pZip, zip_uint64_t index, zip_uint64_t size)
{
    std::unique_ptr<zip_file_t, TZipFileClose> pFile(zip_fopen_index(pZip, index, 0));
    if (!pFile)
        refuseFormat();
    QByteArray data(static_cast<int>(size), Qt::Uninitialized);
    if (zip_fread(pFile.get(), data.data(), size) != static_cast<zip_int64_t>(size))
        refuseFormat();
    return data;
}

} // namespace

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

std::vector<TConfigBackupReader::TEntry> TConfigBackupReader::unpack(const QByteArray &archive) const
{
    if (archive.isEmpty())
        return {};
    const TZip pZip = openArchive(archive);
    const zip_int64_t count = zip_get_num_entries(pZip.get(), 0);
    if (count < 0 || count > MaximumEntryCount)
        refuseFormat();
    // Every entry is looked at before one is read: a folder entry refuses the
    // backup whatever follows it.
    std::vector<zip_stat_t> stats;
    qint64 unpackedSize = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        stats.push_back(plainFileStat(pZip.get(), index));
        if (stats.back().size > static_cast<zip_uint64_t>(MaximumUnpackedSize - unpackedSize))
            refuseFormat();
        unpackedSize += static_cast<qint64>(stats.back().size);
    }
    std::vector<TEntry> entries;
    for (const zip_stat_t &stat : stats) {
        const QString name = QDir::cleanPath(QString::fromUtf8(stat.name));
        if (isInAcceptedFolder(name))
            entries.push_back({ name, readEntry(pZip.get(), stat.index, stat.size) });
    }
    return entries;
}

QStringList TConfigBackupReader::restore(const std::vector<TEntry> &entries,
    const std::function<QDir(const QString &)> &baseDirectoryOf,
    const std::function<void(int written)> &progress) const
{
    struct TStaged {
        QString target;
        QString staged;
    };
    std::vector<TStaged> staged;
    const auto dropStaged = [&staged] {
        for (const TStaged &file : staged)
            QFile::remove(file.staged);
    };
    QStringList names;
    for (const TEntry &entry : entries) {
        QString target;
        try {
            target = m_pFileSystemHelper->getFilePathInsideDirectory(baseDirectoryOf(entry.name), entry.name);
            m_pFileSystemHelper->getOrCreateDirectory(QFileInfo(target).path());
        } catch (const std::runtime_error &error) {
            dropStaged();
            throw TConfigBackupException(qtTrId("configbackup_create_directory_failed")
                                             .arg(QString::fromStdString(error.what()))
                                             .toStdString());
        }
        const QString stagedPath = target + QStringLiteral(".importing");
        try {
            m_pFileSystemHelper->writeFile(stagedPath, entry.data);
        } catch (const std::runtime_error &error) {
            dropStaged();
            throw TConfigBackupException(qtTrId("configbackup_write_file_failed")
                                             .arg(entry.name, QString::fromStdString(error.what()))
                                             .toStdString());
        }
        staged.push_back({ target, stagedPath });
        names.append(entry.name);
        if (progress)
            progress(names.size());
    }
    for (const TStaged &file : staged) {
        QFile::remove(file.target);
        if (!QFile::rename(file.staged, file.target)) {
            dropStaged();
            throw TConfigBackupException(qtTrId("configbackup_write_file_failed")
                                             .arg(file.target, QStringLiteral("rename"))
                                             .toStdString());
        }
    }
    return names;
}

} // namespace dravo::config
