#include "friends/view/FriendsViewQmlTypeRegistration.h"

#include "friends/view/TFriendsFriendListPageController.h"
#include "friends/view/TSocialDialogController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerFriendsViewQmlFiles()
{
    Q_INIT_RESOURCE(friends_view_qml);
}

namespace dravo::friends {

void registerFriendsViewQmlTypes()
{
    registerFriendsViewQmlFiles();
    gamewindow::registerControllerType<TSocialDialogController>("SocialDialogController");
    gamewindow::registerControllerType<TFriendsFriendListPageController>("FriendsFriendListController");
}

} // namespace dravo::friends
