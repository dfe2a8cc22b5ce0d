import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A dialog of the game server's design: its title, text, an optional list to
// choose from and its buttons. The texts are the server's, shown as written.
Rectangle {
    id: root

    property QtObject controller

    function answer(buttonIndex) {
        root.controller.answerButtonClicked(buttonIndex, choices.count > 0 ? choices.currentIndex : -1)
    }

    implicitWidth: 245
    width: implicitWidth
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: answer(root.controller.defaultEnterButtonIndex)
    Keys.onEnterPressed: answer(root.controller.defaultEnterButtonIndex)
    Keys.onEscapePressed: answer(root.controller.defaultEscapeButtonIndex)

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: root.controller ? root.controller.dialogTitle : ""
            textFormat: Text.PlainText
            font.bold: true
            color: "white"
        }
        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.dialogText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "white"
        }
        ListView {
            id: choices

            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(3, Math.min(count, 10)) * 16 + 2
            visible: count > 0
            clip: true
            currentIndex: 0
            model: root.controller ? root.controller.selectionList : []
            delegate: Rectangle {
                width: ListView.view.width
                height: 16
                color: ListView.isCurrentItem ? "#3f5f87" : "transparent"

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    textFormat: Text.PlainText
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: choices.currentIndex = index
                    onDoubleClicked: root.answer(root.controller.defaultEnterButtonIndex)
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Repeater {
                model: root.controller ? root.controller.answerButtons : []

                Button {
                    text: modelData
                    focusPolicy: Qt.NoFocus
                    onClicked: root.answer(index)
                }
            }
        }
    }
}
