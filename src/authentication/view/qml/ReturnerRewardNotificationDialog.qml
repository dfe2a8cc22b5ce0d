import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Welcome back: the reward that waits for a returning player.
DravoDialog {
    id: root

    property QtObject controller

    caption: qsTrId("returner_reward_notification_caption")
    width: 560
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.controller.onContinueClicked() }
    onCancelPressedFunction: function() { root.controller.onContinueClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 12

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
                color: DravoStyle.textColor
            }
        }
        Button {
            objectName: "returnerRewardContinueButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("continue")
            highlighted: true
            onClicked: root.controller.onContinueClicked()
        }
    }
}
