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
                color: "white"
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
            spacing: 4

            Repeater {
                model: !root.controller ? []
                       : root.dialogState === MonsterDialogController.MonsterClassification
                         ? root.controller.monsterClassificationSummary
                         : root.controller.monsterRaceSummary

                DravoButton {
                    objectName: "monstersCell_" + index
                    width: 132
                    height: 125
                    enabled: root.dialogState === MonsterDialogController.MonsterClassification || !modelData.isUnknown
                    text: root.dialogState === MonsterDialogController.MonsterClassification
                          ? modelData.name + "\n" + qsTrId("monsters_classification_count").arg(modelData.totalMonsters).arg(modelData.knownMonsters)
                          : (modelData.isUnknown ? "?" : modelData.name) + "\n"
                            + (modelData.isFullyUnlocked ? "\u2713" : modelData.unlockState)
                    ToolTip.text: modelData.isFullyUnlocked ? qsTrId("monsters_unlocked_tooltip") : (modelData.animusMasteryTooltip || "")
                    ToolTip.visible: hovered && ToolTip.text !== ""
                    onClicked: {
                        if (root.dialogState === MonsterDialogController.MonsterClassification)
                            root.controller.requestClassificationSelection(modelData.name)
                        else
                            root.controller.onMonsterRaceClicked(modelData.raceID)
                    }
                }
            }
        }

        ScrollView {
            objectName: "monstersRaceDetails"
            visible: root.dialogState === MonsterDialogController.SingleMonster && root.race !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ColumnLayout {
                width: root.width - 20
                spacing: 4

                RowLayout {
                    Label {
                        objectName: "monstersRaceName"
                        textFormat: Text.PlainText
                        text: root.race ? root.race.name : ""
                        font.bold: true
                        color: "white"
                    }
                    Item { Layout.fillWidth: true }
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
                Label {
                    color: "white"
                    text: root.race ? root.race.monsterDifficultyString + " \u00b7 " + root.race.monsterRarityString : ""
                }
                Label {
                    color: "white"
                    text: root.race ? root.race.hitpointsString + " HP \u00b7 " + root.race.experienceString + " XP \u00b7 "
                                      + root.race.speedString + " \u00b7 " + root.race.armorString + " \u00b7 "
                                      + root.race.mitigationString : ""
                }
                Repeater {
                    model: root.race ? root.race.monsterSensitivities : []

                    RowLayout {
                        Label { text: modelData.elementName; color: "white"; Layout.preferredWidth: 90 }
                        ProgressBar { value: modelData.fillPercentage; Layout.preferredWidth: 160 }
                        Label { text: modelData.readableSensitivity; color: "white" }
                    }
                }
                Label {
                    objectName: "monstersLocations"
                    color: "white"
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    text: root.race ? root.race.monsterLocations : ""
                }
                Repeater {
                    objectName: "monstersLootRows"
                    model: root.race ? root.race.monsterLoot : []

                    ColumnLayout {
                        Label {
                            text: modelData.rarityString
                            color: "white"
                            ToolTip.text: modelData.rarityTooltip
                        }
                        Grid {
                            columns: modelData.lootColumns
                            spacing: 2

                            Repeater {
                                model: modelData.lootItems

                                Rectangle {
                                    objectName: "monstersLootCell"
                                    property QtObject loot: modelData
                                    width: 36
                                    height: 36
                                    color: loot.isEmpty ? "transparent" : "#24364d"
                                    border.color: loot.isEmpty ? "transparent" : "#5a7290"

                                    Label {
                                        anchors.centerIn: parent
                                        color: "white"
                                        textFormat: Text.PlainText
                                        font.pixelSize: 9
                                        text: parent.loot.isEmpty ? "" : parent.loot.isSecretOrUnknown ? "?" : parent.loot.name
                                        elide: Text.ElideRight
                                        width: parent.width - 2
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        enabled: !parent.loot.isEmpty
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        onClicked: {
                                            if (mouse.button === Qt.RightButton)
                                                root.controller.requestContextMenuForItem(parent.loot.appearanceTypeID)
                                            else
                                                root.controller.requestSwitchToItemInfo(parent.loot.appearanceTypeID)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    objectName: "monstersCharmArea"

                    ComboBox {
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
                    Label {
                        color: root.race && root.race.bonusEffectAssigned && !root.race.canAffordCurrentlySelectedEffectUnassignment
                               ? "red" : "gold"
                        text: root.race ? root.race.unassignCostString : ""
                    }
                }
            }
        }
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
