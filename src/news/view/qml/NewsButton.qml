import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The button bar's news button. While news waits behind it, it carries the
// bar's highlight border and a glint runs over it: three rounds of the
// strip's frames, then a pause, for as long as the highlight lasts.
Item {
    id: root

    property QtObject controller
    readonly property bool highlighted: controller !== null && controller.highlighted
    // One step a frame of the strip (-1 shows none) and how long it stays.
    readonly property var animationSteps: {
        var round = [{ frame: 0, duration: 1000 }]
        for (var frame = 1; frame <= 9; ++frame)
            round.push({ frame: frame, duration: frame <= 3 ? 50 : 20 })
        round.push({ frame: -1, duration: 50 })
        return round.concat(round, round, [{ frame: -1, duration: 2000 }])
    }
    property int animationStep: 0

    objectName: "newsButton"

    Image {
        objectName: "newsButtonFace"
        anchors.fill: parent
        source: buttonArea.pressed ? "/images/button-news-down.png" : "/images/button-news-up.png"
    }
    Image {
        readonly property int frame: root.animationSteps[root.animationStep].frame

        objectName: "newsButtonAnimation"
        anchors.fill: parent
        visible: root.highlighted && frame >= 0
        source: visible ? "image://store-button-animation/" + frame : ""
    }
    Rectangle {
        objectName: "newsButtonHighlight"
        anchors.fill: parent
        color: "transparent"
        border.color: DravoStyle.attentionColor
        border.width: 2
        visible: root.highlighted
    }
    // A changed interval restarts the timer, so every step lasts its own time.
    Timer {
        running: root.highlighted
        repeat: true
        interval: root.animationSteps[root.animationStep].duration
        onRunningChanged: root.animationStep = 0
        onTriggered: root.animationStep = (root.animationStep + 1) % root.animationSteps.length
    }
    MouseArea {
        id: buttonArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (root.controller) root.controller.onOpenNewsButtonClicked()
    }
    DravoToolTip {
        objectName: "newsButtonTooltip"
        visible: buttonArea.containsMouse
        delay: 500
        text: qsTrId("buttonbar_news_open_tooltip")
    }
}
