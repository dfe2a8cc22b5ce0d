import QtQuick 2.15

// One action bar: its fifty buttons in a strip that scrolls by whole slots.
// The bar places itself in its edge's grid by its id.
Item {
    id: root

    property QtObject controller
    readonly property int slotSize: 34
    readonly property int slotMargin: 2

    implicitWidth: root.controller && root.controller.vertical ? root.slotSize : 400
    implicitHeight: root.controller && root.controller.vertical ? 400 : root.slotSize

    ListView {
        id: buttons

        anchors.fill: parent
        interactive: false
        clip: true
        orientation: root.controller && root.controller.vertical ? ListView.Vertical : ListView.Horizontal
        spacing: root.slotMargin
        model: root.controller ? root.controller.actionButtonModel : []
        delegate: ActionBarButton {
            button: modelData
            width: root.slotSize
            height: root.slotSize
        }
    }
}
