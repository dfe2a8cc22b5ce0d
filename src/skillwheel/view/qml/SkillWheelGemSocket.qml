import QtQuick 2.15

// One vessel's socket of the gem atelier: its backdrop, the socketed gem and
// the bezel of the vessel's level. Only a socket that shows a gem answers a
// click.
Item {
    id: root

    property QtObject socket: null
    property bool selected: false
    readonly property string gemImage: socket ? socket.gemImageSource.toString() : ""
    readonly property string bezelImage: socket ? socket.socketBezelSource.toString() : ""

    signal socketClicked(int gemId)

    width: 34
    height: 34

    Image {
        anchors.fill: parent
        source: root.bezelImage !== "" ? "/images/skillwheel/backdrop_skillwheel_socket_active.png"
                                       : "/images/skillwheel/backdrop_skillwheel_socket_inactive.png"
    }
    Image {
        anchors.fill: parent
        visible: root.gemImage !== ""
        source: root.gemImage
    }
    Image {
        anchors.fill: parent
        visible: root.bezelImage !== ""
        source: root.bezelImage
    }
    Image {
        anchors.fill: parent
        visible: root.selected
        source: "/images/skillwheel/marker_skillwheelsocket.png"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.gemImage !== "")
                root.socketClicked(root.socket.gemId)
        }
    }
}
