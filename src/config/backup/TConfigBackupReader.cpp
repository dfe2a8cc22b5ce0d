#include "config/backup/TConfigBackupReader.h"

#include "config/backup/ConfigBackupNames.h"

#include <QDir>
#include <QSet>

#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace dravo::config {

namespace {

using TConfigBackupException = TConfigBackupReader::TConfigBackupException;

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

std::vector<TConfigBackupReader::TEntry> TConfigBackupReader::unpack(const QByteArray &archive) const
{
    if (archive.isEmpty())
        return {};
    const TZip pZip = openArchive(archive);
    const zip_int64_t count = zip_get_num_entries(pZip.get(), 0);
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

} // namespace dravo::config
