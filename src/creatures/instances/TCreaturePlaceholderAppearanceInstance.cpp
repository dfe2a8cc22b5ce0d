/*
 * Turns the present state of a creature into draw commands for the field it stands on. Once per
 * frame updateAnimation brings the creature to the current time and notes when it last moved;
 * collectSpriteDrawCommandInfos then reads the creature and its movement tween and adds frames,
 * mount and outfit. The two noted times decide between walking and idle sprites, so drawing
 * depends on the update that went before. The creature is held weakly, which is why the public
 * queries lock it first and have an answer for the case that it is gone.
 */
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/creature/TCreature.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

namespace dravo::appearances {

namespace {

constexpr ::shared::TMilliseconds WalkingSpriteAfterStop = 75;

} // namespace

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(const TAppearanceType &type,
    std::weak_ptr<creatures::TCreature> pCreature, const TAnimationInfo &animationInfo)
    : TWorldMapAppearanceInstance(type, animationInfo)
    , m_pCreature(std::move(pCreature))
{
}

bool TCreaturePlaceholderAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (!pCreature)
        return true;
    // Comes before the isMoving question, so that the answer belongs to this timestamp.
    pCreature->updateWithTimestamp(now);
    m_LastUpdate = now;
    if (pCreature->isMoving()) {
        // A suppression thus lasts until the first update that finds the creature moving.
        m_IsWalkingSpriteSuppressed = false;
        m_LastMovingTime = now;
    }
    return true;
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getMovementOffset() const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    return pCreature ? pCreature->getDrawSubfieldOffset() : worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

bool TCreaturePlaceholderAppearanceInstance::isOutfit() const
{
    return true;
}

void TCreaturePlaceholderAppearanceInstance::collectSpriteDrawCommandInfos(
    const worldmap::TWorldMapCoordinate &field,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (!pCreature)
        return;
    const std::shared_ptr<creatures::TCreatureMovementTween> pTween = pCreature->getMovementTween();
    worldmap::TWorldMapCoordinate position = field + pTween->getDrawFieldOffset();
    worldmap::TWorldMapSubfieldExtent movement = pTween->getDrawSubfieldOffset();
    // Drawn from the later field of a step, so that the map's drawing order
    // puts the creature over what it walks past.
    if (movement.x > 0) {
        // Field and movement change together, so the drawn point stays the same: x 100 with a
        // movement of 8 becomes x 101 with 8 - SubfieldsPerField. A movement of 0 or less already
        // counts from the later field and is left alone.
        position.x += 1;
        movement.x -= worldmap::SubfieldsPerField;
    }
    if (movement.y > 0) {
        position.y += 1;
        movement.y -= worldmap::SubfieldsPerField;
    }
    // Worked out once and given to frames, mount and outfit alike, so that they stay aligned.
    const worldmap::TWorldMapSubfieldExtent spriteOffset = spriteOffsetOf(*pCreature);

    if (pCreature->hasVisibleMark()) {
        infos.push_back({ &getAppearanceType(), markSpriteInfo(*pCreature), position, spriteOffset, movement,
            InstanceDrawLayer, true });
    }
    const bool walking = showsWalkingSprite(*pCreature);
    const auto sprite = [walking](const TOutfitAppearanceInstance &instance) {
        return walking ? instance.getMovingSpriteInfo() : instance.getIdleSpriteInfo();
    };
    const std::shared_ptr<TOutfitAppearanceInstance> pMount = pCreature->getMountAppearanceInstance();
    // The flag alone is not enough: without a mount instance only the outfit is drawn.
    // spriteOffsetOf tests the same pair, and the two must agree or the outfit would take its
    // shift from a mount that is not drawn.
    if (pCreature->isMounted() && pMount)
        infos.push_back({ &getAppearanceType(), sprite(*pMount), position, spriteOffset, movement,
            MountDrawLayer, true });
    if (const std::shared_ptr<TOutfitAppearanceInstance> pOutfit = pCreature->getOutfitAppearanceInstance())
        infos.push_back({ &getAppearanceType(), sprite(*pOutfit), position, spriteOffset, movement,
            OutfitDrawLayer, true });
}

const std::shared_ptr<TCreatureMarkAppearanceInstanceSpriteInfo> &
TCreaturePlaceholderAppearanceInstance::markSpriteInfo(const creatures::TCreature &creature) const
{
    creature.collectWorldMapMarkColors(m_MarkColors);
    // The list was just refilled in place, so it is compared with the colours the sprite info was
    // made from. A difference in number, order or colour makes a new sprite info.
    if (!m_pMarkSpriteInfo || m_pMarkSpriteInfo->getMarkColors() != m_MarkColors)
        m_pMarkSpriteInfo = std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(m_MarkColors);
    return m_pMarkSpriteInfo;
}

std::shared_ptr<creatures::TCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

std::uint8_t TCreaturePlaceholderAppearanceInstance::getCurrentElevation() const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    return pCreature ? elevationOf(*pCreature) : getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getCreatureSpriteOffset() const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    return pCreature ? spriteOffsetOf(*pCreature) : worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

std::uint8_t TCreaturePlaceholderAppearanceInstance::elevationOf(const creatures::TCreature &creature) const
{
    if (!creature.isMoving())
        return getElevation();
    // During a step the tween's draw order serves as the elevation. It is cut to 8 bits, so only
    // values from 0 to 255 come through unchanged.
    return static_cast<std::uint8_t>(creature.getMovementTween()->getDrawOrder());
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::spriteOffsetOf(
    const creatures::TCreature &creature) const
{
    // A mounted creature is shifted by its mount's sprite offset instead of its outfit's, and the
    // rider moves with it. With neither instance the shift is zero and only the elevation remains,
    // carried in z.
    std::shared_ptr<TOutfitAppearanceInstance> pShifted = creature.getOutfitAppearanceInstance();
    if (creature.isMounted() && creature.getMountAppearanceInstance())
        pShifted = creature.getMountAppearanceInstance();
    const worldmap::TWorldMapSubfieldExtent shift =
        pShifted ? pShifted->getSpriteOffset() : worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    return worldmap::TWorldMapSubfieldExtent(shift.x, shift.y, elevationOf(creature));
}

void TCreaturePlaceholderAppearanceInstance::setKeepWalkingSprite(bool keep)
{
    m_KeepWalkingSprite = keep;
}

void TCreaturePlaceholderAppearanceInstance::setWalkingSpriteSuppressed(bool suppressed)
{
    m_IsWalkingSpriteSuppressed = suppressed;
}

bool TCreaturePlaceholderAppearanceInstance::showsWalkingSprite(const creatures::TCreature &creature) const
{
    const bool moving = creature.isMoving();
    // The keep and suppress settings count for the player's own character only; other creatures
    // show the walking sprite exactly while they move.
    if (!creature.isPlayerCreature())
        return moving;
    // Tested before the movement, so suppression wins even during a step, until updateAnimation
    // lifts it.
    if (m_IsWalkingSpriteSuppressed)
        return false;
    // Last seen moving at 1000 ms, the character still shows the walking sprite at an update of
    // 1075 and stands at 1076, provided keeping is switched on.
    return moving || (m_LastMovingTime + WalkingSpriteAfterStop >= m_LastUpdate && m_KeepWalkingSprite);
}

} // namespace dravo::appearances
