import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Shows the keys the player pressed for an action; the keys themselves are
// recorded by the application's event filter, not by this item.
DravoDialog {
    id: root

    property QtObject controller

    width: fittedWidth(null, 400)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("edit_hotkey_caption").arg(root.controller ? root.controller.actionDescription : "")
    // The dialog keeps the focus: Tab is a key to record, not a focus move.
    activeFocusOnTab: true
    KeyNavigation.tab: root
    KeyNavigation.backtab: root

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("edit_hotkey_chatmode").arg(root.controller && root.controller.chatModeOn ? "Chat On" : "Chat Off")
            textFormat: Text.PlainText
            color: DravoStyle.textColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            color: DravoStyle.assignBoxColor
            border.color: DravoStyle.frameColor

            Label {
                objectName: "recordedKeySequence"
                anchors.centerIn: parent
                text: root.controller ? root.controller.keySequence : "<error>"
                textFormat: Text.PlainText
                color: DravoStyle.textColor
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("edit_hotkey_text").arg(root.controller ? root.controller.actionDescription : "")
                  + (root.controller && root.controller.onlySingleKey ? "\n\n" + qsTrId("only_single_keys_allowed") : "")
            color: DravoStyle.textColor
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: root.controller !== null && (root.controller.keySequenceHardcoded || root.controller.keySequenceOccupied)
            textFormat: Text.PlainText
            text: root.controller && root.controller.keySequenceHardcoded ? qsTrId("hotkey_already_in_use_hardcoded")
                                                                           : qsTrId("hotkey_already_in_use")
            color: DravoStyle.errorTextColor
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "recordShortcutOkButton"
                text: qsTrId("ok")
                focusPolicy: Qt.NoFocus
                enabled: root.controller ? !root.controller.keySequenceHardcoded : false
                onClicked: root.controller.onOkButtonClicked()
            }
            Button {
                objectName: "recordShortcutClearButton"
                text: qsTrId("clear")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.onClearButtonClicked()
            }
            Button {
                objectName: "recordShortcutCancelButton"
                text: qsTrId("cancel")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.onCancelButtonClicked()
            }
        }
    }
}
