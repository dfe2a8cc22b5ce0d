#include "client/application/QmlDiskCache.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dravo::client {
namespace {

// The leading fields of an entry, which Qt never changes: the magic, two
// versions, the source's time stamp and the entry's length, in little endian.
constexpr char EntryMagic[] = "qv4cdata";
constexpr std::size_t EntryLengthOffset = 24;
constexpr std::size_t EntryHeaderSize = EntryLengthOffset + 4;

// Free room below which Qt does not write the cache: the entries of every
// view of the client take about 6 MiB.
constexpr qint64 RoomForTheCache = 64 * 1024 * 1024;

// Where Qt keeps the cache, as Qt itself finds it.
QByteArray cacheFolder()
{
    const QString overridden = qEnvironmentVariable("QML_DISK_CACHE_PATH");
    return QFile::encodeName(overridden.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache")
            : overridden);
}

// An entry is whole when it is as long as its header says; a file that is
// not an entry (a write that was ended before its rename) is never whole.
// Called for every entry of every start: a few system calls each.
bool isWholeEntry(int folder, const char *name)
{
    const int entry = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (entry < 0)
        return true;
    char header[EntryHeaderSize];
    struct stat status { };
    const bool whole = ::pread(entry, header, sizeof(header), 0) == static_cast<ssize_t>(sizeof(header)) &&
        std::memcmp(header, EntryMagic, sizeof(EntryMagic) - 1) == 0 && ::fstat(entry, &status) == 0 &&
        qFromLittleEndian<quint32>(header + EntryLengthOffset) == status.st_size;
    ::close(entry);
    return whole;
}

void removeCutEntries(const QByteArray &folder)
{
    DIR *pFolder = ::opendir(folder.constData());
    if (pFolder == nullptr)
        return;
    int removed = 0;
    while (const dirent *pEntry = ::readdir(pFolder)) {
        if (pEntry->d_type != DT_REG && pEntry->d_type != DT_UNKNOWN)
            continue;
        if (!isWholeEntry(::dirfd(pFolder), pEntry->d_name) &&
            ::unlinkat(::dirfd(pFolder), pEntry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(pFolder);
    if (removed > 0)
        qWarning().noquote() << QStringLiteral("Removed %1 cut entries of the compiled QML in '%2'.")
                                    .arg(removed)
                                    .arg(QFile::decodeName(folder));
}

// The room a file in the folder, or in the nearest folder above it that
// exists, may grow to: the free room of its file system, and the process's
// limit of a file's size. Negative when unknown.
qint64 roomFor(QByteArray folder)
{
    struct statvfs disk { };
    while (::statvfs(folder.constData(), &disk) != 0) {
        const QByteArray above = QFile::encodeName(QFileInfo(QFile::decodeName(folder)).path());
        if (errno != ENOENT || above == folder)
            return -1;
        folder = above;
    }
    qint64 room = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur < static_cast<rlim_t>(RoomForTheCache))
        room = std::min(room, static_cast<qint64>(limit.rlim_cur));
    return room;
}

} // namespace

void prepareQmlDiskCache()
{
    const QByteArray folder = cacheFolder();
    removeCutEntries(folder);
    const qint64 room = roomFor(folder);
    if (room >= 0 && room < RoomForTheCache && !qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE")) {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        qInfo().noquote() << QStringLiteral("Only %1 bytes are free for the compiled QML in '%2': this run "
                                            "compiles it afresh and keeps nothing of it on disk.")
                                 .arg(room)
                                 .arg(QFile::decodeName(folder));
    }
}

} // namespace dravo::client
