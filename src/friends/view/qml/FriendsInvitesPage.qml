import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The friend invitations received and sent, and the blacklist: one list at a
// time, each row with a menu of what the player may do about it.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: invitesTable
    readonly property int shown: controller ? controller.shownListType : FriendsInvitesController.ReceivedInvites
    readonly property var lists: [
        { type: FriendsInvitesController.ReceivedInvites, caption: "friends_received_invites_header", model: controller ? controller.receivedInvites : null },
        { type: FriendsInvitesController.SentInvites, caption: "friends_sent_invites_header", model: controller ? controller.sentInvites : null },
        { type: FriendsInvitesController.Blacklist, caption: "friends_blacklist_header", model: controller ? controller.blacklist : null }
    ]

    function showMenu(accountId) {
        if (root.shown === FriendsInvitesController.ReceivedInvites)
            root.controller.showContextMenuForReceivedInvite(accountId)
        else if (root.shown === FriendsInvitesController.SentInvites)
            root.controller.showContextMenuForSentInvite(accountId)
        else
            root.controller.showContextMenuForBlacklistedAccount(accountId)
    }

    objectName: "friendsInvitesPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 36

            ButtonGroup { id: listGroup }
            Repeater {
                model: root.lists

                DravoRadioButton {
                    objectName: "invitesList_" + modelData.type
                    ButtonGroup.group: listGroup
                    palette.windowText: DravoStyle.textColor
                    text: qsTrId(modelData.caption).arg(modelData.model ? modelData.model.count : 0)
                    checked: root.shown === modelData.type
                    onClicked: root.controller.shownListType = modelData.type
                }
            }
        }

        Row {
            Layout.fillWidth: true
            Repeater {
                model: root.shown === FriendsInvitesController.Blacklist
                       ? [{ id: "friends_invites_mainchar_name", width: 480 }, { id: "friends_blacklist_date", width: 200 }]
                       : [{ id: "friends_invites_mainchar_name", width: 290 }, { id: "friends_invites_inviter_name", width: 230 }, { id: "date_column_header", width: 150 }]
                delegate: Label {
                    width: modelData.width
                    textFormat: Text.PlainText
                    text: qsTrId(modelData.id)
                    font.bold: true
                    color: DravoStyle.textColor
                }
            }
        }

        ListView {
            id: invitesTable

            objectName: "invitesTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            currentIndex: -1
            model: root.lists[root.shown].model
            ScrollBar.vertical: ScrollBar { }
            delegate: Rectangle {
                id: row

                readonly property int accountId: model.accountID
                readonly property bool blacklist: root.shown === FriendsInvitesController.Blacklist

                objectName: "inviteRow_" + model.maincharName
                width: ListView.view.width
                height: 24
                color: ListView.isCurrentItem ? DravoStyle.currentRowColor : (index % 2 ? DravoStyle.alternateRowColor : DravoStyle.rowColor)

                MouseArea {
                    anchors.fill: parent
                    onClicked: invitesTable.currentIndex = index
                }
                Row {
                    anchors.fill: parent
                    spacing: 0
                    Item {
                        width: row.blacklist ? 480 : 290
                        height: parent.height
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DravoStyle.marginRelated
                            Text {
                                visible: !row.blacklist && model.title !== ""
                                text: row.blacklist ? "" : model.title
                                textFormat: Text.PlainText
                                font.pixelSize: DravoStyle.fontSizeCompact
                                color: DravoStyle.detailTextColor
                            }
                            Text {
                                text: model.maincharName
                                textFormat: Text.PlainText
                                color: DravoStyle.textColor
                            }
                            ToolButton {
                                objectName: "inviteEdit_" + model.maincharName
                                width: 18
                                height: 18
                                visible: row.ListView.isCurrentItem
                                icon.source: "/images/icon-edit.png"
                                icon.color: "transparent"
                                onClicked: root.showMenu(row.accountId)
                            }
                        }
                    }
                    Text {
                        width: 230
                        visible: !row.blacklist
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.blacklist ? "" : model.inviterName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.blacklist ? model.blacklistDate : model.inviteDate
                        color: DravoStyle.textColor
                    }
                }
            }
        }
    }
}
