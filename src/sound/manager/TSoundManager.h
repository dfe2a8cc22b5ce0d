#pragma once

#include "assets/consumers/ISoundFileConsumer.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <memory>

namespace dravo::assets {
class TAsset;
class TAssetFileSystemHelper;
} // namespace dravo::assets

namespace dravo::sound {

class TSoundMetadataManager;

// Keeps the data of every sound file of the catalogue: files that stay on disk
// by their path, files held in memory by the bytes the asset loading delivers.
class TSoundManager : public QObject, public assets::ISoundFileConsumer {
    Q_OBJECT

public:
    // One sound file's stored data; empty until it is known where it lies.
    struct TStoredSound {
        QString filePath;
        QByteArray bytes;
    };

    TSoundManager(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<assets::TAssetFileSystemHelper> pAssetFileSystemHelper);
    ~TSoundManager() override;

    // A loaded sound file; files the catalogue does not list are dropped.
    void storeSoundFileData(const dravo::assets::TAsset &asset, const QByteArray &bytes) override;

    const QHash<TSoundEffectID, TStoredSound> &getStoredSounds() const { return m_StoredSounds; }

public slots:
    // Adds an entry for every new sound of the catalogue; known ones stay as they are.
    void onSoundMetadataChanged();

private:
    std::shared_ptr<TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    QHash<TSoundEffectID, TStoredSound> m_StoredSounds;
};

} // namespace dravo::sound
