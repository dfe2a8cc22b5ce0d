import QtQuick 2.15

StatusBar {
    sideStrip: true
}
