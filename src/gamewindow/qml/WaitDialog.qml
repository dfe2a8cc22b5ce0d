import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A countdown with a progress bar; the player may abort it.
DravoDialog {
    id: root

    property QtObject controller

    width: 250
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: controller ? controller.dialogCaption : ""
    readonly property string message: controller ? controller.dialogText : ""
    onCancelPressedFunction: function() { if (root.controller) root.controller.abortWait() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        ProgressBar {
            Layout.fillWidth: true
            from: 0
            to: 1
            value: root.controller ? root.controller.fillPercentage : 0
        }
        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.waitTextWithRemainingDuration : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Button {
            objectName: "waitDialogAbortButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("abort")
            onClicked: root.controller.abortWait()
        }
    }
}
