#include "config/backup/TConfigBackupReader.h"

#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <KArchive>
#include <KArchiveDirectory>
#include <KArchiveFile>
#include <KZip>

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

struct TUnpacking {
    std::vector<TConfigBackupReader::TEntry> entries;
    qint64 unpackedSize = 0;
    int entryCount = 0;
};

[[noreturn]] void refuseFormat()
{
    throw TConfigBackupException(qtTrId("configbackup_unsupported_format").toStdString());
}

// A folder without entries was a folder entry of its own; links and the
// like are no files to restore.
void collect(const KArchiveDirectory &directory, const QString &prefix, TUnpacking &unpacking)
{
    const QStringList names = directory.entries();
    if (!prefix.isEmpty() && names.isEmpty())
        refuseFormat();
    for (const QString &name : names) {
        // Dot segments climb out of their folder, and the archive's tree may
        // hand back a folder that holds itself for them.
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const KArchiveEntry *pEntry = directory.entry(name);
        if (++unpacking.entryCount > TConfigBackupReader::MaximumEntryCount || !pEntry ||
            !pEntry->symLinkTarget().isEmpty())
            refuseFormat();
        const QString path = prefix + name;
        if (pEntry->isDirectory()) {
            collect(*static_cast<const KArchiveDirectory *>(pEntry), path + QLatin1Char('/'), unpacking);
            continue;
        }
        const auto *pFile = static_cast<const KArchiveFile *>(pEntry);
        unpacking.unpackedSize += pFile->size();
        if (pFile->size() < 0 || unpacking.unpackedSize > TConfigBackupReader::MaximumUnpackedSize)
            refuseFormat();
        if (isInAcceptedFolder(path))
            unpacking.entries.push_back({ QDir::cleanPath(path), pFile->data() });
    }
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
    QByteArray bytes = archive;
    QBuffer buffer(&bytes);
    KZip zip(&buffer);
    if (!zip.open(QIODevice::ReadOnly))
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed").toStdString());
    TUnpacking unpacking;
    collect(*zip.directory(), QString(), unpacking);
    return std::move(unpacking.entries);
}

QStringList TConfigBackupReader::restore(
    const std::vector<TEntry> &entries, const std::function<QDir(const QString &)> &baseDirectoryOf) const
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
