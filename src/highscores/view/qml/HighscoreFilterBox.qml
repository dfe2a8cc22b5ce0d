import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import QtQml 2.15

// A drop-down box of the highscores filters: it shows the controller's
// choice, also after the player's own pick, and hands the pick back.
ComboBox {
    id: root

    property int selectedIndex: -1
    signal picked(int index)

    implicitWidth: 235
    Binding on currentIndex {
        value: root.selectedIndex
        restoreMode: Binding.RestoreNone
    }
    delegate: DravoItemDelegate {
        objectName: root.objectName + "Choice" + index
        width: parent ? parent.width : 0
        text: modelData
    }
    onActivated: root.picked(index)
    // A new list of choices resets the box; the controller's choice holds.
    onModelChanged: Qt.callLater(function() { root.currentIndex = root.selectedIndex })
}
