#pragma once

#include "appearances/instances/TAnimationInfo.h"
#include "appearances/instances/TAppearanceInstancePattern.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

#include <cstdint>
#include <memory>

namespace dravo::worldmap {
class TWorldMapSubfieldExtent;
}

namespace dravo::appearances {

class IAppearanceInstanceSpriteInfo;
struct TAppearanceType;
struct TFrameGroup;
struct TReverseAddonFlags;

// 64 bits: a client that runs for months never hands out an id twice.
using TAppearanceInstanceUniqueID = std::int64_t;

// One concrete thing that is drawn: an object, outfit, effect or missile
// placed in the world, a container or a dialog.
class TAppearanceInstance {
public:
    // The type must outlive the instance.
    TAppearanceInstance(const TAppearanceType &type, const TAnimationInfo &animationInfo);
    // Drawn with the given pattern from the start, so that its sprites are
    // looked up once.
    TAppearanceInstance(const TAppearanceType &type, const TAnimationInfo &animationInfo,
        const TAppearanceInstancePattern &pattern);
    TAppearanceInstance(const TAppearanceInstance &) = delete;
    TAppearanceInstance &operator=(const TAppearanceInstance &) = delete;
    virtual ~TAppearanceInstance();

    virtual const TAppearanceType &getAppearanceType() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getCurrentSpriteInfo() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getFirstSpriteInfo() const;
    // True when the shown animation phase changed.
    virtual bool updateAnimation(::shared::TMilliseconds now);
    virtual std::uint8_t getElevation() const;
    virtual void setElevation(std::uint8_t elevation);
    // The type's shift and the elevation.
    virtual worldmap::TWorldMapSubfieldExtent getSpriteOffset() const;
    virtual worldmap::TWorldMapSubfieldExtent getMovementOffset() const;
    virtual bool isOutfit() const;
    virtual void setPattern(const TAppearanceInstancePattern &pattern);

    TAppearanceInstanceUniqueID getUniqueID() const
    {
        return static_cast<TAppearanceInstanceUniqueID>(m_UniqueID);
    }
    // The type the instance was made of, which the tracker counts it under;
    // getAppearanceType may answer for another.
    const TAppearanceType &getConstructedAppearanceType() const { return *m_pAppearanceType; }
    const TAnimationInfo &getAnimationInfo() const { return m_AnimationInfo; }
    // The shown sequence lives as long as the instance.
    TAppearanceInstanceSpriteSequence *getSpriteSequence() const { return m_pSpriteSequence; }

protected:
    // For a kind that has found the type's initial group already, showing
    // the pattern as the sprite sequence takes it: a pattern, or a map
    // position the group repeats over. Inline, for a map description makes
    // plain objects by the thousand.
    template<typename TShownPattern>
    TAppearanceInstance(const TAppearanceType &type, const TFrameGroup &initialGroup,
        const TAnimationInfo &animationInfo, const TShownPattern &shown)
        : m_pAppearanceType(&type)
        , m_OwnSpriteSequence(initialGroup, shown, animationInfo.m_StartTime)
        , m_pSpriteSequence(&m_OwnSpriteSequence)
        , m_UniqueID(s_NextUniqueID++)
        , m_Elevation(0)
        , m_AnimationInfo(animationInfo)
    {
    }

    TReverseAddonFlags getReverseAddonFlags() const;

    const TAppearanceType *m_pAppearanceType;
    // Held in place, so that an instance is made in one allocation; outfits
    // show sequences of their own instead.
    TAppearanceInstanceSpriteSequence m_OwnSpriteSequence;
    TAppearanceInstanceSpriteSequence *m_pSpriteSequence;
    // The id and the elevation share one word, so that a plain object with
    // its count fits the heap's smallest and cheapest blocks (of up to 128
    // bytes); 56 bits of ids last a client making a million things a second
    // for more than 2,000 years.
    std::uint64_t m_UniqueID : 56;
    std::uint64_t m_Elevation : 8;
    TAnimationInfo m_AnimationInfo;

private:
    // Main thread only, like every instance.
    static inline std::uint64_t s_NextUniqueID = 0;
};

} // namespace dravo::appearances
