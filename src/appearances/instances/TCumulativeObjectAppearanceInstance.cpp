/*
 * Chooses the sprite cell of a pile once, at construction, by looking its count up in a table of
 * lower bounds.
 */
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"

#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

namespace dravo::appearances {

namespace {

// One row of the table: the smallest count it applies to and the grid cell it shows.
struct TCountPattern {
    std::uint8_t fromCount;
    std::uint32_t x;
    std::uint32_t y;
};

// The largest pile whose lower bound the count reaches.
constexpr TCountPattern CountPatterns[] = { { 50, 3, 1 }, { 25, 2, 1 }, { 10, 1, 1 }, { 5, 0, 1 },
    { 4, 3, 0 }, { 3, 2, 0 }, { 2, 1, 0 }, { 1, 0, 0 } };

} // namespace

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(
    const TAppearanceType &type, std::uint8_t count, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_Count(count)
{
    // An empty count keeps whatever pattern the base constructor set.
    if (count == 0)
        return;
    const TFrameGroup &group = m_pSpriteSequence->getFrameGroup();
    if (group.m_PatternWidth < 2 && group.m_PatternHeight < 2 && group.m_PatternDepth < 2) {
        setPattern({});
        return;
    }
    // Rows run from the highest bound down, so the first match is the largest: 30 fails 50,
    // reaches 25 and shows cell 2, 1.
    for (const TCountPattern &pile : CountPatterns) {
        if (count >= pile.fromCount) {
            setPattern({ pile.x, pile.y, 0 });
            return;
        }
    }
}

} // namespace dravo::appearances
