#include "container/view/ObjectSlotMenu.h"

#include "input/gameactions/GameActionType.h"

namespace dravo::container {

const input::TGameActionTypes &objectSlotContextMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::Look,
        input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::Use, input::EGameActionType::UseWith, input::EGameActionType::OpenInNewWindow,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::PlayerTradeItem,
        input::EGameActionType::InspectPlayer, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::OpenManageLootContainers, input::EGameActionType::AddToLootBlackWhitelist,
        input::EGameActionType::RemoveFromLootBlackWhitelist, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::StashOpenStowStackDialog, input::EGameActionType::StashStowContainerContent,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::GetTextForReport };
    return layout;
}

} // namespace dravo::container
