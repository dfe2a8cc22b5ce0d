#include "shared/filesystemhelper/TFileSystemHelper.h"

#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextCodec>
#include <QTextStream>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace shared {

void throwIOError(const QString &fileName, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("I/O error on file '%1': %2").arg(fileName, reason).toStdString());
}

void throwIOError(const QFileDevice &device, const QString &reason)
{
    throwIOError(device.fileName(), reason);
}

void throwIfFileError(const QFileDevice &device)
{
    if (device.error() != QFileDevice::NoError)
        throwIOError(device, device.errorString());
}

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::readFileAsMemoryBlob(const QString &filePath) const
{
    const QLatin1String packedExtension(".lzma");
    if (fileExists(filePath)) {
        if (filePath.endsWith(packedExtension, Qt::CaseSensitive))
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(filePath);
        return std::make_shared<TReadOnlyMemoryBlob>(filePath);
    }
    const QString packedPath = filePath + packedExtension;
    if (fileExists(packedPath))
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(packedPath);
    // Its constructor reports the missing file.
    return std::make_shared<TReadOnlyMemoryBlob>(filePath);
}

QByteArray TFileSystemHelper::readWholeFile(const QString &filePath, bool missingGivesEmpty) const
{
    QFile file(filePath);
    file.open(QIODevice::ReadOnly);
    if (missingGivesEmpty && file.error() == QFileDevice::OpenError)
        return {};
    throwIfFileError(file);
    QByteArray data = file.readAll();
    throwIfFileError(file);
    file.close();
    throwIfFileError(file);
    return data;
}

QByteArray TFileSystemHelper::readFile(const QString &filePath) const
{
    return readWholeFile(filePath, false);
}

QByteArray TFileSystemHelper::readFileIfExists(const QString &filePath) const
{
    return readWholeFile(filePath, true);
}

namespace {

[[noreturn]] void throwSystemError(const QString &fileName, int error)
{
    throwIOError(fileName, qt_error_string(error));
}

// Writes every byte and pushes them out of the device's buffer: a write that
// fits the buffer fails only here, when the disk refuses it.
void writeAll(QFileDevice &file, const QByteArray &data)
{
    const qint64 written = file.write(data);
    throwIfFileError(file);
    if (written != data.size())
        throwIOError(file, QStringLiteral("Could not write all data to disk."));
    if (!file.flush())
        throwIOError(file, file.errorString());
}

// An open descriptor of the folder, for the calls that sync through one.
class TFolder {
public:
    TFolder(const QString &folderPath, const QString &fileName)
        : m_Descriptor(::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_Descriptor < 0)
            throwSystemError(fileName, errno);
    }
    TFolder(const TFolder &) = delete;
    TFolder &operator=(const TFolder &) = delete;
    ~TFolder() { ::close(m_Descriptor); }

    int descriptor() const { return m_Descriptor; }

private:
    const int m_Descriptor;
};

// The new content of a file, written beside it until it takes the file's
// place. Linux gives it no name until then, so that a client killed meanwhile
// leaves nothing behind; where the file system cannot, it has a name of its
// own from the start. Gone again unless it took the file's place.
class TReplacement {
public:
    // The file of that name in the folder; failures name the path the caller gave.
    TReplacement(const QString &filePath, const QString &fileName, const TFolder &folder)
        : m_FilePath(filePath)
        , m_Folder(folder)
        , m_FileName(QFile::encodeName(fileName))
    {
        struct stat existing;
        const bool exists = ::fstatat(m_Folder.descriptor(), m_FileName.constData(), &existing, 0) == 0;
        // A folder in the file's place is not replaced.
        if (exists && S_ISDIR(existing.st_mode))
            throwIOError(filePath, QStringLiteral("Could not open file."));
        m_Descriptor = ::openat(m_Folder.descriptor(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_Descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            m_Descriptor = openNamed();
        if (m_Descriptor < 0)
            throwIOError(filePath, QStringLiteral("Could not open file."));
        // The file keeps who may read it, as a player or an administrator set it.
        if (exists)
            ::fchmod(m_Descriptor, existing.st_mode & 07777);
    }
    TReplacement(const TReplacement &) = delete;
    TReplacement &operator=(const TReplacement &) = delete;
    ~TReplacement()
    {
        if (!m_TemporaryName.isEmpty())
            ::unlinkat(m_Folder.descriptor(), m_TemporaryName.constData(), 0);
        ::close(m_Descriptor);
    }

    void write(const QByteArray &data)
    {
        const char *pNext = data.constData();
        qint64 left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(m_Descriptor, pNext, static_cast<std::size_t>(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                throwSystemError(m_FilePath, errno);
            if (written == 0)
                throwIOError(m_FilePath, QStringLiteral("Could not write all data to disk."));
            pNext += written;
            left -= written;
        }
    }

    // The only sync of the content: the rename that follows is what puts it
    // in the file's place.
    void sync()
    {
        if (::fsync(m_Descriptor) != 0)
            throwSystemError(m_FilePath, errno);
    }

    void takeThePlaceOfTheFile()
    {
        if (m_TemporaryName.isEmpty())
            giveAName();
        if (::renameat(m_Folder.descriptor(), m_TemporaryName.constData(), m_Folder.descriptor(),
                m_FileName.constData()) != 0)
            throwSystemError(m_FilePath, errno);
        m_TemporaryName.clear();
    }

private:
    static constexpr int NameAttempts = 16;

    QByteArray nextTemporaryName() const
    {
        return m_FileName + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    }

    int openNamed()
    {
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const QByteArray name = nextTemporaryName();
            const int descriptor = ::openat(
                m_Folder.descriptor(), name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                m_TemporaryName = name;
                return descriptor;
            }
            if (errno != EEXIST)
                return -1;
        }
        return -1;
    }

    void giveAName()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_Descriptor);
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const QByteArray name = nextTemporaryName();
            if (::linkat(AT_FDCWD, self.constData(), m_Folder.descriptor(), name.constData(),
                    AT_SYMLINK_FOLLOW) == 0) {
                m_TemporaryName = name;
                return;
            }
            if (errno != EEXIST)
                throwSystemError(m_FilePath, errno);
        }
        throwSystemError(m_FilePath, EEXIST);
    }

    const QString m_FilePath;
    const TFolder &m_Folder;
    const QByteArray m_FileName;
    QByteArray m_TemporaryName;
    int m_Descriptor = -1;
};

// What a link in the file's place leads to, through links to links: a
// player who keeps a file elsewhere keeps the link, and the file there is the
// one replaced. Without a link, or with links that never end, the path itself.
QFileInfo replacedFile(const QString &filePath)
{
    constexpr int MaximumLinkDepth = 128;
    QFileInfo file(filePath);
    for (int depth = 0; depth < MaximumLinkDepth && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(filePath) : file;
}

} // namespace

void TFileSystemHelper::writeFile(const QString &filePath, const QByteArray &data) const
{
    const QFileInfo replaced = replacedFile(filePath);
    // The folder's sync makes the new name itself durable, once the content
    // is: one sync of each, nothing more. Some file systems cannot sync a
    // folder (EINVAL): theirs is as durable as they make it.
    std::optional<TFolder> folder;
    try {
        folder.emplace(replaced.absolutePath(), filePath);
    } catch (const std::runtime_error &) {
        throwIOError(filePath, QStringLiteral("Could not open file."));
    }
    TReplacement replacement(filePath, replaced.fileName(), *folder);
    replacement.write(data);
    replacement.sync();
    replacement.takeThePlaceOfTheFile();
    if (::fsync(folder->descriptor()) != 0 && errno != EINVAL)
        throwSystemError(filePath, errno);
}

void TFileSystemHelper::writeFileToSyncLater(const QString &filePath, const QByteArray &data) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throwIOError(file, QStringLiteral("Could not open file."));
    throwIfFileError(file);
    writeAll(file, data);
    file.close();
    throwIfFileError(file);
}

void TFileSystemHelper::syncFileSystem(const QString &folderPath) const
{
    const TFolder folder(folderPath, folderPath);
    if (::syncfs(folder.descriptor()) != 0)
        throwSystemError(folderPath, errno);
}

void TFileSystemHelper::renameFile(const QString &filePath, const QString &targetPath) const
{
    if (std::rename(QFile::encodeName(filePath).constData(), QFile::encodeName(targetPath).constData()) != 0)
        throwSystemError(targetPath, errno);
}

void TFileSystemHelper::writeTextFile(const QString &filePath, const QString &text) const
{
    try {
        writeFile(filePath, QTextCodec::codecForLocale()->fromUnicode(text));
    } catch (const std::runtime_error &) {
        // Nobody is told of a text that could not be written; the old file stays.
    }
}

void TFileSystemHelper::appendTextFile(const QString &filePath, const QString &text) const
{
    QFile file(filePath);
    // A text that did not reach the file must not be taken for saved.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw std::runtime_error(
            QStringLiteral("Failed to open file %1: %2").arg(filePath, file.errorString()).toStdString());
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush())
        throw std::runtime_error(
            QStringLiteral("Failed to write file %1: %2").arg(filePath, file.errorString()).toStdString());
}

void TFileSystemHelper::removeFile(const QString &filePath) const
{
    if (!QFile::remove(filePath))
        throw std::runtime_error(QString(QStringLiteral("Failed to delete file ") + filePath).toStdString());
}

QDir TFileSystemHelper::getOrCreateDirectory(const QString &directoryPath) const
{
    QDir directory(directoryPath);
    if (!directory.exists()) {
        if (!directory.mkpath(QStringLiteral(".")))
            throw std::runtime_error(QStringLiteral("Failed to create folder: '%1'.")
                                         .arg(QDir::toNativeSeparators(directory.path()))
                                         .toStdString());
        directory.refresh();
    }
    return directory;
}

QString TFileSystemHelper::getFilePathInsideDirectory(const QDir &directory, const QString &name) const
{
    const QString base = QDir::cleanPath(directory.absolutePath());
    const QString candidate = QDir::cleanPath(joinPaths({ base, name }));
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    // An absolute name would be read as relative to the directory, which hides a
    // caller's mistake; both it and any name that climbs out are refused.
    if (!QDir::isAbsolutePath(name) && (candidate == base || candidate.startsWith(prefix)))
        return candidate;
    throw std::runtime_error(
        QStringLiteral("Name '%1' leads outside of directory '%2'.").arg(name, base).toStdString());
}

void TFileSystemHelper::forEachLocalFile(
    const QString &directoryPath, const std::function<void(const TLocalFileInfo &)> &function) const
{
    for (const TLocalFileInfo &info : getLocalFiles(directoryPath))
        function(info);
}

std::vector<TLocalFileInfo> TFileSystemHelper::getLocalFiles(const QString &directoryPath) const
{
    const QFileInfoList entries =
        QDir(directoryPath).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::vector<TLocalFileInfo> files;
    files.reserve(static_cast<std::size_t>(entries.size()));
    for (const QFileInfo &entry : entries) {
        TLocalFileInfo info;
        info.m_filePath = entry.absoluteFilePath();
        info.m_size = entry.size();
        files.push_back(info);
    }
    return files;
}

bool TFileSystemHelper::fileExists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool TFileSystemHelper::directoryExists(const QString &path) const
{
    return QDir(path).exists();
}

QString TFileSystemHelper::joinPaths(const std::vector<QString> &parts) const
{
    QString joined;
    for (const QString &part : parts)
        joined += QLatin1Char('/') + part;
    if (!joined.isEmpty())
        joined.remove(0, 1);
    return QDir::toNativeSeparators(joined);
}

QDir TFileSystemHelper::getOrCreateSubdirectory(const QString &parentDirectoryPath, const QString &name) const
{
    if (!directoryExists(parentDirectoryPath))
        throw std::runtime_error("Directory doesn't exist");
    QDir directory(parentDirectoryPath);
    // QDir::cd would follow ".." or an absolute name out of the parent.
    getFilePathInsideDirectory(directory, name);
    if (directory.cd(name))
        return directory;
    if (!directory.mkdir(name))
        throw std::runtime_error("Failed to create subdirectory.");
    directory.cd(name);
    return directory;
}

std::shared_ptr<QSettings> TFileSystemHelper::createSettings(const QString &filePath) const
{
    return std::make_shared<QSettings>(filePath, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString &filePath, bool &parseError) const
{
    const QByteArray data = readFileIfExists(filePath);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (!data.isEmpty() && error.error != QJsonParseError::NoError) {
        qWarning() << "Json parse error in file" << filePath << ": " << error.errorString() << "at offset"
                   << error.offset;
        parseError = true;
        return {};
    }
    parseError = false;
    return document;
}

std::shared_ptr<QImage> TFileSystemHelper::readImageFile(const QString &filePath, const char *format) const
{
    if (QFileInfo(filePath).size() > MaximumImageFileSize)
        return {};
    QByteArray data = readFileIfExists(filePath);
    if (data.isEmpty() || data.size() > MaximumImageFileSize)
        return {};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Left to itself, the reader decodes whatever format it finds in the
    // content, and some declare one size in their header and decode their
    // frames at another: a tile file that was a GIF of 45 bytes decoded to a
    // gigabyte.
    reader.setAutoDetectImageFormat(false);
    // A damaged or foreign file can declare any size in its header; decoding
    // it would allocate that much before failing.
    const QSize declaredSize = reader.size();
    if (!declaredSize.isValid() || declaredSize.width() > MaximumImageSideLength ||
        declaredSize.height() > MaximumImageSideLength)
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.size() != declaredSize)
        return {};
    return std::make_shared<QImage>(std::move(image));
}

void TFileSystemHelper::writeImageFile(const QImage &image, const QString &filePath, const char *format) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An image that cannot be encoded must not replace the file with nothing.
    if (!image.save(&buffer, format, -1))
        throwIOError(filePath, QStringLiteral("Could not encode the image."));
    writeFile(filePath, data);
}

} // namespace shared
