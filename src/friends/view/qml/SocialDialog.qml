import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog: a tab bar of the friend system's and the team finder's
// pages, the active page, and the refresh, back and close buttons.
DravoDialog {
    id: root

    property QtObject controller
    readonly property int activeTab: controller ? controller.dialogTab : SocialDialogController.NoTabInitialState
    readonly property var tabs: [
        { tab: SocialDialogController.JoinTeam, caption: "social_jointeam_tab_caption", tooltip: "social_jointeam_tab_caption", icon: "/images/social/icon-findpartygroup.png" },
        { tab: SocialDialogController.AssembleTeam, caption: "social_assembleteam_tab_caption", tooltip: "social_assembleteam_tab_caption", icon: "/images/social/icon-createpartygroup.png" },
        { tab: SocialDialogController.FriendList, caption: "social_friendlist_tab_caption", tooltip: "social_friendlist_tab_caption", icon: "/images/social/icon-friends-friendlist.png" },
        { tab: SocialDialogController.Invites, caption: "social_friendsinvites_tab_caption", tooltip: "social_friendsinvites_tab_tooltip", icon: "/images/social/icon-friends-invites.png" },
        { tab: SocialDialogController.AccountSearch, caption: "social_accountsearch_tab_caption", tooltip: "social_accountsearch_tab_tooltip", icon: "/images/social/icon-friends-accountsearch.png" },
        { tab: SocialDialogController.Badges, caption: "social_badges_tab_caption", tooltip: "social_badges_tab_caption", icon: "/images/social/icon-friends-badges.png" },
        { tab: SocialDialogController.FriendsConfiguration, caption: "social_friendsconfiguration_tab_caption", tooltip: "social_friendsconfiguration_tab_caption", icon: "/images/social/icon-friends-configuration.png" }
    ]

    function tabFile(tab) {
        switch (tab) {
        case SocialDialogController.FriendList: return "qrc:/qml/FriendsFriendListPage.qml"
        case SocialDialogController.Invites: return "qrc:/qml/FriendsInvitesPage.qml"
        case SocialDialogController.AccountSearch: return "qrc:/qml/FriendsAccountSearchPage.qml"
        case SocialDialogController.Badges: return "qrc:/qml/FriendsBadgesPage.qml"
        case SocialDialogController.FriendsConfiguration: return "qrc:/qml/FriendsConfigurationPage.qml"
        case SocialDialogController.JoinTeam: return "qrc:/qml/TeamJoinPage.qml"
        case SocialDialogController.AssembleTeam: return "qrc:/qml/TeamAssemblePage.qml"
        }
        return ""
    }

    function tabController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case SocialDialogController.FriendList: return controller.friendListController
        case SocialDialogController.Invites: return controller.invitesController
        case SocialDialogController.AccountSearch: return controller.accountSearchController
        case SocialDialogController.Badges: return controller.badgesController
        case SocialDialogController.FriendsConfiguration: return controller.configurationController
        case SocialDialogController.JoinTeam: return controller.joinTeamController
        case SocialDialogController.AssembleTeam: return controller.assembleTeamController
        }
        return null
    }

    objectName: "socialDialog"
    width: 753
    layoutHeight: frameHeight + content.implicitHeight
    // A page whose table takes the room there is tells how low it may be:
    // over a lower map it is laid out between the tabs and the buttons, its
    // table shorter, and the frame scrolls it only below that.
    minimumContentHeight: pageLoader.item && pageLoader.item.leastHeight !== undefined
                          ? Math.min(pageLoader.item.leastHeight, laidOutContentHeight) : laidOutContentHeight
    caption: qsTrId("social_dialog_caption")
    onCancelPressedFunction: function() { root.controller.requestClose() }
    onReturnPressedFunction: function() { }

    header: TabBar {
        id: tabBar

        objectName: "socialTabBar"
        currentIndex: {
            for (var i = 0; i < root.tabs.length; ++i) {
                if (root.tabs[i].tab === root.activeTab)
                    return i
            }
            return -1
        }

        Repeater {
            model: root.tabs

            DravoTabButton {
                objectName: "socialTab_" + modelData.tab
                text: qsTrId(modelData.caption)
                icon.source: modelData.icon
                icon.color: "transparent"
                // Compact, each as wide as its caption: seven share the dialog's width.
                width: implicitWidth
                font.pixelSize: DravoStyle.fontSizeNormal
                leftPadding: 2
                rightPadding: 2
                spacing: DravoStyle.marginNarrow
                enabled: root.tabController(modelData.tab) !== null
                ToolTip.text: qsTrId(modelData.tooltip)
                ToolTip.visible: hovered
                onClicked: root.controller.requestTabSwitch(modelData.tab)
            }
        }
    }

    Item {
        id: content

        anchors.fill: parent
        implicitHeight: 420

        Loader {
            id: pageLoader

            objectName: "socialPageLoader"
            anchors.fill: parent
            source: root.tabFile(root.activeTab)
            onLoaded: {
                // The page lets go of its controller as soon as another tab
                // becomes active, before the loader replaces it.
                const loadedTab = root.activeTab
                item.controller = Qt.binding(function() {
                    return root.activeTab === loadedTab ? root.tabController(loadedTab) : null
                })
                if (item.initialFocusItem)
                    item.initialFocusItem.forceActiveFocus()
            }
        }
    }

    // The buttons, below a line that parts them from the page.
    footer: ColumnLayout {
        spacing: DravoStyle.marginUnrelated

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: DravoStyle.dividerColor
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "socialRefresh"
                visible: root.controller ? root.controller.refreshButtonVisible : false
                enabled: root.controller ? root.controller.hasPremium : false
                text: qsTrId("refresh")
                ToolTip.text: qsTrId("teamfinder_no_teams_no_premium")
                ToolTip.visible: !enabled && hovered
                onClicked: root.controller.onRefreshButtonClicked()
            }
            DravoButton {
                objectName: "socialBack"
                visible: root.controller ? root.controller.backButtonVisible : false
                text: qsTrId("back")
                onClicked: root.controller.signalBackButtonClicked()
            }
            DravoButton {
                objectName: "socialClose"
                text: qsTrId("close")
                onClicked: root.controller.requestClose()
            }
        }
    }
}
