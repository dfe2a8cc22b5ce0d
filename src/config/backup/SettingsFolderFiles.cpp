#include "config/backup/SettingsFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravo::config {

namespace {

using EState = TPlainFile::EState;

class TDescriptor {
public:
    explicit TDescriptor(int descriptor)
        : m_Descriptor(descriptor)
    {
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    ~TDescriptor()
    {
        if (m_Descriptor >= 0)
            ::close(m_Descriptor);
    }

    int get() const { return m_Descriptor; }

private:
    const int m_Descriptor;
};

EState stateOfFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return EState::Missing;
    // What O_NOFOLLOW refuses: a link put in the file's place since it was looked at.
    case ELOOP:
        return EState::NoPlainFile;
    default:
        return EState::Unreadable;
    }
}

// Whether something, a dangling link too, stands at the path.
bool standsThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

TPlainFile readPlainFile(const QString &path, qint64 maximumSize)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    // Looked at before it is opened: opening a device may already do something.
    if (::lstat(name.constData(), &status) != 0)
        return { stateOfFailure(errno), {} };
    if (!S_ISREG(status.st_mode))
        return { EState::NoPlainFile, {} };
    if (status.st_size > maximumSize)
        return { EState::TooLarge, {} };
    // Without waiting: a pipe put in its place since then opens at once, and is refused.
    const TDescriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return { stateOfFailure(errno), {} };
    if (::fstat(file.get(), &status) != 0)
        return { EState::Unreadable, {} };
    if (!S_ISREG(status.st_mode))
        return { EState::NoPlainFile, {} };
    if (status.st_size > maximumSize)
        return { EState::TooLarge, {} };
    // One byte more than allowed tells a file that grew since.
    QByteArray data(static_cast<int>(status.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size < data.size()) {
        const ssize_t count =
            ::read(file.get(), data.data() + size, static_cast<std::size_t>(data.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return { EState::Unreadable, {} };
        if (count == 0)
            break;
        size += count;
    }
    // Written to meanwhile: what it holds is nobody's to trust.
    if (size > status.st_size)
        return { EState::Unreadable, {} };
    data.truncate(static_cast<int>(size));
    return { EState::Read, data };
}

bool liesBelow(const QDir &root, const QString &path)
{
    const QString rootPath = QFileInfo(root.absolutePath()).canonicalFilePath();
    if (rootPath.isEmpty())
        return false;
    // A folder not made yet holds nothing; what matters is where the part that is there leads.
    QString folder = QFileInfo(path).absolutePath();
    while (!standsThere(folder) && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return !resolved.isEmpty() &&
        (resolved == rootPath ||
            resolved.startsWith(
                rootPath.endsWith(QLatin1Char('/')) ? rootPath : rootPath + QLatin1Char('/')));
}

} // namespace dravo::config
