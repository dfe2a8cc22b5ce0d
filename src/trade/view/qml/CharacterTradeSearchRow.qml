import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The search above a picker: what the player types becomes the filter once
// the typing pauses.
RowLayout {
    id: root

    property string filterString: ""
    // The pause after the last key before the picker filters.
    property int searchDelay: 250

    // A picker opens with no search.
    function clear() {
        field.text = ""
        delay.stop()
        root.filterString = ""
    }

    Label {
        text: qsTrId("search") + ":"
        color: DravoStyle.textColor
    }
    TextField {
        id: field

        objectName: root.objectName + "Field"
        Layout.fillWidth: true
        placeholderText: qsTrId("type_to_search_placeholder")
        onTextChanged: delay.restart()
    }
    DravoButton {
        objectName: root.objectName + "Erase"
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        icon.source: "/images/icon-erase-small.png"
        ToolTip.text: qsTrId("hotkeyoptions_clear_search_tooltip")
        ToolTip.visible: hovered
        onClicked: field.text = ""
    }
    Timer {
        id: delay

        interval: root.searchDelay
        onTriggered: root.filterString = field.text
    }
}
