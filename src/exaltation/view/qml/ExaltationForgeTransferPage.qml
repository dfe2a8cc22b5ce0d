import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The transfer: the source whose tier passes on, the target of its group
// that receives it, how many of the source the player has, and the
// transfer's price in dust, cores and gold. Its button shows both objects
// with their tiers, the target's the one it will have. What the pointer
// rests on is explained below.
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
    readonly property bool sourceChosen: controller !== null && controller.sourceObjectTypeId !== 0
    readonly property bool targetChosen: controller !== null && controller.targetObjectTypeId !== 0
    readonly property bool chosen: sourceChosen && targetChosen
    readonly property int dustPrice: controller ? controller.dustCostForTransfer : 0
    readonly property int corePrice: controller ? controller.transferCoreCost : 0
    readonly property bool affordable: controller !== null && controller.sourceObjectCount >= 1
                                       && root.dust >= root.dustPrice
                                       && root.corePrice !== 0 && root.cores >= root.corePrice
                                       && controller.transferGoldCost !== 0 && root.gold >= controller.transferGoldCost
    // Appended to what the selection areas explain while the forge only shows.
    readonly property string readOnlyNote: readOnlyMode
        ? " " + qsTrId("exaltation_forge_readonly_mode_hover_area").arg(qsTrId("exaltation_forge_transfer")) : ""
    // Why the list of sources is empty: away from a forge the world names
    // none, at a forge the player carries none whose tier could pass on.
    readonly property string noSourcesText: (readOnlyMode ? qsTrId("exaltation_forge_transfer_items_listed_at_forge")
                                                          : qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area"))
                                            + readOnlyNote
    readonly property string hoverText: {
        if (!controller)
            return ""
        if (sources.hovered)
            return sources.count > 0 ? qsTrId("exaltation_forge_select_transfer_source_item_hover_area") + readOnlyNote
                                     : noSourcesText
        if (convergenceBox.hovered)
            return qsTrId("exaltation_forge_transfer_convergence_transfer_checkbox_info")
        if (targets.hovered)
            return qsTrId(!root.sourceChosen ? "exaltation_forge_select_transfer_not_source_item_select_hover_area"
                          : targets.count === 0 ? "exaltation_forge_select_transfer_not_target_item_to_select_hover_area"
                          : "exaltation_forge_select_transfer_target_item_hover_area")
                   + readOnlyNote
        if (source.hovered)
            return (root.sourceChosen
                    ? qsTrId("exaltation_forge_selected_source_transfer_object_hover_area")
                      .arg(controller.sourceObjectName).arg(controller.sourceObjectUpgradeTier)
                    : qsTrId("exaltation_forge_no_item_selected_hover_text"))
                   + readOnlyNote
        if (dustCost.hovered)
            return (root.dust < root.dustPrice ? qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text")
                                               : qsTrId("exaltation_forge_transfer_dust_costs_hover_area")).arg(root.dustPrice)
        if (coreCost.hovered && root.corePrice > 1)
            return (root.cores < root.corePrice
                    ? qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural")
                    : qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area_plural")).arg(root.corePrice)
        if (coreCost.hovered && root.corePrice === 1)
            return qsTrId(root.cores < 1 ? "exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text"
                                         : "exaltation_forge_transfer_exalted_core_costs_hover_area")
        if (transferButton.hovered)
            return root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                 : !root.chosen ? qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
                 : !root.affordable ? qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
                 : qsTrId("exaltation_forge_request_transfer_hover_area")
        return ""
    }

    objectName: "exaltationForgeTransferPage"
    // The height the dialog has for the page, however high it lays it out.
    property real room: 0
    // The height of the row of sources and targets with that many rows of them.
    function choiceRowHeight(rows) {
        return Math.max(rows * sources.cellHeight, convergenceBox.implicitHeight)
    }
    // What the page shows besides the row of sources and targets and the
    // help below, the gaps between them all included.
    readonly property real sectionsHeight: [choiceCaption, requirementsCaption, requirements,
                                            transferButton].reduce(function(sum, item) {
        return sum + item.implicitHeight
    }, 5 * layout.spacing)
    // Two rows of sources and targets where the room leaves the help the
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

        Label {
            id: choiceCaption

            text: qsTrId("exaltation_forge_select_transfer_items_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true

            ExaltationForgeObjectGrid {
                id: sources

                objectName: "exaltationForgeTransferSources"
                rows: root.choiceRows
                model: root.controller ? root.controller.sourceObjectsModel : null
                selectedTypeID: root.controller ? root.controller.sourceObjectTypeId : 0
                selectedTier: root.controller ? root.controller.sourceObjectUpgradeTier : -1
                onObjectClicked: root.controller.sourceSelected(typeID, tier)

                Label {
                    objectName: "exaltationForgeTransferNoSources"
                    anchors.fill: parent
                    visible: root.controller !== null && sources.count === 0
                    text: root.noSourcesText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    color: DravoStyle.secondaryTextColor
                }
            }
            CheckBox {
                id: convergenceBox

                objectName: "exaltationForgeTransferConvergence"
                text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: root.convergence
                onToggled: root.controller.convergenceTransferEnabled = checked
            }
            ExaltationForgeObjectGrid {
                id: targets

                objectName: "exaltationForgeTransferTargets"
                rows: root.choiceRows
                model: root.controller ? root.controller.targetObjectsModel : null
                selectedTypeID: root.controller ? root.controller.targetObjectTypeId : 0
                onObjectClicked: root.controller.targetSelected(typeID)
            }
        }
        Label {
            id: requirementsCaption

            textFormat: Text.PlainText
            text: qsTrId(root.convergence ? "exaltation_forge_convergence_transfer_requirements_caption"
                                          : "exaltation_forge_transfer_requirements_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            id: requirements

            spacing: 12

            ExaltationForgeObjectView {
                id: source

                objectName: "exaltationForgeTransferSource"
                smoothTextureFiltering: root.smoothTextureFiltering
                typeId: root.sourceChosen ? root.controller.sourceObjectTypeId : 0
                upgradeTier: root.sourceChosen ? root.controller.sourceObjectUpgradeTier : 0
            }
            Label {
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_owned_and_needed")
                color: DravoStyle.textColor
            }
            Label {
                objectName: "exaltationForgeTransferSourceCount"
                readonly property int owned: root.controller ? root.controller.sourceObjectCount : 0
                textFormat: Text.PlainText
                text: owned + "/1"
                color: owned < 1 ? DravoStyle.errorTextColor : DravoStyle.textColor
            }
            Label {
                objectName: "exaltationForgeTransferDust"
                textFormat: Text.PlainText
                text: qsTrId("exaltation_forge_fusion_dust_cost").arg(root.dustPrice)
                color: root.dust < root.dustPrice ? DravoStyle.errorTextColor : DravoStyle.textColor
                HoverHandler { id: dustCost }
            }
            Label {
                objectName: "exaltationForgeTransferCores"
                textFormat: Text.PlainText
                // The price follows from the source's tier: none is asked before a choice.
                text: qsTrId("exaltation_forge_transfer_core_cost")
                      .arg(!root.sourceChosen ? "-" : root.corePrice !== 0 ? root.corePrice : "???")
                color: root.sourceChosen && (root.corePrice === 0 || root.cores < root.corePrice)
                       ? DravoStyle.errorTextColor : DravoStyle.textColor
                HoverHandler { id: coreCost }
            }
        }
        DravoButton {
            id: transferButton

            objectName: "exaltationForgeTransferButton"
            // No price is asked before a source is chosen.
            text: !root.sourceChosen ? qsTrId("exaltation_forge_transfer_button_unchosen")
                  : qsTrId("exaltation_forge_transfer_button")
                    .arg(root.controller.transferGoldCost !== 0
                         ? Number(root.controller.transferGoldCost).toLocaleString(Qt.locale("en_US"), "f", 0) : "???")
            enabled: root.chosen && root.affordable && !root.readOnlyMode
            onClicked: root.controller.requestTransfer()

            // What goes in and what comes out, each with its tier.
            contentItem: RowLayout {
                spacing: DravoStyle.marginUnrelated

                ExaltationForgeObjectView {
                    objectName: "exaltationForgeTransferButtonSource"
                    tierColor: transferButton.palette.buttonText
                    smoothTextureFiltering: root.smoothTextureFiltering
                    typeId: root.sourceChosen ? root.controller.sourceObjectTypeId : 0
                    upgradeTier: root.sourceChosen ? root.controller.sourceObjectUpgradeTier : 0
                }
                Image {
                    source: "/images/icon-arrow-rightlarge.png"
                }
                ExaltationForgeObjectView {
                    objectName: "exaltationForgeTransferButtonTarget"
                    tierColor: transferButton.palette.buttonText
                    smoothTextureFiltering: root.smoothTextureFiltering
                    typeId: root.targetChosen ? root.controller.targetObjectTypeId : 0
                    upgradeTier: root.targetChosen ? root.controller.targetObjectUpgradeTier : 0
                }
                DravoControlLabel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    control: transferButton
                    color: transferButton.palette.buttonText
                }
            }
        }
        ExaltationForgeHelp {
            id: help

            objectName: "exaltationForgeTransferHelp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            hoverText: root.hoverText
            explanation: qsTrId(root.convergence ? "exaltation_forge_transfer_what_is_convergence_transfer"
                                                 : "exaltation_forge_transfer_what_is_transfer")
        }
    }
}
