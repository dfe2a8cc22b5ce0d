/*
 * Keeps one cache entry for each sound in the metadata and hands out tokens for its playable form.
 * Entries are created when metadata arrives and filled when file bytes arrive; the playable form
 * is produced on first demand, at once or by a job whose result comes back through a signal. The
 * frame clock drives the clearing of unused playable forms, while the stored form stays to produce
 * them again. Tokens point into the entries, so an entry must not be removed while a token is
 * registered.
 */
#include "sound/manager/TSoundManager.h"

#include "assets/catalog/TAsset.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "sound/decompression/TSoundDecompressorThreadpool.h"
#include "sound/metadata/TSoundMetadataManager.h"

#include <QDebug>
#include <QLoggingCategory>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundTokensCategory, "sound.tokens")

TPlayableSoundData playableCopyOf(const TSoundData &stored)
{
    switch (stored.index()) {
    case SOUND_DATA_TYPE_FILE:
        return std::get<QFileInfo>(stored);
    case SOUND_DATA_TYPE_BYTES:
        return std::get<QByteArray>(stored);
    // Reached for raw samples too, which no player takes, and for a state.
    default:
        return SOUND_DATA_STATE_UNAVAILABLE;
    }
}

} // namespace

TSoundManager::TSoundManager(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<assets::TAssetFileSystemHelper> pAssetFileSystemHelper, std::int64_t cachingTimeSeconds)
    : m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
    , m_pDecompressor(std::make_unique<TSoundDecompressorThreadpool>())
    , m_CachingTimeSeconds(cachingTimeSeconds)
{
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished, this,
        &TSoundManager::addPlayableSoundData);
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingSoundDataFinished, this,
        &TSoundManager::onPreprocessingSoundDataFinished);
}

// Destroying the decompressor waits for its running jobs, so this can block until they end.
TSoundManager::~TSoundManager() = default;

const TSoundCacheEntry *TSoundManager::findEntry(TSoundEffectID soundID) const
{
    const auto entry = m_Entries.find(soundID);
    return entry == m_Entries.end() ? nullptr : &entry->second;
}

void TSoundManager::onSoundMetadataChanged()
{
    for (const TSoundFileMetadata &sound : m_pSoundMetadataManager->getSoundFiles()) {
        // A known sound keeps its entry, and with it the loaded data and the tokens that point to
        // it.
        if (m_Entries.count(sound.soundID) != 0)
            continue;
        TSoundCacheEntry &entry = m_Entries[sound.soundID];
        entry.soundID = sound.soundID;
        // Only file sounds are ready from here on. The others stay unavailable until
        // storeSoundFileData brings their bytes.
        if (sound.storedDataType == SOUND_DATA_TYPE_FILE) {
            entry.storedData =
                QFileInfo(m_pAssetFileSystemHelper->getAssetFilePath(assets::SOUND, sound.fileName));
        }
    }
}

// Needs the entry to exist, so onSoundMetadataChanged has to run first; otherwise the bytes are
// dropped. Sounds stored as files ignore the bytes, since their entry already holds the path.
void TSoundManager::storeSoundFileData(const assets::TAsset &asset, const QByteArray &bytes)
{
    const std::optional<TSoundFileMetadata> sound =
        m_pSoundMetadataManager->findSoundByFileName(asset.m_FileName);
    if (!sound)
        return;
    const auto entry = m_Entries.find(sound->soundID);
    if (entry == m_Entries.end())
        return;
    if (sound->storedDataType == SOUND_DATA_TYPE_BYTES) {
        entry->second.storedData = bytes;
        onStoredDataChanged(entry->second);
    } else if (sound->storedDataType == SOUND_DATA_TYPE_RAW_SAMPLES) {
        m_pDecompressor->convertSoundData(sound->soundID, bytes, SOUND_DATA_TYPE_RAW_SAMPLES);
        // Setting this after the start cannot overwrite the result, which arrives only through the
        // event loop. Until then the stored data has no form, so a request for the sound is marked
        // unavailable.
        entry->second.storedData = SOUND_DATA_STATE_LOADING;
    }
}

// A failed conversion arrives here as the unavailable state and is stored like any result.
void TSoundManager::onPreprocessingSoundDataFinished(TSoundEffectID SoundID, TSoundData SoundData)
{
    const auto entry = m_Entries.find(SoundID);
    if (entry == m_Entries.end())
        return;
    entry->second.storedData = std::move(SoundData);
    onStoredDataChanged(entry->second);
}

// A sound asked for before its file had arrived was marked unavailable; it
// would stay silent until the cache dropped that mark. The title music is such
// a sound: it is asked for at start, while the files still load.
void TSoundManager::onStoredDataChanged(TSoundCacheEntry &entry)
{
    // Only the unavailable mark is lifted; a playable form that exists or is being produced stays
    // as it is.
    if (isSoundDataState(entry.playableData, SOUND_DATA_STATE_UNAVAILABLE)) {
        entry.playableData = SOUND_DATA_STATE_NOT_LOADED;
        const std::optional<TSoundFileMetadata> sound = m_pSoundMetadataManager->findSound(entry.soundID);
        // Present users already hold their tokens and read the entry through them, so the form is
        // produced for them now. Without users it waits for the next acquirePlayableSound.
        if (sound && !entry.users.empty())
            producePlayableData(entry, *sound);
    }
    emit playableSoundsChanged();
}

void TSoundManager::addPlayableSoundData(TSoundEffectID SoundID, TPlayableSoundData PlayableSoundData)
{
    if (soundTokensCategory().isDebugEnabled()) {
        qCDebug(soundTokensCategory) << "sound id" << m_pSoundMetadataManager->soundDescription(SoundID)
                                     << "is added to playable sounds";
    }
    const auto entry = m_Entries.find(SoundID);
    if (entry == m_Entries.end())
        return;
    entry->second.playableData = std::move(PlayableSoundData);
    emit playableSoundsChanged();
}

// Picks the cheapest way to the wanted form. Equal forms are copied, samples become a buffer at
// once, and the rest goes to a job: stored bytes wanted as a buffer leave the entry loading until
// addPlayableSoundData replaces that state.
void TSoundManager::producePlayableData(TSoundCacheEntry &entry, const TSoundFileMetadata &sound)
{
    const ESoundDataType target = sound.playableDataType;
    const std::optional<ESoundDataType> storedType = soundDataTypeOf(entry.storedData);
    if (!storedType) {
        entry.playableData = SOUND_DATA_STATE_UNAVAILABLE;
    } else if (*storedType == target) {
        entry.playableData = playableCopyOf(entry.storedData);
    } else if (*storedType == SOUND_DATA_TYPE_RAW_SAMPLES && target == SOUND_DATA_TYPE_SOUND_BUFFER) {
        // Samples to a buffer is cheap; it is done here and now.
        TIntermediateSoundData buffer = TSoundDecompressorThreadpool::convertSoundDataTo(
            TIntermediateSoundData(std::in_place, std::get<TRawSoundSamples>(entry.storedData)), target);
        // The conversion gives none when the audio library refuses the samples.
        if (buffer && std::holds_alternative<TSoundBuffer>(*buffer))
            entry.playableData = std::move(std::get<TSoundBuffer>(*buffer));
        else
            entry.playableData = SOUND_DATA_STATE_UNAVAILABLE;
    } else {
        m_pDecompressor->convertToPlayableSoundData(entry.soundID, entry.storedData, target);
        entry.playableData = SOUND_DATA_STATE_LOADING;
    }
}

// Gives none only for a sound without metadata or entry. A sound that is loading or unavailable
// still yields a token, so callers have to ask isUsable.
std::optional<TAcquiredSound> TSoundManager::acquirePlayableSound(TSoundEffectID soundID)
{
    const std::optional<TSoundFileMetadata> sound = m_pSoundMetadataManager->findSound(soundID);
    if (!sound)
        return std::nullopt;
    const auto found = m_Entries.find(soundID);
    if (found == m_Entries.end())
        return std::nullopt;
    TSoundCacheEntry &entry = found->second;
    if (isSoundDataState(entry.playableData, SOUND_DATA_STATE_NOT_LOADED))
        producePlayableData(entry, *sound);
    if (isSoundDataState(entry.playableData, SOUND_DATA_STATE_LOADING) &&
        soundTokensCategory().isDebugEnabled()) {
        qCDebug(soundTokensCategory) << "Sound" << m_pSoundMetadataManager->soundDescription(*sound)
                                     << "will be loaded and played asynchronously";
    }
    // The clock counts milliseconds and entries whole seconds: 12345 is stored as 12.
    entry.lastUse = m_FrameTimestamp / 1000;
    // The token registers when it is built. Moving it into the optional registers it again at its
    // new address under the same number.
    return TAcquiredSound { TPlayableSoundToken(&entry), *sound };
}

// Runs at most once per second of the frame clock, however many frames that second has.
void TSoundManager::cleanupCache()
{
    const std::int64_t second = m_FrameTimestamp / 1000;
    if (second == m_LastCleanupSecond)
        return;
    m_LastCleanupSecond = second;
    for (auto &[soundID, entry] : m_Entries) {
        if (!entry.users.empty())
            continue;
        const std::optional<TSoundFileMetadata> sound = m_pSoundMetadataManager->findSound(soundID);
        // Only cache policy 1 lets a form expire. With a caching time of 30 at second 100 the
        // limit is 70: a last use at 70 is kept, one at 69 is cleared. The last use is when the
        // sound was acquired, not when its token was released, so a long-playing sound may be
        // cleared soon after it ends.
        if (!sound || sound->cachePolicy != 1 || entry.lastUse >= second - m_CachingTimeSeconds)
            continue;
        // A state holds nothing to free; resetting it lets the next request try again after an
        // earlier failure.
        if (!soundDataTypeOf(entry.playableData).has_value()) {
            entry.playableData = SOUND_DATA_STATE_NOT_LOADED;
            continue;
        }
        if (soundTokensCategory().isDebugEnabled()) {
            qCDebug(soundTokensCategory) << "Sound" << m_pSoundMetadataManager->soundDescription(*sound)
                                         << "is no longer in use and can be removed from the cache";
        }
        entry.playableData = SOUND_DATA_STATE_NOT_LOADED;
    }
}

void TSoundManager::updateWithTimestamp(const ::shared::TMilliseconds &TimestampMilliseconds)
{
    // Set before the cleanup, which measures age against it; sounds acquired until the next update
    // are stamped with the same time.
    m_FrameTimestamp = TimestampMilliseconds;
    cleanupCache();
}

} // namespace dravo::sound
