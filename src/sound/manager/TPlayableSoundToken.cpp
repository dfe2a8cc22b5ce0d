/*
 * Keeps the user list of a cache entry in step with the life of its tokens. The list holds plain
 * pointers to tokens, so each move has to take the old address out and put the new one in. The
 * entry must outlive its registered tokens and stay at its address.
 */
#include "sound/manager/TPlayableSoundToken.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::sound {

namespace {

// Touched on the main thread only.
std::int32_t g_LastTokenNumber = 0;

} // namespace

TPlayableSoundToken::TPlayableSoundToken(TSoundCacheEntry *pEntry)
    : m_Number(++g_LastTokenNumber)
    , m_pEntry(pEntry)
    , m_Registered(pEntry != nullptr)
{
    if (m_pEntry)
        m_pEntry->users.push_back(this);
}

TPlayableSoundToken::TPlayableSoundToken(TPlayableSoundToken &&other) noexcept
{
    takeOver(other);
}

TPlayableSoundToken &TPlayableSoundToken::operator=(TPlayableSoundToken &&other) noexcept
{
    if (this != &other) {
        release();
        takeOver(other);
    }
    return *this;
}

TPlayableSoundToken::~TPlayableSoundToken()
{
    release();
}

// The order matters: release clears the registered flag, so it is read first, and release finds
// the list element by number, so the number is taken only afterwards. A token released earlier
// hands over number and entry but stays unregistered.
void TPlayableSoundToken::takeOver(TPlayableSoundToken &other)
{
    const bool registered = other.m_Registered;
    other.release();
    m_Number = std::exchange(other.m_Number, 0);
    m_pEntry = std::exchange(other.m_pEntry, nullptr);
    m_Registered = registered && m_pEntry != nullptr;
    if (m_Registered)
        m_pEntry->users.push_back(this);
}

void TPlayableSoundToken::release()
{
    // Makes a second release, or one of an empty token, do nothing.
    if (!m_Registered)
        return;
    m_Registered = false;
    std::vector<TPlayableSoundToken *> &users = m_pEntry->users;
    const std::int32_t number = m_Number;
    users.erase(std::remove_if(users.begin(), users.end(),
                    [number](const TPlayableSoundToken *pUser) { return pUser->m_Number == number; }),
        users.end());
}

// The reference shows the entry's current data, so a finished conversion becomes visible through
// tokens handed out before.
const TPlayableSoundData &TPlayableSoundToken::getPlayableData() const
{
    if (!m_Registered)
        throw std::logic_error("the sound token is not registered");
    return m_pEntry->playableData;
}

bool TAcquiredSound::isUsable() const
{
    return metadata.soundID != 0 && token.isRegistered() &&
        isUsablePlayableSoundData(token.getPlayableData());
}

bool TAcquiredSound::isLoading() const
{
    return token.isRegistered() && isSoundDataState(token.getPlayableData(), SOUND_DATA_STATE_LOADING);
}

} // namespace dravo::sound
