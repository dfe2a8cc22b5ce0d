import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The charms: the chosen charm with its action on the left, every charm
// in a grid of three columns on the right.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: charmGrid
    readonly property var charms: controller ? controller.monsterBonusEffects : []
    readonly property QtObject charm: charms.length > 0 && controller ? charms[controller.selectedBonusEffectId] : null
    readonly property bool charmOpenForAssignment: charm !== null && charm.unlocked && !charm.assigned
    // A creature of the list the player clicked. Before she does, the
    // chosen race is none, whatever row the list makes its current one.
    readonly property bool creatureChosen: {
        if (!charmOpenForAssignment)
            return false
        const races = controller.monsterInfos
        const index = controller.temporarySelectedMonsterIndex
        return index >= 0 && index < races.length && races[index].id !== 0
            && races[index].id === controller.temporarySelectedMonsterRaceID
    }

    objectName: "monsterBonusEffectsDialog"

    RowLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        // The chosen charm's column keeps the width its rows of controls
        // need; the grid takes the rest.
        ColumnLayout {
            Layout.preferredWidth: Math.max(260, costRow.implicitWidth, searchRow.implicitWidth)
            Layout.minimumWidth: Layout.preferredWidth
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 6

            Label {
                text: qsTrId("monster_bonus_effects_information_caption")
                font.bold: true
                color: DravoStyle.textColor
            }
            Label {
                objectName: "charmDescription"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: DravoStyle.textColor
                text: root.charm ? root.charm.description : ""
            }
            RowLayout {
                id: costRow

                // What the button costs: charm points to unlock, gold to clear.
                Label {
                    objectName: "charmCostCaption"
                    text: qsTrId("monster_bonus_effects_cost")
                    color: DravoStyle.textColor
                }
                Image {
                    objectName: "charmCostPicture"
                    visible: root.charm !== null
                    source: root.charm && !root.charm.unlocked ? "/images/icon-cyclopedia-monsterbonusinfo.png"
                                                               : "/images/icon-goldcoin.png"
                }
                Label {
                    objectName: "charmCost"
                    color: root.charm && root.charm.notEnoughResource ? DravoStyle.warningColor : DravoStyle.resourceAmountColor
                    textFormat: Text.PlainText
                    text: root.charm ? root.charm.resourceCostString.split("\u009c")[0] : ""
                }
                DravoButton {
                    objectName: "charmAction"
                    text: !root.charm ? ""
                          : !root.charm.unlocked ? qsTrId("monster_bonus_effects_unlock_effect")
                          : root.charm.assigned ? qsTrId("monster_bonus_effects_clear_effect")
                          : qsTrId("monster_bonus_effects_select_monster")
                    enabled: root.charm !== null
                             && (root.charmOpenForAssignment
                                 ? root.controller.canAssignMoreBonusEffects && root.creatureChosen
                                 : !root.charm.notEnoughResource)
                    onClicked: {
                        if (!root.charm.unlocked)
                            root.controller.unlockBonusEffect(root.charm.id)
                        else if (root.charm.assigned)
                            root.controller.clearBonusEffect(root.charm.id)
                        else
                            root.controller.assignBonusEffectToMonster(root.charm.id, root.controller.temporarySelectedMonsterRaceID)
                    }
                }
                DravoButton {
                    objectName: "charmStoreButton"
                    visible: root.controller ? root.controller.showStoreButtonTooltip : false
                    text: "+"
                    ToolTip.text: root.controller ? root.controller.storeButtonTooltip : ""
                    ToolTip.visible: hovered
                    onClicked: root.controller.onStoreButtonClicked()
                }
            }
            Label {
                text: qsTrId("monster_bonus_effects_select_creature")
                color: DravoStyle.textColor
            }
            RowLayout {
                id: searchRow

                Label { text: qsTrId("search") + ":"; color: DravoStyle.textColor }
                TextField {
                    objectName: "charmRaceFilter"
                    Layout.fillWidth: true
                    enabled: root.charmOpenForAssignment
                    placeholderText: qsTrId("type_to_search_placeholder")
                    maximumLength: 29
                    text: root.controller ? root.controller.unassignedMonstersNameFilter : ""
                    onTextEdited: root.controller.unassignedMonstersNameFilter = text
                }
            }
            ListView {
                id: raceList

                objectName: "charmRaceList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                enabled: root.charmOpenForAssignment
                model: !root.charm ? []
                       : root.charm.assigned ? [{ id: root.charm.assignedMonsterRaceID,
                                                  name: root.controller.findMonsterNameByRaceID(root.charm.assignedMonsterRaceID) }]
                       : root.controller.monsterInfos
                currentIndex: root.controller ? root.controller.temporarySelectedMonsterIndex : -1
                delegate: DravoItemDelegate {
                    width: raceList.width
                    text: modelData.name
                    highlighted: root.charm.assigned || modelData.id === root.controller.temporarySelectedMonsterRaceID
                    onClicked: {
                        root.controller.temporarySelectedMonsterRaceID = modelData.id
                        root.controller.temporarySelectedMonsterIndex = index
                    }
                }
            }
        }

        GridView {
            id: charmGrid

            objectName: "charmGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: 160
            cellHeight: 96
            clip: true
            focus: true
            model: root.charms
            currentIndex: root.controller ? root.controller.selectedBonusEffectId : 0
            delegate: DravoButton {
                objectName: "charmCell_" + index
                width: 156
                height: 92
                // A charm still to unlock reads in italics and a quieter
                // colour, readable all the same.
                font.italic: !modelData.unlocked
                palette.buttonText: modelData.unlocked ? DravoStyle.charmUnlockedTextColor : DravoStyle.charmLockedTextColor
                highlighted: GridView.isCurrentItem
                text: modelData.name + "\n" + modelData.resourceCostString.split("\u009c")[0]
                onClicked: root.controller.selectedBonusEffectId = index
            }
        }
    }
}
