import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A dialog of the game server's design: its title, text, an optional list to
// choose from and its buttons. The texts are the server's, shown as written.
// Whenever the list has rows one of them is chosen, so an answer always
// carries a choice.
DravoDialog {
    id: root

    property QtObject controller

    function answer(buttonIndex) {
        root.controller.answerButtonClicked(buttonIndex, choices.count > 0 ? choices.currentIndex : -1)
    }

    objectName: "serverModalDialog"
    width: 245
    // No taller than the map: a long text scrolls.
    height: boundedHeight(content.implicitHeight + captionBarHeight + 2 * contentMargin)
    caption: controller ? controller.dialogTitle : qsTrId("dummy_unknown")
    onReturnPressedFunction: function() { root.answer(root.controller ? root.controller.defaultEnterButtonIndex : 0) }
    onCancelPressedFunction: function() { root.answer(root.controller ? root.controller.defaultEscapeButtonIndex : 0) }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        // A word longer than the line breaks where the line ends.
        Flickable {
            id: textArea

            objectName: "serverModalDialogTextArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: dialogText.implicitHeight
            contentHeight: dialogText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: textArea.contentHeight > textArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Label {
                id: dialogText

                objectName: "serverModalDialogText"
                width: textArea.width
                text: root.controller ? root.controller.dialogText : qsTrId("dummy_unknown")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: DravoStyle.textColor
            }
        }
        ListView {
            id: choices

            objectName: "serverModalDialogChoices"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(3, Math.min(count, 10)) * 16 + 2
            visible: count > 0
            clip: true
            currentIndex: 0
            model: root.controller ? root.controller.selectionList : []
            onCountChanged: if (count > 0 && currentIndex < 0) currentIndex = 0
            delegate: Rectangle {
                width: ListView.view.width
                height: 16
                color: ListView.isCurrentItem ? DravoStyle.currentRowColor : "transparent"

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    textFormat: Text.PlainText
                    color: DravoStyle.textColor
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

                DravoButton {
                    objectName: "serverModalDialogButton" + index
                    text: modelData
                    focusPolicy: Qt.NoFocus
                    onClicked: root.answer(index)
                }
            }
        }
    }
}
