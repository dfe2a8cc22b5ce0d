import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One framed list of a wheel summary: a label and its effect per row, a help
// mark where a row explains itself, a line where sections part. The list
// shows whole rows only: it ends above a row it cannot show in full, and
// scrolls from row to row.
Rectangle {
    id: root

    property alias model: list.model
    property alias listObjectName: list.objectName
    // The rows the fitted height shows at most; 0 for all of them.
    property int fittedRows: 0
    // The height that shows the first fittedRows rows (or all) whole; an
    // empty list keeps the room of one line.
    readonly property real fittedHeight: Math.max(lineProbe.implicitHeight + 2,
        rowsHeight(Number.POSITIVE_INFINITY, fittedRows)) + 2 * margin
    // Above and below the rows, and beside them: low, so that the four lists
    // of the wheel's page show their rows over a lower map too.
    readonly property real margin: 2
    readonly property real sideMargin: 4
    // Grows whenever a row is made or moves. The heights above read the rows'
    // places, which no binding follows: a list shown at once with its model
    // has made only its first row when they are first worked out, and its
    // content height, estimated from rows of one height, stays the same as
    // the others come. It grows after the list's layout, which is when the
    // list holds the new row.
    property int rowLayouts: 0
    function countRowLayout() {
        ++rowLayouts
    }
    function rowLaidOut() {
        Qt.callLater(countRowLayout)
    }

    // The frame's height that shows the leading rows whole that fit into the
    // space, at least the room of one line and at most the fitted height.
    function heightFor(space) {
        return Math.min(fittedHeight, Math.max(lineProbe.implicitHeight + 2, rowsHeight(space - 2 * margin, 0)) + 2 * margin)
    }

    // The height of the leading rows that fit into the space, at most
    // rowLimit of them (0 for any number).
    function rowsHeight(space, rowLimit) {
        // Rows come and go with the model and change their height with their
        // texts and places.
        if (rowLayouts === 0 || list.contentHeight <= 0)
            return 0
        const rows = rowLimit > 0 ? Math.min(rowLimit, list.count) : list.count
        var bottom = 0
        for (var row = 0; row < rows; ++row) {
            const item = list.itemAtIndex(row)
            if (!item || item.y + item.height > space)
                break
            bottom = item.y + item.height
        }
        return bottom
    }

    color: "transparent"
    border.color: DravoStyle.frameColor

    Label {
        id: lineProbe

        visible: false
        text: " "
    }

    ListView {
        id: list

        readonly property real space: root.height - 2 * root.margin
        readonly property real wholeRows: root.rowsHeight(space, 0)

        anchors {
            left: parent.left; right: parent.right; top: parent.top
            topMargin: root.margin; leftMargin: root.sideMargin; rightMargin: root.sideMargin
        }
        // Until the rows are laid out, the list takes all the space.
        height: wholeRows > 0 ? wholeRows : Math.max(0, space)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
        // The lists are short: every row is made, so that the whole rows are known.
        cacheBuffer: 4000
        // Narrow: a row of the medium perks' short list keeps its two lines.
        ScrollBar.vertical: DravoScrollBar { id: listBar; implicitWidth: 8 }

        delegate: Item {
            objectName: list.objectName + "Row_" + index
            // Clear of the bar, which stays while the list holds more.
            width: list.width - listBar.room
            height: model.isSeparator ? 7 : Math.max(labelText.implicitHeight, effectText.implicitHeight) + 2
            Component.onCompleted: root.rowLaidOut()
            onYChanged: root.rowLaidOut()
            onHeightChanged: root.rowLaidOut()

            Rectangle {
                visible: model.isSeparator
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: DravoStyle.dividerColor
            }
            Image {
                id: rowImage

                visible: !model.isSeparator && source != ""
                width: visible ? 14 : 0
                height: 14
                source: model.imageSource
            }
            Label {
                id: labelText

                visible: !model.isSeparator
                anchors { left: rowImage.right; leftMargin: rowImage.visible ? 3 : 0; right: effectText.left; rightMargin: 4 }
                // Long perk and spell names take a second line rather than lose their end.
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: model.lable
                color: DravoStyle.secondaryTextColor
                ToolTip.text: model.additionalInfo
                ToolTip.visible: rowMouse.containsMouse && model.additionalInfo !== ""
                // The client's perk texts, a line each.
                SharedToolTip.textFormat: Text.StyledText

                MouseArea { id: rowMouse; anchors.fill: parent; hoverEnabled: true }
            }
            Label {
                id: effectText

                visible: !model.isSeparator
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: model.effekt
                color: DravoStyle.activeTextColor
            }
        }
    }
}
