#include "sound/manager/TSoundManager.h"

#include "assets/catalog/TAsset.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "sound/metadata/TSoundMetadataManager.h"

namespace dravo::sound {

TSoundManager::TSoundManager(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<assets::TAssetFileSystemHelper> pAssetFileSystemHelper)
    : m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
{
}

TSoundManager::~TSoundManager() = default;

void TSoundManager::storeSoundFileData(const assets::TAsset &asset, const QByteArray &bytes)
{
    const std::optional<TSoundFileMetadata> sound =
        m_pSoundMetadataManager->findSoundByFileName(asset.m_FileName);
    if (!sound)
        return;
    const auto stored = m_StoredSounds.find(sound->soundID);
    if (stored == m_StoredSounds.end())
        return;
    // Decoding to samples needs the audio engine; until then such files are
    // kept as delivered, like the ones played from memory.
    if (sound->storedDataType == SOUND_DATA_TYPE_BYTES ||
        sound->storedDataType == SOUND_DATA_TYPE_RAW_SAMPLES)
        stored->bytes = bytes;
}

void TSoundManager::onSoundMetadataChanged()
{
    for (const TSoundFileMetadata &sound : m_pSoundMetadataManager->getSoundFiles()) {
        if (m_StoredSounds.contains(sound.soundID))
            continue;
        TStoredSound stored;
        if (sound.storedDataType == SOUND_DATA_TYPE_FILE)
            stored.filePath = m_pAssetFileSystemHelper->getAssetFilePath(assets::SOUND, sound.fileName);
        m_StoredSounds.insert(sound.soundID, stored);
    }
}

} // namespace dravo::sound
