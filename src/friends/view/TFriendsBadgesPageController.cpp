/*
 * Fills a filtered badge list from the friends storage and asks the server for fresh data whenever
 * the tab is shown. The answer comes back through the storage's accountBadgesChanged signal, which
 * runs refresh until the tab is hidden. Visibility clicks only send a request and leave the list
 * as it is.
 */
#include "friends/view/TFriendsBadgesPageController.h"

#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendSystemActions.h"
#include "friends/view/FriendsPageModels.h"

namespace dravo::friends {

// badgeFilter casts the proxy's number straight to EBadgeFilter, so both enums need the same
// numbering. Only ShowHidden is compared; a change to the other values has to be made in both
// places.
static_assert(int(TFriendsBadgesPageController::ShowHidden) == int(TAccountBadgesSortProxyModel::ShowHidden),
    "the page's filters are the proxy's");

TFriendsBadgesPageController::TFriendsBadgesPageController()
    : m_pBadges(std::make_unique<TAccountBadgesSortProxyModel>())
{
}

TFriendsBadgesPageController::~TFriendsBadgesPageController() = default;

void TFriendsBadgesPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

TFriendsBadgesPageController::EBadgeFilter TFriendsBadgesPageController::badgeFilter() const
{
    return static_cast<EBadgeFilter>(m_pBadges->filter());
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter Filter)
{
    if (Filter == badgeFilter())
        return;
    m_pBadges->setFilter(Filter);
    emit badgeFilterChanged();
}

QObject *TFriendsBadgesPageController::badges() const
{
    return m_pBadges.get();
}

void TFriendsBadgesPageController::showDialogTab()
{
    // Showing the tab twice without hiding it would otherwise connect twice and refresh twice per
    // change.
    m_Connections.disconnectAll();
    setBadgeFilter(ShowAll);
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    refresh();
    m_Connections.add(connect(pStorage.get(), &TFriendsStorage::accountBadgesChanged, this,
        &TFriendsBadgesPageController::refresh));
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RequestBadgesAction));
}

void TFriendsBadgesPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::refresh()
{
    if (const auto pStorage = friendsStorageOf(m_pGameSession)) {
        m_pBadges->model().setElements(pStorage->accountBadges());
        // Applies the current filter to the new elements. setBadgeFilter would not do here, as it
        // returns early when the filter is unchanged.
        m_pBadges->setFilter(m_pBadges->filter());
    }
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    TFriendSystemActionMessage message = friendSystemAction(SetBadgeVisibilityAction);
    message.set_value_5(BadgeID);
    message.set_flag_6(ShouldBeVisibleForOthers);
    sendFriendSystemAction(m_pGameSession, message);
}

} // namespace dravo::friends
