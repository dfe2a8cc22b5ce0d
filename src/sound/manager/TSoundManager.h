#pragma once

#include "assets/consumers/ISoundFileConsumer.h"
#include "shared/valuetypes/TimeTypes.h"
#include "sound/manager/TPlayableSoundToken.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>

namespace dravo::assets {
class TAsset;
class TAssetFileSystemHelper;
} // namespace dravo::assets

namespace dravo::sound {

class TSoundDecompressorThreadpool;
class TSoundMetadataManager;

// Keeps the data of every sound file of the catalogue, in the form the
// catalogue chose for it between uses and in the form players take, hands out
// tokens of use, and drops playable data nobody has used for a while.
class TSoundManager : public QObject, public assets::ISoundFileConsumer {
    Q_OBJECT

public:
    TSoundManager(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<assets::TAssetFileSystemHelper> pAssetFileSystemHelper,
        std::int64_t cachingTimeSeconds = 60);
    ~TSoundManager() override;

    // A token for the sound's playable data, made at once when that is cheap
    // and otherwise started on the pool (then the data reads as loading until
    // playableSoundsChanged). Empty for a sound the catalogue does not know.
    std::optional<TAcquiredSound> acquirePlayableSound(TSoundEffectID soundID);
    // A loaded sound file; files the catalogue does not list are dropped.
    void storeSoundFileData(const dravo::assets::TAsset &asset, const QByteArray &bytes) override;

    // Null for a sound without entry.
    const TSoundCacheEntry *findEntry(TSoundEffectID soundID) const;
    TSoundDecompressorThreadpool &getDecompressorThreadpool() const { return *m_pDecompressor; }

signals:
    void playableSoundsChanged();

public slots:
    void onPreprocessingSoundDataFinished(
        dravo::sound::TSoundEffectID SoundID, dravo::sound::TSoundData SoundData);
    void addPlayableSoundData(
        dravo::sound::TSoundEffectID SoundID, dravo::sound::TPlayableSoundData PlayableSoundData);
    // Runs at most once per second of the frame clock.
    void cleanupCache();
    // Adds an entry for every new sound of the catalogue; known ones stay as they are.
    void onSoundMetadataChanged();
    void updateWithTimestamp(const ::shared::TMilliseconds &TimestampMilliseconds);

private:
    void producePlayableData(TSoundCacheEntry &entry, const TSoundFileMetadata &sound);
    void onStoredDataChanged(TSoundCacheEntry &entry);

    std::shared_ptr<TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    // Node-based: tokens point into the entries.
    std::unordered_map<TSoundEffectID, TSoundCacheEntry> m_Entries;
    std::unique_ptr<TSoundDecompressorThreadpool> m_pDecompressor;
    std::int64_t m_CachingTimeSeconds;
    ::shared::TMilliseconds m_FrameTimestamp = 0;
    std::int64_t m_LastCleanupSecond = 0;
};

} // namespace dravo::sound
