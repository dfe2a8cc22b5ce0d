/*
 * Lends out a fixed set of players through tokens that point straight into m_Entries. A token
 * gives its entry back when it is destroyed or overwritten, resetting the player on the way.
 * Therefore m_Entries must not grow or shrink after construction, and the entries have to outlive
 * the tokens.
 */
#include "sound/player/TSoundPlayerManager.h"

#include "sound/player/TSoundPlayer.h"

#include <algorithm>

namespace dravo::sound {

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerEntry *pEntry)
    : m_pEntry(pEntry)
{
}

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerToken &&other) noexcept
    : m_pEntry(std::exchange(other.m_pEntry, nullptr))
{
}

TSoundPlayerManager::TSoundPlayerToken &TSoundPlayerManager::TSoundPlayerToken::operator=(
    TSoundPlayerToken &&other) noexcept
{
    if (this != &other) {
        // The entry held so far goes back to the pool first; otherwise it would stay marked as in
        // use for good.
        free();
        m_pEntry = std::exchange(other.m_pEntry, nullptr);
    }
    return *this;
}

TSoundPlayerManager::TSoundPlayerToken::~TSoundPlayerToken()
{
    free();
}

void TSoundPlayerManager::TSoundPlayerToken::free()
{
    if (!m_pEntry)
        return;
    // The manager's destructor destroys the players before its own tokens, so the player may be
    // gone here. Otherwise it is reset before the entry is marked free, so takeFreePlayer() hands
    // out players in their pool state.
    if (m_pEntry->pPlayer)
        m_pEntry->pPlayer->reset();
    m_pEntry->inUse = false;
    m_pEntry = nullptr;
}

TSoundPlayerManager::TSoundPlayerManager()
    : m_Entries(PoolSize)
{
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        // Numbers run from 1 to 64, which leaves 0 for the index() of an empty token.
        m_Entries[i].index = i + 1;
        m_Entries[i].pPlayer = std::make_unique<TSoundPlayer>();
    }
    m_CheckTimer.setInterval(100);
    connect(&m_CheckTimer, &QTimer::timeout, this, &TSoundPlayerManager::onCheckPlayers);
    m_CheckTimer.start();
}

TSoundPlayerManager::~TSoundPlayerManager()
{
    for (TSoundPlayerEntry &entry : m_Entries)
        entry.pPlayer.reset();
    m_OwnTokens.clear();
    m_CheckTimer.stop();
}

TSoundPlayerManager::TSoundPlayerToken TSoundPlayerManager::takeFreePlayer()
{
    const auto entry = std::find_if(m_Entries.begin(), m_Entries.end(),
        [](const TSoundPlayerEntry &candidate) { return !candidate.inUse; });
    if (entry == m_Entries.end())
        return TSoundPlayerToken();
    entry->inUse = true;
    return TSoundPlayerToken(&*entry);
}

std::size_t TSoundPlayerManager::freeEntryCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_Entries.begin(), m_Entries.end(), [](const TSoundPlayerEntry &entry) { return !entry.inUse; }));
}

// The test for an empty token must come first, since player() dereferences the entry. A player
// waiting for data counts as busy and keeps its token.
void TSoundPlayerManager::releaseFinishedTokens(std::vector<TSoundPlayerToken> &tokens)
{
    // Erasing destroys the finished tokens, which resets their players.
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                     [](const TSoundPlayerToken &token) { return !token || !token.player().isBusy(); }),
        tokens.end());
}

void TSoundPlayerManager::onCheckPlayers()
{
    releaseFinishedTokens(m_OwnTokens);
}

void TSoundPlayerManager::onSoundManagerPlayableSoundsChanged()
{
    for (TSoundPlayerEntry &entry : m_Entries) {
        // Players that already play are skipped, because refreshSource() would stop them.
        if (entry.inUse && entry.pPlayer->isWaitingForData())
            entry.pPlayer->refreshSource();
    }
}

} // namespace dravo::sound
