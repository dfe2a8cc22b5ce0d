#pragma once

// A disk that refuses what the client writes, in the two ways a player's
// does: the process's file-size limit (as "ulimit -f" sets it; the signal the
// kernel sends at the limit is ignored, so that the write fails instead of
// ending the process), and a small tmpfs filled up. Each leaves the room it
// is given: a file that fits still goes through, a larger one does not.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace dravo::test {

// QFileDevice's write buffer: a file below it reaches the disk only when the
// buffer is flushed, a larger one in the write itself.
constexpr int FileWriteBufferSize = 16384;
// What the tmpfs gives out at a time.
constexpr int TmpfsBlockSize = 4096;

enum class EFullDisk {
    FileSizeLimit,
    SmallTmpfs,
};

inline const char *fullDiskName(EFullDisk kind)
{
    return kind == EFullDisk::FileSizeLimit ? "FileSizeLimit" : "SmallTmpfs";
}

// While it lives, no file of the process grows beyond the room.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t room)
    {
        // The limit holds for every file the process writes, Qt's cache of
        // compiled QML among them: Qt puts an entry cut at the limit in place
        // all the same and reads it back, in this test program and the next,
        // whose QML loader it ends. The client's start guards its own cache
        // (client/application/QmlDiskCache.h); a test program has no such start.
        m_CacheWasOff = qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        getrlimit(RLIMIT_FSIZE, &m_Previous);
        m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_Previous;
        limited.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Previous);
        std::signal(SIGXFSZ, m_PreviousHandler);
        if (!m_CacheWasOff)
            qunsetenv("QML_DISABLE_DISK_CACHE");
    }

private:
    rlimit m_Previous {};
    void (*m_PreviousHandler)(int) = nullptr;
    bool m_CacheWasOff = false;
};

// A tmpfs of a megabyte on the folder while it lives. Mounting needs the
// CAP_SYS_ADMIN capability; without it, whyNotMounted() says so.
class TSmallTmpfs {
public:
    explicit TSmallTmpfs(const QString &folder)
        : m_Folder(folder)
    {
        QDir().mkpath(folder);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=1m,mode=0700") != 0)
            m_WhyNot = QStringLiteral("mounting a tmpfs was refused (%1): it needs the CAP_SYS_ADMIN "
                                      "capability, which this run does not have")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    TSmallTmpfs(const TSmallTmpfs &) = delete;
    TSmallTmpfs &operator=(const TSmallTmpfs &) = delete;
    ~TSmallTmpfs()
    {
        if (m_WhyNot.isEmpty())
            ::umount2(QFile::encodeName(m_Folder).constData(), MNT_DETACH);
    }

    const QString &whyNotMounted() const { return m_WhyNot; }

    // Fills the tmpfs block by block, then gives the room back in whole
    // blocks; false when it could not.
    bool fill(int room) const
    {
        const QByteArray path = QFile::encodeName(QDir(m_Folder).filePath(QStringLiteral(".filler")));
        const int filler = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(TmpfsBlockSize, 'f');
        off_t size = 0;
        while (::write(filler, block.constData(), static_cast<size_t>(block.size())) == block.size())
            size += block.size();
        const off_t blocks = (room + TmpfsBlockSize - 1) / TmpfsBlockSize * TmpfsBlockSize;
        const bool filled = filler >= 0 && size > blocks && ::ftruncate(filler, size - blocks) == 0;
        ::close(filler);
        return filled;
    }

private:
    QString m_Folder;
    QString m_WhyNot;
};

// The full disk of a table's row below the folder: mounted, where it is a
// tmpfs, when it is made.
class TFullDisk {
public:
    TFullDisk(EFullDisk kind, const QString &folder)
    {
        if (kind == EFullDisk::SmallTmpfs)
            m_Tmpfs.emplace(folder);
        else
            QDir().mkpath(folder);
    }

    // Why the disk cannot be had in this run; empty when it can.
    QString whyNotAvailable() const { return m_Tmpfs ? m_Tmpfs->whyNotMounted() : QString(); }

    // Full but for the room from now on: the tmpfs stays full, the limit
    // holds while the result lives.
    [[nodiscard]] std::unique_ptr<TFileSizeLimit> fill(int room) const
    {
        if (!m_Tmpfs)
            return std::make_unique<TFileSizeLimit>(room);
        EXPECT_TRUE(m_Tmpfs->fill(room)) << "the tmpfs could not be filled";
        return {};
    }

private:
    std::optional<TSmallTmpfs> m_Tmpfs;
};

} // namespace dravo::test
