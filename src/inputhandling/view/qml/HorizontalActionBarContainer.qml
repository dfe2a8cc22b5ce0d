import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The action bars of the bottom edge, one above the other in the order of
// their ids; the edge takes no room while it shows no bar.
Item {
    id: root

    property QtObject controller: null
    property bool shown: true

    visible: root.shown && root.controller !== null && root.controller.actionBarCount > 0
    implicitHeight: bars.implicitHeight

    GridLayout {
        id: bars

        objectName: "actionBarContainer"
        anchors.left: root.left
        anchors.right: lockButton.left
        anchors.top: root.top
        anchors.rightMargin: 2
        columns: 1
        rowSpacing: DravoStyle.marginNarrow
    }
    ActionBarLockButton {
        id: lockButton

        anchors.right: root.right
        anchors.top: root.top
        controller: root.controller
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
