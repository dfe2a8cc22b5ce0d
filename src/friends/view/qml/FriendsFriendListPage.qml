import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The friend list: the group filter and one row per befriended account, by
// its main character's outfit, name, title, level, vocation, world and the
// group the player put it in.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: table
    readonly property int filter: controller ? controller.showFilter : FriendsFriendListController.ShowAll
    readonly property var filters: [
        { filter: FriendsFriendListController.ShowAll, caption: "friends_friendlist_show_all_label" },
        { filter: FriendsFriendListController.ShowCloseFriends, caption: "friends_friendlist_show_close_friends_label" },
        { filter: FriendsFriendListController.ShowFriends, caption: "friends_friendlist_show_friends_label" },
        { filter: FriendsFriendListController.ShowContacts, caption: "friends_friendlist_show_contacts_label" }
    ]
    readonly property var columnWidths: [Math.max(0, table.width - 50 - 100 - 100 - 140), 50, 100, 100, 140]

    function groupCaption(group) {
        switch (group) {
        case SocialDialogController.CloseFriend: return qsTrId("friends_friendgroup_closefriends")
        case SocialDialogController.Friend: return qsTrId("friends_friendgroup_friends")
        case SocialDialogController.Contact: return qsTrId("friends_friendgroup_contacts")
        }
        return ""
    }

    objectName: "friendListPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 36

            ButtonGroup { id: filterGroup }
            Repeater {
                model: root.filters

                DravoRadioButton {
                    objectName: "friendListFilter_" + modelData.filter
                    ButtonGroup.group: filterGroup
                    palette.windowText: DravoStyle.textColor
                    text: qsTrId(modelData.caption)
                    checked: root.filter === modelData.filter
                    onClicked: root.controller.showFilter = modelData.filter
                }
            }
        }

        Row {
            Layout.fillWidth: true
            Repeater {
                model: ["friends_friendlist_mainchar_name", "level", "vocation",
                        "friends_account_search_tableview_column_world", "friends_friendlist_friendgroup"]
                delegate: Label {
                    width: root.columnWidths[index]
                    text: qsTrId(modelData)
                    font.bold: true
                    // The level's column is 50 pixels wide.
                    font.pixelSize: DravoStyle.fontSizeLarge
                    color: DravoStyle.textColor
                    elide: Text.ElideRight
                }
            }
        }

        ListView {
            id: table

            objectName: "friendListTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            currentIndex: -1
            model: root.controller ? root.controller.friendList : null
            ScrollBar.vertical: ScrollBar { }
            delegate: Rectangle {
                id: row

                objectName: "friendRow_" + model.maincharName
                readonly property string name: model.maincharName
                readonly property int accountId: model.accountID
                readonly property int friendGroup: model.friendGroup

                width: ListView.view.width
                height: 66
                color: ListView.isCurrentItem ? DravoStyle.currentRowColor : (index % 2 ? DravoStyle.alternateRowColor : DravoStyle.rowColor)

                MouseArea {
                    anchors.fill: parent
                    onClicked: table.currentIndex = index
                }
                Row {
                    anchors.fill: parent
                    Item {
                        width: root.columnWidths[0]
                        height: parent.height
                        RowLayout {
                            anchors.fill: parent
                            spacing: DravoStyle.marginRelated
                            AppearanceInstanceRenderer {
                                objectName: "friendOutfit_" + model.maincharName
                                Layout.preferredWidth: 64
                                Layout.preferredHeight: 64
                                center: true
                                shrinkToFit: true
                                appearanceInstances: [outfit]
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.controller.showAccountDetails(row.accountId)
                                }
                            }
                            OutfitAppearanceInstance {
                                id: outfit
                                typeid: model.outfitID
                                headColor: model.outfitHeadColor
                                torsoColor: model.outfitTorsoColor
                                legsColor: model.outfitLegsColor
                                detailColor: model.outfitDetailColor
                                firstAddOn: model.outfitFirstAddOn
                                secondAddOn: model.outfitSecondAddOn
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Text {
                                    objectName: "friendName"
                                    Layout.fillWidth: true
                                    text: model.maincharName
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: DravoStyle.textColor
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: root.controller.showAccountDetails(row.accountId)
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: model.title !== ""
                                    text: model.title
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: DravoStyle.fontSizeCompact
                                    color: DravoStyle.detailTextColor
                                }
                            }
                            ToolButton {
                                objectName: "friendDetails"
                                icon.source: "/images/icon-displayresults.png"
                                icon.color: "transparent"
                                onClicked: root.controller.showAccountDetails(row.accountId)
                            }
                        }
                    }
                    Text {
                        width: root.columnWidths[1]
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: model.level
                        color: DravoStyle.textColor
                    }
                    Text {
                        width: root.columnWidths[2]
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 6
                        text: model.vocation
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Text {
                        width: root.columnWidths[3]
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.world
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Item {
                        width: root.columnWidths[4]
                        height: parent.height
                        Text {
                            objectName: "friendGroupCaption"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: root.groupCaption(model.friendGroup)
                            color: DravoStyle.textColor
                        }
                        ToolButton {
                            objectName: "friendEdit_" + model.maincharName
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            visible: row.ListView.isCurrentItem
                            icon.source: "/images/icon-edit.png"
                            icon.color: "transparent"
                            onClicked: root.controller.showContextMenuForAccountID(row.accountId)
                        }
                    }
                }
            }
        }
    }
}
