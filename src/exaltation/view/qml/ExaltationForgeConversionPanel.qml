import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One conversion of the forge: what it takes, marked when the balance is too
// low, and the button that asks for it.
Rectangle {
    id: root

    property string caption
    property string sourceBalanceType
    property int amount: 0
    property bool tooLow: false
    property bool readOnly: true
    property string actionText
    property string buttonHoverText

    signal clicked()
    signal hovered(string text)

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 16
    color: DravoStyle.forgePanelColor
    border.color: DravoStyle.frameColor

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Label {
            textFormat: Text.PlainText
            text: root.caption
            font.bold: true
            color: DravoStyle.textColor
        }
        Label {
            objectName: root.objectName + "Amount"
            textFormat: Text.PlainText
            text: root.amount + " " + qsTrId(root.sourceBalanceType === "Dust" ? "exaltation_forge_dust" : "exaltation_forge_slivers")
            color: root.tooLow ? DravoStyle.errorTextColor : DravoStyle.textColor
        }
        DravoButton {
            objectName: root.objectName + "Button"
            Layout.fillWidth: true
            // Three panels share the page's width.
            font.pixelSize: DravoStyle.fontSizeLarge
            enabled: !root.tooLow && !root.readOnly
            text: root.actionText
            onClicked: root.clicked()
            onHoveredChanged: root.hovered(hovered ? root.buttonHoverText : "")
        }
    }
}
