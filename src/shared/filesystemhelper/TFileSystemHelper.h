#pragma once

#include "shared/filesystemhelper/TLocalFileInfo.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFileDevice;
class QImage;
class QJsonDocument;
class QSettings;

namespace shared {

class TReadOnlyMemoryBlob;

// The one place where the client touches files and directories. Every operation
// is virtual so that a holder of the shared pointer can be handed a replacement;
// the class keeps no state, so one instance serves every thread at once.
class TFileSystemHelper {
public:
    // The client's own images (minimap tiles, screenshots) stay far below this.
    static constexpr int MaximumImageSideLength = 8192;
    // Far more than a compressed image of that side takes; a larger file is not read.
    static constexpr qint64 MaximumImageFileSize = 64 * 1024 * 1024;

    virtual ~TFileSystemHelper() = default;

    // Asset files whose name ends in ".lzma" (or that exist only with that
    // extension added) are unpacked when their data is read.
    virtual std::shared_ptr<TReadOnlyMemoryBlob> readFileAsMemoryBlob(const QString &filePath) const;
    virtual QByteArray readFile(const QString &filePath) const;
    // As readFile, but a file that cannot be opened gives an empty byte array.
    virtual QByteArray readFileIfExists(const QString &filePath) const;
    // Replaces the file as a whole, durably: the bytes go to a temporary file
    // beside it, which takes its place only once every byte is written and
    // synced to the disk, and the folder is synced after the rename, so that
    // the new name survives a power cut as well; a process killed at any
    // point leaves the old file or the new one. The file and its folder are
    // synced once each. On any failure (a full disk, a file-size limit, a
    // device error) the old file stays as it was, byte for byte, nothing is
    // left beside it, and the error names the file. A link in the file's
    // place stays a link: the file it leads to is the one replaced. Every
    // file of the player's goes through here. It waits for the disk: the
    // client calls it on the player files' writer (TPlayerFileWriter), never
    // where a frame waits.
    virtual void writeFile(const QString &filePath, const QByteArray &data) const;
    // Writes a scratch file with the checks of writeFile, but in place and
    // without a sync: for a job that writes many files, makes them durable
    // at once with syncFileSystem (one sync instead of two per file), and
    // can tell a file a failure or a kill left half written.
    virtual void writeFileToSyncLater(const QString &filePath, const QByteArray &data) const;
    // Everything written, renamed and removed so far on the file system that
    // holds the folder reaches the disk.
    virtual void syncFileSystem(const QString &folderPath) const;
    // Puts the file in the target's place, replacing it, in one step of the
    // file system.
    virtual void renameFile(const QString &filePath, const QString &targetPath) const;
    // As writeFile, in the locale's encoding; a failure is not reported.
    virtual void writeTextFile(const QString &filePath, const QString &text) const;
    virtual void appendTextFile(const QString &filePath, const QString &text) const;
    virtual void removeFile(const QString &filePath) const;
    virtual QDir getOrCreateDirectory(const QString &directoryPath) const;
    // The path of a name that may come from outside (catalog, server, user):
    // names that would leave the directory are refused.
    virtual QString getFilePathInsideDirectory(const QDir &directory, const QString &name) const;
    virtual void forEachLocalFile(
        const QString &directoryPath, const std::function<void(const TLocalFileInfo &)> &function) const;
    virtual std::vector<TLocalFileInfo> getLocalFiles(const QString &directoryPath) const;
    virtual bool fileExists(const QString &path) const;
    virtual bool directoryExists(const QString &path) const;
    // Plain concatenation with "/" for parts the program made itself; see
    // getFilePathInsideDirectory for names from outside.
    virtual QString joinPaths(const std::vector<QString> &parts) const;
    virtual QDir getOrCreateSubdirectory(const QString &parentDirectoryPath, const QString &name) const;
    virtual std::shared_ptr<QSettings> createSettings(const QString &filePath) const;
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString &filePath, bool &parseError) const;
    // Reads the file as the format given, the one its name says, and gives no
    // image for files that cannot be decoded as it, that are larger than
    // MaximumImageFileSize or whose header declares a side longer than
    // MaximumImageSideLength.
    virtual std::shared_ptr<QImage> readImageFile(const QString &filePath, const char *format) const;
    virtual void writeImageFile(const QImage &image, const QString &filePath, const char *format) const;

private:
    QByteArray readWholeFile(const QString &filePath, bool missingGivesEmpty) const;
};

// Throws std::runtime_error "I/O error on file '<file name>': <reason>".
[[noreturn]] void throwIOError(const QFileDevice &device, const QString &reason);
[[noreturn]] void throwIOError(const QString &fileName, const QString &reason);
// Throws as throwIOError with the device's error string when the device reports an error.
void throwIfFileError(const QFileDevice &device);

} // namespace shared
