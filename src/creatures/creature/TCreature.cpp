#include "creatures/creature/TCreature.h"

#include "appearances/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/movement/CreatureDirections.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

namespace dravo::creatures {

namespace {

constexpr ::shared::TMilliseconds FreshStepPause = 1000;

TCreatureMarkOptions markOptions;

} // namespace

TCreature::TCreature(TCreatureID id, const QString &name)
    : m_id(id)
    , m_name(name)
    , m_pMovementTween(std::make_shared<TCreatureMovementTween>())
{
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

TCreatureID TCreature::getId() const
{
    return m_id;
}

bool TCreature::isPlayerCreature() const
{
    return m_IsPlayerCreature;
}

void TCreature::setPlayerCreature()
{
    m_IsPlayerCreature = true;
}

QString TCreature::getName() const
{
    return m_name;
}

worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_Position;
}

void TCreature::setPosition(const worldmap::TWorldMapCoordinate &position)
{
    if (position.z != m_Position.z)
        resetMovement();
    m_Position = position;
    emit positionWasUpdated(m_Position);
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getDrawPosition() const
{
    const worldmap::TWorldMapCoordinate field = m_pMovementTween->getDrawFieldOffset();
    const worldmap::TWorldMapSubfieldExtent offset = m_pMovementTween->getDrawSubfieldOffset();
    return worldmap::TWorldMapSubfieldCoordinate(
        (m_Position.x + field.x) * worldmap::SubfieldsPerField + offset.x,
        (m_Position.y + field.y) * worldmap::SubfieldsPerField + offset.y, m_Position.z + field.z);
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

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

void TCreature::resetMovement()
{
    m_pMovementTween = std::make_shared<TCreatureMovementTween>();
    if (m_pPlaceholder)
        m_pPlaceholder->setWalkingSpriteSuppressed(true);
    refreshInstances(true);
    emit positionWasUpdated(m_Position);
}

void TCreature::updateWithTimestamp(::shared::TMilliseconds now)
{
    const bool stepEnded = m_pMovementTween->update(now);
    if (m_pPlaceholder) {
        if (stepEnded)
            m_pPlaceholder->setElevation(m_pMovementTween->getDestinationElevation());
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
    m_IsTemporaryMarkActive = now < m_TemporaryMarkExpiry;
}

worldmap::TWorldMapSubfieldExtent TCreature::getDrawSubfieldOffset() const
{
    return m_pMovementTween->getDrawSubfieldOffset();
}

void TCreature::startMovement(::shared::TMilliseconds start, ::shared::TMilliseconds end,
    const worldmap::TWorldMapCoordinate &from, std::uint32_t direction, std::uint8_t originElevation,
    std::uint8_t destinationElevation)
{
    const std::uint8_t look = lookDirectionOfMove(direction, m_MovementDirection);
    m_LookDirection = look;
    m_MovementDirection = look;
    const bool animate = start > m_pMovementTween->getEndTime() + FreshStepPause;
    const bool moved = !isSameField(m_Position, from);
    const worldmap::TWorldMapCoordinate offset = directionToOffset(direction);
    const bool sameStep = isSameField(m_pMovementTween->getOrigin(), from) &&
        isSameField(worldmap::TWorldMapCoordinate(from.x + offset.x, from.y + offset.y, from.z + offset.z),
            m_pMovementTween->getDestination());

    if (moved) {
        if (m_pMovementTween->getConfirmed() == 0 && sameStep &&
            !m_pMovementTween->isFinishedAndConfirmed()) {
            m_pMovementTween->setConfirmed(1);
        } else {
            m_pMovementTween->start(start, end, from, direction, originElevation, destinationElevation, 1);
            refreshInstances(animate);
        }
    } else if (m_pMovementTween->isFinishedAndConfirmed()) {
        m_pMovementTween->start(start, end, from, direction, originElevation, destinationElevation, 0);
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

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
TCreature::getPlaceholderAppearanceInstance() const
{
    return m_pPlaceholder;
}

void TCreature::setPlaceholderAppearanceInstance(
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pPlaceholder)
{
    m_pPlaceholder = std::move(pPlaceholder);
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::getOutfitAppearanceInstance() const
{
    return m_pOutfit;
}

void TCreature::setOutfitAppearanceInstance(
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pOutfit)
{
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

void TCreature::setTargetMarkColor(const QColor &color)
{
    m_TargetMark = color;
}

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

void TCreature::setTemporaryMark(const QColor &color, ::shared::TMilliseconds now)
{
    m_TemporaryMark = color;
    m_IsTemporaryMarkActive = true;
    m_TemporaryMarkExpiry = now + markOptions.temporaryMarkDuration;
}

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

std::vector<QColor> TCreature::getWorldMapMarkColors() const
{
    return markColors(!markOptions.mouseHighlightTarget);
}

void TCreature::refreshInstances(bool animate)
{
    if (m_pOutfit)
        m_pOutfit->setDirections(m_LookDirection, m_MovementDirection, m_Mounted != 0 ? 1 : 0, animate);
    if (m_pMount)
        m_pMount->setDirections(m_LookDirection, m_MovementDirection, 0, animate);
}

std::vector<QColor> TCreature::markColors(bool withHoverMark) const
{
    std::vector<QColor> colors;
    if (markOptions.showTargetFrame && m_TargetMark.alpha() > 0 &&
        (withHoverMark || m_TargetMark != QColor(Qt::white)))
        colors.push_back(m_TargetMark);
    if (markOptions.showPvpFrames && m_PermanentMark.alpha() > 0)
        colors.push_back(m_PermanentMark);
    if (markOptions.showFrames && m_IsTemporaryMarkActive)
        colors.push_back(m_TemporaryMark);
    return colors;
}

} // namespace dravo::creatures
