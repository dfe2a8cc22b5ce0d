/*
 * Hands out bytes held in memory as they are, and otherwise opens and reads the file anew on each
 * call.
 */
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QFile>

namespace shared {

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString &filePath)
    : m_filePath(filePath)
{
    // Checked only at construction; a file removed later shows up when getData fails to open it.
    if (!QFile::exists(filePath))
        throwIOError(filePath, QStringLiteral("File does not exist"));
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray &data)
    : m_data(data)
{
}

QByteArray TReadOnlyMemoryBlob::getData() const
{
    if (!m_data.isEmpty())
        return m_data;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        throwIOError(file, QStringLiteral("Could not open file."));
    throwIfFileError(file);
    QByteArray data = file.readAll();
    // readAll has no error result of its own, so a failed read shows only in the file's error
    // state.
    throwIfFileError(file);
    return data;
}

QString TReadOnlyMemoryBlob::getFilePath() const
{
    return m_filePath;
}

} // namespace shared
