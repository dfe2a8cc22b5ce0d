import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A trade with another player: the own offer on the left, the partner's on
// the right, and the buttons to accept and to reject. Once accepted, the
// widget waits for the partner; a new own offer brings a new widget.
DravoSidebarWidget {
    id: root

    objectName: "playerTradeWidget"
    readonly property QtObject controller: widgetController
    readonly property bool tradeActive: controller !== null && controller.counterOffer.length > 0
    property bool accepted: false

    title: qsTrId("player_trade_caption")
    iconSource: "/images/skin/classic/icon-trade.png"
    // Names that wrap take lines from the slots: the widget keeps a row of them.
    minContentHeight: Math.max(100, contentColumn.implicitHeight + 2 * contentColumn.anchors.margins)
    initialContentHeight: 100

    ColumnLayout {
        id: contentColumn

        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Repeater {
                model: [{ own: true, name: "playerTradeOwnOffer" }, { own: false, name: "playerTradeCounterOffer" }]
                ColumnLayout {
                    readonly property bool own: modelData.own
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Half the sidebar's width: a name wraps into up to three
                    // lines, room for a character's name of the full length in
                    // ordinary letters; only a longer one is cut, and shows
                    // whole in a tooltip.
                    Label {
                        id: nameLabel

                        objectName: modelData.name + "Name"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.pixelSize: DravoStyle.fontSizeNormal
                        text: root.controller ? (parent.own ? root.controller.ownName : root.controller.tradePartnerName)
                                              : qsTrId("dummy_unknown")
                        // A character's name is no markup.
                        textFormat: Text.PlainText
                        color: DravoStyle.labelTextColor

                        MouseArea {
                            id: nameArea

                            anchors.fill: parent
                            hoverEnabled: true
                        }
                        DravoToolTip {
                            objectName: nameLabel.objectName + "Tooltip"
                            visible: nameArea.containsMouse && nameLabel.truncated
                            delay: 500
                            text: nameLabel.text
                        }
                    }
                    GridView {
                        objectName: modelData.name
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: cellHeight
                        clip: true
                        interactive: false
                        cellWidth: 37
                        cellHeight: 37
                        model: root.controller ? (parent.own ? root.controller.ownOffer : root.controller.counterOffer) : []
                        delegate: ContainerSlot {
                            objectName: parent.parent.objectName + "Slot" + index
                            objectAppearanceInstanceTypeId: modelData.appearanceID
                            objectAppearanceInstanceCumulativeCount: modelData.objectCount
                            objectAppearanceInstanceLiquidType: modelData.liquidType
                            objectAppearanceInstanceHookDirection: modelData.hookDirection
                            slotText: modelData.objectCount > 1 ? String(modelData.objectCount) : ""
                            onClicked: {
                                const own = parent.parent.parent.own
                                if (MouseButton === Qt.LeftButton)
                                    own ? root.controller.lookOwnTradeSide(index)
                                        : root.controller.lookCounterOfferTradeSide(index)
                                else if (MouseButton === Qt.RightButton)
                                    own ? root.controller.showContextMenuOwnTradeSide(index)
                                        : root.controller.showContextMenuCounterOfferTradeSide(index)
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "playerTradeStatus"
                Layout.fillWidth: true
                visible: !acceptButton.visible
                wrapMode: Text.WordWrap
                font.pixelSize: DravoStyle.fontSizeNormal
                textFormat: Text.PlainText
                text: root.accepted ? qsTrId("player_trade_wait_for_partner") : qsTrId("player_trade_wait_for_offer")
                color: DravoStyle.labelTextColor
            }
            // The buttons share the row, each at least as wide as its caption.
            DravoButton {
                id: acceptButton
                objectName: "playerTradeAcceptButton"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitContentWidth + leftPadding + rightPadding
                implicitWidth: 60
                implicitHeight: 20
                visible: root.tradeActive && !root.accepted
                text: qsTrId("accept")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("player_trade_accept_tooltip")
                onClicked: {
                    root.accepted = true
                    root.controller.acceptTrade()
                }
            }
            DravoButton {
                objectName: "playerTradeRejectButton"
                Layout.fillWidth: acceptButton.visible
                Layout.minimumWidth: implicitContentWidth + leftPadding + rightPadding
                implicitWidth: 60
                implicitHeight: 20
                text: root.tradeActive ? qsTrId("player_trade_reject") : qsTrId("cancel")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId(root.tradeActive ? "player_trade_reject_tooltip" : "player_trade_cancel_tooltip")
                onClicked: if (root.controller) root.controller.rejectTrade()
            }
        }
    }
}
