/*
 * Compares frame groups by their animation, measures how many sprites and phases they hold, and
 * keeps two caches inside them: sprite info lists by pattern and one animation description. A
 * lookup first checks that the kept state still fits the group and rebuilds it only when it does
 * not. Readers may still point at what is replaced, so old entries move to a retired list, which
 * only the end of the cache empties. The grid size and the sprites of a phase go through the same
 * capped product.
 */
#include "appearances/types/TFrameGroup.h"

#include <algorithm>
#include <tuple>

namespace dravo::appearances {

namespace {

// The members of a description beside the members of the group it describes,
// in the same order: describing assigns the one to the other, and a kept
// description is compared with the group the same way.
template<typename TDescription>
auto describedMembers(TDescription &description)
{
    // The tuple holds references, so assigning to it writes into the description. Its order must
    // match describingMembers position by position: two swapped members of the same type would
    // still compile.
    return std::tie(description.m_LoopKind, description.m_LoopCount, description.m_DefaultStartPhase,
        description.m_IsRandomStart, description.m_IsSynchronized, description.m_HasFixedDurations,
        description.m_CycleLength);
}

auto describingMembers(const TFrameGroup &group)
{
    return std::tie(group.m_LoopKind, group.m_LoopCount, group.m_DefaultStartPhase,
        group.m_IsRandomStartPhase, group.m_IsSynchronized, group.m_HasFixedPhaseDurations,
        group.m_TotalMaxDuration);
}

animation::TAnimationDescription describedAnimation(const TFrameGroup &group)
{
    animation::TAnimationDescription description;
    description.m_Phases.reserve(group.m_Phases.size());
    // The phases are not in the tied members, so they are copied here and compared separately in
    // describesAnimationOf.
    for (const TAnimationPhase &phase : group.m_Phases)
        description.m_Phases.emplace_back(phase.m_MinDuration, phase.m_MaxDuration);
    describedMembers(description) = describingMembers(group);
    return description;
}

// Whether describedAnimation(group) would equal the description.
bool describesAnimationOf(const animation::TAnimationDescription &description, const TFrameGroup &group)
{
    const auto sameDurations = [](const std::pair<std::int64_t, std::int64_t> &durations,
                                   const TAnimationPhase &phase) {
        return durations.first == phase.m_MinDuration && durations.second == phase.m_MaxDuration;
    };
    // Given both ends, std::equal also reports a differing number of phases as unequal and never
    // reads past the shorter list.
    return describedMembers(description) == describingMembers(group) &&
        std::equal(description.m_Phases.begin(), description.m_Phases.end(), group.m_Phases.begin(),
            group.m_Phases.end(), sameDurations);
}

} // namespace

bool TBoundingBox::operator==(const TBoundingBox &other) const
{
    return m_Left == other.m_Left && m_Top == other.m_Top && m_Right == other.m_Right &&
        m_Bottom == other.m_Bottom;
}

bool TAnimationPhase::operator==(const TAnimationPhase &other) const
{
    return m_MinDuration == other.m_MinDuration && m_MaxDuration == other.m_MaxDuration;
}

TFrameGroupSpriteInfoCache &TFrameGroupSpriteInfoCache::operator=(const TFrameGroupSpriteInfoCache &)
{
    // Nothing is taken from the other cache. The lists must be retired before the clear below,
    // which would destroy them while instances still point to them.
    retireIndexedCells();
    m_CellsExtent = {};
    m_Cells.clear();
    for (auto &[pattern, pInfos] : m_Others)
        m_Retired.push_back(std::move(pInfos));
    m_Others.clear();
    return *this;
}

TFrameGroupSpriteInfoCache::~TFrameGroupSpriteInfoCache() = default;

void TFrameGroupSpriteInfoCache::retireIndexedCells()
{
    for (TEntry &pInfos : m_Cells) {
        // Moving the unique_ptr leaves the list at its address, so pointers to it stay valid.
        // Cells never filled in are skipped.
        if (pInfos)
            m_Retired.push_back(std::move(pInfos));
    }
}

TFrameGroupSpriteInfoCache::TEntry &TFrameGroupSpriteInfoCache::otherEntry(
    const TKey &pattern, const TKey &extent)
{
    const auto [width, height, depth] = extent;
    // A group whose extent changed names other cells by the same index.
    if (width != m_CellsExtent[0] || height != m_CellsExtent[1] || depth != m_CellsExtent[2]) {
        // Only the indexed cells are retired: the entries of m_Others are keyed by the pattern
        // itself, which does not depend on the extent.
        retireIndexedCells();
        const std::uint64_t cells = cappedPatternProduct(width, height, depth, 1);
        m_Cells.clear();
        // A grid of 64 x 64 x 1 has 4096 cells and is still indexed; 65 x 64 x 1 has 4160, so
        // m_Cells stays empty and its patterns go to the map.
        m_Cells.resize(cells <= MaxIndexedCells ? static_cast<std::size_t>(cells) : 0);
        m_CellsExtent = extent;
    }
    if (m_Cells.empty() || pattern[0] >= width || pattern[1] >= height || pattern[2] >= depth)
        return m_Others[pattern];
    // In an extent of 4 x 3 x 2 the pattern (1, 2, 1) is cell (1 * 3 + 2) * 4 + 1 = 21 of 24. The
    // formula must agree with cell().
    return m_Cells[(std::size_t(pattern[2]) * height + pattern[1]) * width + pattern[0]];
}

TFrameGroupAnimationCache &TFrameGroupAnimationCache::operator=(const TFrameGroupAnimationCache &)
{
    if (m_pCurrent)
        m_Retired.push_back(std::move(m_pCurrent));
    return *this;
}

TFrameGroupAnimationCache::~TFrameGroupAnimationCache() = default;

const animation::TAnimationDescription &TFrameGroupAnimationCache::lasting(const TFrameGroup &group)
{
    if (m_pCurrent && describesAnimationOf(*m_pCurrent, group))
        return *m_pCurrent;
    // The old description is moved aside before m_pCurrent is assigned, as the assignment would
    // otherwise delete it under its readers.
    if (m_pCurrent)
        m_Retired.push_back(std::move(m_pCurrent));
    m_pCurrent = std::make_unique<const animation::TAnimationDescription>(describedAnimation(group));
    return *m_pCurrent;
}

const TFrameGroup &TFrameGroup::defaultFrameGroup()
{
    // Built once, on the first call; every caller shares this one object, including its mutable
    // caches.
    static const TFrameGroup group = [] {
        TFrameGroup g;
        auto sprite = std::make_shared<sprites::TSpriteFromSpritesheetInfo>();
        // Right and bottom at 0xFFFFFFFF in unsigned terms: an empty cell.
        sprite->m_SourceRect = QRect(QPoint(0, 0), QPoint(-1, -1));
        g.m_Sprites.push_back(std::move(sprite));
        return g;
    }();
    return group;
}

std::uint64_t cappedPatternProduct(
    std::uint32_t width, std::uint32_t height, std::uint32_t depth, std::uint32_t layers)
{
    std::uint64_t product = 1;
    // A 0 in any place gives 0, even after the cap was reached. 65536 x 65536 is 2^32 and is cut
    // to 2^31; a further factor of 2 is cut to 2^31 again.
    for (const std::uint64_t factor : { width, height, depth, layers }) {
        if (factor == 0)
            return 0;
        // The running product stays at or below 2^31 and a factor below 2^32,
        // so their product fits in 64 bits before it is capped.
        product = std::min(product * factor, s_MaxPatternProduct);
    }
    return product;
}

std::uint64_t TFrameGroup::getSpritesPerPhase() const
{
    return cappedPatternProduct(m_PatternWidth, m_PatternHeight, m_PatternDepth, m_Layers);
}

std::uint64_t TFrameGroup::getPhaseCount() const
{
    const std::uint64_t perPhase = getSpritesPerPhase();
    // The division drops an incomplete last phase: 10 sprites at 4 per phase make 2 phases. The
    // check for 0 keeps it from dividing by zero.
    return perPhase == 0 ? 0 : m_Sprites.size() / perPhase;
}

} // namespace dravo::appearances
