import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A countdown with a progress bar; the player may abort it.
Rectangle {
    id: root

    property QtObject controller

    width: 250
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onEscapePressed: root.controller.abortWait()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.dialogCaption : ""
            textFormat: Text.PlainText
            font.bold: true
            elide: Text.ElideRight
            color: "white"
        }
        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.dialogText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "white"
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
            color: "white"
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTrId("abort")
            onClicked: root.controller.abortWait()
        }
    }
}
