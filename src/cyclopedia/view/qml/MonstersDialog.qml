import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The bestiary: classifications, then the races of one of them or of a
// search, fifteen to a page, then the details of one race.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: searchField
    readonly property int dialogState: controller ? controller.dialogState : MonsterDialogController.MonsterClassification
    readonly property QtObject race: controller ? controller.singleMonster : null

    objectName: "monstersDialog"

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            DravoButton {
                objectName: "monstersBackToClassifications"
                text: "<<"
                enabled: root.dialogState !== MonsterDialogController.MonsterClassification
                onClicked: {
                    if (root.dialogState === MonsterDialogController.SingleMonster)
                        root.controller.requestSwitchBackToRaceSummary()
                    else
                        root.controller.requestSwitchBackToClassificationSummary()
                }
            }
            DravoButton {
                objectName: "monstersPreviousPage"
                text: "<"
                enabled: root.currentPage() > 1
                onClicked: root.switchPage(root.currentPage() - 1)
            }
            Label {
                objectName: "monstersPageText"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.dialogState === MonsterDialogController.SingleMonster
                      ? qsTrId("count_slash_total").arg(1).arg(1)
                      : qsTrId("count_slash_total").arg(root.currentPage()).arg(root.totalPages())
            }
            DravoButton {
                objectName: "monstersNextPage"
                text: ">"
                enabled: root.currentPage() < root.totalPages()
                onClicked: root.switchPage(root.currentPage() + 1)
            }
            Item { Layout.fillWidth: true }
            TextField {
                id: searchField

                objectName: "monstersSearchField"
                Layout.preferredWidth: 180
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 29
                onAccepted: root.search()
            }
            DravoButton {
                objectName: "monstersSearchButton"
                text: qsTrId("search")
                enabled: searchField.text !== ""
                onClicked: root.search()
            }
        }

        Grid {
            id: pageGrid

            objectName: "monstersPageGrid"
            visible: root.dialogState !== MonsterDialogController.SingleMonster
            rows: 3
            columns: 5
            spacing: DravoStyle.marginRelated

            Repeater {
                model: !root.controller ? []
                       : root.dialogState === MonsterDialogController.MonsterClassification
                         ? root.controller.monsterClassificationSummary
                         : root.controller.monsterRaceSummary

                DravoButton {
                    id: cell

                    readonly property bool classification: root.dialogState === MonsterDialogController.MonsterClassification
                    readonly property bool shownRace: !classification && !modelData.isUnknown && modelData.hasAppearanceInstance

                    objectName: "monstersCell_" + index
                    width: 132
                    height: 125
                    // The picture above, the name and the count or the unlock state below.
                    topPadding: classification ? 52 : 76
                    enabled: root.dialogState === MonsterDialogController.MonsterClassification || !modelData.isUnknown
                    text: root.dialogState === MonsterDialogController.MonsterClassification
                          ? modelData.name + "\n" + qsTrId("monsters_classification_count").arg(modelData.totalMonsters).arg(modelData.knownMonsters)
                          : (modelData.isUnknown ? "?" : modelData.name) + "\n"
                            + (modelData.isFullyUnlocked ? "\u2713" : root.stagesText(modelData))
                    // Counts and long names wrap inside the cell.
                    contentItem: Label {
                        textFormat: Text.PlainText
                        text: cell.text
                        font: cell.font
                        color: cell.palette.buttonText
                        opacity: cell.enabled ? 1.0 : 0.5
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop
                    }
                    ToolTip.text: modelData.isFullyUnlocked ? qsTrId("monsters_unlocked_tooltip") : (modelData.animusMasteryTooltip || "")
                    ToolTip.visible: hovered && ToolTip.text !== ""
                    onClicked: {
                        if (root.dialogState === MonsterDialogController.MonsterClassification)
                            root.controller.requestClassificationSelection(modelData.name)
                        else
                            root.controller.onMonsterRaceClicked(modelData.raceID)
                    }

                    Image {
                        objectName: "monstersClassificationPicture"
                        x: (cell.width - width) / 2
                        y: 12
                        width: 32
                        height: 32
                        visible: cell.classification
                        source: cell.classification ? modelData.imageSource : ""
                    }
                    AppearanceInstanceRenderer {
                        objectName: "monstersRaceLook"
                        x: (cell.width - width) / 2
                        y: 8
                        width: 64
                        height: 64
                        visible: cell.shownRace
                        animated: false
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [raceLook]
                    }
                    OutfitAppearanceInstance {
                        id: raceLook

                        typeid: cell.shownRace ? modelData.creatureOutfitId : 0
                        headColor: cell.shownRace ? modelData.creatureHeadColor : DravoStyle.noOutfitColor
                        torsoColor: cell.shownRace ? modelData.creatureTorsoColor : DravoStyle.noOutfitColor
                        legsColor: cell.shownRace ? modelData.creatureLegsColor : DravoStyle.noOutfitColor
                        detailColor: cell.shownRace ? modelData.creatureDetailColor : DravoStyle.noOutfitColor
                        firstAddOn: cell.shownRace ? modelData.creatureFirstAddOn : false
                        secondAddOn: cell.shownRace ? modelData.creatureSecondAddOn : false
                    }
                }
            }
        }

        // At either end of the details the wheel goes on to the dialog.
        DravoWheelScroller {
            objectName: "monstersRaceDetails"
            visible: root.dialogState === MonsterDialogController.SingleMonster && root.race !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: raceDetails.implicitHeight

            ColumnLayout {
                id: raceDetails

                width: root.width - 20
                spacing: DravoStyle.marginRelated

                // The name, the charm chosen for the creature and its
                // tracking share a line, so that the page stays whole in a
                // window of the size the client opens at.
                RowLayout {
                    Label {
                        objectName: "monstersRaceName"
                        textFormat: Text.PlainText
                        text: root.race ? root.race.name : ""
                        font.bold: true
                        color: DravoStyle.textColor
                    }
                    Item { Layout.fillWidth: true }
                    RowLayout {
                        objectName: "monstersCharmArea"

                        DravoComboBox {
                            id: bonusEffectChoice

                            objectName: "monstersBonusEffectChoice"
                            Layout.preferredWidth: 200
                            model: root.race ? root.race.availableBonusEffects : []
                            enabled: root.race ? root.race.bonusEffectSelectionEnabled : false
                            onActivated: root.controller.requestBonusEffectSwitch(index)
                            onModelChanged: {
                                if (count > 0) {
                                    currentIndex = 0
                                    root.controller.requestBonusEffectSwitch(0)
                                }
                            }
                        }
                        DravoButton {
                            objectName: "monstersBonusEffectAction"
                            readonly property bool assigned: root.race ? root.race.bonusEffectAssigned : false
                            text: assigned ? qsTrId("monsters_unassign_effect") : qsTrId("monsters_assign_effect")
                            enabled: root.race !== null
                                     && ((assigned && root.race.canAffordCurrentlySelectedEffectUnassignment)
                                         || (root.race.bonusEffectSelectionEnabled && root.race.canAssignAnotherEffect))
                            onClicked: assigned ? root.controller.requestUnassignBonusEffect()
                                                : root.controller.requestAssignBonusEffect()
                        }
                        // The gold that removing the charm costs, a gold amount
                        // as every other: alone, its "?" read as a help mark.
                        Image {
                            objectName: "monstersUnassignCostPicture"
                            visible: root.race !== null
                            source: "/images/icon-goldcoin.png"
                        }
                        Label {
                            objectName: "monstersUnassignCost"
                            color: root.race && root.race.bonusEffectAssigned && !root.race.canAffordCurrentlySelectedEffectUnassignment
                                   ? DravoStyle.warningColor : DravoStyle.resourceAmountColor
                            textFormat: Text.PlainText
                            text: root.race ? root.race.unassignCostString : ""
                        }
                    }
                    CheckBox {
                        objectName: "monstersTrackCheckBox"
                        text: qsTrId("monsters_track_monster")
                        checked: root.controller ? root.controller.isMonsterTracked : false
                        enabled: checked || (root.controller && root.controller.canTrackMoreMonsters)
                        ToolTip.text: qsTrId("monsters_maximum_tracked_monster")
                        ToolTip.visible: hovered && !enabled
                        onClicked: root.controller.requestToggleBestiaryTracking()
                    }
                }
                // The kills so far against the three stages they unlock.
                RowLayout {
                    spacing: DravoStyle.marginRelated

                    Label {
                        objectName: "monstersUnlockState"
                        color: DravoStyle.textColor
                        textFormat: Text.PlainText
                        text: root.race ? root.stagesText(root.race)
                                          + (root.race.isFullyUnlocked ? qsTrId("monsters_fully_unlocked") : "") : ""
                    }
                    CreatureUnlockProgress {
                        objectName: "monstersKillProgress"
                        Layout.preferredWidth: 240
                        currentKills: root.race ? root.race.totalKills : 0
                        killsForDetails1: root.race ? root.race.details1Kills : 0
                        killsForDetails2: root.race ? root.race.details2Kills : 0
                        killsForDetails3: root.race ? root.race.details3Kills : 0
                        isFullyUnlocked: root.race ? root.race.isFullyUnlocked : false
                    }
                }
                // Where the creature lives follows how rare it is, on the
                // same line where both fit.
                Flow {
                    id: occurrence

                    Layout.fillWidth: true
                    spacing: DravoStyle.marginUnrelated

                    Label {
                        width: Math.min(implicitWidth, occurrence.width)
                        color: DravoStyle.textColor
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        text: root.race ? root.race.monsterDifficultyString + " \u00b7 " + root.race.monsterRarityString
                                        : ""
                    }
                    Label {
                        objectName: "monstersLocations"
                        width: Math.min(implicitWidth, occurrence.width)
                        color: DravoStyle.textColor
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        text: root.race ? qsTrId("monsters_locations").arg(root.race.monsterLocations) : ""
                    }
                }
                Label {
                    objectName: "monstersCombatValues"
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: root.race ? qsTrId("monsters_combat_values").arg(root.race.hitpointsString)
                                      .arg(root.race.experienceString).arg(root.race.speedString)
                                      .arg(root.race.armorString).arg(root.race.mitigationString) : ""
                }
                // Two columns of sensitivities, so that the loot shows without scrolling.
                GridLayout {
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: DravoStyle.marginNarrow

                    Repeater {
                        model: root.race ? root.race.monsterSensitivities : []

                        RowLayout {
                            spacing: 6

                            ProgressBar { value: modelData.fillPercentage; Layout.preferredWidth: 80 }
                            Label { textFormat: Text.PlainText; text: modelData.readableSensitivity; color: DravoStyle.textColor }
                        }
                    }
                }
                Repeater {
                    objectName: "monstersLootRows"
                    model: root.race ? root.race.monsterLoot : []

                    RowLayout {
                        spacing: 6

                        Label {
                            Layout.preferredWidth: Math.max(implicitWidth, 100)
                            Layout.alignment: Qt.AlignTop
                            textFormat: Text.PlainText
                            text: modelData.rarityString
                            color: DravoStyle.textColor
                            ToolTip.text: modelData.rarityTooltip
                        }
                        Grid {
                            columns: modelData.lootColumns
                            spacing: DravoStyle.marginNarrow

                            Repeater {
                                model: modelData.lootItems

                                Item {
                                    id: lootCell

                                    property QtObject loot: modelData
                                    readonly property bool revealed: !loot.isEmpty && !loot.isSecretOrUnknown

                                    objectName: loot.isEmpty ? "" : "monstersLootCell_" + loot.appearanceTypeID
                                    width: 36
                                    height: 36

                                    Rectangle {
                                        anchors.fill: parent
                                        visible: !lootCell.loot.isEmpty
                                        color: DravoStyle.lootCellColor
                                        border.color: DravoStyle.frameColor
                                    }
                                    Image {
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        visible: lootCell.revealed && source != ""
                                        source: lootCell.loot.lootvalueImageSourceUnderItem
                                    }
                                    SingleObjecAppearanceInstanceRenderer {
                                        objectName: "monstersLootPicture"
                                        anchors.centerIn: parent
                                        width: 32
                                        height: 32
                                        visible: lootCell.revealed
                                        typeid: lootCell.revealed ? lootCell.loot.appearanceTypeID : 0
                                        liquidType: lootCell.loot.liquidType
                                        hookDirection: lootCell.loot.hookDirection
                                    }
                                    Image {
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        visible: lootCell.revealed && source != ""
                                        source: lootCell.loot.lootvalueImageSourceOverItem
                                    }
                                    Label {
                                        anchors.centerIn: parent
                                        visible: !lootCell.loot.isEmpty && lootCell.loot.isSecretOrUnknown
                                        text: "?"
                                        color: DravoStyle.textColor
                                        font.bold: true
                                    }
                                    // The drop count on a dark plate, readable over any picture.
                                    Rectangle {
                                        anchors.right: parent.right
                                        anchors.bottom: parent.bottom
                                        anchors.margins: 1
                                        width: dropCount.implicitWidth + 4
                                        height: dropCount.implicitHeight
                                        visible: lootCell.revealed
                                        color: DravoStyle.dropCountBackgroundColor

                                        Label {
                                            id: dropCount

                                            anchors.centerIn: parent
                                            textFormat: Text.PlainText
                                            text: lootCell.loot.dropCountString
                                            color: DravoStyle.textColor
                                            font.pixelSize: DravoStyle.fontSizeSmall
                                        }
                                    }
                                    MouseArea {
                                        id: lootArea

                                        anchors.fill: parent
                                        enabled: !lootCell.loot.isEmpty
                                        hoverEnabled: true
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        onClicked: {
                                            if (mouse.button === Qt.RightButton)
                                                root.controller.requestContextMenuForItem(lootCell.loot.appearanceTypeID)
                                            else
                                                root.controller.requestSwitchToItemInfo(lootCell.loot.appearanceTypeID)
                                        }
                                    }
                                    ToolTip.visible: lootArea.containsMouse
                                    ToolTip.text: !lootCell.revealed
                                                  ? (lootCell.loot.isSpecialEventOnly ? qsTrId("monsters_item_secret_event_tooltip")
                                                                                      : qsTrId("monsters_item_secret_tooltip"))
                                                  : lootCell.loot.isSpecialEventOnly
                                                    ? qsTrId("monsters_item_special_event").arg(lootCell.loot.name)
                                                    : lootCell.loot.name
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A race's unlock state counts stages, not kills: it says so.
    function stagesText(race) {
        return race.isUnknown ? race.unlockState : qsTrId("monsters_unlock_stages").arg(race.unlockState)
    }
    function currentPage() {
        if (!controller)
            return 0
        return dialogState === MonsterDialogController.MonsterClassification ? controller.monsterClassificationCurrentPage
                                                                        : controller.monsterRacesCurrentPage
    }

    function totalPages() {
        if (!controller)
            return 0
        return dialogState === MonsterDialogController.MonsterClassification ? controller.monsterClassificationTotalPages
                                                                        : controller.monsterRacesTotalPages
    }

    function switchPage(page) {
        if (dialogState === MonsterDialogController.MonsterClassification)
            controller.requestClassificationPageSwitch(page)
        else
            controller.requestMonsterPageSwitch(page)
    }

    function search() {
        if (searchField.text === "")
            return
        controller.requestMonsterSearch(searchField.text)
        searchField.text = ""
    }
}
