import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The details of a history entry of coins traded on the market: a loading
// view until they arrive, then one purchase or sale, or an offer sold in parts.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool loaded: controller ? controller.transactionLoaded : false
    readonly property bool multi: controller ? controller.transactionType === 1 : false
    readonly property string coinIcon: "/images/icon-dravocointransferable.png"
    readonly property string goldIcon: "/images/icon-goldcoin.png"

    caption: qsTrId("transaction_details_dialog_caption")
    width: 600
    height: captionBarHeight + contentMargin + content.implicitHeight + contentMargin
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { root.controller.requestClose() }

    component ValueLine: Row {
        property alias text: value.text
        property string icon: ""
        spacing: DravoStyle.marginRelated
        Text {
            id: value
            textFormat: Text.PlainText
            color: DravoStyle.textColor
        }
        Image {
            source: parent.icon
            visible: parent.icon !== ""
        }
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        Loader {
            objectName: "transactionDetailsView"
            Layout.fillWidth: true
            sourceComponent: !root.loaded ? loadingView : root.multi ? multiView : singleView
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "transactionDetailsCloseButton"
                text: qsTrId("close")
                onClicked: root.controller.requestClose()
            }
        }
    }

    Component {
        id: loadingView
        Column {
            objectName: "transactionDetailsLoading"
            spacing: 6
            Rectangle { width: 560; height: 1; color: DravoStyle.innerFrameColor }
            Text {
                text: qsTrId("data_loading_wait")
                color: DravoStyle.textColor
            }
            Image { source: "/images/dynamic/dynamic-image-loading.png" }
            Rectangle { width: 560; height: 1; color: DravoStyle.innerFrameColor }
        }
    }

    Component {
        id: singleView
        GridLayout {
            objectName: "transactionDetailsSingle"
            columns: 2
            columnSpacing: 12
            readonly property int goldChange: root.controller.singleTransactionGoldBalanceChange
            Label { text: qsTrId("transaction_details_date"); color: DravoStyle.textColor }
            ValueLine { text: root.controller.singleTransactionDate }
            Label { text: qsTrId("transaction_details_description"); color: DravoStyle.textColor }
            ValueLine { text: root.controller.singleTransactionDescription }
            Label { text: qsTrId("transaction_details_character"); color: DravoStyle.textColor }
            ValueLine {
                objectName: "transactionDetailsCharacter"
                text: root.controller.singleTransactionCharacterName
            }
            Label {
                objectName: "transactionDetailsCoinsLabel"
                textFormat: Text.PlainText
                text: parent.goldChange < 0 ? qsTrId("transaction_details_coins_purchased")
                                            : qsTrId("transaction_details_coins_sold")
                color: DravoStyle.textColor
            }
            ValueLine {
                objectName: "transactionDetailsCoins"
                text: String(root.controller.singleTransactionCoinBalanceChange)
                icon: root.coinIcon
            }
            Label { text: qsTrId("transaction_details_piece_price"); color: DravoStyle.textColor }
            ValueLine { text: String(root.controller.singleTransactionPiecePrice); icon: root.goldIcon }
            Label {
                objectName: "transactionDetailsGoldLabel"
                textFormat: Text.PlainText
                text: parent.goldChange > 0 ? qsTrId("transaction_details_gold_balance_positive")
                                            : qsTrId("transaction_details_gold_balance_negative")
                color: DravoStyle.textColor
            }
            ValueLine {
                objectName: "transactionDetailsGold"
                text: String(parent.goldChange)
                icon: root.goldIcon
            }
        }
    }

    Component {
        id: multiView
        ColumnLayout {
            objectName: "transactionDetailsMulti"
            spacing: 6
            GridLayout {
                columns: 2
                columnSpacing: 12
                Label { text: qsTrId("transaction_details_character"); color: DravoStyle.textColor }
                ValueLine { text: root.controller.multiTransactionCharacterName }
                Label { text: qsTrId("transaction_details_total_offer"); color: DravoStyle.textColor }
                ValueLine { text: String(root.controller.multiTransactionTotalCoins); icon: root.coinIcon }
                Label { text: qsTrId("transaction_details_piece_price"); color: DravoStyle.textColor }
                ValueLine { text: String(root.controller.multiTransactionPiecePrice); icon: root.goldIcon }
                Label { text: qsTrId("transaction_details_received_gold"); color: DravoStyle.textColor }
                ValueLine { text: String(root.controller.multiTransactionReceivedGold); icon: root.goldIcon }
                Label { text: qsTrId("transaction_details_sold_coins"); color: DravoStyle.textColor }
                ValueLine { text: String(root.controller.multiTransactionSoldCoins); icon: root.coinIcon }
                Label { text: qsTrId("transaction_details_coins_remaining_market"); color: DravoStyle.textColor }
                ValueLine {
                    text: String(root.controller.multiTransactionCoinsReainingInMarket)
                    icon: root.coinIcon
                }
            }
            Label {
                text: qsTrId("transaction_details_history_headline")
                font.bold: true
                color: DravoStyle.textColor
            }
            ListView {
                objectName: "transactionDetailsChildTable"
                Layout.preferredWidth: 560
                Layout.preferredHeight: 150
                clip: true
                model: root.controller.multiTransactionChildTransactionList
                header: Row {
                    Label { width: 150; text: qsTrId("date_column_header"); font.bold: true; color: DravoStyle.textColor }
                    Label {
                        width: 560 - 240
                        text: qsTrId("transaction_details_description_column")
                        font.bold: true
                        color: DravoStyle.textColor
                    }
                    Label {
                        width: 90
                        text: qsTrId("transaction_details_balance_column")
                        font.bold: true
                        color: DravoStyle.textColor
                    }
                }
                delegate: Rectangle {
                    width: 560
                    height: 15
                    color: index % 2 === 0 ? DravoStyle.rowColor : DravoStyle.storeAlternateRowColor
                    Row {
                        Text { width: 150; text: modelData.dateString; textFormat: Text.PlainText; color: DravoStyle.textColor }
                        Text {
                            width: 560 - 240
                            text: modelData.description
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DravoStyle.textColor
                        }
                        Row {
                            width: 90
                            layoutDirection: Qt.RightToLeft
                            spacing: DravoStyle.marginNarrow
                            Image {
                                source: modelData.currency === QmlChildTransaction.DravoCoins ? root.coinIcon
                                                                                             : root.goldIcon
                            }
                            Text {
                                text: (modelData.balanceChange > 0 ? "+" : "") + modelData.balanceChange
                                textFormat: Text.PlainText
                                color: DravoStyle.textColor
                            }
                        }
                    }
                }
            }
        }
    }
}
