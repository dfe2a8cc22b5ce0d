#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::sound {

class TSoundPlayer;

// Owns the client's fixed pool of 64 sound players, shared by music, ambience,
// object sounds and single shots, and lends them out as tokens. Keeps waiting
// players in step with the sound cache.
class TSoundPlayerManager : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t PoolSize = 64;

    struct TSoundPlayerEntry {
        std::uint64_t index = 0;
        bool inUse = false;
        std::unique_ptr<TSoundPlayer> pPlayer;
    };

    // A claim on one pool entry. Destroying or overwriting it resets the
    // player and frees the entry; a moved-from token is empty.
    class TSoundPlayerToken {
    public:
        TSoundPlayerToken() = default;
        explicit TSoundPlayerToken(TSoundPlayerEntry *pEntry);
        TSoundPlayerToken(TSoundPlayerToken &&other) noexcept;
        TSoundPlayerToken &operator=(TSoundPlayerToken &&other) noexcept;
        TSoundPlayerToken(const TSoundPlayerToken &) = delete;
        TSoundPlayerToken &operator=(const TSoundPlayerToken &) = delete;
        ~TSoundPlayerToken();

        explicit operator bool() const { return m_pEntry != nullptr; }
        TSoundPlayer &player() const { return *m_pEntry->pPlayer; }
        std::uint64_t index() const { return m_pEntry ? m_pEntry->index : 0; }

    private:
        void free();

        TSoundPlayerEntry *m_pEntry = nullptr;
    };

    TSoundPlayerManager();
    ~TSoundPlayerManager() override;

    // The first free entry in index order; an empty token when all are taken.
    TSoundPlayerToken takeFreePlayer();
    std::size_t freeEntryCount() const;
    const std::vector<TSoundPlayerEntry> &getEntries() const { return m_Entries; }

    // Takes out and destroys every token whose player neither waits nor plays.
    static void releaseFinishedTokens(std::vector<TSoundPlayerToken> &tokens);

public slots:
    void onCheckPlayers();
    void onSoundManagerPlayableSoundsChanged();

private:
    std::vector<TSoundPlayerEntry> m_Entries;
    QTimer m_CheckTimer;
    std::vector<TSoundPlayerToken> m_OwnTokens;
};

using TSoundPlayerToken = TSoundPlayerManager::TSoundPlayerToken;

} // namespace dravo::sound
