import QtQuick 2.15
import QtQuick.Layouts 1.15

// One action bar: its fifty buttons in a strip that scrolls by whole slots.
// The bar places itself in its edge's grid by its id.
Item {
    id: root

    property QtObject controller
    readonly property int slotSize: 34
    readonly property int slotMargin: 2

    readonly property bool vertical: root.controller !== null && root.controller.vertical

    objectName: root.controller ? "actionBar" + root.controller.actionBarId : "actionBar"
    implicitWidth: root.vertical ? root.slotSize : 400
    implicitHeight: root.vertical ? 400 : root.slotSize
    Layout.row: root.vertical || !root.controller ? 0 : root.controller.actionBarId
    Layout.column: root.vertical && root.controller ? root.controller.actionBarId : 0
    Layout.fillWidth: !root.vertical
    Layout.fillHeight: root.vertical

    ListView {
        id: buttons

        anchors.fill: parent
        interactive: false
        clip: true
        orientation: root.vertical ? ListView.Vertical : ListView.Horizontal
        spacing: root.slotMargin
        model: root.controller ? root.controller.actionButtonModel : []
        delegate: ActionBarButton {
            button: modelData
            bar: root.controller
            displayOptions: root.controller ? root.controller.buttonsDisplayOptions : null
            width: root.slotSize
            height: root.slotSize
        }
    }
}
