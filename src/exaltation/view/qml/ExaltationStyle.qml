pragma Singleton
import QtQuick 2.15

// The forge's objects and colours, shared by its dialogs.
QtObject {
    readonly property int exaltedDustId: 3700
    readonly property int exaltedslivertId: 3701
    readonly property int exaltedCoreId: 3702
    readonly property int goldCoinId: 3031

    readonly property color black2: "#0c0c0c"
    readonly property color white4: "#f4f4f4"
    readonly property color red3: "#c41e1e"
    readonly property color transparent: "transparent"
    readonly property color green1: "#44ad25"
    readonly property color red2: "#d33c3c"
}
