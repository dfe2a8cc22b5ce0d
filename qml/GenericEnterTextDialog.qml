import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One line of text or a number; the controller's values are read once when made.
Rectangle {
    id: root

    property QtObject controller

    width: controller && controller.dialogWidth > 0 ? controller.dialogWidth
                                                    : Math.max(360, captionLabel.implicitWidth + 32)
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"

    Keys.onReturnPressed: root.controller.onOkClicked(textField.text)
    Keys.onEnterPressed: root.controller.onOkClicked(textField.text)
    Keys.onEscapePressed: root.controller.onCancelClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            id: captionLabel
            text: root.controller ? root.controller.caption : ""
            textFormat: Text.PlainText
            font.bold: true
            color: "white"
        }
        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "white"
        }
        TextField {
            id: textField

            Layout.fillWidth: true
            focus: true
            readOnly: root.controller ? root.controller.readOnly : false
            maximumLength: root.controller && !root.controller.intOnly ? root.controller.maxInputLength : 9
            validator: root.controller && root.controller.intOnly ? digitsOnly : null
            text: {
                if (!root.controller)
                    return ""
                var initial = root.controller.enteredText
                return root.controller.intOnly && initial !== "" ? String(parseInt(initial, 10)) : initial
            }

            RegularExpressionValidator {
                id: digitsOnly
                regularExpression: /[0-9]{0,9}/
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: root.controller ? root.controller.confirmLable : ""
                highlighted: true
                onClicked: root.controller.onOkClicked(textField.text)
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}
