#pragma once

#include "sound/data/SoundData.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <cstdint>
#include <vector>

namespace dravo::sound {

class TPlayableSoundToken;

// The data the sound manager keeps of one sound file: the stored form between
// uses and the playable form handed to players, with who uses it.
struct TSoundCacheEntry {
    TSoundEffectID soundID = 0;
    TSoundData storedData = SOUND_DATA_STATE_UNAVAILABLE;
    TPlayableSoundData playableData = SOUND_DATA_STATE_NOT_LOADED;
    // Whole seconds of the frame clock.
    std::int64_t lastUse = 0;
    std::vector<TPlayableSoundToken *> users;
};

// Proof that someone uses a sound's playable data: while a registered token
// lives, the sound manager does not release the data. Move-only; a moved-from
// token is unregistered and has number 0.
class TPlayableSoundToken {
public:
    TPlayableSoundToken() = default;
    // Draws the next process-wide token number and registers with the entry.
    explicit TPlayableSoundToken(TSoundCacheEntry *pEntry);
    TPlayableSoundToken(TPlayableSoundToken &&other) noexcept;
    TPlayableSoundToken &operator=(TPlayableSoundToken &&other) noexcept;
    TPlayableSoundToken(const TPlayableSoundToken &) = delete;
    TPlayableSoundToken &operator=(const TPlayableSoundToken &) = delete;
    ~TPlayableSoundToken();

    std::int32_t getNumber() const { return m_Number; }
    bool isRegistered() const { return m_Registered; }
    // Unregisters; the entry may then release its playable data.
    void release();
    // Requires a registered token.
    const TPlayableSoundData &getPlayableData() const;

private:
    void takeOver(TPlayableSoundToken &other);

    std::int32_t m_Number = 0;
    TSoundCacheEntry *m_pEntry = nullptr;
    bool m_Registered = false;
};

// A sound handed out by the sound manager: the token with the sound's record.
struct TAcquiredSound {
    TPlayableSoundToken token;
    TSoundFileMetadata metadata;

    // Whether a player can be given it: a sound id and usable playable data.
    bool isUsable() const;
    bool isLoading() const;
};

} // namespace dravo::sound
