import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The trade with a non-player character: the goods of the chosen direction,
// the amount, the price and the balance. The controller's selection is the
// truth; the list finds its row again whenever the order or the rows change,
// and scrolls to it when the choice is new.
DravoSidebarWidget {
    id: root

    objectName: "npcTradeWidget"
    readonly property QtObject controller: widgetController
    readonly property int preselectedAmount: controller ? controller.amountPreselected : 1
    readonly property int currencyAppearanceID: controller ? controller.currencyTypeId : 0
    readonly property bool buying: controller ? controller.npcIsBuying : true
    readonly property var currentGood: goodsList.currentItem ? goodsList.currentItem.good : null
    readonly property int currentMaximum: currentGood ? currentGood.maximumTradeAmount : 0
    // The price the OK button names, in the currency of the trade: gold as
    // the goods' prices read, or the trader's own currency.
    readonly property string priceInCurrency: !controller ? "0"
        : controller.currencyIsGold ? qsTrId("npc_trade_item_price").arg(controller.buyOrSellPrice)
        : controller.buyOrSellPrice + " " + controller.currencyName
    property string selectedGoodName: currentGood ? currentGood.name : ""
    property real _savedScrollPosition: -1
    // The style's buttons are wider than the sidebar allows for a row of two
    // beside the currency; at their own size the rows would push the layout
    // past the widget's clipped edge, out of the player's reach.
    readonly property int compactButtonWidth: 40
    readonly property int compactButtonHeight: 20
    // A direction's tab, wide enough for "Buy" and "Sell" in the small type.
    readonly property int tabWidth: 34
    // The sidebar's small type, in which every caption of the widget fits.
    readonly property int textPixels: 11

    // Buying and selling are the trade's two tabs: the one the list shows is
    // drawn as every chosen tab of the client is, the other as an idle one.
    // The choice is the controller's; a click only asks for it.
    component DirectionTab: DravoButton {
        id: tab

        property bool chosen: false

        font.pixelSize: root.textPixels
        padding: 0
        implicitWidth: root.tabWidth
        implicitHeight: root.compactButtonHeight
        checked: chosen
        // The text in its caption's colour, chosen or idle.
        palette.brightText: caption.look.text
        palette.buttonText: caption.look.text
        ToolTip.delay: 500
        ToolTip.visible: hovered
        background: DravoTabCaption {
            id: caption

            captionStyle: tab.chosen ? "TabCaptionCurrent" : "TabCaptionIdle"
        }
    }

    title: qsTrId("npc_trade_caption")
    iconSource: "/images/skin/classic/icon-trade.png"
    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("npc_trade_configure_tooltip")
    // The header's menu has no good to look at.
    onContextMenuButtonClicked: if (controller) controller.contextMenuForObject(0, 0)
    // The controls as high as they stand and the list at least a row, so
    // that a squeezed widget still shows a ware whole and, by its bar, that
    // there are more: with three rows it closed the widgets beside it in a
    // sidebar of the default window. The controls share rows, so that the
    // room the sidebar has beside the battle list and the backpack shows
    // three wares: on rows of their own it showed one, and each turn of the
    // wheel a single other. It opens with a row for every ware: the sidebar
    // gives it what room it has, and the list shows as many of them as that
    // holds. Before its wares came and its layout settled, it asks its
    // sidebar for the controls and a row.
    readonly property int visibleGoodsAtLeast: 1
    // The player buys into the backpack and sells from it through the trade:
    // a window opened beside it stands at its least height rather than close
    // it, as the store inbox did where it lacked a few pixels.
    closedLast: true
    // Opened beside widgets that stand higher than their least heights (a
    // spell list showing its details), it takes the room they can give
    // before it gives way itself: giving way first, it showed a single ware.
    openingHeight: initialHeight
    readonly property int goodRowHeight: 35
    minContentHeight: contentColumn.implicitHeight + 2 * contentColumn.anchors.margins
    initialContentHeight: Math.max(320, minContentHeight
                                   + Math.max(0, goodsList.count - visibleGoodsAtLeast) * goodRowHeight)
    // The wares come a turn after the widget was put into its sidebar, and
    // the controls take their heights meanwhile: until the player sizes it,
    // the widget takes its initial height again whenever that grows, as
    // though it had come with it.
    property bool _sizedByPlayer: false
    onManuallyResizing: _sizedByPlayer = true
    onInitialHeightChanged: {
        if (goodsList.count > 0 && !_sizedByPlayer)
            Qt.callLater(applyInitialHeightInSidebarAgain)
    }

    onPreselectedAmountChanged: amountSlider.shouldBeValue = preselectedAmount
    onControllerChanged: {
        if (!controller)
            return
        controller.requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate.connect(function() {
            root._savedScrollPosition = goodsList.contentY
        })
        controller.requestPositionViewAtBeginning.connect(function() { goodsList.backToTheBeginning() })
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: root.controller && root.controller.hasFocus ? DravoStyle.highlightColor : "transparent"
    }

    ColumnLayout {
        id: contentColumn

        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        RowLayout {
            spacing: DravoStyle.marginNarrow
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    font.pixelSize: root.textPixels
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: qsTrId("npc_trade_currency")
                    color: DravoStyle.labelTextColor
                }
                Label {
                    objectName: "npcTradeCurrencyName"
                    font.pixelSize: root.textPixels
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.controller ? root.controller.currencyName : qsTrId("dummy_unknown")
                    textFormat: Text.PlainText
                    color: DravoStyle.labelTextColor
                }
            }
            ContainerSlot {
                visible: root.currencyAppearanceID !== 0
                mouseAreaEnabled: false
                objectAppearanceInstanceTypeId: root.currencyAppearanceID
                objectAppearanceInstanceCumulativeCount: 250
            }
            // The two directions beside the currency, each as wide as its
            // caption needs: in a row of their own they took the room of a
            // ware from the list.
            DirectionTab {
                objectName: "npcTradeBuyButton"
                text: qsTrId("buy")
                chosen: root.buying
                ToolTip.text: qsTrId(chosen ? "npc_trade_buy_checked_tooltip" : "npc_trade_buy_tooltip")
                onClicked: root.switchDirection(true)
            }
            DirectionTab {
                objectName: "npcTradeSellButton"
                text: qsTrId("npc_trade_sell")
                chosen: !root.buying
                ToolTip.text: qsTrId(chosen ? "npc_trade_sell_checked_tooltip" : "npc_trade_sell_tooltip")
                onClicked: root.switchDirection(false)
            }
        }

        ListView {
            id: goodsList

            objectName: "npcTradeGoods"
            property var _shouldBeSelectedTypeId: root.controller ? root.controller.selectedTypeId : 0
            property var _shouldBeSelectedLiquidType: root.controller ? root.controller.selectedLiquidType : 0
            property bool _shouldBeSelectedChanging: false
            // The good the list last scrolled to: a refresh that keeps the
            // choice leaves the list where the player has it, also when a
            // sale sorts the chosen good elsewhere.
            property var _scrolledToTypeId: -1
            property var _scrolledToLiquidType: -1

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.visibleGoodsAtLeast * root.goodRowHeight
            Layout.preferredHeight: root.visibleGoodsAtLeast * root.goodRowHeight
            clip: true
            // The wheel and a drag scroll the wares.
            interactive: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            highlightFollowsCurrentItem: root.buying
            // Standing while there are more wares than rows, so that the
            // player sees there are more without touching the list.
            ScrollBar.vertical: ScrollBar {
                objectName: "npcTradeGoodsScrollBar"
                policy: goodsList.contentHeight > goodsList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            model: root.controller ? root.controller.traderInventoryModel : null
            on_ShouldBeSelectedTypeIdChanged: selectionTimer.restart()
            on_ShouldBeSelectedLiquidTypeChanged: selectionTimer.restart()

            delegate: Rectangle {
                readonly property var good: model
                objectName: "npcTradeGood_" + model.name.replace(/ /g, "_")
                width: goodsList.width
                height: root.goodRowHeight
                color: ListView.isCurrentItem ? DravoStyle.tradeSelectedRowColor : "transparent"
                RowLayout {
                    anchors.fill: parent
                    ContainerSlot {
                        mouseAreaEnabled: false
                        objectAppearanceInstanceTypeId: model.appearanceID
                        objectAppearanceInstanceCumulativeCount: 1
                        objectAppearanceInstanceLiquidType: model.liquidType
                        objectAppearanceInstanceHookDirection: model.hookDirection
                    }
                    ColumnLayout {
                        Layout.preferredWidth: 113
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            font.pixelSize: root.textPixels
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            objectName: "npcTradeGoodName"
                            text: model.name
                            // The server names the goods; their names are no markup.
                            textFormat: Text.PlainText
                            color: model.canBeTraded ? DravoStyle.labelTextColor : DravoStyle.untradableTextColor
                        }
                        Label {
                            font.pixelSize: root.textPixels
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.priceAndWeight
                            color: model.canBeTraded ? DravoStyle.labelTextColor : DravoStyle.untradableTextColor
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!root.controller)
                            return
                        if (mouse.button === Qt.LeftButton)
                            root.controller.traderObjectSelected(model.appearanceID, model.liquidType)
                        else
                            root.controller.contextMenuForObject(model.appearanceID, model.liquidType)
                    }
                }
            }

            Timer {
                id: selectionTimer
                interval: 0
                onTriggered: goodsList.selectControllersGood()
            }

            // Other rows, or the other direction: the next lookup scrolls
            // to the chosen good again.
            function backToTheBeginning() {
                _scrolledToTypeId = -1
                _scrolledToLiquidType = -1
                positionViewAtBeginning()
            }

            function selectControllersGood() {
                _shouldBeSelectedChanging = true
                var found = -1
                var proxy = model
                if (proxy) {
                    for (var row = 0; row < proxy.rowCount(); ++row) {
                        var index = proxy.index(row, 0)
                        if (proxy.data(index, proxy.appearanceIDEnumValue) === Number(_shouldBeSelectedTypeId)
                                && proxy.data(index, proxy.liquidTypeEnumValue) === Number(_shouldBeSelectedLiquidType)) {
                            found = row
                            break
                        }
                    }
                }
                currentIndex = found
                const chosenAnew = _scrolledToTypeId !== Number(_shouldBeSelectedTypeId)
                                   || _scrolledToLiquidType !== Number(_shouldBeSelectedLiquidType)
                if (found >= 0 && chosenAnew) {
                    positionViewAtIndex(found, ListView.Contain)
                    _scrolledToTypeId = Number(_shouldBeSelectedTypeId)
                    _scrolledToLiquidType = Number(_shouldBeSelectedLiquidType)
                }
                amountSlider.shouldBeValue = root.preselectedAmount
                _shouldBeSelectedChanging = false
                if (root._savedScrollPosition >= 0) {
                    contentY = root._savedScrollPosition
                    root._savedScrollPosition = -1
                }
            }
        }

        TextField {
            id: searchField

            objectName: "npcTradeNameFilter"
            Layout.fillWidth: true
            visible: root.controller ? root.controller.showNameFilter : false
            maximumLength: 29
            implicitHeight: 20
            topPadding: 1
            bottomPadding: 1
            placeholderText: qsTrId("npc_trade_name_filter")
            onVisibleChanged: clear()
            onTextChanged: if (root.controller) root.controller.requestFilterByName(text)
            onActiveFocusChanged: if (activeFocus && root.controller) root.controller.takeFocus()
            Keys.onEscapePressed: if (root.controller) root.controller.releaseFocus()
            KeyNavigation.tab: amountField
            KeyNavigation.backtab: amountField
        }

        // The slider between its label and its field: on rows of their own
        // they took the room of a ware from the list.
        RowLayout {
            spacing: DravoStyle.marginNarrow
            Label {
                font.pixelSize: root.textPixels
                text: qsTrId("npc_trade_amount")
                color: DravoStyle.labelTextColor
            }
            DravoSliderNonLinear {
                id: amountSlider

                objectName: "npcTradeAmountSlider"
                handleObjectName: "npcTradeAmountSliderHandle"
                Layout.fillWidth: true
                implicitHeight: 16
                Layout.minimumWidth: 40
                from: Math.min(1, root.currentMaximum)
                to: root.currentMaximum
                onValueChanged: {
                    if (value > 0 && !goodsList._shouldBeSelectedChanging && root.controller)
                        root.controller.setAmountPreselected(value)
                }
            }
            TextField {
                id: amountField

                objectName: "npcTradeAmountField"
                // Five digits, the most a trade takes.
                Layout.preferredWidth: 38
                horizontalAlignment: Text.AlignRight
                maximumLength: 29
                implicitHeight: 20
                topPadding: 1
                bottomPadding: 1
                text: amountSlider.value
                validator: IntValidator { bottom: amountSlider.from; top: amountSlider.to }
                onTextEdited: if (acceptableInput) amountSlider.shouldBeValue = Number(text)
                onActiveFocusChanged: if (activeFocus && root.controller) root.controller.takeFocus()
                Keys.onEscapePressed: if (root.controller) root.controller.releaseFocus()
                KeyNavigation.tab: searchField
                KeyNavigation.backtab: searchField
            }
        }

        RowLayout {
            ContainerSlot {
                objectName: "npcTradeSelectedGood"
                objectAppearanceInstanceTypeId: root.currentGood ? root.currentGood.appearanceID : 0
                objectAppearanceInstanceCumulativeCount: 1
                objectAppearanceInstanceLiquidType: root.currentGood ? root.currentGood.liquidType : 0
                objectAppearanceInstanceHookDirection: root.currentGood ? root.currentGood.hookDirection : 0
                onClicked: {
                    if (!root.controller)
                        return
                    if (MouseButton === Qt.LeftButton)
                        root.controller.lookSelectedGoods()
                    else if (MouseButton === Qt.RightButton)
                        root.controller.contextMenuForObject(root.currentGood ? root.currentGood.appearanceID : 0,
                                                             root.currentGood ? root.currentGood.liquidType : 0)
                }
            }
            // The price and the balance beside the good they are of: on rows
            // of their own they took the room of a ware from the list.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                RowLayout {
                    Label {
                        font.pixelSize: root.textPixels
                        text: qsTrId("npc_trade_price")
                        color: DravoStyle.labelTextColor
                    }
                    Label {
                        objectName: "npcTradePrice"
                        font.pixelSize: root.textPixels
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        textFormat: Text.PlainText
                        text: root.controller ? root.controller.buyOrSellPrice : "0"
                        color: DravoStyle.labelTextColor
                    }
                }
                RowLayout {
                    Label {
                        font.pixelSize: root.textPixels
                        textFormat: Text.PlainText
                        text: qsTrId(root.controller && root.controller.currencyIsGold
                                     ? "npc_trade_currency_gold" : "npc_trade_currency_stock")
                        color: DravoStyle.labelTextColor
                    }
                    Label {
                        objectName: "npcTradeBalance"
                        font.pixelSize: root.textPixels
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        textFormat: Text.PlainText
                        text: root.controller ? root.controller.totalBalance : qsTrId("dummy_unknown")
                        color: DravoStyle.labelTextColor
                        ToolTip.visible: balanceHover.containsMouse && root.controller
                                         && root.controller.currencyIsGold
                        ToolTip.text: root.controller
                                      ? qsTrId("gold_balance_tooltip").arg(root.controller.inventoryBalance)
                                                                      .arg(root.controller.bankBalance)
                                      : ""
                        MouseArea {
                            id: balanceHover
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                }
            }
            DravoButton {
                id: okButton

                objectName: "npcTradeOkButton"
                font.pixelSize: root.textPixels
                padding: 0
                implicitWidth: root.compactButtonWidth
                implicitHeight: root.compactButtonHeight
                text: qsTrId("ok")
                enabled: !okCooldown.running
                onClicked: {
                    if (!root.controller || amountSlider.value <= 0 || goodsList.currentIndex < 0)
                        return
                    root.controller.buyOrSellSelectedGoods(amountSlider.value)
                    // A second click before the answer would trade twice.
                    okCooldown.start()
                }
                // Beside the widget, over the map, where it hides none of the
                // fields the player fills and reads before trading: above the
                // button it lay over the price and the balance.
                DravoToolTip {
                    objectName: "npcTradeOkButtonTooltip"
                    visible: okButton.hovered
                    delay: 500
                    x: root.besideTheWidget(okButton, implicitWidth)
                    y: (okButton.height - implicitHeight) / 2
                    text: amountSlider.value === 0
                          ? qsTrId(root.buying ? "npc_trade_select_goods_to_buy_tooltip"
                                               : "npc_trade_select_goods_to_sell_tooltip")
                          : qsTrId(root.buying ? "npc_trade_ok_buy_tooltip" : "npc_trade_ok_sell_tooltip")
                            .arg(amountSlider.value).arg(root.selectedGoodName)
                            .arg(root.priceInCurrency)
                }
                Timer {
                    id: okCooldown
                    interval: 100
                    repeat: false
                }
            }
        }
    }

    // Where a tooltip of the control, that wide, stands left of the widget,
    // or right of it where the window leaves no room on the left (a widget
    // in a left sidebar), in the control's coordinates.
    function besideTheWidget(control, tooltipWidth) {
        const gap = DravoStyle.marginRelated
        const left = control.mapFromItem(root, 0, 0).x
        if (root.mapToItem(null, 0, 0).x >= tooltipWidth + 2 * gap)
            return left - tooltipWidth - gap
        return left + root.width + gap
    }

    function switchDirection(toBuying) {
        if (!controller)
            return
        searchField.clear()
        goodsList.backToTheBeginning()
        if (toBuying)
            controller.switchToBuyItems()
        else
            controller.switchToSellItems()
    }
}
