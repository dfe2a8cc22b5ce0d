import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Welcome back: the reward that waits for a returning player.
Rectangle {
    id: root

    property QtObject controller

    width: 560
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: root.controller.onContinueClicked()
    Keys.onEnterPressed: root.controller.onContinueClicked()
    Keys.onEscapePressed: root.controller.onContinueClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: qsTrId("returner_reward_notification_caption")
            font.bold: true
            color: "white"
        }
        RowLayout {
            spacing: 12

            Image {
                source: "qrc:/images/premium/illustration-welcomeback.png"
            }
            Text {
                Layout.fillWidth: true
                // Our own translated text, never server data.
                text: root.controller ? root.controller.dialogText : ""
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: "white"
            }
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTrId("continue")
            highlighted: true
            onClicked: root.controller.onContinueClicked()
        }
    }
}
