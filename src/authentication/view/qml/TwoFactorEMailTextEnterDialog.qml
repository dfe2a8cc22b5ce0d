import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Entry of the login code sent by e-mail. The controller pushes every value.
DravoDialog {
    id: root

    property QtObject controller
    property string description
    property string buttonDescription
    property string additionalInfo
    property bool additionalInfoTextVisible: false
    property bool buttonVisible: false
    property int maxInputLength: 6
    property string enteredText
    property bool intOnly: false

    // Wide enough for the caption and the row of buttons; the texts wrap.
    width: Math.max(360, captionMetrics.advanceWidth + 2 * contentMargin + 8,
                    buttonRow.implicitWidth + 2 * contentMargin)
    // Ends below the buttons; the layout's implicit height would leave a gap
    // under them.
    height: captionBarHeight + contentMargin + buttonRow.y + buttonRow.height + contentMargin
    initialFocusItem: codeField
    onReturnPressedFunction: function() { root.controller.onOkClicked(codeField.text) }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    TextMetrics {
        id: captionMetrics
        font.bold: true
        text: root.caption
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.description
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        TextField {
            id: codeField

            Layout.fillWidth: true
            focus: true
            text: root.enteredText
            maximumLength: root.maxInputLength
            validator: root.intOnly ? digitsOnly : null

            RegularExpressionValidator {
                id: digitsOnly
                regularExpression: /[0-9]{0,9}/
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.additionalInfoTextVisible
            text: root.additionalInfo
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.noticeTextColor
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.frameColor
        }
        RowLayout {
            id: buttonRow

            DravoButton {
                visible: root.buttonVisible
                text: root.buttonDescription
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("request_two_factor_email_code_request_new_code_button_tooltip")
                onClicked: root.controller.onButtonClicked()
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTrId("ok")
                highlighted: true
                onClicked: root.controller.onOkClicked(codeField.text)
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}
