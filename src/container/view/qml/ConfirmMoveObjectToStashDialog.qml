import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Asks before an object or a container's content goes into the stash.
Rectangle {
    id: root

    property QtObject controller

    implicitWidth: 400
    width: implicitWidth
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor
    focus: true

    Keys.onReturnPressed: root.controller.onYesClicked(!dontShowAgain.checked)
    Keys.onEnterPressed: root.controller.onYesClicked(!dontShowAgain.checked)
    Keys.onEscapePressed: root.controller.onNoClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("confirm_move_to_stash_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("confirm_move_to_stash_text")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        CheckBox {
            id: dontShowAgain

            text: qsTrId("confirmation_do_not_show_again")
            checked: root.controller ? !root.controller.showThisDialogAgain : false
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("yes")
                highlighted: true
                onClicked: root.controller.onYesClicked(!dontShowAgain.checked)
            }
            Button {
                text: qsTrId("no")
                onClicked: root.controller.onNoClicked()
            }
        }
    }
}
