#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::renderer {

struct TSpriteTexture;

// Textures by sprite identifier. Atlas textures are kept and evicted oldest
// first when the window places a texture outside the atlas (the atlas is
// full); textures outside the atlas are only remembered weakly and are made
// again after a while, with a new chance to land in the atlas.
class TSpriteTextureCache {
public:
    TSpriteTextureCache();
    ~TSpriteTextureCache();

    // A live entry that may still be drawn, refreshing its use; empty otherwise.
    std::shared_ptr<TSpriteTexture> lookup(const sprites::ISpriteIdentifier &identifier);
    // Keeps a new entry, evicting first when the budget asks for it. An
    // earlier entry of the same identifier that is dead or incomplete is replaced.
    void insert(const sprites::ISpriteIdentifier &identifier, const std::shared_ptr<TSpriteTexture> &pEntry,
        bool isAtlasTexture);
    // The picture behind the identifier changed.
    void remove(const sprites::ISpriteIdentifier &identifier);
    void beginFrame();

    std::uint32_t frameCounter() const { return m_FrameCounter; }
    std::uint32_t used() const { return m_Used; }
    std::uint32_t budget() const { return m_Budget; }
    std::size_t atlasEntryCount() const { return m_AtlasEntries.size(); }
    std::size_t outOfAtlasEntryCount() const { return m_OutOfAtlasEntries.size(); }

    // The software scene graph has no atlas; it is held to a fixed number of pixels.
    static constexpr std::uint32_t SoftwareBudget = 16777216;

private:
    // Points at the identifier of a lookup, or at the clone an entry owns.
    struct TKey {
        const sprites::ISpriteIdentifier *m_pIdentifier;
    };
    struct TKeyHash {
        std::size_t operator()(const TKey &key) const;
    };
    struct TKeyEqual {
        bool operator()(const TKey &a, const TKey &b) const;
    };
    struct TAtlasEntry {
        std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
        std::uint32_t m_LastUsedFrame;
        std::shared_ptr<TSpriteTexture> m_pEntry;
    };
    struct TOutOfAtlasEntry {
        std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
        std::uint32_t m_InsertedFrame;
        std::weak_ptr<TSpriteTexture> m_pEntry;
    };

    void evict();
    void sweepOutOfAtlasEntries();

    std::uint32_t m_FrameCounter = 0;
    bool m_EvictedThisFrame = false;
    std::uint32_t m_Used = 0;
    std::uint32_t m_Budget = 0;
    std::unordered_map<TKey, TAtlasEntry, TKeyHash, TKeyEqual> m_AtlasEntries;
    std::unordered_map<TKey, TOutOfAtlasEntry, TKeyHash, TKeyEqual> m_OutOfAtlasEntries;
};

} // namespace dravo::renderer
