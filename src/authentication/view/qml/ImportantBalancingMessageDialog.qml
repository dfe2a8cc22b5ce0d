import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The notice about the latest balancing changes. Its texts come from the
// client's own resource file, which may hold links.
DravoDialog {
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

    caption: "Important Balancing News"
    width: 700
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.controller.onOKClicked() }
    onCancelPressedFunction: function() { root.controller.onOKClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Text {
            Layout.fillWidth: true
            text: DravoStyle.withLinkStyle(root.balancingData.prefixText || "")
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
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
                    textFormat: Text.PlainText
                    text: modelData
                    font.bold: true
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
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
                    color: DravoStyle.textColor
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: DravoStyle.withLinkStyle(root.balancingData.postfixText || "")
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
            onLinkActivated: Qt.openUrlExternally(link)
        }
        RowLayout {
            Layout.fillWidth: true

            CheckBox {
                objectName: "balancingDontShowAgain"
                text: qsTrId("Don't show again")
                checked: root.controller ? !root.controller.showAgain : false
                onClicked: root.controller.showAgain = !checked
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "balancingCloseButton"
                text: qsTrId("close")
                highlighted: true
                onClicked: root.controller.onOKClicked()
            }
        }
    }
}
