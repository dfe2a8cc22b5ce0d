import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The houses: the filters and the list of a town's houses on the left, the
// chosen house with the actions open to the player on the right. Every
// action goes through the controller, which asks for confirmation first.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: houseList
    readonly property var selected: houseList.currentItem
    readonly property var currentModel: selected ? selected.rowData : null
    // The form of the action that stands in place of the list while one is
    // open. Nothing is sent before the form is confirmed.
    readonly property QtObject actionForm: controller ? controller.actionForm : null
    readonly property int activeAction: actionForm ? actionForm.action : HouseAction.None
    // Set once the transfer form's new-owner field had the keys: from then on
    // Tab moves between the form's fields.
    property bool needsTabNavigation: false
    property alias currentLayer: layerSlider.value
    readonly property int minimumHouseLayer: controller ? controller.minimumHouseLayer : 0
    readonly property int maximumHouseLayer: controller ? controller.maximumHouseLayer : 0
    readonly property var _currentHouseId: controller ? controller.currentHouseId : 0
    // The scale the preview is zooming to; it follows the preview's scale
    // while no zoom runs.
    property real targetScale: 0.5

    objectName: "housesInfoDialog"

    // One zoom step around a point of the preview: what lies under the point
    // stays there while the scale moves to the new one.
    function zoomPreview(factor, point) {
        const target = Math.min(1.0, Math.max(1 / 16, targetScale * factor))
        if (target === targetScale)
            return
        targetScale = target
        zoomAnimation.stop()
        zoomAnimation.anchor = point
        zoomAnimation.from = previewCamera.scaleFactor
        zoomAnimation.to = target
        zoomAnimation.start()
    }

    // The first house of a new list becomes the chosen one, unless a view is
    // being restored.
    function selectCurrentRow() {
        if (!controller || controller.disableQmlSelect)
            return
        if (houseList.count > 0 && houseList.currentIndex < 0)
            houseList.currentIndex = 0
        if (houseList.currentItem)
            controller.selectHouse(houseList.currentItem.houseIdValue)
    }

    // The list shows the controller's house as the current one: after the
    // list was sorted or filtered anew, and when the controller chose another
    // house (a restored view, a house opened from the map). Without it in the
    // list the first house is chosen.
    function showCurrentHouse() {
        const houses = controller ? controller.housesModel : null
        if (!houses)
            return
        for (let row = 0; row < houses.rowCount(); ++row) {
            if (houses.data(houses.index(row, 0), houses.houseIdEnumValue) === controller.currentHouseId) {
                houseList.currentIndex = row
                return
            }
        }
        houseList.currentIndex = -1
        selectCurrentRow()
    }

    onControllerChanged: {
        if (!controller)
            return
        controller.setHouseWorldMapQuickItem(previewMap)
        controller.setHouseCameraViewport(previewCamera)
        controller.setHouseMinimapRendererQuickItem(previewSurroundings)
        controller.requestDynamicDataForTown()
    }

    Connections {
        target: root.controller
        function onCurrentHouseIdChanged() { Qt.callLater(root.showCurrentHouse) }
        function onSortOrderChanged() { Qt.callLater(root.showCurrentHouse) }
        function onTownFilterChanged() { Qt.callLater(root.showCurrentHouse) }
        function onStateFilterChanged() { Qt.callLater(root.showCurrentHouse) }
        function onHouseTypeFilterChanged() { Qt.callLater(root.showCurrentHouse) }
    }
    // Another house shows its details from their top.
    onCurrentModelChanged: {
        if (actionForm)
            actionForm.close()
        detailsScroller.contentY = 0
    }
    onActiveActionChanged: {
        needsTabNavigation = false
        if (activeAction === HouseAction.None)
            houseList.forceActiveFocus()
    }
    onCurrentLayerChanged: {
        if (previewCamera.centerSubfieldCoordinate.z !== currentLayer)
            previewCamera.translateToLayer(currentLayer)
    }

    // A round mark that explains itself on hovering; hidden without a text.
    component HelpMark: Rectangle {
        property string text

        visible: text !== ""
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: DravoStyle.houseNoticeColor
        ToolTip.visible: helpHover.containsMouse
        ToolTip.text: text

        Label { anchors.centerIn: parent; text: "?"; color: DravoStyle.houseNoticeTextColor; font.bold: true }
        MouseArea { id: helpHover; anchors.fill: parent; hoverEnabled: true }
    }

    component GoldCoin: Image { source: "/images/icon-goldcoin.png" }

    // A column of the page that scrolls where it is taller than its place
    // in the page; at either end the wheel goes on to the dialog around it.
    component ColumnScroller: DravoWheelScroller {
        id: scroller

        default property alias columnData: column.data
        property alias spacing: column.spacing

        clip: true
        contentHeight: column.height
        // Shown anew, it starts at its top.
        onVisibleChanged: contentY = 0

        // The room beside the bar stays the column's, so that whether the
        // bar shows does not change how the column wraps. The column is as
        // high as what it holds, which starts at its top.
        ColumnLayout {
            id: column

            width: scroller.width - scroller.scrollBar.implicitWidth - 2
            height: implicitHeight
        }
    }

    // The marks of a house: the player's own, a transfer out or in, a shop,
    // one closed for renovation, and its description.
    component HouseIcons: Row {
        property var house: null

        function marksOf(marked) {
            if (!marked)
                return []
            return [ { icon: 5, shown: marked.isOwnHouse, tip: QT_TRID_NOOP("houses_your_house_tooltip") },
                     { icon: 16, shown: marked.state === 3 && marked.isOwnHouse, tip: QT_TRID_NOOP("houses_outgoing_transfer_tooltip") },
                     { icon: 17, shown: marked.state === 3 && marked.isHouseOfferedToMe, tip: QT_TRID_NOOP("houses_incoming_transfer_tooltip") },
                     { icon: 15, shown: marked.isShop, tip: QT_TRID_NOOP("houses_house_is_shop_tooltip") },
                     { icon: 18, shown: !marked.isRentable, tip: QT_TRID_NOOP("houses_scheduled_for_renovation_toolitp") } ]
                .filter(function(mark) { return mark.shown })
        }

        spacing: DravoStyle.marginNarrow
        Repeater {
            model: parent.marksOf(parent.house)
            Image {
                objectName: "housesIcon" + modelData.icon
                source: "image://store-description-icons/" + modelData.icon
                ToolTip.visible: iconHover.containsMouse
                ToolTip.text: qsTrId(modelData.tip)

                MouseArea { id: iconHover; anchors.fill: parent; hoverEnabled: true }
            }
        }
        HelpMark { text: parent.house ? parent.house.description : "" }
    }

    // The rent in its shortest form with the full figure on hovering.
    component RentValue: Row {
        property var rent: 0
        readonly property alias text: rentLabel.text

        spacing: DravoStyle.marginNarrow
        Label {
            id: rentLabel

            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: TextHelper.formatNumberWithThousandSeparatorsShortestShortcut(parent.rent)
            ToolTip.visible: rentHover.containsMouse
            ToolTip.text: TextHelper.formatNumberWithThousandSeparators(parent.rent)

            MouseArea { id: rentHover; anchors.fill: parent; hoverEnabled: true }
        }
        GoldCoin {}
    }

    // A fact of the house under its name, as wide as the column it stands
    // in: a long value wraps within it.
    component KeyValue: RowLayout {
        property alias key: keyLabel.text
        property alias value: valueLabel.text
        // An amount of gold shows the coin behind it.
        property bool gold: false

        Layout.fillWidth: true

        Label { id: keyLabel; textFormat: Text.PlainText; Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor }
        Label { id: valueLabel; Layout.fillWidth: !parent.gold; color: DravoStyle.textColor; textFormat: Text.PlainText; wrapMode: Text.Wrap }
        GoldCoin { visible: parent.gold }
        Item { visible: parent.gold; Layout.fillWidth: true }
    }

    // The auction of the chosen house: who bids most and until when, the
    // player's own limit, and the bid.
    component HouseAuctionDetails: ColumnLayout {
        readonly property var house: root.currentModel
        readonly property bool hasBids: house !== null && house.hasBids

        visible: house !== null && house.state === 0
        spacing: DravoStyle.marginNarrow
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: !parent.hasBids
            color: DravoStyle.textColor
            text: qsTrId("houses_details_auction_no_bids")
        }
        RowLayout {
            visible: parent.hasBids
            Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_label_highest_bidder") }
            Label {
                objectName: "housesSelectedBidder"
                Layout.fillWidth: true
                elide: Text.ElideRight
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: parent.parent.house ? parent.parent.house.highestBidderName : ""
            }
        }
        KeyValue {
            visible: parent.hasBids
            key: qsTrId("houses_label_end_time")
            value: parent.house ? parent.house.auctionEndStringMulti : ""
        }
        RowLayout {
            visible: parent.hasBids
            Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_label_highest_bid") }
            Label {
                objectName: "housesSelectedHighestBid"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: parent.parent.house
                      ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(parent.parent.house.highestBid)
                      : ""
            }
            GoldCoin {}
        }
        KeyValue {
            visible: parent.house !== null && parent.house.ownLimitSet
            key: qsTrId("houses_label_your_limit")
            value: parent.house ? TextHelper.formatNumberWithThousandSeparators(parent.house.ownBidLimit) : ""
        }
        DravoHouseActionButton {
            objectName: "housesBid"
            text: qsTrId("houses_action_name_bid")
            disabledReason: parent.house ? parent.house.disableBidReasonString : ""
            onClicked: root.actionForm.openAction(HouseAction.Bid)
        }
    }

    // The renter, the pending transfer or move-out, and the actions the state
    // of the chosen house offers its owner or the player it is offered to.
    component HouseStateDetails: ColumnLayout {
        readonly property var house: root.currentModel
        readonly property int houseState: house ? house.state : -1

        visible: houseState >= 2 && houseState <= 4
        spacing: DravoStyle.marginNarrow
        KeyValue {
            key: qsTrId("houses_label_rentee")
            value: parent.house ? parent.house.renterName : ""
        }
        KeyValue {
            key: qsTrId("houses_label_paid_until")
            value: parent.house ? parent.house.paidUntilStringMulti : ""
        }
        Label {
            visible: parent.houseState === 3
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.bold: true
            color: DravoStyle.textColor
            text: qsTrId("houses_state_transfer_pending_caption")
        }
        KeyValue {
            visible: parent.houseState === 3
            key: qsTrId("houses_label_new_owner")
            value: parent.house ? parent.house.newOwnerName : ""
        }
        KeyValue {
            visible: parent.houseState === 3
            key: qsTrId("houses_label_date")
            value: parent.house ? parent.house.transferTimestampStringMulti : ""
        }
        KeyValue {
            visible: parent.houseState === 3
            key: qsTrId("houses_label_price")
            value: parent.house ? TextHelper.formatNumberWithThousandSeparators(parent.house.transferPrice) : ""
            gold: true
        }
        Label {
            visible: parent.houseState === 4
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.bold: true
            color: DravoStyle.textColor
            text: qsTrId("houses_state_move_out_pending_caption")
        }
        KeyValue {
            visible: parent.houseState === 4
            key: qsTrId("houses_label_date")
            value: parent.house ? parent.house.moveOutTimestampStringMulti : ""
        }
        Flow {
            Layout.fillWidth: true
            spacing: DravoStyle.marginRelated
            readonly property var house: parent.house
            readonly property int houseState: parent.houseState
            readonly property bool own: house !== null && house.isOwnHouse

            DravoHouseActionButton {
                objectName: "housesMoveOut"
                visible: parent.houseState === 2 && parent.own
                text: qsTrId("houses_action_name_move_out")
                disabledReason: parent.house ? parent.house.disableMoveOutReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.MoveOut)
            }
            DravoHouseActionButton {
                objectName: "housesTransfer"
                visible: parent.houseState === 2 && parent.own
                text: qsTrId("houses_action_name_transfer")
                disabledReason: parent.house ? parent.house.disableTransferReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.Transfer)
            }
            DravoHouseActionButton {
                objectName: "housesCancelMoveOut"
                visible: parent.houseState === 4 && parent.own
                text: qsTrId("houses_action_name_cancel_move_out")
                disabledReason: parent.house ? parent.house.disableCancelMoveOutReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.CancelMoveOut)
            }
            DravoHouseActionButton {
                objectName: "housesCancelTransfer"
                visible: parent.houseState === 3 && parent.own
                text: qsTrId("houses_action_name_cancel_transfer")
                disabledReason: parent.house ? parent.house.disableCancelTransferReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.CancelTransfer)
            }
            DravoHouseActionButton {
                objectName: "housesAcceptTransfer"
                visible: parent.houseState === 3 && parent.house !== null && parent.house.isHouseOfferedToMe
                text: qsTrId("houses_action_name_accept_transfer")
                disabledReason: parent.house ? parent.house.disableAcceptTransferReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.AcceptTransfer)
            }
            DravoHouseActionButton {
                objectName: "housesRejectTransfer"
                visible: parent.houseState === 3 && parent.house !== null && parent.house.isHouseOfferedToMe
                text: qsTrId("houses_action_name_reject_transfer")
                disabledReason: parent.house ? parent.house.disableRejectTransferReasonString : ""
                onClicked: root.actionForm.openAction(HouseAction.RejectTransfer)
            }
        }
    }

    // The form of the chosen action: the house's facts, what the action needs
    // and the confirmation, which the controller asks about once more.
    component HouseActionForm: ColumnLayout {
        readonly property var house: root.currentModel
        readonly property QtObject form: root.actionForm
        readonly property int action: root.activeAction
        readonly property bool needsDate: form !== null && form.needsDate
        readonly property bool needsTransferTerms: form !== null && form.needsTransferTerms
        // Read the action here too: the call alone would not follow its changes.
        readonly property bool actionPossible: house !== null && form !== null && action !== HouseAction.None
            && form.maySend(bidSection.possible, dateField.text, newOwner.text, price.text, house.isGuildHall,
                            guildHallRead.checked)

        objectName: "housesActionForm"
        spacing: DravoStyle.marginRelated
        onVisibleChanged: {
            bidSection.fillLater()
            dateField.text = ""
            newOwner.text = ""
            price.text = "0"
            guildHallRead.checked = false
        }

        Label {
            font.bold: true
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: parent.form ? parent.form.caption : ""
        }
        KeyValue { key: qsTrId("houses_label_name"); value: parent.house ? parent.house.name : "" }
        KeyValue {
            key: qsTrId("houses_details_label_size")
            value: parent.house ? qsTrId("houses_details_label_sqm").arg(parent.house.size) : ""
        }
        KeyValue { key: qsTrId("houses_details_label_beds"); value: parent.house ? String(parent.house.maxBeds) : "" }
        RowLayout {
            Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_details_label_rent") }
            RentValue { rent: parent.parent.house ? parent.parent.house.rent : 0 }
        }
        // The auction, and the limit up to which the server bids for the player.
        ColumnLayout {
            id: bidSection

            readonly property var house: parent.house
            readonly property bool hasBids: house !== null && house.hasBids
            readonly property real highestBid: house ? Number(house.highestBid) : 0
            readonly property real ownLimit: house && house.ownLimitSet ? Number(house.ownBidLimit) : 0
            readonly property real limit: Number(bidLimit.text)
            readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                                 ? storeAndResourceBalanceHelper : null
            // The bank pays with the limit placed already; a guild hall may
            // be paid from the guild bank instead.
            readonly property bool enoughGold: balances !== null && house !== null
                && (limit <= balances.bankGoldBalance + ownLimit
                    || (house.isGuildHall && limit <= balances.guildBankGoldBalance + ownLimit))
            readonly property real maximumBid: 10000000000
            readonly property bool tooHigh: limit > maximumBid
            readonly property bool possible: enoughGold && bidLimit.text !== "" && !tooHigh

            // The own limit when it beats the highest bid, else one more than
            // the highest bid, else the highest bid.
            function fillLater() { fill.restart() }

            Layout.fillWidth: true
            visible: parent.action === HouseAction.Bid
            onHighestBidChanged: fillLater()
            onOwnLimitChanged: fillLater()

            Timer {
                id: fill

                interval: 1
                onTriggered: {
                    bidLimit.text = String(bidSection.ownLimit > bidSection.highestBid ? bidSection.ownLimit
                                           : bidSection.hasBids ? bidSection.highestBid + 1
                                           : bidSection.highestBid)
                    // The form's first input takes the keys.
                    if (bidSection.visible)
                        bidLimit.forceActiveFocus()
                    else if (dateField.visible)
                        dateField.forceActiveFocus()
                }
            }
            Label {
                visible: !parent.hasBids
                color: DravoStyle.textColor
                text: qsTrId("houses_action_dialog_no_bids_information")
            }
            KeyValue {
                visible: parent.hasBids
                key: qsTrId("houses_label_highest_bidder")
                value: parent.house ? parent.house.highestBidderName : ""
            }
            KeyValue {
                visible: parent.hasBids
                key: qsTrId("houses_label_end_time")
                value: parent.house ? parent.house.auctionEndString : ""
            }
            KeyValue {
                visible: parent.hasBids
                key: qsTrId("houses_label_highest_bid")
                value: TextHelper.formatNumberWithThousandSeparators(parent.highestBid)
                gold: true
            }
            KeyValue {
                visible: parent.house !== null && parent.house.ownLimitSet
                key: qsTrId("houses_label_your_limit")
                value: TextHelper.formatNumberWithThousandSeparators(parent.ownLimit)
                gold: true
            }
            RowLayout {
                Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_label_set_bid_limit") }
                TextField {
                    id: bidLimit

                    objectName: "housesBidLimit"
                    Layout.fillWidth: true
                    color: !bidSection.enoughGold || bidSection.tooHigh ? DravoStyle.errorTextColor
                           : bidSection.limit > 0 && bidSection.limit <= bidSection.highestBid ? DravoStyle.houseNoticeColor : DravoStyle.textColor
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
                    placeholderText: qsTrId("houses_palceholder_bid_limit")
                }
                GoldCoin {}
                HelpMark {
                    objectName: "housesBidHelp"
                    color: bidSection.possible ? DravoStyle.houseNoticeColor : DravoStyle.errorTextColor
                    text: bidLimit.text === "" ? qsTrId("houses_action_dialog_empty_field_not_allowed_hover_text")
                          : !bidSection.enoughGold ? qsTrId("houses_action_dialog_not_enough_gold_balance_hover_text")
                          : bidSection.tooHigh ? qsTrId("houses_action_dialog_bid_to_high_hover_text")
                                                 .arg(TextHelper.formatNumberWithThousandSeparators(bidSection.maximumBid))
                          : bidSection.limit <= bidSection.highestBid
                            ? qsTrId("houses_action_dialog_bid_less_than_current_hover_text") : ""
                }
                HelpMark {
                    objectName: "housesBidIncreaseHelp"
                    text: qsTrId("houses_action_dialog_bids_increase_by_one_hover_text")
                }
            }
            Label {
                objectName: "housesWinningBidInformation"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: DravoStyle.textColor
                text: qsTrId("houses_action_dialog_winning_bid_information")
                      .arg(parent.hasBids ? " at %1".arg(parent.house.auctionEndString) : "")
                      .arg(parent.house ? TextHelper.formatNumberWithThousandSeparatorsShortestShortcut(parent.house.rent) : "")
            }
        }
        KeyValue {
            visible: parent.action !== HouseAction.Bid
            key: qsTrId("houses_label_paid_until")
            value: parent.house ? parent.house.paidUntilString : ""
        }
        KeyValue {
            visible: parent.form !== null && parent.form.showsPendingMoveOut
            key: qsTrId("houses_label_move_date")
            value: parent.house ? parent.house.moveOutTimestampString : ""
        }
        KeyValue {
            visible: parent.form !== null && parent.form.showsPendingTransfer
            key: qsTrId("houses_label_new_owner")
            value: parent.house ? parent.house.newOwnerName : ""
        }
        KeyValue {
            visible: parent.form !== null && parent.form.showsPendingTransfer
            key: qsTrId("houses_label_transfer_date")
            value: parent.house ? parent.house.transferTimestampString : ""
        }
        KeyValue {
            objectName: "housesActionTransferPrice"
            visible: parent.form !== null && parent.form.showsPendingTransfer
            key: qsTrId("houses_label_price")
            value: parent.house ? TextHelper.formatNumberWithThousandSeparators(parent.house.transferPrice) : ""
            gold: true
        }
        RowLayout {
            visible: parent.needsDate
            Label {
                Layout.preferredWidth: 100
                color: DravoStyle.secondaryTextColor
                textFormat: Text.PlainText
                text: parent.parent.action === HouseAction.MoveOut ? qsTrId("houses_label_move_date")
                                                                   : qsTrId("houses_label_transfer_date")
            }
            TextField {
                id: dateField

                objectName: "housesActionDate"
                Layout.fillWidth: true
                placeholderText: "yyyy-mm-dd"
            }
        }
        Label {
            objectName: "housesActionDateProblem"
            visible: parent.needsDate && text !== ""
            color: DravoStyle.errorTextColor
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: parent.form ? parent.form.dayProblem(dateField.text) : ""
        }
        RowLayout {
            visible: parent.needsTransferTerms
            Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_label_new_owner") }
            TextField {
                id: newOwner

                objectName: "housesActionNewOwner"
                Layout.fillWidth: true
                maximumLength: 29
                placeholderText: qsTrId("houses_palceholder_new_owner")
                KeyNavigation.tab: price
                onActiveFocusChanged: if (activeFocus) root.needsTabNavigation = true
            }
        }
        RowLayout {
            visible: parent.needsTransferTerms
            Label { Layout.preferredWidth: 100; color: DravoStyle.secondaryTextColor; text: qsTrId("houses_label_transfer_price") }
            TextField {
                id: price

                objectName: "housesActionPrice"
                Layout.fillWidth: true
                text: "0"
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
                placeholderText: qsTrId("houses_palceholder_price")
                KeyNavigation.tab: newOwner
            }
        }
        CheckBox {
            id: guildHallRead

            visible: parent.needsTransferTerms && parent.house !== null && parent.house.isGuildHall
            text: qsTrId("houses_action_dialog_guhildhall_info_read_information")
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: parent.form ? parent.form.information : ""
        }
        RowLayout {
            DravoHouseActionButton {
                objectName: "housesActionConfirm"
                text: parent.parent.form ? parent.parent.form.actionName : qsTrId("dummy_unknown")
                disabledReason: parent.parent.actionPossible ? "" : qsTrId("houses_action_dialog_form_not_completed_tooltip")
                onClicked: root.controller.sendActionForm(bidSection.limit, dateField.text, newOwner.text, price.text)
            }
            DravoButton {
                objectName: "housesActionCancel"
                text: qsTrId("cancel")
                onClicked: root.actionForm.close()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        ColumnLayout {
            Layout.preferredWidth: 330
            Layout.maximumWidth: 330
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            // The button stands beside the town: the row of the two kinds
            // of houses leaves no room for it in the column's width.
            RowLayout {
                DravoComboBox {
                    objectName: "housesTownFilter"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.townFilterModel : []
                    currentIndex: root.controller ? root.controller.townFilterCurrentIndex : 0
                    // The list shows the town the box names, the player's own
                    // houses too when the tab opens on them.
                    onCurrentTextChanged: {
                        if (root.controller && !root.controller.disableQmlSelect)
                            root.controller.setTownFilter(currentText)
                    }
                    onActivated: root.controller.setTownFilter(textAt(index))
                }
                DravoButton {
                    objectName: "housesRefresh"
                    text: qsTrId("houses_refresh")
                    onClicked: root.controller.refresh()
                }
            }
            RowLayout {
                DravoComboBox {
                    objectName: "housesStateFilter"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.statesFitlerModel : []
                    textRole: "text"
                    currentIndex: root.controller ? root.controller.stateFilterCurrentIndex : 0
                    onActivated: root.controller.setStateFilter(model[index].state)
                }
                DravoComboBox {
                    objectName: "housesSortOrder"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.sortOrderModel : []
                    textRole: "text"
                    currentIndex: root.controller ? root.controller.sortOrderCurrentIndex : 0
                    onActivated: root.controller.setSortOrder(model[index].sortOrder)
                }
            }
            RowLayout {
                spacing: DravoStyle.marginNarrow
                // One kind at a time: houses and flats, or guildhalls.
                RadioButton {
                    objectName: "housesTypeHouses"
                    padding: 2
                    spacing: DravoStyle.marginRelated
                    text: qsTrId("houses_filter_houses_flats")
                    checked: root.controller ? root.controller.houseType === 0 : true
                    onToggled: if (checked) root.controller.setHouseTypeFilter(0)
                }
                RadioButton {
                    objectName: "housesTypeGuildHalls"
                    padding: 2
                    spacing: DravoStyle.marginRelated
                    text: qsTrId("houses_filter_guildhalls")
                    checked: root.controller ? root.controller.houseType === 1 : false
                    onToggled: if (checked) root.controller.setHouseTypeFilter(1)
                }
            }
            // A form taller than the room below the filters scrolls.
            ColumnScroller {
                objectName: "housesActionFormScroller"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.activeAction !== HouseAction.None && root.currentModel !== null

                HouseActionForm { Layout.fillWidth: true }
            }
            Label {
                objectName: "housesNoResults"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.activeAction === HouseAction.None && houseList.count === 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: DravoStyle.textColor
                text: qsTrId("noresults")
            }
            ListView {
                id: houseList

                objectName: "housesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.activeAction === HouseAction.None && count > 0
                clip: true
                currentIndex: -1
                model: root.controller ? root.controller.housesModel : null
                // Rows come and go while the list is filtered or sorted anew:
                // the row at the current index may then be another house.
                onCountChanged: Qt.callLater(root.showCurrentHouse)
                // Not flicked: the wheel and the bar scroll a town's many
                // houses, a click or the keys choose one.
                interactive: false
                boundsBehavior: Flickable.StopAtBounds
                spacing: 1
                ScrollBar.vertical: ScrollBar {
                    id: houseListBar

                    objectName: "housesListScrollBar"
                    policy: houseList.contentHeight > houseList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                // Over the rows, it takes the wheel only; at either end the
                // wheel goes on to the dialog.
                MouseArea {
                    parent: houseList
                    anchors.fill: parent
                    z: 1
                    acceptedButtons: Qt.NoButton
                    onWheel: {
                        const top = houseList.originY
                        const bottom = top + Math.max(0, houseList.contentHeight - houseList.height)
                        const scrolledTo = Math.max(top, Math.min(bottom, houseList.contentY - wheel.angleDelta.y / 120 * 40))
                        wheel.accepted = scrolledTo !== houseList.contentY
                        houseList.contentY = scrolledTo
                    }
                }
                // The keys choose the house above or below; a key that does
                // not move the current house is left to the dialog.
                function stepTo(event, step) {
                    const before = currentIndex
                    if (step < 0)
                        decrementCurrentIndex()
                    else
                        incrementCurrentIndex()
                    event.accepted = currentIndex !== before
                    if (event.accepted && currentItem)
                        root.controller.selectHouse(currentItem.houseIdValue)
                }
                Keys.onUpPressed: stepTo(event, -1)
                Keys.onDownPressed: stepTo(event, 1)
                delegate: Rectangle {
                    // Through "model.": a delegate's own properties (its state
                    // among them) would hide the roles of the same name.
                    readonly property int houseIdValue: model.houseId
                    readonly property string houseName: model.name
                    readonly property int houseState: model.state
                    readonly property bool houseHasBids: model.hasBids
                    readonly property string houseBidReason: model.disableBidReasonString
                    readonly property string houseHighestBidder: model.highestBidderName
                    readonly property var rowData: model
                    readonly property bool houseIsGuildHall: model.isGuildHall
                    // What the player already placed on the house counts towards a new bid.
                    readonly property real houseOwnLimit: model.ownLimitSet ? Number(model.ownBidLimit) : 0

                    objectName: "housesRow" + index
                    width: ListView.view.width - (houseListBar.policy === ScrollBar.AlwaysOn ? houseListBar.width : 0)
                    // As tall as its three lines: name, figures and status.
                    height: Math.max(52, rowLines.implicitHeight + 8)
                    color: index % 2 ? DravoStyle.rowColor : DravoStyle.houseAlternateRowColor
                    border.width: 1
                    border.color: ListView.isCurrentItem ? DravoStyle.selectedFrameColor : DravoStyle.innerFrameColor

                    ColumnLayout {
                        id: rowLines

                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 1
                        Label {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.bold: true
                            color: DravoStyle.textColor
                            text: model.name
                        }
                        RowLayout {
                            spacing: DravoStyle.marginRelated
                            Label {
                                color: DravoStyle.secondaryTextColor
                                textFormat: Text.PlainText
                                text: qsTrId("houses_details_label_size") + " "
                                      + qsTrId("houses_details_label_sqm").arg(model.size)
                            }
                            Label { color: DravoStyle.secondaryTextColor; textFormat: Text.PlainText; text: qsTrId("houses_details_label_beds") + " " + model.maxBeds }
                            Label { color: DravoStyle.secondaryTextColor; text: qsTrId("houses_details_label_rent") }
                            RentValue {
                                objectName: "housesRowRent" + index
                                rent: model.rent
                            }
                            HouseIcons { house: rowData }
                            Item { Layout.fillWidth: true }
                        }
                        RowLayout {
                            spacing: DravoStyle.marginRelated
                            Label {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                // The model escapes what the server sent.
                                textFormat: Text.RichText
                                color: DravoStyle.secondaryTextColor
                                text: qsTrId("houses_details_label_status") + " " + model.shortStatusString
                            }
                            Label {
                                objectName: "housesRowBid" + index
                                visible: model.state === 0 && model.hasBids
                                color: DravoStyle.secondaryTextColor
                                textFormat: Text.PlainText
                                text: qsTrId("houses_state_auction_bid") + " "
                                      + TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(model.highestBid)
                            }
                            GoldCoin { visible: model.state === 0 && model.hasBids }
                            Label {
                                visible: model.state === 0 && model.hasBids
                                color: DravoStyle.secondaryTextColor
                                textFormat: Text.PlainText
                                text: qsTrId("houses_state_auction_end").arg(model.timeUntilAuctionEndString)
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            houseList.currentIndex = index
                            root.controller.selectHouse(model.houseId)
                            houseList.forceActiveFocus()
                        }
                    }
                }
            }
        }

        // What the chosen house's state shows may be taller than the page.
        ColumnScroller {
            id: detailsScroller

            objectName: "housesDetailsScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            Label {
                objectName: "housesSelectedName"
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.bold: true
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.selected ? root.selected.houseName : ""
            }
            // The chosen house from above, floor by floor, drawn from the
            // world's own map data of it.
            Rectangle {
                objectName: "housesPreview"
                Layout.fillWidth: true
                Layout.preferredHeight: 212
                color: DravoStyle.mapBackgroundColor
                clip: true

                // The satellite pictures of the world around the house (its
                // local map below the surface) show dimmed under the house.
                MinimapRenderer {
                    id: previewSurroundings

                    objectName: "housesPreviewSurroundings"
                    anchors.fill: parent
                    opacity: 0.8
                    showAreaCaptions: false
                    visible: previewMap.visible
                }
                WorldMap {
                    id: previewMap

                    objectName: "housesPreviewMap"
                    anchors.fill: parent
                    smoothTextureFiltering: true
                    visible: root.selected !== null
                }
                WorldMapCameraViewport {
                    id: previewCamera

                    size: Qt.size(previewMap.width, previewMap.height)
                    scaleFactor: 0.5
                    onViewportChanged: {
                        const centre = centerSubfieldCoordinate
                        root.currentLayer = centre.z
                        if (!zoomAnimation.running)
                            root.targetScale = scaleFactor
                        previewSurroundings.camera.scaleFactor = scaleFactor
                        previewSurroundings.camera.centerAtSubfieldCoordinate(centre)
                        previewSurroundings.tileType = centre.z > 7 ? MinimapRenderer.LocalMinimap
                                                                    : MinimapRenderer.Satellite
                    }
                }
                NumberAnimation {
                    id: zoomAnimation

                    // The point of the preview that stays put, its centre for the buttons.
                    property point anchor

                    target: zoomStep
                    property: "scale"
                    duration: 250
                    onFinished: previewCamera.scaleAtPoint(to, anchor)
                }
                QtObject {
                    id: zoomStep

                    property real scale: 1.0

                    onScaleChanged: if (zoomAnimation.running) previewCamera.scaleAtPoint(scale, zoomAnimation.anchor)
                }
                // A drag moves what lay under the press point along with the
                // mouse; the wheel zooms, with Shift it changes the floor.
                MouseArea {
                    id: previewMouse

                    property point pressedAt
                    property point movedTo
                    property bool dragging: false

                    objectName: "housesPreviewMouseArea"
                    anchors.fill: parent
                    enabled: root.selected !== null
                    onPressed: {
                        pressedAt = Qt.point(mouse.x, mouse.y)
                        movedTo = pressedAt
                        dragging = false
                    }
                    onPositionChanged: {
                        if (!dragging)
                            dragging = Math.abs(mouse.x - pressedAt.x) > 3 || Math.abs(mouse.y - pressedAt.y) > 3
                        if (!dragging)
                            return
                        previewCamera.moveByPixels(mouse.x - movedTo.x, mouse.y - movedTo.y)
                        movedTo = Qt.point(mouse.x, mouse.y)
                    }
                    onWheel: {
                        const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
                        if (delta === 0)
                            return
                        if (wheel.modifiers & Qt.ShiftModifier)
                            root.currentLayer = Math.max(0, Math.min(15, root.currentLayer + (delta > 0 ? -1 : 1)))
                        else
                            root.zoomPreview(delta > 0 ? 2 : 0.5, Qt.point(wheel.x, wheel.y))
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: root.selected === null
                    color: DravoStyle.textColor
                    text: qsTrId("houses_no_house_selected")
                }
                // Each step halves or doubles the scale, between a sixteenth
                // and the game's own. The map's controls leave the keys to
                // the list, and as much of the map in sight as they can.
                Row {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 4
                    spacing: DravoStyle.marginNarrow
                    visible: root.selected !== null

                    DravoButton {
                        objectName: "housesPreviewZoomOut"
                        focusPolicy: Qt.NoFocus
                        width: 32
                        text: "-"
                        enabled: root.targetScale > 1 / 16
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("cyclopedia_map_zoom_out_tooltip")
                        onClicked: root.zoomPreview(0.5, Qt.point(previewMap.width / 2, previewMap.height / 2))
                    }
                    DravoButton {
                        objectName: "housesPreviewZoomIn"
                        focusPolicy: Qt.NoFocus
                        width: 32
                        text: "+"
                        enabled: root.targetScale < 1
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("cyclopedia_map_zoom_in_tooltip")
                        onClicked: root.zoomPreview(2, Qt.point(previewMap.width / 2, previewMap.height / 2))
                    }
                }
                // The floors of the house, the upper ones on top.
                Column {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    spacing: DravoStyle.marginNarrow
                    visible: root.selected !== null

                    DravoButton {
                        objectName: "housesPreviewLayerUp"
                        focusPolicy: Qt.NoFocus
                        width: 32
                        text: "\u25b2"
                        enabled: root.currentLayer > root.minimumHouseLayer
                        onClicked: root.currentLayer = root.currentLayer - 1
                    }
                    Slider {
                        id: layerSlider

                        objectName: "housesPreviewLayer"
                        focusPolicy: Qt.NoFocus
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 100
                        orientation: Qt.Vertical
                        from: root.maximumHouseLayer
                        to: root.minimumHouseLayer
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        enabled: root.maximumHouseLayer > root.minimumHouseLayer
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("cyclopedia_map_change_layer_tooltip")
                    }
                    DravoButton {
                        objectName: "housesPreviewLayerDown"
                        focusPolicy: Qt.NoFocus
                        width: 32
                        text: "\u25bc"
                        enabled: root.currentLayer < root.maximumHouseLayer
                        onClicked: root.currentLayer = root.currentLayer + 1
                    }
                }
                // The compass turns with the time of day; its centre brings the
                // house back, each direction moves the map ten pixels that way.
                Item {
                    id: compass

                    objectName: "housesPreviewCompass"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 4
                    width: 60
                    height: 60
                    visible: root.selected !== null

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: DravoStyle.rowColor
                        opacity: 0.8
                        border.color: DravoStyle.clockFrameColor
                        rotation: root.controller ? root.controller.timeOfDayNormalized * 360 : 0
                        Rectangle { width: 3; height: parent.height / 2; x: parent.width / 2 - 1; color: DravoStyle.clockHandColor }
                    }
                    Repeater {
                        model: [ { x: 0, y: -1, name: "N" }, { x: 1, y: -1, name: "NE" }, { x: 1, y: 0, name: "E" },
                                 { x: 1, y: 1, name: "SE" }, { x: 0, y: 1, name: "S" }, { x: -1, y: 1, name: "SW" },
                                 { x: -1, y: 0, name: "W" }, { x: -1, y: -1, name: "NW" } ]
                        MouseArea {
                            objectName: "housesPreviewCompass" + modelData.name
                            width: 16
                            height: 16
                            x: compass.width / 2 - 8 + modelData.x * 21
                            y: compass.height / 2 - 8 + modelData.y * 21
                            onClicked: previewCamera.moveByPixels(-10 * modelData.x, -10 * modelData.y)
                        }
                    }
                    MouseArea {
                        objectName: "housesPreviewCompassCentre"
                        width: 20
                        height: 20
                        anchors.centerIn: parent
                        onClicked: root.controller.centerHouse()
                    }
                }
            }
            DravoButton {
                objectName: "housesShowOnMap"
                enabled: root.selected !== null
                text: qsTrId("houses_details_show_on_map")
                onClicked: root.controller.showOnCyclopediaMap()
            }
            Label {
                objectName: "housesStateCaption"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                visible: root.currentModel !== null
                font.bold: true
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: !root.currentModel ? ""
                      : [ qsTrId("houses_state_auction_caption"), qsTrId("houses_state_empty_caption"),
                          qsTrId("houses_state_rented_caption"), qsTrId("houses_state_rented_caption"),
                          qsTrId("houses_state_rented_caption") ][root.currentModel.state]
                        || qsTrId("houses_state_updating_caption")
            }
            HouseIcons {
                objectName: "housesSelectedIcons"
                house: root.currentModel
            }
            HouseAuctionDetails { Layout.fillWidth: true }
            Label {
                objectName: "housesUnoccupied"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                visible: root.currentModel !== null && root.currentModel.state === 1
                color: DravoStyle.textColor
                text: qsTrId("houses_details_unoccupied")
            }
            HouseStateDetails { Layout.fillWidth: true }
            Label {
                objectName: "housesUpdating"
                Layout.fillWidth: true
                visible: root.currentModel !== null && root.currentModel.state > 4
                wrapMode: Text.Wrap
                color: DravoStyle.textColor
                text: qsTrId("houses_details_updating").arg(qsTrId("refresh"))
            }
        }
    }
}
