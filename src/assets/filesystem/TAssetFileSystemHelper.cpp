/*
 * Maps assets to paths in the content or sound directory and runs file operations on them through
 * the shared helper. Reads and writes resolve their path through getAssetFilePath, which checks
 * the name and may pick the packed file; deletions build a content path directly. The path methods
 * use the directory strings filled in by the constructor.
 */
#include "assets/filesystem/TAssetFileSystemHelper.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TLocalFileInfo.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QFileInfo>

#include <stdexcept>

namespace dravo::assets {

TAssetFileSystemHelper::TAssetFileSystemHelper(
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    if (m_pFileSystemHelper) {
        m_ContentAssetDirectory = m_pFileSystemHelper->getAssetsDirectory().path();
        m_SoundAssetDirectory = m_pFileSystemHelper->getSoundsDirectory().path();
    }
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

QString TAssetFileSystemHelper::getAssetFilePath(EAssetType type, const QString &fileName) const
{
    if (!isPlainAssetFileName(fileName))
        throw std::runtime_error(
            QStringLiteral("Asset file name '%1' is not a plain file name").arg(fileName).toStdString());
    // Every type outside these three, INVALID included, resolves to the content directory.
    const bool isSound = type == SOUND_CATALOG || type == SOUNDS || type == SOUND;
    const QString path =
        (isSound ? m_SoundAssetDirectory : m_ContentAssetDirectory) + QLatin1Char('/') + fileName;
    const auto &files = *m_pFileSystemHelper->getFileSystemHelper();
    const QString packedPath = path + QStringLiteral(".lzma");
    // With only "a.dat.lzma" on disk, "a.dat" resolves to the packed file. When neither exists the
    // plain path is returned, which is where writeAssetFile then creates a new file.
    if (!files.fileExists(path) && files.fileExists(packedPath))
        return packedPath;
    return path;
}

QString TAssetFileSystemHelper::getAssetFilePath(const TAsset &asset) const
{
    return getAssetFilePath(asset.m_Type, asset.m_FileName);
}

QDir TAssetFileSystemHelper::getContentAssetDirectory() const
{
    return m_pFileSystemHelper->getAssetsDirectory();
}

QDir TAssetFileSystemHelper::getSoundAssetDirectory() const
{
    return m_pFileSystemHelper->getSoundsDirectory();
}

void TAssetFileSystemHelper::forEachLocalFileDecideWhetherItShouldBeRetained(
    const std::function<bool(const QString &)> &shouldBeRetained) const
{
    const QString directory = getContentAssetDirectory().absolutePath();
    const auto &files = *m_pFileSystemHelper->getFileSystemHelper();
    files.forEachLocalFile(directory, [&](const ::shared::TLocalFileInfo &file) {
        // The predicate sees the name as stored, so a packed file arrives with its ".lzma" suffix
        // and has to be recognised in that form.
        const QString name = QFileInfo(file.m_filePath).fileName();
        if (!shouldBeRetained(name))
            files.removeFile(m_ContentAssetDirectory + QLatin1Char('/') + name);
    });
}

// The name is used as given, without the packed lookup: to delete a packed file the caller must
// include the suffix.
void TAssetFileSystemHelper::removeAssetFile(const QString &fileName)
{
    if (!isPlainAssetFileName(fileName))
        throw std::runtime_error(
            QStringLiteral("Asset file name '%1' is not a plain file name").arg(fileName).toStdString());
    m_pFileSystemHelper->getFileSystemHelper()->removeFile(
        m_ContentAssetDirectory + QLatin1Char('/') + fileName);
}

void TAssetFileSystemHelper::removeAssetFile(const TAsset &asset)
{
    removeAssetFile(asset.m_FileName);
}

QByteArray TAssetFileSystemHelper::readAssetFile(const TAsset &asset)
{
    return m_pFileSystemHelper->getFileSystemHelper()->readFile(getAssetFilePath(asset));
}

// The choice between plain and packed file is made now, not when the blob's bytes are read later.
std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::loadAsset(const TAsset &asset)
{
    return m_pFileSystemHelper->getFileSystemHelper()->readFileAsMemoryBlob(getAssetFilePath(asset));
}

void TAssetFileSystemHelper::writeAssetFile(const TAsset &asset, const QByteArray &data)
{
    m_pFileSystemHelper->getFileSystemHelper()->writeFile(getAssetFilePath(asset), data);
}

} // namespace dravo::assets
