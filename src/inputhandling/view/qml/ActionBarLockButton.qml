import QtQuick 2.15
import "qrc:/qmlcomponents"
import QtQuick.Controls 2.15

// Locks or unlocks the bars of one edge: a locked bar neither drags its
// buttons away nor takes drops.
AbstractButton {
    id: root

    property QtObject controller: null
    readonly property bool locked: root.controller !== null && root.controller.locked

    objectName: "actionBarLockButton"
    width: 14
    height: 14
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: root.locked ? qsTrId("actionbar_button_locked_tooltip")
                              : qsTrId("actionbar_button_unlocked_tooltip")
    onClicked: root.controller.onLockButtonClicked()

    contentItem: Item {
        Rectangle {
            x: 3
            y: root.locked ? 1 : -1
            width: 8
            height: 9
            radius: 4
            color: "transparent"
            border.color: DravoStyle.lockFrameColor
            border.width: 2
        }
        Rectangle {
            x: 1
            y: 6
            width: 12
            height: 8
            radius: 1
            color: root.locked ? DravoStyle.lockClosedColor : DravoStyle.lockOpenColor
        }
    }
}
