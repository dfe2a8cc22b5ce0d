import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One framed list of a wheel summary: a label and its effect per row, a help
// mark where a row explains itself, a line where sections part.
Rectangle {
    id: root

    property alias model: list.model
    property alias listObjectName: list.objectName

    color: "transparent"
    border.color: "#5a7290"

    ListView {
        id: list

        anchors { fill: parent; margins: 4 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        delegate: Item {
            width: list.width - 8
            height: model.isSeparator ? 7 : Math.max(labelText.implicitHeight, effectText.implicitHeight) + 2

            Rectangle {
                visible: model.isSeparator
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: "#5a5a5a"
            }
            Image {
                id: rowImage

                visible: !model.isSeparator && source != ""
                width: visible ? 14 : 0
                height: 14
                source: model.imageSource
            }
            Label {
                id: labelText

                visible: !model.isSeparator
                anchors { left: rowImage.right; leftMargin: rowImage.visible ? 3 : 0; right: effectText.left; rightMargin: 4 }
                // Long perk and spell names take a second line rather than lose their end.
                wrapMode: Text.Wrap
                text: model.lable
                color: "#c0c0c0"
                ToolTip.text: model.additionalInfo
                ToolTip.visible: rowMouse.containsMouse && model.additionalInfo !== ""

                MouseArea { id: rowMouse; anchors.fill: parent; hoverEnabled: true }
            }
            Label {
                id: effectText

                visible: !model.isSeparator
                anchors.right: parent.right
                text: model.effekt
                color: "#e0e0e0"
            }
        }
    }
}
