/*
 * Two fixed lists give the order and grouping of context menu entries, one for inventory slots and
 * one for container slots. They hold action types only; which entries a slot really offers is
 * decided by the actions it is matched with.
 */
#include "container/view/ObjectSlotMenu.h"

#include "input/gameactions/GameActionType.h"

namespace dravo::container {

const input::TGameActionTypes &inventorySlotContextMenuLayout()
{
    using Type = input::EGameActionType;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference or its address.
    static const input::TGameActionTypes layout { Type::Look, Type::InspectObject, Type::OpenCyclopedia,
        Type::Use, Type::UseWith, Type::OpenInNewWindow, Type::ContextMenuSeparator, Type::PlayerTradeItem,
        Type::MarketBrowse, Type::ContextMenuSeparator, Type::OpenManageLootContainers,
        Type::AddToLootBlackWhitelist, Type::RemoveFromLootBlackWhitelist, Type::ContextMenuSeparator,
        Type::StashOpenStowStackDialog, Type::StashStowContainerContent, Type::ContextMenuSeparator,
        Type::GetTextForReport };
    return layout;
}

const input::TGameActionTypes &containerSlotContextMenuLayout()
{
    using Type = input::EGameActionType;
    // `Open` stands before `OpenInNewWindow`, and `StashStowType` leads the stash group; the
    // position in this list is the position in the layout.
    static const input::TGameActionTypes layout { Type::Look, Type::InspectObject, Type::OpenCyclopedia,
        Type::Use, Type::UseWith, Type::Open, Type::OpenInNewWindow, Type::ContextMenuSeparator, Type::Wrap,
        Type::Unwrap, Type::Rotate, Type::ConfigureShowOffSocket, Type::QuickLoot, Type::ContextMenuSeparator,
        Type::PlayerTradeItem, Type::MarketBrowse, Type::ContextMenuSeparator, Type::OpenManageLootContainers,
        Type::AddToLootBlackWhitelist, Type::RemoveFromLootBlackWhitelist, Type::ContextMenuSeparator,
        Type::StashStowType, Type::StashOpenStowStackDialog, Type::StashStowContainerContent,
        Type::ContextMenuSeparator, Type::GetTextForReport };
    return layout;
}

} // namespace dravo::container
