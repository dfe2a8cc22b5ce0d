#pragma once

#include "assets/catalog/TAsset.h"

#include <QByteArray>
#include <QDir>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::assets {

// Where asset files lie ("assets" and "sounds" under the base directory) and the
// file operations on them. A listed file may be stored plain or packed with the
// suffix ".lzma"; the plain file wins when both exist.
class TAssetFileSystemHelper {
public:
    explicit TAssetFileSystemHelper(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper);
    virtual ~TAssetFileSystemHelper();

    // Throws std::runtime_error for a name that is not a plain file name: asset
    // names come from catalogs and requests and must not leave their directory.
    virtual QString getAssetFilePath(EAssetType type, const QString &fileName) const;
    virtual QString getAssetFilePath(const TAsset &asset) const;
    virtual QDir getContentAssetDirectory() const;
    virtual QDir getSoundAssetDirectory() const;
    // Calls the predicate with every file name of the content directory and
    // deletes the files it does not keep.
    virtual void forEachLocalFileDecideWhetherItShouldBeRetained(
        const std::function<bool(const QString &)> &shouldBeRetained) const;
    // Always in the content directory, whatever the asset's type.
    virtual void removeAssetFile(const QString &fileName);
    virtual void removeAssetFile(const TAsset &asset);
    virtual QByteArray readAssetFile(const TAsset &asset);
    // Checks only that the file exists; its bytes are read where they are used.
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> loadAsset(const TAsset &asset);
    virtual void writeAssetFile(const TAsset &asset, const QByteArray &data);

private:
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // Fixed at construction and read by every loader thread at once: plain
    // strings, which nothing resolves lazily behind a const call.
    QString m_ContentAssetDirectory;
    QString m_SoundAssetDirectory;
};

} // namespace dravo::assets
