import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object's overlay blinking four times, clear then white, a phase each.
SequentialAnimation {
    id: root

    property Item target
    property int phase

    loops: 4
    PropertyAction { target: root.target; property: "overlayColor"; value: "transparent" }
    PauseAnimation { duration: root.phase }
    PropertyAction { target: root.target; property: "overlayColor"; value: DravoStyle.forgeFlashColor }
    PauseAnimation { duration: root.phase }
}
