import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The player's VIPs, optionally in group sections. Names are shown as plain
// text: they come from other players.
DravoSidebarWidget {
    id: root

    property QtObject vipModel: null

    title: qsTrId("vip_caption")
    initialContentHeight: 200

    function stateColor(state, highlighted) {
        if (highlighted)
            return DravoStyle.textColor
        switch (state) {
        case 0: case 5: return DravoStyle.alertTextColor
        case 2: return DravoStyle.vipPendingColor
        case 3: return DravoStyle.vipTrainingColor
        default: return DravoStyle.favourableTextColor
        }
    }

    function stateTextId(state) {
        switch (state) {
        case 0: case 5: return "vip_offline"
        case 1: case 4: return "vip_online"
        case 2: return "vip_pending"
        case 3: return "vip_exerciseweapon_training"
        default: return "dummy_unknown"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: if (root.widgetController) root.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
    }

    ListView {
        id: vipListView

        objectName: "vipListView"
        anchors.fill: parent
        anchors.margins: 2
        spacing: 3
        clip: true
        interactive: false
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: vipScrollBar }
        model: root.vipModel
        footer: Item { height: 5 }
        section.property: root.vipModel && root.vipModel.showGroups ? "groupName" : ""
        section.delegate: Item {
            width: vipListView.width - vipScrollBar.room
            height: sectionText.implicitHeight + 6

            Text {
                id: sectionText
                y: 2
                text: section !== "" ? section : qsTrId("vip_ungrouped_group_name")
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                font.pixelSize: DravoStyle.fontSizeNormal
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: root.widgetController.onVipOrGroupClicked("", section, mouse.button, mouse.modifiers)
            }
        }

        delegate: MouseArea {
            id: row

            width: vipListView.width - vipScrollBar.room
            height: 14
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    root.widgetController.onVipOrGroupClicked(model.vipName, "", mouse.button, mouse.modifiers)
            }
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton)
                    root.widgetController.onVipDoubleClicked(model.vipName)
            }

            Image {
                id: icon
                objectName: "vipIcon"
                width: 12
                height: 12
                anchors.verticalCenter: parent.verticalCenter
                source: "image://vip-icons/" + model.vipIconId
            }
            Text {
                objectName: "vipName"
                anchors.left: icon.right
                anchors.leftMargin: 3
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: model.vipName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.stateColor(model.vipState, model.vipHighlighted)
                font.pixelSize: DravoStyle.fontSizeNormal
            }
            DravoToolTip {
                visible: row.containsMouse
                delay: 500
                text: qsTrId("vip_entry_tooltip").arg(model.vipName).arg(qsTrId(root.stateTextId(model.vipState)))
            }
        }
    }
}
