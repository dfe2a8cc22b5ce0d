import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: root

    property string caption
    property string message
    property string buttonCaption

    signal buttonClicked()

    anchors.fill: parent
    color: "#a0000000"
    focus: true

    Keys.onReturnPressed: root.buttonClicked()
    Keys.onEnterPressed: root.buttonClicked()

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 480)
        height: content.implicitHeight + 32
        color: "#1c2a3c"
        border.color: "#5a7290"

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Label {
                text: root.caption
                textFormat: Text.PlainText
                font.bold: true
                color: "white"
            }
            Label {
                objectName: "messageText"

                Layout.fillWidth: true
                text: root.message
                // Carries file paths and system error texts, never markup.
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "white"
            }
            Button {
                Layout.alignment: Qt.AlignRight
                text: root.buttonCaption
                onClicked: root.buttonClicked()
            }
        }
    }
}
