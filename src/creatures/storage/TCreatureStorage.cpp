#include "creatures/storage/TCreatureStorage.h"

#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"

namespace dravo::creatures {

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
    auto pCreature = std::make_shared<TCreature>(id);
    pCreature->setPlaceholderAppearanceInstance(
        std::make_shared<appearances::TCreaturePlaceholderAppearanceInstance>(
            *m_pPlaceholderType, pCreature, appearances::TAnimationInfo {}));
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature> &pCreature)
{
    const TCreatureID id = pCreature->getId();
    m_Creatures[id] = pCreature;
    if (id == m_PlayerCreatureID)
        pCreature->setPlayerCreature();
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

void TCreatureStorage::removeCreature(TCreatureID id)
{
    m_Creatures.erase(id);
}

} // namespace dravo::creatures
