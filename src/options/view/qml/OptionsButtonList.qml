import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One of the button-bar page's lists. A click selects a row, Ctrl and a
// click adds a row to the selection or takes it away, Shift and a click
// selects every row up to it, Ctrl+A all of them. The selection is kept by
// name, so that it follows a row that moves; a row activated (a double
// click, Return or Enter) is handed on.
ListView {
    id: root

    // The buttons' names, in the list's order.
    property var names: []
    // The prefix of the rows' object names.
    property string rowName
    property var selectedNames: []
    // The row last clicked, which the move buttons move.
    property string lastSelectedName
    readonly property int lastSelectedRow: names.indexOf(lastSelectedName)
    // The selected rows, first to last.
    readonly property var selectedRows: {
        var rows = []
        for (var row = 0; row < names.length; ++row) {
            if (selectedNames.indexOf(names[row]) >= 0)
                rows.push(row)
        }
        return rows
    }
    property int anchorRow: -1
    // A row is one line of text: a list shows as many names as it can.
    readonly property int rowHeight: 24
    // The height of that many whole rows.
    function rowsHeight(rows) {
        return rows * rowHeight
    }

    signal activated(int row)

    function select(row, modifiers) {
        var name = names[row]
        if (modifiers & Qt.ShiftModifier) {
            var from = anchorRow >= 0 ? anchorRow : row
            selectedNames = names.slice(Math.min(from, row), Math.max(from, row) + 1)
        } else if (modifiers & Qt.ControlModifier) {
            selectedNames = selectedNames.indexOf(name) >= 0 ? selectedNames.filter(function(other) { return other !== name })
                                                             : selectedNames.concat([name])
            anchorRow = row
        } else {
            selectedNames = [name]
            anchorRow = row
        }
        lastSelectedName = name
    }

    function selectAll() {
        selectedNames = names.slice()
        anchorRow = 0
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    model: names
    ScrollBar.vertical: ScrollBar {
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    // A row that left the list leaves the selection; the last selected row
    // is brought into view once the list shows its new rows.
    onNamesChanged: {
        selectedNames = selectedNames.filter(function(name) { return names.indexOf(name) >= 0 })
        anchorRow = Math.min(anchorRow, names.length - 1)
        revealTimer.restart()
    }
    Keys.onPressed: {
        if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
            selectAll()
            event.accepted = true
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && lastSelectedRow >= 0) {
            activated(lastSelectedRow)
            event.accepted = true
        }
    }

    Timer {
        id: revealTimer

        interval: 1
        onTriggered: if (root.lastSelectedRow >= 0) root.positionViewAtIndex(root.lastSelectedRow, ListView.Contain)
    }

    delegate: DravoItemDelegate {
        objectName: root.rowName + index
        width: root.width - (root.ScrollBar.vertical.visible ? root.ScrollBar.vertical.width : 0)
        height: root.rowHeight
        topPadding: 0
        bottomPadding: 0
        text: modelData
        highlighted: root.selectedNames.indexOf(modelData) >= 0

        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.forceActiveFocus()
                root.select(index, mouse.modifiers)
            }
            onDoubleClicked: root.activated(index)
        }
    }
}
