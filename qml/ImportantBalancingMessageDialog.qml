import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The notice about the latest balancing changes. Its texts come from the
// client's own resource file, which may hold links.
Rectangle {
    id: root

    property QtObject controller
    readonly property var balancingData: controller ? controller.dialogData : ({})
    readonly property var columnTitles: [
        "Monster",
        "Change in Drop Chance Compared to " + (balancingData.compareDate || ""),
        "Drop Chance Compared to Pre-Rebalancing",
        "Change in XP Compared to " + (balancingData.compareDate || ""),
        "Current XP (Pre-Rebalancing XP)"
    ]
    readonly property var columnKeys: ["race", "dropChanceChange", "dropChanceChangeBefore", "xpChange",
        "xpChangeBefore"]

    width: 700
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: root.controller.onOKClicked()
    Keys.onEscapePressed: root.controller.onOKClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: "Important Balancing News"
            font.bold: true
            color: "white"
        }
        Text {
            Layout.fillWidth: true
            text: root.balancingData.prefixText || ""
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: "white"
            onLinkActivated: Qt.openUrlExternally(link)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: root.columnTitles.length

            Repeater {
                model: root.columnTitles

                Label {
                    Layout.fillWidth: true
                    text: modelData
                    font.bold: true
                    wrapMode: Text.WordWrap
                    color: "white"
                }
            }
            Repeater {
                model: (root.balancingData.monsters || []).length * root.columnKeys.length

                Text {
                    Layout.fillWidth: true
                    readonly property var monster: root.balancingData.monsters[Math.floor(index / root.columnKeys.length)]
                    text: String(monster[root.columnKeys[index % root.columnKeys.length]] || "")
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    color: "white"
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.balancingData.postfixText || ""
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: "white"
            onLinkActivated: Qt.openUrlExternally(link)
        }
        RowLayout {
            Layout.fillWidth: true

            CheckBox {
                text: qsTrId("Don't show again")
                checked: root.controller ? !root.controller.showAgain : false
                onClicked: root.controller.showAgain = !checked
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTrId("close")
                highlighted: true
                onClicked: root.controller.onOKClicked()
            }
        }
    }
}
