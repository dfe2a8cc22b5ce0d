import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A chat text for an action-bar button and whether it is sent at once.
DravoDialog {
    id: root

    property QtObject controller

    function confirm() {
        if (textField.text !== "")
            root.controller.onOkClicked(textField.text, sendBox.checked)
    }

    width: fittedWidth(content, 275)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: !root.controller ? qsTrId("dummy_unknown")
             : root.controller.showActionBarTarget
               ? qsTrId("actionbar_assign_text_dialog_caption").arg(root.controller.buttonName)
               : qsTrId("actionbar_assign_text_dialog_caption_short")
    initialFocusItem: textField
    onReturnPressedFunction: function() { root.confirm() }
    onCancelPressedFunction: function() { root.controller.onCloseClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("text_caption")
            color: DravoStyle.textColor
        }
        TextField {
            id: textField

            objectName: "assignTextField"
            Layout.fillWidth: true
            maximumLength: 255
            text: root.controller ? root.controller.text : ""
        }
        CheckBox {
            id: sendBox

            objectName: "assignTextSendAutomatically"
            text: qsTrId("hotkeys_send_automatically")
            checked: root.controller ? root.controller.sendAutomatically : false
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "assignTextOkButton"
                text: qsTrId("ok")
                highlighted: true
                enabled: textField.text !== ""
                onClicked: root.confirm()
            }
            Button {
                text: qsTrId("apply")
                enabled: textField.text !== ""
                onClicked: root.controller.onApplyClicked(textField.text, sendBox.checked)
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCloseClicked()
            }
        }
    }
}
