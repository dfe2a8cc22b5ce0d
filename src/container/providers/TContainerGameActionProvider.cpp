#include "container/providers/TContainerGameActionProvider.h"

#include "container/storage/TContainerStorage.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"

#include <vector>

namespace dravo::container {

namespace {

// The actions an inventory slot keeps, by type, in this order; others are dropped.
const std::vector<int> &inventoryActionTypes()
{
    static const std::vector<int> types { 9, 11, 243, 3, 4, 27, 28, 40, 145, 79, 195, 247, 256, 257, 266, 268,
        272, 154 };
    return types;
}

} // namespace

input::TGameActionList TContainerGameActionProvider::getInventorySlotGameActions(std::int32_t slot) const
{
    const auto pObject = m_pContainerStorage->getInventoryContainer()->getObject(slot);
    if (!pObject)
        return {};
    input::TGameActionList offered;
    // The stash and the market are not at hand here until the containers follow them.
    m_pGenericObjectGameActionProvider->addObjectGameActions(
        offered, pObject, std::make_shared<input::TLocationInventoryGameActionContext>(slot), false, false);
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>() };
    for (auto &pAction : input::orderGameActionsByTypes(offered, inventoryActionTypes()))
        actions.push_back(std::move(pAction));
    return actions;
}

} // namespace dravo::container
