#pragma once

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include <QColor>

#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::appearances {

class TCreatureMarkAppearanceInstanceSpriteInfo;

// Stands for a creature in the instance list of its world-map field and draws
// the creature's marks, mount and outfit at its walking offset. It never
// keeps the creature alive; once the creature is gone it draws nothing. It is
// made by the creature storage, never by the instance factory, so it stands
// with the creatures it draws, above the appearances.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance {
public:
    TCreaturePlaceholderAppearanceInstance(const TAppearanceType &type,
        std::weak_ptr<creatures::TCreature> pCreature, const TAnimationInfo &animationInfo);

    // Always true: a creature is redrawn every frame.
    bool updateAnimation(::shared::TMilliseconds now) override;
    worldmap::TWorldMapSubfieldExtent getMovementOffset() const override;
    bool isOutfit() const override;

    void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const override;
    virtual std::shared_ptr<creatures::TCreature> getCreature() const;
    // While walking, the elevation of the field left until half the step is
    // done, then that of the field entered.
    virtual std::uint8_t getCurrentElevation() const;
    virtual worldmap::TWorldMapSubfieldExtent getCreatureSpriteOffset() const;
    // Lets the player's own character keep its walking sprite for a moment
    // after a step, so that steps in a row do not flicker to standing.
    virtual void setKeepWalkingSprite(bool keep);
    virtual void setWalkingSpriteSuppressed(bool suppressed);

private:
    // The drawing path locks the creature once and asks these with it.
    std::uint8_t elevationOf(const creatures::TCreature &creature) const;
    worldmap::TWorldMapSubfieldExtent spriteOffsetOf(const creatures::TCreature &creature) const;
    bool showsWalkingSprite(const creatures::TCreature &creature) const;
    // Made again only when the creature's frames change, so that a marked
    // creature costs no allocation per frame.
    const std::shared_ptr<TCreatureMarkAppearanceInstanceSpriteInfo> &markSpriteInfo(
        const creatures::TCreature &creature) const;

    std::weak_ptr<creatures::TCreature> m_pCreature;
    bool m_KeepWalkingSprite = false;
    bool m_IsWalkingSpriteSuppressed = false;
    ::shared::TMilliseconds m_LastUpdate = 0;
    ::shared::TMilliseconds m_LastMovingTime = 0;
    // Scratch list of the frames' colours; it keeps its room between frames.
    mutable std::vector<QColor> m_MarkColors;
    mutable std::shared_ptr<TCreatureMarkAppearanceInstanceSpriteInfo> m_pMarkSpriteInfo;
};

} // namespace dravo::appearances
