/*
 * Finds uploaded textures by sprite identifier and limits the pixels it keeps alive. The caller
 * tries lookup first and, on a miss, makes a texture and hands it to insert, which may evict
 * before storing. Atlas entries are owned and counted in m_Used; the others are held weakly and
 * live only while somebody else holds them. An entry that is dropped while drawn is marked
 * incomplete, which tells its holder to ask again. beginFrame has to run once per frame, since
 * ages and the limit of one eviction per frame depend on it.
 */
#include "renderer/texture/TSpriteTextureCache.h"

#include "renderer/GraphicsBackend.h"
#include "renderer/texture/TSpriteTexture.h"
#include "sprites/identifiers/ISpriteIdentifier.h"
#include "sprites/identifiers/SpriteIdentifierHash.h"

#include <algorithm>
#include <vector>

namespace dravo::renderer {

namespace {

constexpr std::uint32_t OutOfAtlasRetryFrames = 50;
constexpr float OutOfAtlasRetryFillRatio = 0.9f;

} // namespace

std::size_t TSpriteTextureCache::TKeyHash::operator()(const TKey &key) const
{
    return sprites::hashSpritesheetIdentifier(*key.m_pIdentifier);
}

// The classes must match before the identifiers are compared, so identifiers of two classes are
// never one key.
bool TSpriteTextureCache::TKeyEqual::operator()(const TKey &a, const TKey &b) const
{
    return typeid(*a.m_pIdentifier) == typeid(*b.m_pIdentifier) &&
        sprites::isSameSpriteIdentifier(*a.m_pIdentifier, *b.m_pIdentifier);
}

TSpriteTextureCache::TSpriteTextureCache()
{
    m_AtlasEntries.max_load_factor(1.0f);
    m_OutOfAtlasEntries.max_load_factor(1.0f);
}

TSpriteTextureCache::~TSpriteTextureCache() = default;

std::shared_ptr<TSpriteTexture> TSpriteTextureCache::lookup(const sprites::ISpriteIdentifier &identifier)
{
    const TKey key { &identifier };
    if (auto it = m_AtlasEntries.find(key); it != m_AtlasEntries.end()) {
        it->second.m_LastUsedFrame = m_FrameCounter;
        return it->second.m_pEntry;
    }
    if (auto it = m_OutOfAtlasEntries.find(key); it != m_OutOfAtlasEntries.end()) {
        std::shared_ptr<TSpriteTexture> pEntry = it->second.m_pEntry.lock();
        // An incomplete entry counts as a miss although it is alive; this is what makes the caller
        // upload the sprite again.
        if (pEntry && !pEntry->m_Incomplete)
            return pEntry;
    }
    return {};
}

void TSpriteTextureCache::insert(const sprites::ISpriteIdentifier &identifier,
    const std::shared_ptr<TSpriteTexture> &pEntry, bool isAtlasTexture)
{
    const bool software = isSoftwareSceneGraph();
    // After an eviction the budget stays as it is for the rest of the frame, and further textures
    // are stored without another eviction.
    if (!m_EvictedThisFrame) {
        if (software) {
            m_Budget = SoftwareBudget;
            if (m_Used >= m_Budget)
                evict();
        } else if (isAtlasTexture) {
            // The budget follows the highest use reached: with 900 used, a texture of 100 lifts a
            // budget of 950 to 1000.
            m_Budget = std::max(m_Used + pEntry->size(), m_Budget);
        } else {
            // The texture missed the atlas, so the present use is taken as what fits, and evict
            // makes room below it.
            m_Budget = m_Used;
            evict();
        }
    }

    const TKey key { &identifier };
    auto outOfAtlas = m_OutOfAtlasEntries.find(key);
    if (isAtlasTexture || software) {
        // A stale weak entry would only shadow nothing; drop it with its clone.
        if (outOfAtlas != m_OutOfAtlasEntries.end())
            m_OutOfAtlasEntries.erase(outOfAtlas);
        if (m_AtlasEntries.find(key) != m_AtlasEntries.end())
            return;
        auto pClone = identifier.clone();
        // The key points at the clone, which the entry owns. The pointer is taken before the move
        // and stays valid, as moving a unique_ptr leaves the object where it is.
        const TKey ownedKey { pClone.get() };
        m_AtlasEntries.emplace(ownedKey, TAtlasEntry { std::move(pClone), m_FrameCounter, pEntry });
        m_Used += pEntry->size();
        return;
    }

    if (outOfAtlas != m_OutOfAtlasEntries.end()) {
        // Only a dead or refused entry leads here; keeping it would make the
        // sprite upload again on every frame.
        outOfAtlas->second.m_InsertedFrame = m_FrameCounter;
        outOfAtlas->second.m_pEntry = pEntry;
        return;
    }
    auto pClone = identifier.clone();
    const TKey ownedKey { pClone.get() };
    m_OutOfAtlasEntries.emplace(ownedKey, TOutOfAtlasEntry { std::move(pClone), m_FrameCounter, pEntry });
}

void TSpriteTextureCache::remove(const sprites::ISpriteIdentifier &identifier)
{
    const TKey key { &identifier };
    if (auto it = m_AtlasEntries.find(key); it != m_AtlasEntries.end()) {
        // Holders learn through the flag that their picture is outdated. Flag and size must be
        // handled before the erase, which drops the cache's reference.
        it->second.m_pEntry->m_Incomplete = true;
        m_Used -= it->second.m_pEntry->size();
        m_AtlasEntries.erase(it);
        return;
    }
    if (auto it = m_OutOfAtlasEntries.find(key); it != m_OutOfAtlasEntries.end()) {
        if (auto pEntry = it->second.m_pEntry.lock()) {
            pEntry->m_Incomplete = true;
            m_OutOfAtlasEntries.erase(it);
        }
    }
}

void TSpriteTextureCache::beginFrame()
{
    ++m_FrameCounter;
    m_EvictedThisFrame = false;
}

void TSpriteTextureCache::evict()
{
    struct TCandidate {
        std::uint32_t m_LastUsedFrame;
        std::uint32_t m_Size;
    };
    std::vector<TCandidate> candidates;
    candidates.reserve(m_AtlasEntries.size());
    for (auto &[key, entry] : m_AtlasEntries) {
        // A count above one means somebody besides the map holds the texture, so it is in use now
        // even if no lookup refreshed it.
        if (entry.m_pEntry.use_count() > 1)
            entry.m_LastUsedFrame = m_FrameCounter;
        else
            candidates.push_back({ entry.m_LastUsedFrame, entry.m_pEntry->size() });
    }
    m_EvictedThisFrame = true;
    if (!candidates.empty()) {
        std::sort(candidates.begin(), candidates.end(),
            [](const TCandidate &a, const TCandidate &b) { return a.m_LastUsedFrame < b.m_LastUsedFrame; });
        // A fifth of the used pixels should go. With 1000 used and unheld entries of 150 from
        // frame 3 and 100 from frame 5, the sum passes 200 at the second, so the threshold is
        // frame 5.
        const auto target = static_cast<std::uint32_t>(m_Used * 0.2);
        std::uint64_t sum = 0;
        std::uint32_t threshold = 0;
        for (const TCandidate &candidate : candidates) {
            sum += candidate.m_Size;
            threshold = candidate.m_LastUsedFrame;
            if (sum >= target)
                break;
        }
        if (threshold != 0) {
            std::uint64_t freed = 0;
            // Walks in hash order, so among entries up to the threshold it is not the oldest that
            // goes first; it stops once more than the target is freed.
            for (auto it = m_AtlasEntries.begin(); it != m_AtlasEntries.end() && freed <= target;) {
                if (it->second.m_LastUsedFrame > threshold) {
                    ++it;
                    continue;
                }
                const std::uint32_t size = it->second.m_pEntry->size();
                m_Used -= size;
                freed += size;
                it->second.m_pEntry->m_Incomplete = true;
                it = m_AtlasEntries.erase(it);
            }
        }
    }
    sweepOutOfAtlasEntries();
}

void TSpriteTextureCache::sweepOutOfAtlasEntries()
{
    // On the atlas path the budget was set to the use before eviction, so this is the share left
    // over: 800 of 1000 gives 0.8 and allows retries. An entry from frame 10 is then marked from
    // frame 61 on.
    const float fillRatio = m_Budget == 0 ? 0.0f : static_cast<float>(m_Used) / static_cast<float>(m_Budget);
    for (auto it = m_OutOfAtlasEntries.begin(); it != m_OutOfAtlasEntries.end();) {
        std::shared_ptr<TSpriteTexture> pEntry = it->second.m_pEntry.lock();
        if (!pEntry) {
            // The owner is gone, so only the identifier's clone is left to free.
            it = m_OutOfAtlasEntries.erase(it);
            continue;
        }
        // The age as a difference: the frame counter minus the retry span
        // would wrap around in the first frames and make every entry old.
        if (fillRatio < OutOfAtlasRetryFillRatio &&
            m_FrameCounter - it->second.m_InsertedFrame > OutOfAtlasRetryFrames)
            pEntry->m_Incomplete = true;
        ++it;
    }
}

} // namespace dravo::renderer
