import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The generic message dialog. Texts and buttons are pushed by the controller;
// keys go back to it so that each button's own shortcuts decide.
DravoDialog {
    id: root

    objectName: "messageDialog"

    property QtObject controller
    property string message
    property bool textCentered: false
    property var buttons: []
    property string checkBoxText
    property alias checkBoxIsChecked: checkBox.checked

    readonly property var textFormats: [Text.PlainText, Text.StyledText, Text.RichText, Text.MarkdownText]

    // The message's unwrapped width decides, within bounds; a wrapped text
    // would only report the width it was last given.
    width: Math.max(340, Math.min(560, Math.ceil(Math.max(captionMetrics.advanceWidth + 8, messageMetrics.advanceWidth)) + 2 * contentMargin))
    // No taller than the map: a long message scrolls, the buttons stay in sight.
    fittedContent: content
    minimumContentHeight: 0

    onReturnPressedFunction: function() { if (root.controller) root.controller.onDialogReturnKeyPressed() }
    onCancelPressedFunction: function() { if (root.controller) root.controller.onDialogEscapeKeyPressed() }
    onKeyPressedFunction: function(key, modifiers) { if (root.controller) root.controller.onDialogKeyPressed(key, modifiers) }

    TextMetrics {
        id: captionMetrics
        font.bold: true
        text: root.caption
    }

    TextMetrics {
        id: messageMetrics
        font: messageText.font
        text: root.message
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 12

        Flickable {
            id: messageArea

            objectName: "messageTextArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: messageText.implicitHeight
            contentHeight: messageText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: messageArea.contentHeight > messageArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Text {
                id: messageText
                objectName: "messageText"

                width: messageArea.width
                text: textFormat === Text.RichText ? DravoStyle.withLinkStyle(root.message) : root.message
                textFormat: root.controller ? root.textFormats[root.controller.messageDialogTextFormat] : Text.PlainText
                horizontalAlignment: root.textCentered ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
                color: DravoStyle.textColor
                onLinkActivated: Qt.openUrlExternally(link)
            }
        }
        DravoCheckBox {
            id: checkBox
            visible: root.checkBoxText !== ""
            text: root.checkBoxText
            focusPolicy: Qt.NoFocus
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Repeater {
                model: root.buttons

                DravoButton {
                    objectName: "messageDialogButton" + index
                    text: modelData.label
                    focusPolicy: Qt.NoFocus
                    onClicked: root.controller.onDialogButtonClicked(modelData.identifier, checkBox.checked)
                }
            }
        }
    }
}
