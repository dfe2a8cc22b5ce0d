import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One action button: what it holds, its hotkey and its cooldown overlay, as
// the bar's display options say. A left click triggers it, a right click asks
// for its menu; while its bar is not locked a filled button can be dragged
// onto another, and objects, spells and other buttons can be dropped onto it.
Item {
    id: root

    property QtObject button: null
    property QtObject bar: null
    property QtObject displayOptions: null
    readonly property bool isSpell: root.button !== null && root.button.spellIconUrl !== ""
    readonly property bool isObject: root.button !== null && root.button.objectID > 0
    readonly property bool cooldownRunning: root.button !== null && root.button.cooldownRemainingPercent > 0
    readonly property bool canBeDragged: root.button !== null && root.button.type !== 0 && root.bar !== null
                                         && !root.bar.locked && !root.repeating
    // Set once a held button has triggered again; its release is then no click.
    property bool repeating: false
    // Equip buttons look pressed while the object is worn, and for a moment
    // after a press, until the server has equipped it.
    readonly property bool looksPressed: mouseArea.pressed || (root.button !== null && root.button.isEquipeAction
                                         && (root.button.objectIsEquiped || equipBridge.running))

    onCooldownRunningChanged: {
        if (!root.cooldownRunning && holdRepeat.running)
            root.triggerAgain()
    }

    function triggerAgain() {
        root.repeating = true
        root.button.onTriggered()
    }

    function shows(option) {
        return root.displayOptions === null || root.displayOptions[option]
    }

    objectName: root.button ? "actionBarButton" + root.button.actionBarID + "_" + root.button.actionButtonID : ""

    Rectangle {
        anchors.fill: parent
        color: root.looksPressed ? DravoStyle.actionButtonPressedColor : DravoStyle.actionButtonColor
        border.color: root.looksPressed ? DravoStyle.actionButtonActiveFrameColor : DravoStyle.actionButtonFrameColor
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        source: root.button ? (root.button.spellIconUrl || root.button.passiveAbilityIconUrl) : ""
        visible: source !== ""
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "buttonObject"
        anchors.fill: parent
        anchors.margins: 1
        visible: root.isObject
        animated: true
        typeid: root.button ? root.button.objectID : 0
        cumulativeCount: root.button ? root.button.objectCount : 0
        liquidType: root.button ? root.button.liquidType : 0
    }
    Text {
        anchors.fill: parent
        anchors.margins: 2
        visible: !root.isSpell
        text: root.button ? root.button.text : ""
        textFormat: Text.StyledText
        wrapMode: Text.WrapAnywhere
        // A text of several lines leaves its first line to the hotkey.
        topPadding: lineCount > 1 && hotkey.visible && hotkey.text !== "" ? font.pixelSize : 0
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: DravoStyle.fontSizeSmall
        color: DravoStyle.textColor
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.isSpell && root.shows("showSpellParameters")
        text: root.button ? root.button.spellParameters : ""
        textFormat: Text.PlainText
        font.pixelSize: DravoStyle.fontSizeTiny
        color: DravoStyle.textColor
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 1
        visible: root.isObject && root.shows("showAmount")
        textFormat: Text.PlainText
        text: root.button ? root.button.objectCount : ""
        font.pixelSize: DravoStyle.fontSizeTiny
        color: DravoStyle.textColor
    }
    Rectangle {
        anchors.fill: parent
        color: DravoStyle.unavailableShadeColor
        visible: root.button !== null && !root.button.isEnabled
    }
    // Unscaled, so that each step of the pie stays sharp.
    Image {
        objectName: "cooldownOverlay"
        x: 1
        y: 1
        source: root.cooldownRunning ? "image://action-bar-cooldown/" + root.button.cooldownRemainingPercent : ""
        visible: root.cooldownRunning && root.shows("showCooldown")
        smooth: false
    }
    Text {
        objectName: "cooldownText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.button ? root.button.cooldownText : ""
        visible: root.cooldownRunning && root.shows("showCooldownNumber") && text !== "0.0"
        color: DravoStyle.textColor
    }
    Text {
        id: hotkey

        anchors.top: parent.top
        anchors.right: parent.right
        visible: root.shows("showHotkey")
        text: root.button ? root.button.hotkeyShort : ""
        textFormat: Text.PlainText
        font.pixelSize: DravoStyle.fontSizeTiny
        color: DravoStyle.actionButtonTextColor
    }
    // What the player carries while dragging: it leaves the bar for the game
    // window, so that it can be carried over the other bars.
    Item {
        id: carried

        readonly property int actionBarId: root.button ? root.button.actionBarID : 0
        readonly property int actionButtonId: root.button ? root.button.actionButtonID : 0

        objectName: "actionButton"
        width: root.width
        height: root.height
        Drag.active: mouseArea.drag.active
        Drag.keys: ["application/x-action-button"]
        Drag.source: carried
        Drag.hotSpot: Qt.point(width / 2, height / 2)
        states: State {
            when: mouseArea.drag.active && root.bar !== null && root.bar.gameWindowQuickItem !== null

            ParentChange {
                target: carried
                parent: root.bar.gameWindowQuickItem
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: mouseArea.drag.active
            color: DravoStyle.actionDragColor
            border.color: DravoStyle.actionButtonActiveFrameColor
        }
    }
    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: root.canBeDragged ? carried : null
        drag.threshold: 4
        onPressed: {
            root.repeating = false
            if (mouse.button !== Qt.LeftButton)
                return
            holdRepeat.interval = 500
            holdRepeat.restart()
            if (root.button.isEquipeAction)
                equipBridge.restart()
        }
        onReleased: {
            holdRepeat.stop()
            if (carried.Drag.active)
                carried.Drag.drop()
            carried.x = 0
            carried.y = 0
        }
        onCanceled: holdRepeat.stop()
        onClicked: {
            if (mouse.button === Qt.RightButton)
                root.button.contextMenuRequested()
            else if (!root.repeating)
                root.button.onTriggered()
        }
        // Shown once its text is made: the tooltip takes the text it is
        // opened with and, while it waits out its delay, no later one.
        ToolTip.visible: ToolTip.text !== "" && containsMouse && root.shows("allowTooltip") && !carried.Drag.active
                         && (!pressed || (root.button.isEquipeAction && root.button.objectIsEquiped))
        // Made only while the pointer rests on the button.
        ToolTip.text: containsMouse && root.button ? root.button.tooltip : ""
        ToolTip.delay: 500
        // The button's table of what it does, its texts of data escaped.
        SharedToolTip.textFormat: Text.RichText
    }
    // Holding the button uses it again and again; texts are sent less often.
    Timer {
        id: holdRepeat

        repeat: true
        onTriggered: {
            holdRepeat.interval = root.button.type === ActionButton.TEXT ? 2500 : 500
            if (carried.Drag.active)
                holdRepeat.stop()
            else if (!root.cooldownRunning)
                root.triggerAgain()
        }
    }
    Timer {
        id: equipBridge

        interval: 500
    }
    DravoTutorialMarker {
        anchors.fill: parent
        visible: root.button !== null && root.button.tutorialMarkerID !== 0
        markerID: root.button ? root.button.tutorialMarkerID : 0
    }
    DropArea {
        anchors.fill: parent
        keys: ["application/x-move-dravo-object", "application/x-action-button", "application/x-spell"]
        enabled: root.bar !== null && root.button !== null && !root.bar.locked
        onDropped: {
            const source = drop.source
            if (source && source.objectName === "actionButton")
                root.bar.onSwapActions(source.actionBarId, source.actionButtonId, root.button.actionBarID,
                                       root.button.actionButtonID)
            else if (source && source.objectName === "spellIcon")
                root.bar.onSpellIconDropped(root.button.actionButtonID, source.enumId)
            else
                root.bar.onDropped(root.button.actionButtonID)
            drop.accept()
        }
    }
}
