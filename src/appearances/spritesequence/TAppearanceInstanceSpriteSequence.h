#pragma once

#include "appearances/instances/TAnimationInfo.h"
#include "appearances/instances/TAppearanceInstancePattern.h"
#include "appearances/instances/TReverseAddonFlags.h"
#include "appearances/types/TFrameGroup.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QRect>

#include <memory>
#include <optional>
#include <vector>

namespace dravo::animation {
class TAnimator;
} // namespace dravo::animation

namespace dravo::appearances {

class IAppearanceInstanceSpriteInfo;

// One sprite info per animation phase of a frame group for the current
// pattern, and the animator that says which phase is shown. The frame group
// is the appearance type's own: types outlive the instances made of them, and
// a map full of things would otherwise hold a copy of it per thing.
class TAppearanceInstanceSpriteSequence {
public:
    // A sequence that shares its infos takes them from the group's cache of
    // patterns; one that does not builds them anew on every pattern change,
    // as a creature's outfit, whose forced turn is to give new infos, does.
    TAppearanceInstanceSpriteSequence(
        const TFrameGroup &frameGroup, bool usesMovingOutfitAnimator, bool sharesSpriteInfos = false);
    TAppearanceInstanceSpriteSequence(TFrameGroup &&, bool, bool = false) = delete;
    // A sequence that shares its infos, showing from the start the pattern
    // given (a TAppearanceInstancePattern) or the one the group repeats at a
    // map position (a TFrameGroupSpriteInfoCache::TKey, see repeatedPattern):
    // what a thing just made is given, without the change of a pattern it
    // never had.
    template<typename TShownPattern>
    TAppearanceInstanceSpriteSequence(
        const TFrameGroup &frameGroup, const TShownPattern &shown, ::shared::TMilliseconds startTime);
    template<typename TShownPattern>
    TAppearanceInstanceSpriteSequence(
        TFrameGroup &&, const TShownPattern &, ::shared::TMilliseconds) = delete;

    virtual void resetAnimator(::shared::TMilliseconds startTime);
    // Inline in the instance that holds the sequence: a thing released
    // frees its two pointers without a call.
    virtual ~TAppearanceInstanceSpriteSequence() = default;
    virtual void setPattern(const TAppearanceInstancePattern &pattern, const TAnimationInfo &animationInfo,
        const TReverseAddonFlags &reverseAddons);
    virtual TSpriteInfos getSpriteInfos() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getCurrentSpriteInfo() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getFirstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> getAnimator() const;
    // True when the shown phase changed.
    virtual bool updateAnimation(::shared::TMilliseconds now);
    virtual void setMovementTiming(::shared::TMilliseconds stepDuration, ::shared::TMilliseconds stepStart);

    const TFrameGroup &getFrameGroup() const { return *m_pFrameGroup; }

protected:
    // The sprite of a pattern, phase and layer; none when the index lies
    // beyond the sprite list (or beyond any list at all).
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> spriteAt(
        const TAppearanceInstancePattern &pattern, std::uint64_t phase, std::uint64_t layer) const;
    QRect boundingRectFor(std::uint32_t patternX) const;
    void fillSpriteInfos(const TAppearanceInstancePattern &pattern, TSpriteInfos &infos) const;

    // Shows the sequence's own list, for infos coloured per instance, and
    // hands it out empty to be filled. It keeps its room between patterns
    // unless a copy of the sequence still shows it.
    TSpriteInfos &showOwnSpriteInfos();

    const TFrameGroup *m_pFrameGroup;
    std::shared_ptr<animation::TAnimator> m_pAnimator;
    // The shown infos. The sequence's own list it owns; the group's shared
    // list of the pattern it only points to, without a count: the group
    // keeps its lists as long as it lives, and it outlives the sequence.
    // Every thing on the map shows a shared list, so this keeps a thing
    // small and its making and release free of count changes.
    std::shared_ptr<const TSpriteInfos> m_pSpriteInfos;
    bool m_UsesMovingOutfitAnimator;
    bool m_SharesSpriteInfos;

private:
    // The group's shared list of the pattern, filled on first use; inline,
    // for things are made and turned by the thousand.
    const TSpriteInfos *sharedSpriteInfos(const TAppearanceInstancePattern &pattern) const;
    // The same for the pattern the group repeats at a map position, which a
    // thing of a map description only ever needs to fill the list.
    const TSpriteInfos *sharedSpriteInfos(const TFrameGroupSpriteInfoCache::TKey &position) const;
    const TSpriteInfos *fillSharedSpriteInfos(
        const TAppearanceInstancePattern &pattern, std::unique_ptr<const TSpriteInfos> &pShared) const;
};

// Inline where a thing is made or turned: the list is nearly always there.
inline const TSpriteInfos *TAppearanceInstanceSpriteSequence::sharedSpriteInfos(
    const TAppearanceInstancePattern &pattern) const
{
    const TFrameGroup &group = *m_pFrameGroup;
    std::unique_ptr<const TSpriteInfos> &pShared =
        group.m_SpriteInfoCache.entry({ pattern.m_X, pattern.m_Y, pattern.m_Z },
            { group.m_PatternWidth, group.m_PatternHeight, group.m_PatternDepth });
    return pShared ? pShared.get() : fillSharedSpriteInfos(pattern, pShared);
}

inline const TSpriteInfos *TAppearanceInstanceSpriteSequence::sharedSpriteInfos(
    const TFrameGroupSpriteInfoCache::TKey &position) const
{
    const TFrameGroup &group = *m_pFrameGroup;
    const TFrameGroupSpriteInfoCache::TKey extent { group.m_PatternWidth, group.m_PatternHeight,
        group.m_PatternDepth };
    std::unique_ptr<const TSpriteInfos> &pShared = group.m_SpriteInfoCache.repeatedEntry(position, extent);
    if (pShared)
        return pShared.get();
    const auto [x, y, z] = TFrameGroupSpriteInfoCache::repeatedPattern(position, extent);
    return fillSharedSpriteInfos({ x, y, z }, pShared);
}

// Inline in the instance that holds the sequence, for a map description
// makes one per thing. The shared list is found once m_pFrameGroup, the
// first member, is set.
template<typename TShownPattern>
inline TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    const TFrameGroup &frameGroup, const TShownPattern &shown, ::shared::TMilliseconds startTime)
    : m_pFrameGroup(&frameGroup)
    , m_pSpriteInfos(std::shared_ptr<const TSpriteInfos>(), sharedSpriteInfos(shown))
    , m_UsesMovingOutfitAnimator(false)
    , m_SharesSpriteInfos(true)
{
    if (frameGroup.m_IsAnimated)
        resetAnimator(startTime);
}

} // namespace dravo::appearances
