import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The action bars of the left or right edge, side by side in the order of
// their ids, the left edge's counted from the map outwards; the edge takes
// no room while it shows no bar.
Item {
    id: root

    property QtObject controller: null
    property bool shown: true
    property bool leftActionBars: true
    // Whether the bars may remember how far they are scrolled; not while the
    // window is in a passing state.
    property bool firstVisibleButtonIdCanBeSaved: true

    visible: root.shown && root.controller !== null && root.controller.actionBarCount > 0
    implicitWidth: bars.implicitWidth

    onFirstVisibleButtonIdCanBeSavedChanged: {
        if (root.controller)
            root.controller.setFirstVisibleButtonIdCanBeSaved(root.firstVisibleButtonIdCanBeSaved)
    }

    ActionBarLockButton {
        id: lockButton

        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: root.top
        controller: root.controller
    }
    GridLayout {
        id: bars

        objectName: "actionBarContainer"
        anchors.left: root.left
        anchors.top: lockButton.bottom
        anchors.bottom: root.bottom
        anchors.topMargin: 2
        rows: 1
        flow: GridLayout.TopToBottom
        columnSpacing: DravoStyle.marginNarrow
        layoutDirection: root.leftActionBars ? Qt.RightToLeft : Qt.LeftToRight
    }

    // Explains the bars while the lens help is on; otherwise it is hidden and
    // takes no input.
    Lenshelp {
        objectName: "actionBarLenshelp"
        anchors.fill: root
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
