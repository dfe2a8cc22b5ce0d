import QtQuick 2.15
import QtQuick.Window 2.15
import com.veltrak.qmlcomponents 1.0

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

    StretchedImage {
        objectName: "startScreenBackground"
        anchors.fill: parent
        source: "image://startscreen/background"
        smooth: placeholder.backgroundImageSmooth
        visible: placeholder.backgroundImageVisible
    }

    Image {
        id: logo

        objectName: "startScreenLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        source: "image://startscreen/logo"
        visible: placeholder.backgroundImageVisible
    }

    // The game's user interface is built into this item.
    Item {
        id: placeholder

        property string windowTitle: ""
        // The game window shows the start screen's background only outside the game.
        property bool backgroundImageVisible: true
        // The game window smooths the stretched background as the antialiasing option says once
        // it is shown; until then it is drawn as the option's default has it, unsmoothed, so the
        // start does not draw it anew when the option arrives.
        property bool backgroundImageSmooth: false
        // Where the start screen's dialogs may begin: below the logo, while it shows.
        readonly property real logoBottom: logo.visible ? logo.y + logo.height + 8 : 0

        objectName: "placeholder"
        anchors.fill: parent
    }
}
