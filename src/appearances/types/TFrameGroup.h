#pragma once

#include "animation/animator/TAnimationDescription.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::appearances {

class IAppearanceInstanceSpriteInfo;

using TSpriteInfos = std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>>;

// The sprite infos of the patterns a group has been drawn with, one list per
// pattern, shared by every instance drawn with it: a map full of the same
// ground would otherwise make the same infos once per field. The infos are
// immutable, so sharing them changes nothing that is drawn. Filled on the
// main thread, where instances are made.
//
// Instances point to the lists without owning them, so a list lives as long
// as the cache: one the group no longer names, after a change of the group,
// is kept aside until the group ends.
class TFrameGroupSpriteInfoCache {
public:
    // x, y and z of a pattern or of a map position, or the width, height and
    // depth of a group.
    using TKey = std::array<std::uint32_t, 3>;
    using TEntry = std::unique_ptr<const TSpriteInfos>;

    TFrameGroupSpriteInfoCache() = default;
    // A copied group may still change before it is drawn: its copy starts
    // empty.
    TFrameGroupSpriteInfoCache(const TFrameGroupSpriteInfoCache &) { }
    TFrameGroupSpriteInfoCache &operator=(const TFrameGroupSpriteInfoCache &);
    ~TFrameGroupSpriteInfoCache();

    // The list of the pattern in a group of the extent; null until the
    // caller fills it in. Valid until the next call. Every thing made asks
    // once, so a cell of the grid as it stands is found in place.
    TEntry &entry(const TKey &pattern, const TKey &extent)
    {
        if (extent == m_CellsExtent && !m_Cells.empty() && pattern[0] < extent[0] && pattern[1] < extent[1] &&
            pattern[2] < extent[2])
            return cell(pattern, extent);
        return otherEntry(pattern, extent);
    }
    // The list of the pattern a group of the extent repeats at the map
    // position (see repeatedPattern), as entry finds it. A grid of cells has
    // no side of 0, so a pattern wrapped into it needs no bounds checks:
    // every plain thing of a map description is found this way.
    TEntry &repeatedEntry(const TKey &position, const TKey &extent)
    {
        if (extent == m_CellsExtent && !m_Cells.empty())
            return cell(repeatedPattern(position, extent), extent);
        return otherEntry(repeatedPattern(position, extent), extent);
    }

    // (x mod width, y mod height, z mod depth): the pattern of a look that
    // repeats over the map (ground tiles), 0 along a side of 0.
    static TKey repeatedPattern(const TKey &position, const TKey &extent)
    {
        // Most groups repeat along few axes: a division only where one does.
        const auto wrap = [](std::uint32_t coordinate, std::uint32_t size) {
            return size <= 1 ? 0 : coordinate % size;
        };
        return { wrap(position[0], extent[0]), wrap(position[1], extent[1]), wrap(position[2], extent[2]) };
    }

private:
    // The patterns of a grid of up to this many cells are found by index, any
    // other in the map.
    static constexpr std::uint64_t MaxIndexedCells = 4096;

    // The indexed cell of a pattern inside the grid's extent.
    TEntry &cell(const TKey &pattern, const TKey &extent)
    {
        return m_Cells[(std::size_t(pattern[2]) * extent[1] + pattern[1]) * extent[0] + pattern[0]];
    }
    TEntry &otherEntry(const TKey &pattern, const TKey &extent);
    void retireIndexedCells();

    // Empty for a grid too big to index.
    TKey m_CellsExtent {};
    std::vector<TEntry> m_Cells;
    std::map<TKey, TEntry> m_Others;
    std::vector<TEntry> m_Retired;
};

struct TFrameGroup;

// The animation of a group as its animators read it in place, so that an
// animated thing copies no phases. The group is compared with the kept
// description each time; a group that changed since is described anew, and
// the replaced description is kept aside until the group ends, for the
// animators that still read it. Filled on the main thread, like the
// sprite-info cache.
class TFrameGroupAnimationCache {
public:
    TFrameGroupAnimationCache() = default;
    // A copied group may still change before it is animated: its copy
    // starts empty.
    TFrameGroupAnimationCache(const TFrameGroupAnimationCache &) { }
    TFrameGroupAnimationCache &operator=(const TFrameGroupAnimationCache &);
    ~TFrameGroupAnimationCache();

    // The kept description of the group's animation as it stands. Compared
    // in place, for every animated thing made asks: nothing is described
    // unless the group changed.
    const animation::TAnimationDescription &lasting(const TFrameGroup &group);

private:
    std::unique_ptr<const animation::TAnimationDescription> m_pCurrent;
    std::vector<std::unique_ptr<const animation::TAnimationDescription>> m_Retired;
};

enum EFrameGroupKey : int {
    FRAME_GROUP_OBJECT_INITIAL = 0,
    FRAME_GROUP_OUTFIT_IDLE = 1,
    FRAME_GROUP_OUTFIT_MOVING = 2,
    FRAME_GROUP_OTHER = 3,
};

enum EAnimationLoopKind : std::int32_t {
    ANIMATION_LOOP_INFINITE = 0,
    ANIMATION_LOOP_PINGPONG = 1,
    ANIMATION_LOOP_COUNTED = 2,
};

// Left, top, right and bottom; right and bottom are inclusive.
struct TBoundingBox {
    std::uint32_t m_Left = 0;
    std::uint32_t m_Top = 0;
    std::uint32_t m_Right = 0;
    std::uint32_t m_Bottom = 0;

    bool operator==(const TBoundingBox &other) const;
};

struct TAnimationPhase {
    std::int64_t m_MinDuration = 0;
    std::int64_t m_MaxDuration = 0;

    bool operator==(const TAnimationPhase &other) const;
};

// The sprites of one frame group, laid out as width x height x depth
// patterns of `layers` sprites each, repeated once per animation phase.
struct TFrameGroup {
    std::uint32_t m_PatternWidth = 1;
    std::uint32_t m_PatternHeight = 1;
    std::uint32_t m_PatternDepth = 1;
    std::uint32_t m_Layers = 1;
    std::vector<TBoundingBox> m_BoundingBoxes;
    std::vector<std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>> m_Sprites;
    bool m_IsAnimated = false;
    bool m_IsOpaque = false;
    std::vector<TAnimationPhase> m_Phases;
    std::int32_t m_LoopKind = ANIMATION_LOOP_INFINITE;
    std::uint64_t m_LoopCount = 0;
    std::uint64_t m_DefaultStartPhase = 0;
    bool m_IsRandomStartPhase = false;
    bool m_IsSynchronized = false;
    bool m_HasFixedPhaseDurations = true;
    std::int64_t m_TotalMinDuration = 0;
    std::int64_t m_TotalMaxDuration = 0;
    mutable TFrameGroupSpriteInfoCache m_SpriteInfoCache;
    mutable TFrameGroupAnimationCache m_AnimationCache;

    // The group's animation as its animators read it in place.
    const animation::TAnimationDescription &lastingAnimation() const
    {
        return m_AnimationCache.lasting(*this);
    }

    // The stand-in for a missing or unusable group: one empty sprite.
    static const TFrameGroup &defaultFrameGroup();

    // Sprites of one phase: the product of the four pattern dimensions,
    // saturated so that no file can make it wrap.
    std::uint64_t getSpritesPerPhase() const;
    // Whole phases the sprite list holds; 0 for a group that cannot be drawn.
    std::uint64_t getPhaseCount() const;
};

// The four dimensions multiplied in 64 bits and capped at s_MaxPatternProduct.
std::uint64_t cappedPatternProduct(
    std::uint32_t width, std::uint32_t height, std::uint32_t depth, std::uint32_t layers);
// No repeated field of a message can hold more elements than this.
constexpr std::uint64_t s_MaxPatternProduct = 0x80000000ULL;

} // namespace dravo::appearances
