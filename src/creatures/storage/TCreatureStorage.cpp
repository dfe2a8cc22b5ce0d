/*
 * Keeps the known creatures by id and their coloured frames in step with the selected ids. Lookups
 * run through getCreature, which gives null for an unknown id, and the selection setters turn that
 * into id 0, meaning no selection. Follow and attack share setCombatTarget, while hovering picks
 * its colour by looking at both target ids. Storing a creature under a target's id runs the target
 * setter again, so that a replacement object gets its frame.
 */
#include "creatures/storage/TCreatureStorage.h"

#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "shared/exception/TUntrustedServerDataError.h"

namespace dravo::creatures {

namespace {

// Hovering alone paints white; hovering a followed or attacked creature paints a lighter shade of
// its green or red, so both states stay visible.
const QColor HoverColor(Qt::white);
const QColor FollowColor(Qt::green);
const QColor HoveredFollowColor(128, 255, 128);
const QColor AttackColor(Qt::red);
const QColor HoveredAttackColor(255, 128, 128);

bool isInRange(const worldmap::TWorldMapCoordinate &position, const TCreatureStorage::TViewRange &range)
{
    const worldmap::TWorldMapCoordinate &low = range.first;
    const worldmap::TWorldMapCoordinate &high = range.second;
    // A creature on a floor below the range's top is seen one field further
    // east and south per floor.
    const std::int64_t shift = static_cast<std::int64_t>(position.z) - low.z;
    // With low.z 5, a creature at z 7 and x 100 is tested as x 102. A z smaller than low.z gives a
    // negative shift, but the z test rejects it.
    const std::int64_t x = position.x + shift;
    const std::int64_t y = position.y + shift;
    return low.z <= position.z && position.z < high.z && low.x <= x && x < high.x && low.y <= y && y < high.y;
}

} // namespace

TCreatureStorage::TCreatureStorage()
    // The placeholder draws nothing of its own: a type with one empty frame group.
    : m_pPlaceholderType(std::make_unique<appearances::TAppearanceType>(
          appearances::completeFrameGroups(appearances::TAppearanceType())))
{
}

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::getCreature(TCreatureID id) const
{
    const auto found = m_Creatures.find(id);
    return found == m_Creatures.end() ? std::shared_ptr<TCreature>() : found->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(TCreatureID id)
{
    refuseBeyondMaximum(id);
    auto pCreature = std::make_shared<TCreature>();
    pCreature->m_pPlaceholder = std::make_shared<appearances::TCreaturePlaceholderAppearanceInstance>(
        *m_pPlaceholderType, pCreature, appearances::TAnimationInfo {});
    // The id has to be set before addCreature, which files the creature under getID.
    pCreature->m_ID = id;
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::refuseBeyondMaximum(TCreatureID id) const
{
    // With 30000 creatures stored a new id throws, while a known id passes because it replaces an
    // entry and leaves the count as it is.
    if (m_Creatures.size() >= MaximumKnownCreatures && m_Creatures.count(id) == 0)
        throw shared::TUntrustedServerDataError(
            QStringLiteral("the server keeps more than %1 creatures known")
                .arg(MaximumKnownCreatures)
                .toStdString());
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature> &pCreature)
{
    const TCreatureID id = pCreature->getID();
    refuseBeyondMaximum(id);
    // The entry has to be in the map before the target setters run, since they find the creature
    // to paint by its id.
    m_Creatures[id] = pCreature;
    if (id == m_PlayerCreatureID)
        pCreature->setPlayerCreature();
    if (id == m_FollowTargetID)
        setFollowTarget(id);
    else if (id == m_AttackTargetID)
        setAttackTarget(id);
}

void TCreatureStorage::setPlayerCreatureID(TCreatureID id)
{
    m_PlayerCreatureID = id;
}

TCreatureID TCreatureStorage::getPlayerCreatureID() const
{
    return m_PlayerCreatureID;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayerCreature() const
{
    return getCreature(m_PlayerCreatureID);
}

TCreatureStorage::TCreatureMap TCreatureStorage::getCreaturesInView(const TViewRange &range) const
{
    TCreatureMap inView;
    // The map is walked in ascending id order, so each match belongs at the end of inView and the
    // hint spares the search.
    for (const auto &[id, pCreature] : m_Creatures) {
        if (id == m_PlayerCreatureID || pCreature->isDead())
            continue;
        if (pCreature->isPartyMember() ||
            (pCreature->isOnMap() && isInRange(pCreature->getPosition(), range)))
            inView.emplace_hint(inView.end(), id, pCreature);
    }
    return inView;
}

void TCreatureStorage::setTemporarySelection(TCreatureID id)
{
    // The old selection falls back to its target colour or to no frame before the new one is
    // painted. Moving from the attacked creature 7 to a plain creature 9 turns 7 from light red to
    // red and 9 white.
    if (const std::shared_ptr<TCreature> pOld = getCreature(m_TemporarySelectionID)) {
        pOld->clearTargetMark();
        if (m_TemporarySelectionID == m_AttackTargetID)
            pOld->setTargetMarkColor(AttackColor);
        else if (m_TemporarySelectionID == m_FollowTargetID)
            pOld->setTargetMarkColor(FollowColor);
    }
    const std::shared_ptr<TCreature> pNew = getCreature(id);
    if (!pNew) {
        m_TemporarySelectionID = 0;
        return;
    }
    m_TemporarySelectionID = id;
    if (id == m_AttackTargetID)
        pNew->setTargetMarkColor(HoveredAttackColor);
    else if (id == m_FollowTargetID)
        pNew->setTargetMarkColor(HoveredFollowColor);
    else
        pNew->setTargetMarkColor(HoverColor);
}

TCreatureID TCreatureStorage::getTemporarySelection() const
{
    return m_TemporarySelectionID;
}

void TCreatureStorage::setFollowTarget(TCreatureID id)
{
    setCombatTarget(id, m_FollowTargetID, m_AttackTargetID, FollowColor, HoveredFollowColor);
}

TCreatureID TCreatureStorage::getFollowTarget() const
{
    return m_FollowTargetID;
}

void TCreatureStorage::setAttackTarget(TCreatureID id)
{
    setCombatTarget(id, m_AttackTargetID, m_FollowTargetID, AttackColor, HoveredAttackColor);
}

TCreatureID TCreatureStorage::getAttackTarget() const
{
    return m_AttackTargetID;
}

void TCreatureStorage::removeCreature(TCreatureID id)
{
    // The target ids stay, which lets addCreature mark the creature when its id returns; the
    // object itself lives on while others hold it.
    m_Creatures.erase(id);
}

void TCreatureStorage::setCreatureOnMap(TCreatureID id)
{
    if (const std::shared_ptr<TCreature> pCreature = getCreature(id))
        pCreature->setOnMap();
}

void TCreatureStorage::clearCreatureOnMap(TCreatureID id)
{
    if (const std::shared_ptr<TCreature> pCreature = getCreature(id))
        pCreature->clearOnMap();
}

void TCreatureStorage::clearAllCreaturesOnMap()
{
    for (const auto &entry : m_Creatures)
        entry.second->clearOnMap();
}

void TCreatureStorage::notifyPlayerAdded(const std::weak_ptr<TCreature> &pPlayer)
{
    emit playerAdded(pPlayer);
}

void TCreatureStorage::notifyCreatureUpdated(const std::weak_ptr<TCreature> &pCreature)
{
    emit creatureUpdated(pCreature);
}

void TCreatureStorage::notifyCreatureAppearanceUpdated(
    const std::weak_ptr<TCreature> &pCreature, ECreatureUpdateAppearanceType appearanceType)
{
    emit creatureAppearanceUpdated(pCreature, appearanceType);
}

// The two ids are references to the members, so the swapped arguments of setFollowTarget and
// setAttackTarget decide which selection is set and which is dropped.
void TCreatureStorage::setCombatTarget(TCreatureID id, TCreatureID &target, TCreatureID &otherTarget,
    const QColor &color, const QColor &hoveredColor)
{
    if (const std::shared_ptr<TCreature> pOld = getCreature(target)) {
        if (id == 0 && target == m_TemporarySelectionID)
            pOld->setTargetMarkColor(HoverColor);
        else
            pOld->clearTargetMark();
    }
    // This comes before the new target is painted, because both can be the same creature:
    // following 7 while 7 is attacked clears the red frame, sets the attack id to 0 and then
    // paints green. Painting first would lose the green frame.
    if (const std::shared_ptr<TCreature> pOther = getCreature(otherTarget))
        pOther->clearTargetMark();
    otherTarget = 0;

    const std::shared_ptr<TCreature> pNew = getCreature(id);
    if (!pNew) {
        target = 0;
        return;
    }
    target = id;
    pNew->setTargetMarkColor(id == m_TemporarySelectionID ? hoveredColor : color);
}

} // namespace dravo::creatures
