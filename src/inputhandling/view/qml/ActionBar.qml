import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One action bar: its fifty buttons in a strip that scrolls by whole slots,
// between a pair of half-size scroll buttons at each end. The bar places
// itself in its edge's grid by its id.
Item {
    id: root

    property QtObject controller
    readonly property int slotSize: 34
    readonly property int slotMargin: 2

    readonly property bool vertical: root.controller !== null && root.controller.vertical
    readonly property real availableLength: root.vertical ? buttons.height : buttons.width
    readonly property int visibleSlots: Math.max(0, Math.floor((root.availableLength + root.slotMargin)
                                                                / (root.slotSize + root.slotMargin)))
    readonly property int lastFirstIndex: Math.max(0, buttons.count - root.visibleSlots)
    property int firstIndex: 0

    // Every scroll, also one the window's size forces, is clamped and told to
    // the controller, which remembers it for the character.
    function scrollTo(index) {
        root.firstIndex = Math.max(0, Math.min(index, root.lastFirstIndex))
        buttons.positionViewAtIndex(root.firstIndex, ListView.Beginning)
        if (root.controller)
            root.controller.firstVisibleButtonId = root.firstIndex
    }

    objectName: root.controller ? "actionBar" + root.controller.actionBarId : "actionBar"
    implicitWidth: root.vertical ? root.slotSize : 400
    implicitHeight: root.vertical ? 400 : root.slotSize
    Layout.row: root.vertical || !root.controller ? 0 : root.controller.actionBarId
    Layout.column: root.vertical && root.controller ? root.controller.actionBarId : 0
    Layout.fillWidth: !root.vertical
    Layout.fillHeight: root.vertical

    onLastFirstIndexChanged: {
        if (root.firstIndex > root.lastFirstIndex)
            root.scrollTo(root.lastFirstIndex)
    }

    // A stored position arrives once the character's settings are read; it is
    // applied after the list has taken its size.
    Timer {
        id: applyStoredPosition

        interval: 0
        onTriggered: {
            if (root.controller)
                root.scrollTo(root.controller.firstVisibleButtonId)
        }
    }
    Connections {
        target: root.controller

        function onFirstVisibleButtonIdChanged() {
            applyStoredPosition.restart()
        }
    }
    Component.onCompleted: applyStoredPosition.restart()

    // Stays enabled while it cannot scroll, so that it can still say why.
    component ScrollButton: AbstractButton {
        id: scrollButton

        property string arrow
        property string tooltipId
        property bool canScroll

        // Half a slot each, so that a pair stands beside one slot.
        width: 17
        height: 17
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: scrollButton.canScroll ? qsTrId(scrollButton.tooltipId) : qsTrId("actionbar_button_no_scroll")
        ToolTip.delay: 500

        background: Rectangle {
            color: scrollButton.pressed && scrollButton.canScroll ? DravoStyle.actionScrollPressedColor : DravoStyle.actionScrollColor
            border.color: DravoStyle.actionButtonFrameColor
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: scrollButton.arrow
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: DravoStyle.fontSizeSmall
            color: scrollButton.canScroll ? DravoStyle.actionScrollArrowColor : DravoStyle.actionScrollArrowDisabledColor
        }
    }

    GridLayout {
        anchors.fill: parent
        flow: root.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: root.vertical ? 3 : 1
        columns: root.vertical ? 1 : 3
        rowSpacing: root.slotMargin
        columnSpacing: root.slotMargin

        Grid {
            rows: root.vertical ? 1 : 2
            columns: root.vertical ? 2 : 1

            ScrollButton {
                objectName: "scrollBackButton"
                arrow: root.vertical ? "\u25b2" : "\u25c0"
                tooltipId: "actionbar_button_left_tooltip"
                autoRepeat: true
                canScroll: root.firstIndex > 0
                onClicked: root.scrollTo(root.firstIndex - 1)
            }
            ScrollButton {
                objectName: "scrollToBeginButton"
                arrow: root.vertical ? "\u25b2\u25b2" : "\u25c0\u25c0"
                tooltipId: "actionbar_button_begin_tooltip"
                canScroll: root.firstIndex > 0
                onClicked: root.scrollTo(0)
            }
        }
        ListView {
            id: buttons

            objectName: "actionButtonList"
            Layout.fillWidth: true
            Layout.fillHeight: true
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
        Grid {
            rows: root.vertical ? 1 : 2
            columns: root.vertical ? 2 : 1

            ScrollButton {
                objectName: "scrollForwardButton"
                arrow: root.vertical ? "\u25bc" : "\u25b6"
                tooltipId: "actionbar_button_right_tooltip"
                autoRepeat: true
                canScroll: root.firstIndex < root.lastFirstIndex
                onClicked: root.scrollTo(root.firstIndex + 1)
            }
            ScrollButton {
                objectName: "scrollToEndButton"
                arrow: root.vertical ? "\u25bc\u25bc" : "\u25b6\u25b6"
                tooltipId: "actionbar_button_end_tooltip"
                canScroll: root.firstIndex < root.lastFirstIndex
                onClicked: root.scrollTo(root.lastFirstIndex)
            }
        }
    }
}
