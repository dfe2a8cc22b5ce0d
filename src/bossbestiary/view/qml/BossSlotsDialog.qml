import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The boss slots: the player's boss points and loot bonus, the two slots the
// player fills and, between them, the boss the server boosts.
Item {
    id: root

    property QtObject controller

    objectName: "bossSlotsDialog"

    component BossSlotView: Item {
        id: slotView

        property int slotNumber: 1
        property QtObject slot
        property QtObject bossList
        property int selectedRaceID: 0

        // The two slots share what the boosted boss leaves, as high as the
        // tab's room below the boss points.
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "bossSlotNotActive_" + slotView.slotNumber
            anchors.fill: parent
            visible: !slotView.slot || !slotView.slot.unlocked
            Label { color: DravoStyle.textColor; textFormat: Text.PlainText; text: qsTrId("bosscodex_caption_slot_not_active").arg(slotView.slotNumber) }
            Label {
                color: DravoStyle.textColor
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: slotView.slot && slotView.slot.unlockBosspoints > 0
                      ? qsTrId("bosscodex_slot_not_active_text").arg(slotView.slot.unlockBosspoints)
                      : qsTrId("bosscodex_slot_not_active_text_first_slot")
            }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            objectName: "configuredBossSlot_" + slotView.slotNumber
            anchors.fill: parent
            visible: slotView.slot && slotView.slot.unlocked && slotView.slot.raceID !== 0
            Label {
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: slotView.slot ? qsTrId("bosscodex_caption_configured_slot").arg(slotView.slotNumber).arg(slotView.slot.name) : ""
            }
            Image {
                source: slotView.slot ? slotView.slot.bossRaritySource : ""
                ToolTip.text: slotView.slot ? slotView.slot.bossRarityTooltip : ""
                ToolTip.visible: rarityHover.hovered
                HoverHandler { id: rarityHover }
            }
            BosscodexUnlockProgress {
                Layout.fillWidth: true
                kills: slotView.slot ? slotView.slot.numberOfKills : 0
                killsForProwess: slotView.slot ? slotView.slot.killsForProwess : 0
                killsForExpertise: slotView.slot ? slotView.slot.killsForExpertise : 0
                killsForMastery: slotView.slot ? slotView.slot.killsForMastery : 0
            }
            Label {
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: slotView.slot && slotView.slot.isInBoostedSlot ? qsTrId("bosscodex_configured_slot_boosted")
                      : qsTrId("bosscodex_configured_slot_lootbonus_text").arg(slotView.slot ? slotView.slot.currentLootBonus : 0)
            }
            Item { Layout.fillHeight: true }
            DravoButton {
                objectName: "bossSlotClear_" + slotView.slotNumber
                readonly property bool affordable: root.controller && slotView.slot
                                                   && root.controller.playerGold >= slotView.slot.resetPriceNumber
                text: qsTrId("bosscodex_configured_slot_clear_button")
                enabled: affordable
                ToolTip.text: qsTrId("bosscodex_configured_slot_clear_button_tooltip").arg(slotView.slot ? slotView.slot.priceForReset : "")
                ToolTip.visible: hovered
                onClicked: root.controller.onClearClicked(slotView.slotNumber)
            }
            // What Remove costs, in gold, named as the price it is: beside the
            // coin alone the amount would read as gold the slot holds.
            Row {
                spacing: DravoStyle.marginNarrow

                Label {
                    objectName: "bossSlotResetPriceCaption_" + slotView.slotNumber
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("bosscodex_configured_slot_clear_price")
                    color: DravoStyle.textColor
                }
                Image {
                    objectName: "bossSlotResetPriceCoin_" + slotView.slotNumber
                    anchors.verticalCenter: parent.verticalCenter
                    source: "/images/icon-goldcoin.png"
                }
                Label {
                    objectName: "bossSlotResetPrice_" + slotView.slotNumber
                    textFormat: Text.PlainText
                    text: slotView.slot ? slotView.slot.priceForReset : ""
                    color: root.controller && slotView.slot && root.controller.playerGold < slotView.slot.resetPriceNumber ? DravoStyle.negativeColor : DravoStyle.textColor
                }
            }
        }

        ColumnLayout {
            objectName: "selectBossView_" + slotView.slotNumber
            anchors.fill: parent
            visible: slotView.slot && slotView.slot.unlocked && slotView.slot.raceID === 0
            Label { color: DravoStyle.textColor; textFormat: Text.PlainText; text: qsTrId("bosscodex_caption_selection_slot").arg(slotView.slotNumber) }
            GridView {
                id: bossGrid

                objectName: "bossSlotBossList_" + slotView.slotNumber
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: 94
                cellHeight: 109
                model: slotView.bossList
                currentIndex: -1
                delegate: Rectangle {
                    width: 90
                    height: 105
                    color: GridView.isCurrentItem ? DravoStyle.bossSlotCurrentColor : DravoStyle.bossSlotColor
                    border.color: DravoStyle.bossCardFrameColor
                    Column {
                        anchors.fill: parent
                        anchors.margins: 2
                        Image {
                            source: model.bossRaritySource
                            ToolTip.text: model.bossRarityTooltip
                            ToolTip.visible: cellHover.hovered
                            HoverHandler { id: cellHover }
                        }
                        Label { width: parent.width; color: DravoStyle.textColor; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: model.name }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            bossGrid.currentIndex = index
                            slotView.selectedRaceID = model.bossRaceId
                        }
                    }
                }
                // A new search or list keeps the chosen boss chosen while it is listed.
                function reselect() {
                    var list = slotView.bossList
                    currentIndex = -1
                    for (var position = 0; position < count; ++position) {
                        if (list.data(list.index(position, 0), list.raceIDRoleEnumValue) === slotView.selectedRaceID) {
                            currentIndex = position
                            return
                        }
                    }
                    slotView.selectedRaceID = 0
                }
                onCountChanged: reselect()
            }
            TextField {
                objectName: "bossSlotSearch_" + slotView.slotNumber
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                text: slotView.bossList ? slotView.bossList.nameFilter : ""
                onTextEdited: {
                    slotView.bossList.nameFilter = text
                    bossGrid.reselect()
                }
            }
            DravoButton {
                objectName: "bossSlotSelect_" + slotView.slotNumber
                text: qsTrId("bosscodex_caption_selection_button")
                enabled: bossGrid.currentIndex >= 0
                onClicked: root.controller.onSelectClicked(slotView.slotNumber, slotView.selectedRaceID)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        GroupBox {
            id: bossPointsPanel

            objectName: "bossPointsPanel"
            Layout.fillWidth: true
            title: qsTrId("bosscodex_bosspoints_progress_caption")

            readonly property int maximum: Math.max(root.controller ? root.controller.maximumBosspoints : 0, 1)
            readonly property int current: root.controller ? root.controller.currentBosspoints : 0

            ColumnLayout {
                anchors.fill: parent
                // The points after the text that names them, the bar below both.
                RowLayout {
                    Label { color: DravoStyle.textColor; text: qsTrId("bosscodex_bosspoints_text") }
                    Label {
                        objectName: "bossPointsText"
                        color: DravoStyle.textColor
                        textFormat: Text.PlainText
                        text: root.controller ? root.controller.currentBosspoints + "/" + root.controller.maximumBosspoints : ""
                    }
                }
                ProgressBar {
                    objectName: "bossPointsBar"
                    Layout.fillWidth: true
                    value: Math.min(Math.max(bossPointsPanel.current, 0), bossPointsPanel.maximum) / bossPointsPanel.maximum
                }
                Label {
                    objectName: "bossLootBonusText"
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: root.controller ? qsTrId("bosscodex_bosspoints_unlock_lootbonus_text").arg(root.controller.currentLootBonus).arg(root.controller.nextLootBonus) : ""
                    ToolTip.text: qsTrId("bosscodex_bosspoints_unlock_lootbonus_tooltip")
                    ToolTip.visible: lootHover.hovered
                    HoverHandler { id: lootHover }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            BossSlotView {
                slotNumber: 1
                slot: root.controller ? root.controller.firstSlot : null
                bossList: root.controller ? root.controller.firstSlotBossList : null
            }
            ColumnLayout {
                id: boostedBoss

                objectName: "boostedBoss"
                Layout.fillWidth: false
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                Layout.fillHeight: true
                readonly property QtObject boosted: root.controller ? root.controller.boostedSlot : null
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: qsTrId("bosscodex_bosspoints_boosted_boss_text").arg(boostedBoss.boosted ? boostedBoss.boosted.name : "")
                }
                Image {
                    source: boostedBoss.boosted ? boostedBoss.boosted.bossRaritySource : ""
                }
                BosscodexUnlockProgress {
                    Layout.preferredWidth: 128
                    kills: boostedBoss.boosted ? boostedBoss.boosted.numberOfKills : 0
                    killsForProwess: boostedBoss.boosted ? boostedBoss.boosted.killsForProwess : 0
                    killsForExpertise: boostedBoss.boosted ? boostedBoss.boosted.killsForExpertise : 0
                    killsForMastery: boostedBoss.boosted ? boostedBoss.boosted.killsForMastery : 0
                }
                Label {
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: qsTrId("bosscodex_bosspoints_current_lootbonus_text").arg(boostedBoss.boosted ? boostedBoss.boosted.currentLootBonus : 0)
                }
                Label {
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: qsTrId("bosscodex_bosspoints_current_killbonus_text").arg(boostedBoss.boosted ? boostedBoss.boosted.killBonus : 0)
                }
                Item { Layout.fillHeight: true }
            }
            BossSlotView {
                slotNumber: 2
                slot: root.controller ? root.controller.secondSlot : null
                bossList: root.controller ? root.controller.secondSlotBossList : null
            }
        }
    }
}
