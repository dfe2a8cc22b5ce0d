#include "config/backup/TConfigBackupReader.h"

#include "config/backup/ConfigBackupNames.h"

#include <QDir>
#include <QSet>
#include <QtDebug>

#include <dlfcn.h>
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

} // namespace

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

} // namespace dravo::config
