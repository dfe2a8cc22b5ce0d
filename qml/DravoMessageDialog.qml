import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The generic message dialog. Texts and buttons are pushed by the controller;
// keys go back to it so that each button's own shortcuts decide.
Rectangle {
    id: root

    property QtObject controller
    property string caption
    property string message
    property bool textCentered: false
    property var buttons: []
    property string checkBoxText
    property alias checkBoxIsChecked: checkBox.checked

    readonly property var textFormats: [Text.PlainText, Text.StyledText, Text.RichText, Text.MarkdownText]

    // The message's unwrapped width decides, within bounds; a wrapped text
    // would only report the width it was last given.
    width: Math.max(340, Math.min(560, Math.ceil(Math.max(captionLabel.implicitWidth, messageMetrics.advanceWidth)) + 40))
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: if (root.controller) root.controller.onDialogReturnKeyPressed()
    Keys.onEnterPressed: if (root.controller) root.controller.onDialogReturnKeyPressed()
    Keys.onEscapePressed: if (root.controller) root.controller.onDialogEscapeKeyPressed()
    Keys.onPressed: {
        if (root.controller && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter
                && event.key !== Qt.Key_Escape) {
            root.controller.onDialogKeyPressed(event.key, event.modifiers)
            event.accepted = true
        }
    }

    TextMetrics {
        id: messageMetrics
        font: messageText.font
        text: root.message
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            id: captionLabel
            text: root.caption
            textFormat: Text.PlainText
            font.bold: true
            color: "white"
        }
        Text {
            id: messageText
            objectName: "messageText"

            Layout.fillWidth: true
            text: root.message
            textFormat: root.controller ? root.textFormats[root.controller.messageDialogTextFormat] : Text.PlainText
            horizontalAlignment: root.textCentered ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.Wrap
            color: "white"
            onLinkActivated: Qt.openUrlExternally(link)
        }
        CheckBox {
            id: checkBox
            visible: root.checkBoxText !== ""
            text: root.checkBoxText
            focusPolicy: Qt.NoFocus
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Repeater {
                model: root.buttons

                Button {
                    text: modelData.label
                    focusPolicy: Qt.NoFocus
                    onClicked: root.controller.onDialogButtonClicked(modelData.identifier, checkBox.checked)
                }
            }
        }
    }
}
