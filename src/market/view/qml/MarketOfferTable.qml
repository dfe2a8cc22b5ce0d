import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One table of market offers: a caption, a header with the column titles and
// a row per offer. Each column names the offer's property it shows, its title
// and its width; a width of 0 takes what the others leave.
ColumnLayout {
    id: root

    property string caption
    property var model: []
    // The amount and price columns that every table shows.
    readonly property var priceColumns: [
        { role: "amountText", title: "market_amount_header", width: 110, right: true },
        { role: "piecePriceText", title: "market_piece_price_header", width: 110, right: true },
        { role: "totalPriceText", title: "market_total_price_header", width: 110, right: true }]
    // Wide enough for a whole date and time with its zone, seconds included,
    // in the font the table is drawn in (its caption's, bold: a little more).
    readonly property int timeColumnWidth: Math.ceil(timeMetrics.advanceWidth) + 2 * cellPadding
    // The name takes the width the others leave.
    property var columns: [{ role: "bidder", title: "name", width: 0 }].concat(priceColumns,
                              [{ role: "endsAtTime", title: "market_ends_at_header", width: timeColumnWidth }])
    // Kept free at the right, so that tables with fewer columns align with others.
    property int reservedWidth: 0
    property alias currentIndex: list.currentIndex
    readonly property QtObject currentOffer: list.currentIndex >= 0 && list.currentIndex < model.length
                                             ? model[list.currentIndex] : null
    // The columns' own widths fill the dialog's width nearly whole.
    readonly property int columnSpacing: 2
    // Inside its column a text keeps off the column's edges, so that a
    // right-aligned number and a left-aligned text beside it do not touch.
    readonly property int cellPadding: 5

    function columnWidth(column) {
        if (column.width > 0)
            return column.width
        // The rows leave the scroll bar its room, whether it shows or not.
        let taken = reservedWidth + listBar.room + columnSpacing * (columns.length - 1)
        for (const other of columns)
            taken += other.width
        return Math.max(40, list.width - taken)
    }
    // Dubious prices stand out, darker while selected; offers the player
    // cannot take are grey.
    function rowColor(offer, selected) {
        if (offer.isDubious)
            return selected ? DravoStyle.dubiousOfferSelectedColor : DravoStyle.dubiousOfferColor
        if (selected)
            return DravoStyle.highlightColor
        return offer.maximumAcceptAmount > 0 ? DravoStyle.labelTextColor : DravoStyle.disabledTextColor
    }

    spacing: DravoStyle.marginNarrow

    DravoDateTimeMetrics {
        id: timeMetrics
        font: captionLabel.font
    }
    Label {
        id: captionLabel
        textFormat: Text.PlainText
        text: root.caption
        color: DravoStyle.labelTextColor
        font.bold: true
    }
    Row {
        spacing: root.columnSpacing
        Repeater {
            model: root.columns
            Label {
                width: root.columnWidth(modelData)
                leftPadding: root.cellPadding
                rightPadding: root.cellPadding
                horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTrId(modelData.title)
                color: DravoStyle.columnCaptionTextColor
            }
        }
    }
    ListView {
        id: list

        objectName: root.objectName + "Rows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Two offers at the least, and a scroll bar to the rest. Given, the
        // preferred height keeps the table's own from following the height
        // the list is laid out in.
        Layout.minimumHeight: 2 * 18
        Layout.preferredHeight: 2 * 18
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: listBar }
        currentIndex: -1
        model: root.model
        // A new list has no row chosen; the view would pick its first.
        onModelChanged: currentIndex = -1
        delegate: Rectangle {
            id: row

            readonly property QtObject offer: modelData
            readonly property bool selected: ListView.isCurrentItem
            objectName: root.objectName + "Row" + index
            width: list.width - listBar.room
            height: 18
            color: selected ? DravoStyle.tradeSelectedRowColor : "transparent"
            Row {
                anchors.fill: parent
                spacing: root.columnSpacing
                Repeater {
                    model: root.columns
                    Label {
                        objectName: row.objectName + "_" + modelData.role
                        width: root.columnWidth(modelData)
                        leftPadding: root.cellPadding
                        rightPadding: root.cellPadding
                        horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: offer[modelData.role]
                        color: root.rowColor(offer, selected)
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
            }
        }
    }
}
