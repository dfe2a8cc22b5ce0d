import QtQuick 2.15

Rectangle {
    property QtObject controller
    width: 100
    height: 60
    visible: false
}
