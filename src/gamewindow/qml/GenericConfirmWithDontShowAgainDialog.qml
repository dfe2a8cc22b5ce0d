import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A yes-or-no question with a box to not ask again.
DravoDialog {
    id: root

    property QtObject controller

    implicitWidth: 400
    width: implicitWidth
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: controller ? controller.captionText : ""
    onReturnPressedFunction: function() { root.controller.onYesClicked(!dontShowAgain.checked) }
    onCancelPressedFunction: function() { root.controller.onNoClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.contentText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        DravoCheckBox {
            id: dontShowAgain
            text: root.controller ? root.controller.dontShowAgainText : ""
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
