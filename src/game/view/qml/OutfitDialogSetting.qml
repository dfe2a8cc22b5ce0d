import QtQml 2.15

// One setting of the outfit dialogs: its value, whether the player may change
// it and whether it is shown at all.
QtObject {
    property bool value: false
    property bool enabled: true
    property bool visible: true
}
