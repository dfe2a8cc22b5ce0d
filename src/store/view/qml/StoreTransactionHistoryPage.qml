import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The account's coin transactions, one page at a time.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: historyTable
    property Item parentFocusItem: null
    readonly property QtObject page: controller ? controller.transactionPage : null
    readonly property bool loading: controller ? controller.transactionHistoryLoading : false
    property bool pageRequested: false
    readonly property var columnWidths: [150, 90, Math.max(0, width - 290 - historyBar.room), 50]
    // The rows are 15 pixels high: their texts are set small enough to fit.
    readonly property int rowFontPixels: 11

    // A gain, coins spent, or a gift or refund.
    function balanceColor(entry) {
        switch (entry.transactionType) {
        case THistoryEntry.TRANSACTION_TYPE_POSITIVE: return DravoStyle.positiveColor
        case THistoryEntry.TRANSACTION_TYPE_NEGATIVE: return DravoStyle.storeReductionColor
        default: return DravoStyle.attentionColor
        }
    }

    // The coins' picture stands beside every amount, a gift's or a refund's
    // as well; a change of nothing shows its name alone.
    function currencyIcon(entry) {
        if (entry.changeValue === 0)
            return ""
        switch (entry.currencyType) {
        case THistoryEntry.TRUSTED_DRAVO_COINS: return "/images/icon-dravocointransferable.png"
        case THistoryEntry.TOURNAMENT_COINS: return "/images/icon-currency-tournamentcoin.png"
        default: return "/images/icon-dravocoin.png"
        }
    }

    Row {
        id: header
        Repeater {
            model: [qsTrId("date_column_header"), qsTrId("store_history_caption_balance"),
                qsTrId("store_history_caption_description"), ""]
            delegate: Label {
                width: root.columnWidths[index]
                text: modelData
                font.bold: true
                color: DravoStyle.textColor
            }
        }
    }
    ListView {
        id: historyTable
        objectName: "storeHistoryTable"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: pageRow.top
        clip: true
        // A page of the history may hold more entries than the table shows.
        ScrollBar.vertical: DravoScrollBar { id: historyBar }
        model: root.page ? root.page.transactionEntries : []
        onModelChanged: root.pageRequested = false
        delegate: Rectangle {
            // The page's entries go with the page, which is replaced as soon
            // as the next one arrives; the old rows may outlive them briefly.
            readonly property QtObject entry: modelData

            objectName: "storeHistoryRow_" + index
            width: ListView.view.width
            height: 15
            color: index % 2 === 0 ? DravoStyle.rowColor : DravoStyle.storeAlternateRowColor
            Row {
                Text {
                    objectName: "storeHistoryDate_" + index
                    width: root.columnWidths[0]
                    text: entry ? entry.dateString : ""
                    textFormat: Text.PlainText
                    font.pixelSize: root.rowFontPixels
                    color: DravoStyle.textColor
                }
                Row {
                    width: root.columnWidths[1]
                    spacing: DravoStyle.marginNarrow
                    Text {
                        text: entry ? entry.changeText : ""
                        textFormat: Text.PlainText
                        objectName: "storeHistoryChange_" + index
                        font.pixelSize: root.rowFontPixels
                        color: entry ? root.balanceColor(entry) : DravoStyle.textColor
                    }
                    Image {
                        objectName: "storeHistoryCurrency_" + index
                        source: entry ? root.currencyIcon(entry) : ""
                        visible: source != ""
                    }
                }
                Text {
                    objectName: "storeHistoryDescription_" + index
                    width: root.columnWidths[2]
                    text: entry ? entry.description : ""
                    textFormat: Text.StyledText
                    elide: Text.ElideRight
                    font.pixelSize: root.rowFontPixels
                    color: DravoStyle.textColor
                }
                Button {
                    objectName: "storeHistoryDetails_" + index
                    width: root.columnWidths[3]
                    height: 15
                    visible: entry !== null && entry.detailsAvailable
                    text: qsTrId("details")
                    font.pixelSize: root.rowFontPixels
                    padding: 0
                    onClicked: root.controller.requestTransactionDetailsAndShowPage(entry.transactionID)
                }
            }
        }
        Image {
            anchors.centerIn: parent
            visible: root.loading
            source: "/images/dynamic/dynamic-image-loading.png"
        }
    }
    RowLayout {
        id: pageRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Button {
            objectName: "storeHistoryPreviousPage"
            text: qsTrId("previous_page")
            visible: root.page !== null && root.page.canLoadPreviousPage
            enabled: !root.pageRequested
            onClicked: {
                root.pageRequested = true
                root.controller.previousTransactionPage()
            }
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "storeHistoryPageNumber"
            visible: root.page !== null
            textFormat: Text.PlainText
            text: root.page ? qsTrId("page_current_and_max").arg(root.page.currentPage + 1).arg(root.page.numberOfPages) : ""
            color: DravoStyle.textColor
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "storeHistoryNextPage"
            text: qsTrId("next_page")
            visible: root.page !== null && root.page.canLoadNextPage
            enabled: !root.pageRequested
            onClicked: {
                root.pageRequested = true
                root.controller.nextTransactionPage()
            }
        }
    }
}
