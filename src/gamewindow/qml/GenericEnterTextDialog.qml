import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One line of text or a number; the controller's values are read once when made.
DravoDialog {
    id: root

    property QtObject controller

    width: controller && controller.dialogWidth > 0 ? controller.dialogWidth
                                                    : Math.max(360, captionMetrics.advanceWidth + 2 * contentMargin + 8)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: controller ? controller.caption : ""
    initialFocusItem: textField
    onReturnPressedFunction: function() { root.controller.onOkClicked(textField.text) }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    TextMetrics {
        id: captionMetrics
        font.bold: true
        text: root.caption
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        TextField {
            id: textField
            objectName: "genericEnterTextField"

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

            DravoButton {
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
