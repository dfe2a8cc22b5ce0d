import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The fusion: the object to fuse among the offered ones and what it becomes,
// the second object that the fusion consumes with how many of it the player
// has, the cores that buy a better chance or a smaller tier loss, and the
// fusion's price. What the pointer rests on is explained below.
Item {
    id: root

    property QtObject controller
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property int dust: balances ? balances.exaltedDustBalance : 0
    readonly property real gold: balances ? balances.totalGoldBalance : 0
    readonly property int cores: balances ? balances.exaltedCoreCount : 0
    readonly property bool convergence: controller ? controller.convergenceFusionEnabled : false
    readonly property bool fusionObjectChosen: controller !== null && controller.fusionObjectTypeId !== 0
    readonly property bool chosen: fusionObjectChosen && controller.resourceObjectTypeId !== 0
    readonly property int dustPrice: controller ? controller.dustCostForFusion : 0
    readonly property bool affordable: controller !== null && controller.resourceObjectCount >= 1
                                       && root.dust >= root.dustPrice
                                       && controller.fusionGoldCost !== 0 && root.gold >= controller.fusionGoldCost
    readonly property int coresLeft: cores - (chanceCore.checked ? 1 : 0) - (lossCore.checked ? 1 : 0)
    // Appended to what the selection areas explain while the forge only shows.
    readonly property string readOnlyNote: readOnlyMode
        ? " " + qsTrId("exaltation_forge_readonly_mode_hover_area").arg(qsTrId("exaltation_forge_fusion")) : ""
    // Why the list of objects to fuse is empty: away from a forge the world
    // names none, at a forge the player carries none it can fuse.
    readonly property string noObjectsText: (readOnlyMode ? qsTrId("exaltation_forge_fusion_items_listed_at_forge")
                                                          : qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text"))
                                            + readOnlyNote
    readonly property string hoverText: {
        if (!controller)
            return ""
        if (fusionObjects.hovered)
            return fusionObjects.count > 0 ? qsTrId("exaltation_forge_fusion_select_item_hover_text") + readOnlyNote
                                           : noObjectsText
        if (convergenceBox.hovered)
            return qsTrId("exaltation_forge_fusion_convergence_fusion_checkbox_info")
        if (resourceObjects.hovered || resourceObject.hovered) {
            if (controller.resourceObjectTypeId === 0)
                return qsTrId("exaltation_forge_no_item_selected_hover_text") + readOnlyNote
            return qsTrId("exaltation_forge_fusion_resource_item_hover_text") + " "
                   + qsTrId(controller.fusionObjectUpgradeTier === 0
                            ? "exaltation_forge_fusion_resource_item_t0_destory_hover_text"
                            : "exaltation_forge_fusion_resource_item_tier_loss_hover_text")
                   + readOnlyNote
        }
        if (dustCost.hovered)
            return (root.dust < root.dustPrice
                    ? qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text")
                    : qsTrId("exaltation_forge_fusion_dust_cost_hover_text")).arg(root.dustPrice)
        if (chanceCore.hovered)
            return (chanceCore.checked ? qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                                       : qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text"))
                   .arg(controller.sucessChance).arg(controller.sucessChance + controller.sucessChanceBonus)
        if (lossCore.hovered)
            return lossCore.checked ? qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
                                    : qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text")
                                      .arg(controller.improvedTierLoss)
        if (fuseButton.hovered)
            return root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                 : !root.chosen ? qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
                 : !root.affordable ? qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
                 : qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
        return ""
    }
    readonly property var explanations: convergence
        ? [ QT_TRID_NOOP("exaltation_forge_fusion_what_is_convergence_fusion"),
            QT_TRID_NOOP("exaltation_forge_fusion_convergence_success_rate"),
            QT_TRID_NOOP("exaltation_forge_fusion_convergence_no_bonus_effects"),
            QT_TRID_NOOP("exaltation_forge_fusion_convergence_restriction_classification") ]
        : [ QT_TRID_NOOP("exaltation_forge_fusion_what_is_fusion"),
            QT_TRID_NOOP("exaltation_forge_what_are_upgrade_categories_for"),
            QT_TRID_NOOP("exaltation_forge_fusion_why_use_cores"), QT_TRID_NOOP("exaltation_forge_what_are_tiers_for") ]

    objectName: "exaltationForgeFusionPage"
    // The height the dialog has for the page, however high it lays it out.
    property real room: 0
    // The height of the row of the objects to fuse with that many rows of
    // them under their caption: the large object the fusion makes beside
    // them is higher than the caption and one row.
    function choiceRowHeight(rows) {
        return Math.max(fusionCaption.implicitHeight + choice.spacing + rows * fusionObjects.cellHeight,
                        convergenceBox.implicitHeight, result.implicitHeight)
    }
    // What the page shows besides the row of the objects to fuse and the
    // help below, the gaps between them all included.
    readonly property real sectionsHeight: requirementsCaption.implicitHeight + requirements.implicitHeight
                                           + 3 * layout.spacing
    // Two rows of the objects to fuse where the room leaves the help the
    // height of its explanation; over a lower map one, and a bar while more
    // follow.
    readonly property int choiceRows: room >= sectionsHeight + choiceRowHeight(2) + help.explanationHeight
                                      ? 2 : 1
    // What it shows laid out without room to spare: the dialog gives it no
    // less over a lower map, and the help below takes what room is left.
    readonly property real leastHeight: sectionsHeight + choiceRowHeight(choiceRows) + help.implicitHeight

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            // The caption over the objects alone: the large object beside
            // them takes the room of a row of its own no more.
            ColumnLayout {
                id: choice

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: DravoStyle.marginRelated

                Label {
                    id: fusionCaption

                    text: qsTrId("exaltation_forge_select_fusion_item_caption")
                    font.bold: true
                    color: DravoStyle.textColor
                }
                ExaltationForgeObjectGrid {
                    id: fusionObjects

                    objectName: "exaltationForgeFusionObjects"
                    rows: root.choiceRows
                    model: root.controller ? root.controller.fusionObjectsModel : null
                    selectedTypeID: root.controller ? root.controller.fusionObjectTypeId : 0
                    selectedTier: root.controller ? root.controller.fusionObjectUpgradeTier : -1
                    onObjectClicked: root.controller.fusionObjectSelected(typeID, tier)

                    Label {
                        objectName: "exaltationForgeFusionNoObjects"
                        anchors.fill: parent
                        visible: root.controller !== null && fusionObjects.count === 0
                        text: root.noObjectsText
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        color: DravoStyle.secondaryTextColor
                    }
                }
            }
            CheckBox {
                id: convergenceBox

                objectName: "exaltationForgeConvergence"
                text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: root.convergence
                onToggled: root.controller.convergenceFusionEnabled = checked
            }
            // What the fusion makes: the chosen object at the next tier.
            ExaltationForgeObjectView {
                id: result

                objectName: "exaltationForgeFusionResult"
                large: true
                smoothTextureFiltering: root.smoothTextureFiltering
                typeId: root.fusionObjectChosen ? root.controller.fusionObjectTypeId : 0
                upgradeTier: root.fusionObjectChosen ? root.controller.fusionObjectUpgradeTier + 1 : 0
            }
        }
        Label {
            id: requirementsCaption

            textFormat: Text.PlainText
            text: qsTrId(root.convergence ? "exaltation_forge_convergence_fusion_requirements_caption"
                                          : "exaltation_forge_fusion_requirements_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            id: requirements

            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                spacing: DravoStyle.marginRelated

                RowLayout {
                    spacing: DravoStyle.marginUnrelated

                    // Several candidates to choose from, or the one the fusion consumes.
                    ExaltationForgeObjectGrid {
                        id: resourceObjects

                        objectName: "exaltationForgeResourceObjects"
                        visible: count > 1
                        Layout.fillWidth: false
                        Layout.preferredWidth: 4 * cellWidth
                        rows: 1
                        model: root.controller ? root.controller.resourceObjectsModel : null
                        selectedTypeID: root.controller ? root.controller.resourceObjectTypeId : 0
                        onObjectClicked: root.controller.resourceObjectSelected(typeID)
                    }
                    ExaltationForgeObjectView {
                        id: resourceObject

                        objectName: "exaltationForgeFusionResource"
                        visible: !resourceObjects.visible
                        smoothTextureFiltering: root.smoothTextureFiltering
                        typeId: root.controller ? root.controller.resourceObjectTypeId : 0
                        upgradeTier: root.controller ? root.controller.fusionObjectUpgradeTier : 0
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("exaltation_forge_owned_and_needed")
                        color: DravoStyle.textColor
                    }
                    Label {
                        objectName: "exaltationForgeFusionResourceCount"
                        readonly property int owned: root.controller ? root.controller.resourceObjectCount : 0
                        textFormat: Text.PlainText
                        text: owned + "/1"
                        color: owned < 1 ? DravoStyle.errorTextColor : DravoStyle.textColor
                    }
                }
                RowLayout {
                    spacing: 12

                    Label {
                        objectName: "exaltationForgeFusionDust"
                        textFormat: Text.PlainText
                        text: qsTrId("exaltation_forge_fusion_dust_cost").arg(root.dustPrice)
                        color: root.dust < root.dustPrice ? DravoStyle.errorTextColor : DravoStyle.textColor
                        HoverHandler { id: dustCost }
                    }
                    DravoButton {
                        id: fuseButton

                        objectName: "exaltationForgeFusionButton"
                        // No price is asked before an object is chosen.
                        text: !root.fusionObjectChosen ? qsTrId("exaltation_forge_fusion_button_unchosen")
                              : qsTrId("exaltation_forge_fusion_button")
                                .arg(root.controller.fusionGoldCost !== 0
                                     ? Number(root.controller.fusionGoldCost).toLocaleString(Qt.locale("en_US"), "f", 0)
                                     : "???")
                        enabled: root.chosen && root.affordable && !root.readOnlyMode
                        onClicked: {
                            if (root.convergence) {
                                root.controller.requestConvergenceFusion()
                            } else {
                                root.controller.requestFusion(chanceCore.checked, lossCore.checked)
                            }
                            chanceCore.checked = false
                            lossCore.checked = false
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            GridLayout {
                Layout.alignment: Qt.AlignTop
                columns: 2
                columnSpacing: 12
                visible: !root.convergence

                Label {
                    objectName: "exaltationForgeFusionChance"
                    textFormat: Text.PlainText
                    text: qsTrId("exaltation_forge_fusion_success_chance")
                          .arg(root.controller ? root.controller.sucessChance + (chanceCore.checked ? root.controller.sucessChanceBonus : 0) : 0)
                    color: DravoStyle.textColor
                }
                DravoButton {
                    id: chanceCore

                    objectName: "exaltationForgeFusionChanceCore"
                    Layout.fillWidth: true
                    checkable: true
                    text: qsTrId("exaltation_forge_fusion_improve_success_chance")
                    enabled: !root.readOnlyMode && (checked || root.coresLeft >= 1)
                }
                Label {
                    objectName: "exaltationForgeFusionLoss"
                    textFormat: Text.PlainText
                    text: qsTrId("exaltation_forge_fusion_tier_loss_chance")
                          .arg(root.controller ? (lossCore.checked ? root.controller.improvedTierLoss : root.controller.baseTierLoss) : 0)
                    color: DravoStyle.textColor
                }
                DravoButton {
                    id: lossCore

                    objectName: "exaltationForgeFusionLossCore"
                    Layout.fillWidth: true
                    checkable: true
                    text: qsTrId("exaltation_forge_fusion_improve_loss_chance")
                    enabled: !root.readOnlyMode && (checked || root.coresLeft >= 1)
                }
            }
        }
        ExaltationForgeHelp {
            id: help

            objectName: "exaltationForgeFusionHelp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            hoverText: root.hoverText
            explanation: root.explanations.map(function(id) { return qsTrId(id) }).join(" ")
        }
    }
}
