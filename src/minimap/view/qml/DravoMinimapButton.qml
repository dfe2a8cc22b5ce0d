import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A small square button beside the minimap with a tooltip.
Rectangle {
    id: root

    property string label
    property string tooltip

    signal clicked

    width: 22
    height: 18
    color: area.pressed ? DravoStyle.panelButtonPressedColor : DravoStyle.panelButtonColor
    border.color: DravoStyle.panelFrameColor

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.label
        color: DravoStyle.panelTextColor
        font.pixelSize: DravoStyle.fontSizeNormal
        font.bold: true
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    ToolTip.visible: area.containsMouse && root.tooltip !== ""
    ToolTip.text: root.tooltip
}
