import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The account's badges under a filter; an earned badge may be shown to
// others or hidden.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: badgeTable
    readonly property int filter: controller ? controller.badgeFilter : FriendsBadgesController.ShowAll
    readonly property var filters: [
        { filter: FriendsBadgesController.ShowAll, caption: "friends_badge_filter_all" },
        { filter: FriendsBadgesController.ShowLocked, caption: "friends_badge_filter_locked" },
        { filter: FriendsBadgesController.ShowUnlocked, caption: "friends_badge_filter_unlocked" },
        { filter: FriendsBadgesController.ShowPublic, caption: "friends_badge_filter_public" },
        { filter: FriendsBadgesController.ShowHidden, caption: "friends_badge_filter_hidden" }
    ]

    objectName: "friendsBadgesPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginRelated

        RowLayout {
            ButtonGroup { id: filterGroup }
            Repeater {
                model: root.filters
                DravoRadioButton {
                    objectName: "badgeFilter_" + modelData.filter
                    ButtonGroup.group: filterGroup
                    palette.windowText: DravoStyle.textColor
                    text: qsTrId(modelData.caption)
                    checked: root.filter === modelData.filter
                    onClicked: {
                        badgeTable.positionViewAtBeginning()
                        root.controller.badgeFilter = modelData.filter
                    }
                }
            }
        }

        Row {
            Repeater {
                model: [{ id: "friends_badge_name_header", width: 270 }, { id: "friends_badge_description_header", width: 280 },
                        { id: "friends_badge_visible_header", width: 150 }]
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
            id: badgeTable

            objectName: "badgeTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.controller ? root.controller.badges : null
            ScrollBar.vertical: ScrollBar { }
            delegate: Rectangle {
                objectName: "badgeRow_" + model.badgeID
                width: ListView.view.width
                height: 67
                color: index % 2 ? DravoStyle.alternateRowColor : DravoStyle.rowColor
                Row {
                    anchors.fill: parent
                    Row {
                        width: 270
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Image {
                            width: 32
                            height: 32
                            source: model.isBadgeUnlocked ? model.badgeIcon : "/images/social/friend-badge-locked.png"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.badgeName
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                    }
                    Text {
                        width: 280
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.badgeDescription
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: DravoStyle.textColor
                    }
                    Item {
                        width: 150
                        height: parent.height
                        DravoServerStateCheckBox {
                            objectName: "badgeVisible_" + model.badgeID
                            anchors.verticalCenter: parent.verticalCenter
                            visible: model.isBadgeUnlocked
                            palette.windowText: DravoStyle.textColor
                            text: qsTrId("friends_badge_show_for_others")
                            serverChecked: model.isBadgeVisible
                            onChangeRequested: root.controller.updateBadgeVisibility(model.badgeID, checked)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !model.isBadgeUnlocked
                            text: qsTrId("friends_badge_not_unlocked")
                            color: DravoStyle.detailTextColor
                        }
                    }
                }
            }
        }
    }
}
