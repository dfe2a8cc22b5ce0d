/*
 * Makes the social dialog available to QML: first the compiled-in resource with its files, then
 * the controller and list data types under the names QML uses for them. The names are plain
 * strings, so renaming one here without the QML that uses it goes unnoticed until that QML is
 * loaded.
 */
#include "friends/view/FriendsViewQmlTypeRegistration.h"

#include "friends/view/TFriendsAccountSearchPageController.h"
#include "friends/view/TFriendsBadgesPageController.h"
#include "friends/view/TFriendsConfigurationPageController.h"
#include "friends/view/TFriendsFriendListPageController.h"
#include "friends/view/TFriendsInvitesPageController.h"
#include "friends/view/TSocialDialogController.h"
#include "friends/view/accountsearch/TAccountBadgeListData.h"
#include "friends/view/accountsearch/TAccountCharacterListData.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerFriendsViewQmlFiles()
{
    // The macro declares the resource's init function where it is used; inside a namespace that
    // declaration would name a different symbol and linking would fail.
    Q_INIT_RESOURCE(friends_view_qml);
}

namespace dravo::friends {

void registerFriendsViewQmlTypes()
{
    registerFriendsViewQmlFiles();
    gamewindow::registerControllerType<TSocialDialogController>("SocialDialogController");
    gamewindow::registerControllerType<TFriendsFriendListPageController>("FriendsFriendListController");
    gamewindow::registerControllerType<TFriendsInvitesPageController>("FriendsInvitesController");
    gamewindow::registerControllerType<TFriendsBadgesPageController>("FriendsBadgesController");
    gamewindow::registerControllerType<TFriendsConfigurationPageController>("FriendsConfigurationController");
    gamewindow::registerControllerType<TFriendsAccountSearchPageController>("FriendsAccountSearchController");
    gamewindow::registerControllerType<TAccountCharacterListData>("AccountCharacterList");
    gamewindow::registerControllerType<TAccountBadgeListData>("AccountBadgeList");
}

} // namespace dravo::friends
