import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: root

    property int numberOfSidebars: 0
    property int leftAndRightStatusActionBarWidth: 0

    width: 1280
    height: 800
    minimumWidth: Math.max(800, leftAndRightStatusActionBarWidth + numberOfSidebars * 180)
    minimumHeight: 600
    visible: true
    title: placeholder.windowTitle

    Image {
        objectName: "startScreenBackground"
        anchors.fill: parent
        source: "qrc:/images/startscreen/background.png"
        fillMode: Image.Stretch
        visible: placeholder.backgroundImageVisible
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        source: "qrc:/images/startscreen/logo.png"
        visible: placeholder.backgroundImageVisible
    }

    // The game's user interface is built into this item.
    Item {
        id: placeholder

        property string windowTitle: ""
        // The game window shows the start screen's background only outside the game.
        property bool backgroundImageVisible: true

        objectName: "placeholder"
        anchors.fill: parent
    }
}
