/*
 * Builds the context-menu action lists for the VIP widget: a general list, the group entries, and
 * a full list for one VIP that joins both and adds entries for that character. Lists are made anew
 * on each call from the VIP storage, the premium status, the world type and the locate whitelist.
 * Premium status and world type come in through setters after construction, and what depends on
 * them is offered according to their current values.
 */
#include "creaturehandlers/providers/TVipWidgetGameActionProvider.h"

#include "creaturehandlers/providers/ILocateWhitelist.h"
#include "creatures/vip/TVipStorage.h"
#include "game/premium/IPremiumStatusProvider.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/VipGameActions.h"

namespace dravo::creatures {
namespace {

namespace in = dravo::input;

} // namespace

// The VIP storage is used unchecked and must not be null; the whitelist may be null, which just
// drops the locate entry.
TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> pVipStorage, std::shared_ptr<ILocateWhitelist> pLocateOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pLocateOptionsStorage(std::move(pLocateOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

in::TGameActionList TVipWidgetGameActionProvider::getGameActions(
    bool offlineVipsHidden, bool vipGroupsHidden) const
{
    in::TGameActionList actions { std::make_shared<in::TGameActionContextMenu>(),
        std::make_shared<in::TGameActionOpenAddVipDialog>() };
    for (const in::EGameActionType type : { in::EGameActionType::SortVipsByName,
             in::EGameActionType::SortVipsByIcon, in::EGameActionType::SortVipsByStatus })
        actions.push_back(std::make_shared<in::TGameActionSortFilterVipList>(type));
    // The flag tells the present state and the entry offers the opposite: true, meaning hidden,
    // gives ShowOfflineVips.
    actions.push_back(std::make_shared<in::TGameActionSortFilterVipList>(
        offlineVipsHidden ? in::EGameActionType::ShowOfflineVips : in::EGameActionType::HideOfflineVips));
    actions.push_back(std::make_shared<in::TGameActionSortFilterVipList>(
        vipGroupsHidden ? in::EGameActionType::ShowVipGroups : in::EGameActionType::HideVipGroups));
    return actions;
}

in::TGameActionList TVipWidgetGameActionProvider::getGameActionsForGroup(const QString &groupName) const
{
    // Groups are a premium feature.
    if (!m_pPremiumTimeStorage || !m_pPremiumTimeStorage->isPremium())
        return {};
    in::TGameActionList actions { std::make_shared<in::TGameActionOpenAddVipGroupDialog>() };
    // An empty name skips the lookup, so a click outside any group still offers adding one.
    // Removing and editing need a group the storage marks as editable.
    if (!groupName.isEmpty() && m_pVipStorage->getGroupByName(groupName).editable) {
        actions.push_back(std::make_shared<in::TGameActionRemoveVipGroup>(groupName));
        actions.push_back(std::make_shared<in::TGameActionOpenEditVipGroupDialog>(groupName));
    }
    return actions;
}

in::TGameActionList TVipWidgetGameActionProvider::getGameActionsForVip(
    const QString &vipName, const QString &groupName, bool offlineVipsHidden, bool vipGroupsHidden) const
{
    in::TGameActionList actions = getGameActions(offlineVipsHidden, vipGroupsHidden);
    // Empty without premium, in which case the insert below adds nothing.
    const in::TGameActionList groupActions = getGameActionsForGroup(groupName);
    actions.insert(actions.end(), groupActions.begin(), groupActions.end());
    // No VIP under the cursor: the general and group entries are the whole menu.
    if (vipName.isEmpty())
        return actions;
    actions.push_back(std::make_shared<in::TGameActionCopyCreatureNameToClipboard>(vipName));
    actions.push_back(std::make_shared<in::TGameActionRemoveVip>(vipName));
    actions.push_back(std::make_shared<in::TGameActionOpenEditVipDialog>(vipName));
    // The state is looked up now and not passed in, so the message entry follows what the storage
    // holds when the menu is built.
    const EVipState state = m_pVipStorage->getVipDataByName(vipName).state;
    // A chat message is offered for these two states alone; the other character entries do not
    // depend on the state.
    if (state == VipStateOnline || state == VipStateLoggedIn) {
        actions.push_back(std::make_shared<in::TGameActionOpenMessageToChatChannel>(
            std::make_shared<chat::TMessageToChatChannelIdentifier>(vipName)));
    }
    actions.push_back(
        std::make_shared<in::TGameActionReportCharacter>(input::EGameActionType::ReportName, vipName));
    // Both conditions must hold, since the whitelist is read right after.
    if (m_worldType == OptionalPvpWorldType && m_pLocateOptionsStorage) {
        // A set holds a name at most once, so count gives 0 or 1. The comparison is
        // case-sensitive: "Anna" does not match "anna".
        const bool whitelisted = m_pLocateOptionsStorage->getCharacterWhitelist().count(vipName) != 0;
        actions.push_back(std::make_shared<in::TGameActionVip>(vipName,
            whitelisted ? input::EGameActionType::RemoveFromLocateWhitelist
                        : input::EGameActionType::AddToLocateWhitelist));
    }
    return actions;
}

// Until a provider is set, the group entries are left out, just as for a player without premium.
// Passing null brings that state back.
void TVipWidgetGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

// Takes effect with the next list that is built; lists already handed out stay as they are.
void TVipWidgetGameActionProvider::setWorldType(std::int32_t worldType)
{
    m_worldType = worldType;
}

} // namespace dravo::creatures
