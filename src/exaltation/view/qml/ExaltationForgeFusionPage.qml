import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The fusion: the object to fuse among the offered ones, the second object
// that the fusion consumes, the cores that buy a better chance or a smaller
// tier loss, and the fusion's price.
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
    readonly property bool chosen: controller !== null && controller.fusionObjectTypeId !== 0
                                   && controller.resourceObjectTypeId !== 0
    readonly property bool affordable: controller !== null && controller.resourceObjectCount >= 1
                                       && root.dust >= controller.dustCostForFusion
                                       && controller.fusionGoldCost !== 0 && root.gold >= controller.fusionGoldCost
    readonly property int coresLeft: cores - (chanceCore.checked ? 1 : 0) - (lossCore.checked ? 1 : 0)
    property string helpText

    objectName: "exaltationForgeFusionPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("exaltation_forge_select_fusion_item_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true

            ExaltationForgeObjectGrid {
                objectName: "exaltationForgeFusionObjects"
                model: root.controller ? root.controller.fusionObjectsModel : null
                selectedTypeID: root.controller ? root.controller.fusionObjectTypeId : 0
                selectedTier: root.controller ? root.controller.fusionObjectUpgradeTier : -1
                onObjectClicked: root.controller.fusionObjectSelected(typeID, tier)
            }
            CheckBox {
                objectName: "exaltationForgeConvergence"
                text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: root.convergence
                onToggled: root.controller.convergenceFusionEnabled = checked
                onHoveredChanged: root.helpText = hovered ? qsTrId("exaltation_forge_fusion_convergence_fusion_checkbox_info") : ""
            }
        }
        Label {
            textFormat: Text.PlainText
            text: qsTrId(root.convergence ? "exaltation_forge_convergence_fusion_requirements_caption"
                                          : "exaltation_forge_fusion_requirements_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        ExaltationForgeObjectGrid {
            objectName: "exaltationForgeResourceObjects"
            model: root.controller ? root.controller.resourceObjectsModel : null
            selectedTypeID: root.controller ? root.controller.resourceObjectTypeId : 0
            onObjectClicked: root.controller.resourceObjectSelected(typeID)
        }
        GridLayout {
            columns: 2
            columnSpacing: 12

            Label {
                objectName: "exaltationForgeFusionDust"
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_fusion_dust_cost").arg(root.controller ? root.controller.dustCostForFusion : 0)
                color: root.controller && root.dust < root.controller.dustCostForFusion ? DravoStyle.errorTextColor : DravoStyle.textColor
            }
            Label {
                objectName: "exaltationForgeFusionChance"
                visible: !root.convergence
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_fusion_success_chance")
                      .arg(root.controller ? root.controller.sucessChance + (chanceCore.checked ? root.controller.sucessChanceBonus : 0) : 0)
                color: DravoStyle.textColor
            }
            DravoButton {
                id: chanceCore

                objectName: "exaltationForgeFusionChanceCore"
                visible: !root.convergence
                checkable: true
                text: qsTrId("exaltation_forge_fusion_improve_success_chance")
                enabled: !root.readOnlyMode && (checked || root.coresLeft >= 1)
            }
            DravoButton {
                id: lossCore

                objectName: "exaltationForgeFusionLossCore"
                visible: !root.convergence
                checkable: true
                text: qsTrId("exaltation_forge_fusion_improve_loss_chance")
                      .arg(root.controller ? (checked ? root.controller.improvedTierLoss : root.controller.baseTierLoss) : 0)
                enabled: !root.readOnlyMode && (checked || root.coresLeft >= 1)
            }
        }
        DravoButton {
            objectName: "exaltationForgeFusionButton"
            text: qsTrId("exaltation_forge_fusion_button")
                  .arg(root.controller && root.controller.fusionGoldCost !== 0 ? Number(root.controller.fusionGoldCost).toLocaleString(Qt.locale("en_US"), "f", 0) : "???")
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
            onHoveredChanged: root.helpText = !hovered ? ""
                : root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                : !root.chosen ? qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
                : !root.affordable ? qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
                : qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
        }
        Label {
            objectName: "exaltationForgeFusionHelp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.helpText !== "" ? root.helpText
                  : qsTrId(root.convergence ? "exaltation_forge_fusion_what_is_convergence_fusion" : "exaltation_forge_fusion_what_is_fusion")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.secondaryTextColor
        }
    }
}
