import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The transfer: the source whose tier passes on, the target of its group
// that receives it, and the transfer's price in dust, cores and gold.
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
    readonly property bool convergence: controller ? controller.convergenceTransferEnabled : false
    readonly property bool chosen: controller !== null && controller.sourceObjectTypeId !== 0
                                   && controller.targetObjectTypeId !== 0
    readonly property bool affordable: controller !== null && controller.sourceObjectCount >= 1
                                       && root.dust >= controller.dustCostForTransfer
                                       && controller.transferCoreCost !== 0 && root.cores >= controller.transferCoreCost
                                       && controller.transferGoldCost !== 0 && root.gold >= controller.transferGoldCost
    property string helpText

    objectName: "exaltationForgeTransferPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("exaltation_forge_select_transfer_items_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true

            ExaltationForgeObjectGrid {
                objectName: "exaltationForgeTransferSources"
                model: root.controller ? root.controller.sourceObjectsModel : null
                selectedTypeID: root.controller ? root.controller.sourceObjectTypeId : 0
                selectedTier: root.controller ? root.controller.sourceObjectUpgradeTier : -1
                onObjectClicked: root.controller.sourceSelected(typeID, tier)
            }
            CheckBox {
                objectName: "exaltationForgeTransferConvergence"
                text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: root.convergence
                onToggled: root.controller.convergenceTransferEnabled = checked
                onHoveredChanged: root.helpText = hovered ? qsTrId("exaltation_forge_transfer_convergence_transfer_checkbox_info") : ""
            }
            ExaltationForgeObjectGrid {
                objectName: "exaltationForgeTransferTargets"
                model: root.controller ? root.controller.targetObjectsModel : null
                selectedTypeID: root.controller ? root.controller.targetObjectTypeId : 0
                onObjectClicked: root.controller.targetSelected(typeID)
            }
        }
        Label {
            textFormat: Text.PlainText
            text: qsTrId(root.convergence ? "exaltation_forge_convergence_transfer_requirements_caption"
                                          : "exaltation_forge_transfer_requirements_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            spacing: 12

            Label {
                objectName: "exaltationForgeTransferDust"
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_fusion_dust_cost").arg(root.controller ? root.controller.dustCostForTransfer : 0)
                color: root.controller && root.dust < root.controller.dustCostForTransfer ? DravoStyle.errorTextColor : DravoStyle.textColor
            }
            Label {
                objectName: "exaltationForgeTransferCores"
                readonly property int price: root.controller ? root.controller.transferCoreCost : 0
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_transfer_core_cost").arg(price !== 0 ? price : "???")
                color: price === 0 || root.cores < price ? DravoStyle.errorTextColor : DravoStyle.textColor
            }
        }
        DravoButton {
            objectName: "exaltationForgeTransferButton"
            text: qsTrId("exaltation_forge_transfer_button")
                  .arg(root.controller && root.controller.transferGoldCost !== 0 ? Number(root.controller.transferGoldCost).toLocaleString(Qt.locale("en_US"), "f", 0) : "???")
            enabled: root.chosen && root.affordable && !root.readOnlyMode
            onClicked: root.controller.requestTransfer()
            onHoveredChanged: root.helpText = !hovered ? ""
                : root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                : !root.chosen ? qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
                : !root.affordable ? qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
                : qsTrId("exaltation_forge_request_transfer_hover_area")
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.helpText !== "" ? root.helpText
                  : qsTrId(root.convergence ? "exaltation_forge_transfer_what_is_convergence_transfer" : "exaltation_forge_transfer_what_is_transfer")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.secondaryTextColor
        }
    }
}
