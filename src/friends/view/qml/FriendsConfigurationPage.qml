import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What each friend group may see of the player's characters and account.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: settingsList

    function groupCaption(group) {
        switch (group) {
        case SocialDialogController.CloseFriend: return qsTrId("friends_friendgroup_closefriends")
        case SocialDialogController.Friend: return qsTrId("friends_friendgroup_friends")
        case SocialDialogController.Contact: return qsTrId("friends_friendgroup_contacts")
        case SocialDialogController.NoFriend: return qsTrId("friends_friendgroup_nofriends")
        }
        return qsTrId("dummy_unknown")
    }

    objectName: "friendsConfigurationPage"

    ListView {
        id: settingsList

        objectName: "friendSettingsList"
        anchors.fill: parent
        interactive: false
        spacing: 6
        model: root.controller ? root.controller.friendSettings : null
        delegate: Rectangle {
            id: panel

            readonly property int group: model.settingType
            // The row's roles, read here: inside the boxes' repeater "model"
            // is the repeater's own.
            readonly property var checkedFlags: [model.showCharacterInfo, model.showAccountInfo, model.allowInspect]
            readonly property var enabledFlags: [model.enableShowCharacterInfo, model.enableShowAccountInfo,
                                                 model.enableAllowInspect]

            objectName: "friendSettings_" + model.settingType
            width: ListView.view.width
            height: 72
            color: DravoStyle.friendsCardColor
            border.color: DravoStyle.friendsCardFrameColor

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    text: root.groupCaption(panel.group)
                    font.bold: true
                    color: DravoStyle.textColor
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Repeater {
                        model: [
                            { flag: FriendsConfigurationController.ShowCharacterInfoFlag, caption: "friends_show_character_info", tooltip: "friends_show_character_info_tooltip" },
                            { flag: FriendsConfigurationController.ShowAccountInfoFlag, caption: "friends_show_account_info", tooltip: "friends_show_account_info_tooltip" },
                            { flag: FriendsConfigurationController.AllowInspectFlag, caption: "friends_allow_inspect", tooltip: "friends_allow_inspect_tooltip" }
                        ]
                        DravoServerStateCheckBox {
                            objectName: "friendSetting_" + panel.group + "_" + modelData.flag
                            // The three boxes share the row.
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            palette.windowText: DravoStyle.textColor
                            text: qsTrId(modelData.caption)
                            serverChecked: panel.checkedFlags[index]
                            enabled: panel.enabledFlags[index]
                            ToolTip.text: qsTrId(modelData.tooltip)
                            ToolTip.visible: hovered
                            onChangeRequested: root.controller.changeFriendGroupSetting(panel.group, modelData.flag, checked)
                        }
                    }
                }
            }
        }
    }
}
