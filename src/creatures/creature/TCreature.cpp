/*
 * Holds the state of one creature and passes changes on to the objects that draw it. Direction,
 * mount and appearance setters store their value and push it to the outfit and mount through
 * refreshInstances, while the flag setters signal real changes through storeAndNotify. A step
 * enters at startMovement, advances with each updateWithTimestamp and shows in getDrawPosition,
 * all by way of the movement tween. updateWithTimestamp also ends the temporary mark, so it must
 * keep being called while one shows. Mark options and the serial counter are shared by all
 * creatures.
 */
#include "creatures/creature/TCreature.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/CreatureDirections.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/valuetypes/ProtocolValues.h"

namespace dravo::creatures {

namespace {

// A step that starts this long after the previous one ended starts the
// walking animation afresh instead of continuing it.
constexpr ::shared::TMilliseconds FreshStepPause = 1000;
constexpr std::uint8_t DefaultLightColorIndex = 2;
// Each constant is one bit of the inspection state, so they combine freely: state 6 is 2 + 4, the
// player asked and the creature allows.
constexpr std::uint8_t InspectionPlayerAllows = 1;
constexpr std::uint8_t InspectionPlayerAsked = 2;
constexpr std::uint8_t InspectionCreatureAllows = 4;
constexpr std::uint8_t InspectionCreatureAsked = 8;

// One set for all creatures: setMarkOptions changes which frames every creature reports from the
// next query on.
TCreatureMarkOptions markOptions;
// Shared by every creature for the life of the process, so that a later
// creature always has a larger serial.
std::uint32_t nextSerial = 0;

std::uint32_t drawSerial()
{
    return nextSerial++;
}

// An unchanged value emits nothing, which spares listeners needless work. The field is written
// before the signal, so a slot that calls the getter already reads the new value.
template<typename TValue, typename TSignal>
void storeAndNotify(TCreature *pCreature, TValue &field, TValue value, TSignal signal)
{
    if (field == value)
        return;
    field = value;
    emit(pCreature->*signal)();
}

} // namespace

// The tween exists from the start and is only ever replaced by another, which is why the methods
// here use it without a null test. Outfit, mount and placeholder may be missing.
TCreature::TCreature()
    : m_Serial(drawSerial())
    , m_pMovementTween(std::make_shared<TCreatureMovementTween>())
{
    m_Light.color = dravo::shared::colorFromEightBitIndex(DefaultLightColorIndex);
}

TCreature::~TCreature() = default;

void TCreature::setMarkOptions(const TCreatureMarkOptions &options)
{
    markOptions = options;
}

const TCreatureMarkOptions &TCreature::getMarkOptions()
{
    return markOptions;
}

TCreatureID TCreature::getID() const
{
    return m_ID;
}

bool TCreature::isPlayerCreature() const
{
    return m_IsPlayerCreature;
}

// Players keep their name as given; others show the capitalised form. The choice is made on
// reading, so setName and setType may come in either order.
QString TCreature::getName() const
{
    return isPlayer() ? m_Name : m_CapitalisedName;
}

void TCreature::setName(const QString &name)
{
    m_Name = name;
    m_CapitalisedName = dravo::shared::capitalizeWords(name);
}

worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_Position;
}

void TCreature::setPosition(const worldmap::TWorldMapCoordinate &position)
{
    // A step is not carried across floors. resetMovement signals with the old position, then the
    // signal below follows with the new one.
    if (position.z != m_Position.z)
        resetMovement();
    m_Position = position;
    emit positionWasUpdated(m_Position);
}

// Adds the tween's whole-field offset to the position before scaling to subfields, then adds the
// remainder. Were a field 32 subfields wide, x 100 with offsets -1 and 8 would give 99 * 32 + 8 =
// 3176. The floor is not scaled.
worldmap::TWorldMapSubfieldCoordinate TCreature::getDrawPosition() const
{
    const worldmap::TWorldMapExtent field = m_pMovementTween->getDrawFieldOffset();
    const worldmap::TWorldMapSubfieldExtent offset = m_pMovementTween->getDrawSubfieldOffset();
    return worldmap::TWorldMapSubfieldCoordinate(
        (m_Position.x + field.x) * worldmap::SubfieldsPerField + offset.x,
        (m_Position.y + field.y) * worldmap::SubfieldsPerField + offset.y, m_Position.z + field.z);
}

// The z part of the sprite offset shifts the picture along both axes: an offset of (8, 8, 4) moves
// it by 12 in x and in y, while the floor stays the same.
worldmap::TWorldMapSubfieldCoordinate TCreature::getDisplacedDrawPosition() const
{
    const worldmap::TWorldMapSubfieldCoordinate draw = getDrawPosition();
    const worldmap::TWorldMapSubfieldExtent displacement = m_pPlaceholder->getCreatureSpriteOffset();
    return worldmap::TWorldMapSubfieldCoordinate(
        draw.x - (displacement.x + displacement.z), draw.y - (displacement.y + displacement.z), draw.z);
}

std::uint8_t TCreature::getType() const
{
    return m_Type;
}

TCreatureID TCreature::getSummonerID() const
{
    return m_SummonerID;
}

void TCreature::setSummonerID(TCreatureID summonerID)
{
    m_SummonerID = summonerID;
}

bool TCreature::isPlayer() const
{
    return m_Type == CREATURE_TYPE_PLAYER;
}

void TCreature::setType(std::uint8_t type)
{
    m_Type = type;
}

std::uint8_t TCreature::getGuildFlag() const
{
    return m_GuildFlag;
}

void TCreature::setGuildFlag(std::uint8_t guildFlag)
{
    storeAndNotify(this, m_GuildFlag, guildFlag, &TCreature::playerGuildFlagChanged);
}

std::uint8_t TCreature::getPartyFlag() const
{
    return m_PartyFlag;
}

void TCreature::setPartyFlag(std::uint8_t partyFlag)
{
    storeAndNotify(this, m_PartyFlag, partyFlag, &TCreature::playerPartyFlagChanged);
}

std::uint8_t TCreature::getInspectionState() const
{
    return m_InspectionState;
}

void TCreature::setInspectionState(const std::uint8_t &inspectionState)
{
    storeAndNotify(this, m_InspectionState, inspectionState, &TCreature::inspectionStateChanged);
}

std::uint8_t TCreature::getPlayerKillerMark() const
{
    return m_PlayerKillerMark;
}

void TCreature::setPlayerKillerMark(std::uint8_t playerKillerMark)
{
    storeAndNotify(this, m_PlayerKillerMark, playerKillerMark, &TCreature::playerKillerMarkChanged);
}

bool TCreature::isUnpassable() const
{
    return m_Unpassable != 0;
}

void TCreature::setUnpassable(std::uint8_t unpassable)
{
    m_Unpassable = unpassable;
}

const TCreatureLight &TCreature::getLight() const
{
    return m_Light;
}

void TCreature::setLight(const TCreatureLight &light)
{
    m_Light = light;
}

std::uint8_t TCreature::getLookDirection() const
{
    return m_LookDirection;
}

std::uint8_t TCreature::getMovementDirection() const
{
    return m_MovementDirection;
}

void TCreature::setLookDirection(std::uint8_t direction)
{
    m_LookDirection = direction;
    refreshInstances(false);
}

void TCreature::setMovementDirection(std::uint8_t direction)
{
    m_MovementDirection = direction;
    refreshInstances(false);
}

bool TCreature::isMounted() const
{
    return m_Mounted != 0;
}

void TCreature::setMounted(std::uint8_t mounted)
{
    m_Mounted = mounted;
    refreshInstances(false);
}

std::uint8_t TCreature::getNpcCategory() const
{
    return m_NpcCategory;
}

void TCreature::setNpcCategory(std::uint8_t npcCategory)
{
    m_NpcCategory = npcCategory;
}

void TCreature::setHealthPercent(std::uint8_t healthPercent)
{
    m_HealthPercent = healthPercent;
}

std::uint8_t TCreature::getHealthPercent() const
{
    return m_HealthPercent;
}

// The division is inexact for values such as 95, so a caller that needs the whole percent back has
// to round, not truncate.
float TCreature::getHealthRatio() const
{
    return static_cast<float>(m_HealthPercent) / 100.0F;
}

void TCreature::setManaPercent(std::uint8_t manaPercent)
{
    m_ManaPercent = manaPercent;
}

float TCreature::getManaRatio() const
{
    return static_cast<float>(m_ManaPercent) / 100.0F;
}

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

::shared::TMilliseconds TCreature::getMovementEndTime() const
{
    return m_pMovementTween->getEndTime();
}

// Drops the current step by installing a new tween; a pointer obtained earlier from
// getMovementTween keeps the old one. The signal goes out although m_Position is unchanged,
// because the drawn position may jump.
void TCreature::resetMovement()
{
    m_pMovementTween = std::make_shared<TCreatureMovementTween>();
    if (m_pPlaceholder)
        m_pPlaceholder->setWalkingSpriteSuppressed(true);
    refreshInstances(true);
    emit positionWasUpdated(m_Position);
}

std::uint16_t TCreature::getSpeed() const
{
    return m_Speed;
}

void TCreature::setSpeed(std::uint16_t speed)
{
    m_Speed = speed;
}

void TCreature::setInSharedExperienceDistance(std::uint8_t inDistance)
{
    m_InSharedExperienceDistance = inDistance;
}

bool TCreature::isInSharedExperienceDistance() const
{
    return m_InSharedExperienceDistance != 0;
}

std::uint8_t TCreature::getVocation() const
{
    return m_Vocation;
}

void TCreature::setVocation(std::uint8_t vocation)
{
    m_Vocation = vocation;
}

void TCreature::updateWithTimestamp(const ::shared::TMilliseconds &now)
{
    const bool stepEnded = m_pMovementTween->update(now);
    if (m_pPlaceholder) {
        // The placeholder's elevation is rewritten only when the tween reports the end of a step,
        // but it is handed to outfit and mount on each update, so one set in between gets it too.
        if (stepEnded)
            m_pPlaceholder->setElevation(static_cast<std::uint8_t>(m_pMovementTween->getDrawOrder()));
        // Outfit and mount rise with the field the creature is drawn from.
        const std::uint8_t elevation = m_pPlaceholder->getCurrentElevation();
        for (appearances::TOutfitAppearanceInstance *pInstance : { m_pOutfit.get(), m_pMount.get() }) {
            if (pInstance)
                pInstance->setElevation(elevation);
        }
    }
    if (m_pOutfit)
        m_pOutfit->updateAnimation(now);
    if (m_pMount)
        m_pMount->updateAnimation(now);
    // The mark is gone at the expiry time itself: set at 5000 with a duration of 1000, it shows at
    // 5999 and not at 6000.
    m_IsTemporaryMarkActive = now < m_TemporaryMarkExpiry;
}

worldmap::TWorldMapSubfieldExtent TCreature::getDrawSubfieldOffset() const
{
    return m_pMovementTween->getDrawSubfieldOffset();
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
TCreature::getPlaceholderAppearanceInstance() const
{
    return m_pPlaceholder;
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::getOutfitAppearanceInstance() const
{
    return m_pOutfit;
}

void TCreature::setOutfitAppearanceInstance(
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pOutfit)
{
    // Setting the same instance again must not restart its animation.
    if (pOutfit == m_pOutfit)
        return;
    m_pOutfit = pOutfit;
    refreshInstances(true);
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::getMountAppearanceInstance() const
{
    return m_pMount;
}

void TCreature::setMountAppearanceInstance(
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pMount)
{
    if (pMount == m_pMount)
        return;
    m_pMount = pMount;
    refreshInstances(true);
}

// Takes a step either ahead of the position change or after it. If m_Position still equals from,
// the step starts unconfirmed; once the position has changed, a second call for the same step
// merely confirms the running tween. Directions and animation timing are updated in each case,
// even when the tween is left alone.
void TCreature::startMovement(::shared::TMilliseconds start, ::shared::TMilliseconds end,
    const worldmap::TWorldMapCoordinate &from, std::uint8_t direction, std::uint32_t drawOrderFirstHalf,
    std::uint32_t drawOrderSecondHalf)
{
    // The previous movement direction is an input here, so this has to run before the field is
    // overwritten.
    const std::uint8_t look = lookDirectionOfMove(direction, m_MovementDirection);
    m_LookDirection = look;
    m_MovementDirection = look;
    // The bound is strict: after a step that ended at 4000, a start at 5000 continues the walk and
    // one at 5001 begins it afresh. It is worked out before start() hands the tween a new step.
    const bool animate = start > m_pMovementTween->getEndTime() + FreshStepPause;
    const bool moved = m_Position != from;
    const bool sameStep = m_pMovementTween->getOrigin() == from &&
        from + directionToOffset(direction) == m_pMovementTween->getDestination();

    if (moved) {
        // The step is already being drawn, so only its confirmation is noted; starting it again
        // would make the creature jump back. A different step replaces the tween's current one.
        if (m_pMovementTween->getConfirmed() == 0 && sameStep &&
            !m_pMovementTween->isFinishedAndConfirmed()) {
            m_pMovementTween->setConfirmed(1);
        } else {
            m_pMovementTween->start(start, end, from, direction, drawOrderFirstHalf, drawOrderSecondHalf, 1);
            refreshInstances(animate);
        }
    } else if (m_pMovementTween->isFinishedAndConfirmed()) {
        // A step ahead of the position waits for nothing: if the previous one is unfinished or
        // unconfirmed, the tween ignores the new one.
        m_pMovementTween->start(start, end, from, direction, drawOrderFirstHalf, drawOrderSecondHalf, 0);
        refreshInstances(animate);
    }

    for (appearances::TOutfitAppearanceInstance *pInstance : { m_pOutfit.get(), m_pMount.get() }) {
        if (pInstance)
            pInstance->setMovementTiming(end - start, start);
    }
}

std::shared_ptr<TCreatureMovementTween> TCreature::getMovementTween() const
{
    return m_pMovementTween;
}

void TCreature::setTargetMarkColor(const QColor &color)
{
    m_TargetMark = color;
}

// Alpha 0 is what marks a frame as absent, so the other colour parts may stay.
void TCreature::clearTargetMark()
{
    m_TargetMark.setAlpha(0);
}

void TCreature::setPermanentMarkColor(const QColor &color)
{
    m_PermanentMark = color;
}

void TCreature::clearPermanentMark()
{
    m_PermanentMark.setAlpha(0);
}

// The flag is set at once so that the mark shows before the next update. The expiry is fixed here,
// so changing the duration option later does not affect a running mark.
void TCreature::setTemporaryMark(const QColor &color, const ::shared::TMilliseconds &now)
{
    m_TemporaryMark = color;
    m_IsTemporaryMarkActive = true;
    m_TemporaryMarkExpiry = now + markOptions.temporaryMarkDuration;
}

// Applies the same switches and alpha tests as collectCreatureMarkColors but counts a white target
// frame as well, so this can be true while the world map's colour list is empty.
bool TCreature::hasVisibleMark() const
{
    return (markOptions.showTargetFrame && m_TargetMark.alpha() > 0) ||
        (markOptions.showPvpFrames && m_PermanentMark.alpha() > 0) ||
        (markOptions.showFrames && m_IsTemporaryMarkActive);
}

std::vector<QColor> TCreature::getVisibleMarkColors() const
{
    return markColors(true);
}

// With mouseHighlightTarget on, the white hover frame is left out here, unlike in
// getVisibleMarkColors.
std::vector<QColor> TCreature::getWorldMapMarkColors() const
{
    return markColors(!markOptions.mouseHighlightTarget);
}

void TCreature::collectWorldMapMarkColors(std::vector<QColor> &colors) const
{
    collectCreatureMarkColors(getMarks(), markSwitches(), markOptions.mouseHighlightTarget, colors);
}

std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> TCreature::getOutfitSharedData() const
{
    return m_pOutfit ? m_pOutfit->getIdleSpriteInfo() : nullptr;
}

bool TCreature::isDead() const
{
    return m_HealthPercent == 0;
}

bool TCreature::isOnMap() const
{
    return m_OnMap != 0;
}

void TCreature::setOnMap()
{
    m_OnMap = 1;
}

void TCreature::clearOnMap()
{
    m_OnMap = 0;
}

std::uint32_t TCreature::getSerial() const
{
    return m_Serial;
}

// Makes the creature count as the newest one, as if it had just been created.
void TCreature::assignNewSerial()
{
    m_Serial = drawSerial();
}

void TCreature::setPlayerCreature()
{
    m_IsPlayerCreature = true;
}

// Flag 1 counts as leader here but not in isPartyMember, which starts at 3. Flag 6 is leader,
// member and shared experience at once; flag 3 is a member only.
bool TCreature::hasLeaderPartyFlag() const
{
    switch (m_PartyFlag) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

bool TCreature::isPartyMemberOrInviter() const
{
    return m_PartyFlag == 1 || isPartyMember();
}

bool TCreature::isPartyMember() const
{
    return m_PartyFlag >= 3 && m_PartyFlag <= 10;
}

bool TCreature::hasSharedExperiencePartyFlag() const
{
    return m_PartyFlag >= 5 && m_PartyFlag <= 10;
}

// Flag 4 is left out: the battle list treats it as own guild, as it does flag 1, which counts in
// both places.
bool TCreature::hasGuildWarFlag() const
{
    return m_GuildFlag == 1 || m_GuildFlag == 2 || m_GuildFlag == 3 || m_GuildFlag == 5;
}

bool TCreature::playerAllowsInspection() const
{
    return (m_InspectionState & InspectionPlayerAllows) != 0;
}

bool TCreature::playerAskedToInspect() const
{
    return (m_InspectionState & InspectionPlayerAsked) != 0;
}

bool TCreature::creatureAllowsInspection() const
{
    return (m_InspectionState & InspectionCreatureAllows) != 0;
}

bool TCreature::creatureAskedToInspect() const
{
    return (m_InspectionState & InspectionCreatureAsked) != 0;
}

void TCreature::addIcon(const TCreatureIcon &icon)
{
    m_Icons.push_back(icon);
}

const std::vector<TCreatureIcon> &TCreature::getIcons() const
{
    return m_Icons;
}

void TCreature::clearIcons()
{
    m_Icons.clear();
}

// Both instances get the same directions so that rider and mount stay aligned. Only the outfit is
// told about being mounted, with any value other than 0 passed as 1.
void TCreature::refreshInstances(bool animate)
{
    if (m_pOutfit)
        m_pOutfit->setDirections(m_LookDirection, m_MovementDirection, m_Mounted != 0 ? 1 : 0, animate);
    if (m_pMount)
        m_pMount->setDirections(m_LookDirection, m_MovementDirection, 0, animate);
}

// The active flag is the one from the last update or setTemporaryMark, not a fresh comparison with
// the clock.
TCreatureMarks TCreature::getMarks() const
{
    return { m_TargetMark, m_PermanentMark, m_TemporaryMark, m_IsTemporaryMarkActive };
}

std::vector<QColor> TCreature::markColors(bool withHoverMark) const
{
    return getCreatureMarkColors(getMarks(), markSwitches(), !withHoverMark);
}

TCreatureMarkSwitches TCreature::markSwitches() const
{
    return { markOptions.showTargetFrame, markOptions.showPvpFrames, markOptions.showFrames };
}

} // namespace dravo::creatures
