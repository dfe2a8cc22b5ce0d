import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The party's hunting session: its length and loot prices, the party's
// totals and one block per member. Member names come from the server: shown
// as plain text.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("huntinganalyser_options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.requestConfigurationContextMenu()

    function variants(value) {
        return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value, false)
                .split("\u009c")[0]
    }

    title: qsTrId("partyhunt_caption")
    iconSource: "/images/skin/classic/icon-partyhunt-widget.png"
    // The first two values whole; the rest scrolls.
    minContentHeight: 2 * 3 + heightOfFirstRows(column, 2)
    initialContentHeight: column.height + 6

    component PartyHuntRow: RowLayout {
        property string label
        property string value
        property color valueColor: DravoStyle.textColor
        property bool coin: false
        Layout.fillWidth: true
        Text { textFormat: Text.PlainText; text: qsTrId(label) + ":"; color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: valueColor
            font.pixelSize: DravoStyle.fontSizeCompact
            textFormat: Text.PlainText
            text: value
        }
        Image { visible: coin; source: "/images/icon-goldcoin.png" }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        MouseArea {
            width: parent.width
            height: column.implicitHeight
            acceptedButtons: Qt.RightButton
            onClicked: if (root.widgetController) root.widgetController.requestConfigurationContextMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            PartyHuntRow {
                objectName: "sessionLengthRow"
                label: "huntinganalyser_sessionlength"
                value: root.widgetController ? root.widgetController.sessionLengthString : qsTrId("dummy_unknown")
            }
            PartyHuntRow {
                label: "partyhunt_loot_type_label"
                value: root.widgetController ? root.widgetController.lootTypeString : qsTrId("dummy_unknown")
            }
            PartyHuntRow {
                label: "huntinganalyser_gain"
                coin: true
                value: root.variants(root.widgetController ? root.widgetController.totalGain : 0)
            }
            PartyHuntRow {
                label: "huntinganalyser_waste"
                coin: true
                value: root.variants(root.widgetController ? root.widgetController.totalWaste : 0)
            }
            PartyHuntRow {
                readonly property real balance: root.widgetController ? root.widgetController.totalBalance : 0
                label: "huntinganalyser_gain_waste_sum"
                coin: true
                valueColor: balance >= 0 ? DravoStyle.positiveColor : DravoStyle.negativeColor
                value: root.variants(balance)
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: DravoStyle.innerFrameColor }
            Repeater {
                objectName: "members"
                model: root.widgetController ? root.widgetController.partyMemberModel : null
                // The roles come in as required properties: inside the figures'
                // repeater "model" names that repeater's own model.
                delegate: ColumnLayout {
                    id: member

                    required property var characterID
                    required property string name
                    required property bool isInParty
                    required property bool isLeader
                    required property var balance
                    required property var damage
                    required property var healing
                    Layout.fillWidth: true
                    spacing: 1
                    RowLayout {
                        Image { visible: member.isLeader; source: "image://creaturestateflags-party/3" }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: DravoStyle.fontSizeCompact
                            color: !member.isInParty ? DravoStyle.disabledTextColor : member.isLeader ? DravoStyle.partyLeaderTextColor : DravoStyle.textColor
                            text: member.name
                            ToolTip.visible: member.characterID === 0 && nameHover.containsMouse
                            ToolTip.text: qsTrId("partyhunt_over_limit_tooltip")
                            MouseArea {
                                id: nameHover
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                        }
                    }
                    Repeater {
                        model: [
                            { icon: "icon-balance", tip: "partyhunt_balance_tooltip", value: member.balance, signed: true },
                            { icon: "icon-damage", tip: "damage", value: member.damage, signed: false },
                            { icon: "icon-healing", tip: "healing", value: member.healing, signed: false }
                        ]
                        delegate: RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 10
                            Image {
                                source: "/images/skin/classic/" + modelData.icon + ".png"
                                ToolTip.text: qsTrId(modelData.tip)
                            }
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignRight
                                font.pixelSize: DravoStyle.fontSizeCompact
                                color: !member.isInParty ? DravoStyle.disabledTextColor
                                       : !modelData.signed ? DravoStyle.textColor
                                       : modelData.value >= 0 ? DravoStyle.positiveColor : DravoStyle.negativeColor
                                textFormat: Text.PlainText
                                text: root.variants(modelData.value)
                            }
                        }
                    }
                }
            }
        }
    }

    Lenshelp {
        objectName: "partyHuntLenshelp"
        anchors.fill: parent
        caption: qsTrId("partyhunt_lenshelp_caption")
        content: qsTrId("partyhunt_lenshelp")
    }
}
