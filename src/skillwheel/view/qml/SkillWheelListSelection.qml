import QtQuick 2.15
import QtQml.Models 2.15

// The chosen row of one page of a paged list, kept by the page's controller
// as a persistent index: the row follows that index and reports every
// change of its own. New rows on the page choose the first row, and so does
// any other change of the list while no row is chosen.
Item {
    id: root

    property QtObject model: null
    // The controller's index of the chosen row.
    property var chosenIndex
    readonly property alias currentIndex: selection.currentIndex
    // Counts every change of the list, so that what is read from it is read again.
    property int revision: 0
    readonly property var currentRow: {
        root.revision
        return model && selection.currentIndex.valid ? model.rowData(selection.currentIndex) : null
    }

    signal rowChosen(var index)

    function selectRow(row) {
        if (model && row >= 0 && row < model.rowCount())
            selection.setCurrentIndex(model.index(row, 0), ItemSelectionModel.ClearAndSelect)
        else
            selection.clearCurrentIndex()
    }
    function follow() {
        if (chosenIndex && chosenIndex.valid && (!selection.currentIndex.valid || selection.currentIndex.row !== chosenIndex.row))
            selectRow(chosenIndex.row)
    }
    function chooseFirstWhenNone() {
        ++root.revision
        if (!selection.currentIndex.valid)
            selectRow(0)
    }

    visible: false
    // After the model's binding has followed the same controller.
    onChosenIndexChanged: Qt.callLater(follow)

    ItemSelectionModel {
        id: selection

        model: root.model
        onCurrentChanged: {
            ++root.revision
            root.rowChosen(current)
        }
    }
    Connections {
        target: root.model
        function onRowsInserted() { ++root.revision; root.selectRow(0) }
        function onRowsRemoved() { root.chooseFirstWhenNone() }
        function onDataChanged() { root.chooseFirstWhenNone() }
        function onPaginationDataChanged() { root.chooseFirstWhenNone() }
        function onModelReset() { root.chooseFirstWhenNone() }
        function onLayoutChanged() { root.chooseFirstWhenNone() }
    }
}
