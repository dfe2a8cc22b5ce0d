/*
 * Collects files under their archive names and packs them into a ZIP archive. The add methods only
 * fill the list; a file added without contents is read when packArchive() runs, so it must still
 * be readable then. writeArchive() packs in memory first and then hands the bytes to the
 * file-system helper.
 */
#include "config/backup/TConfigBackupWriter.h"

#include "config/backup/ConfigBackupNames.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>

#include <KZip>
#include <stdexcept>

namespace dravo::config {

TConfigBackupWriter::TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

namespace {

QString archiveFolderOf(const QString &filePath, const QDir &baseDirectory)
{
    // For base "/data" and file "/data/characterdata/12/Hotkeys.json" this gives
    // "characterdata/12".
    QString folder = QFileInfo(baseDirectory.relativeFilePath(filePath)).path();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

} // namespace

void TConfigBackupWriter::addFile(const QString &filePath, const QDir &baseDirectory)
{
    // No contents yet: the file is read at packing. Nothing here drops a file added twice, and
    // TConfigBackupReader::unpack() refuses a repeated name.
    m_Files.push_back({ filePath, archiveFolderOf(filePath, baseDirectory), std::nullopt });
}

void TConfigBackupWriter::addFile(
    const QString &filePath, const QDir &baseDirectory, const QByteArray &contents)
{
    // The given bytes are packed in place of what the file holds; the path then serves only to
    // name the entry.
    m_Files.push_back({ filePath, archiveFolderOf(filePath, baseDirectory), contents });
}

void TConfigBackupWriter::addSettingsFiles(const QString &directoryPath, const QDir &baseDirectory)
{
    QDirIterator files(directoryPath, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString filePath = files.next();
        const QString name =
            archiveFolderOf(filePath, baseDirectory) + QLatin1Char('/') + QFileInfo(filePath).fileName();
        // The same test that unpack() applies to each entry, so nothing is packed from the folders
        // that would later be skipped or refused as foreign.
        if (backupEntryKind(name) == EBackupEntryKind::SettingsFile)
            addFile(filePath, baseDirectory);
    }
}

QByteArray TConfigBackupWriter::packArchive() const
{
    QBuffer buffer;
    KZip zip(&buffer);
    if (!zip.open(QIODevice::WriteOnly))
        throw std::runtime_error(zip.errorString().toStdString());
    zip.setCompression(KZip::DeflateCompression);
    for (const auto &[filePath, folder, contents] : m_Files) {
        const QByteArray data = contents ? *contents : m_pFileSystemHelper->readFile(filePath);
        const QString name = folder + QLatin1Char('/') + QFileInfo(filePath).fileName();
        if (!zip.writeFile(name, data))
            throw std::runtime_error(zip.errorString().toStdString());
    }
    // Closing writes the archive's central directory, so the buffer holds a complete ZIP only
    // after this has succeeded.
    if (!zip.close())
        throw std::runtime_error(zip.errorString().toStdString());
    return buffer.data();
}

void TConfigBackupWriter::writeArchive(const QString &targetPath) const
{
    // A failure while packing throws before the write is called, so the target is left as it was.
    m_pFileSystemHelper->writeFile(targetPath, packArchive());
}

} // namespace dravo::config
