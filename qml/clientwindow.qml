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
        anchors.fill: parent
        source: "qrc:/images/startscreen/background.png"
        fillMode: Image.Stretch
    }

    Image {
        anchors.centerIn: parent
        source: "qrc:/images/startscreen/logo.png"
    }

    // The game's user interface is built into this item.
    Item {
        id: placeholder

        property string windowTitle: ""

        objectName: "placeholder"
        anchors.fill: parent
    }
}
