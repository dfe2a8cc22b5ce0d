import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The outcome of a fusion or a transfer: the input object turns into the
// result, or stays, then the outcome; after a fusion with a bonus a second
// stage tells the bonus. Only its button closes it.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool fusion: controller ? controller.isFusion : true
    readonly property bool successful: controller ? controller.wasSuccessful : false
    readonly property bool hasBonus: fusion && controller && controller.fusionBonus !== 0
    readonly property bool resultShown: !fusion || successful
    property bool bonusStage: false
    property string buttonText

    function restart() {
        bonusStage = false
        buttonText = ""
        resultText.opacity = 0
        input.opacity = 1
        result.opacity = 0
        outcome.restart()
    }
    function bonusText() {
        if (!controller)
            return ""
        switch (controller.fusionBonus) {
        case 1: return qsTrId("exaltation_result_bonus_no_dust_cost").arg(controller.dustCost)
        case 2: return controller.coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular")
                                                  : qsTrId("exaltation_result_bonus_no_core_cost_plural").arg(controller.coreCount)
        case 3: return qsTrId("exaltation_result_bonus_no_gold_cost").arg(Number(controller.goldCost).toLocaleString(Qt.locale("en_US"), "f", 0))
        case 4: return qsTrId("exaltation_result_bonus_downgrade_resource_object")
        case 5: return qsTrId("exaltation_result_bonus_keep_resource_object")
        case 6: return qsTrId("exaltation_result_bonus_upgrade_resource_object")
        case 7: return qsTrId("exaltation_result_bonus_upgrade_double_upgrade")
        case 8: return controller.bonusObjectUpgradeTier === 0 ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                                                               : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered")
        case 9: return qsTrId("exaltation_result_bonus_backfill_dust")
        default: return ""
        }
    }

    objectName: "exaltationResultDialog"
    width: 420
    height: 260
    caption: fusion ? qsTrId(controller && controller.isConvergence ? "exaltation_result_convergence_fusion_caption"
                                                                    : "exaltation_result_fusion_caption")
                    : qsTrId(controller && controller.isConvergence ? "exaltation_result_convergence_transfer_caption"
                                                                    : "exaltation_result_transfer_caption")
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() {}
    onVisibleChanged: if (visible) restart()
    onFusionChanged: restart()
    onSuccessfulChanged: restart()

    SequentialAnimation {
        id: outcome

        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            NumberAnimation { target: input; property: "opacity"; to: root.resultShown ? 0 : 1; duration: 1000; easing.type: Easing.InQuad }
            NumberAnimation { target: result; property: "opacity"; to: root.resultShown ? 1 : 0; duration: 1000; easing.type: Easing.InQuad }
        }
        NumberAnimation { target: resultText; property: "opacity"; to: 1; duration: 50 }
        ScriptAction { script: root.buttonText = root.hasBonus ? qsTrId("next") : qsTrId("close") }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.bonusStage
            spacing: 24

            SingleObjecAppearanceInstanceRenderer {
                id: input
                objectName: "exaltationResultInput"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                typeid: root.controller ? root.controller.inputObjectTypeId : 0
                smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
            }
            Image { source: "/images/icon-arrow-rightlarge.png" }
            SingleObjecAppearanceInstanceRenderer {
                id: result
                objectName: "exaltationResultObject"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                typeid: root.controller ? root.controller.resultObjectTypeId : 0
                smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
            }
        }
        Label {
            id: resultText

            objectName: "exaltationResultText"
            Layout.fillWidth: true
            visible: !root.bonusStage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: !root.fusion ? qsTrId("exaltation_result_transfer_result").arg("#44ad25")
                : root.successful ? qsTrId("exaltation_result_fusion_result_success").arg("#44ad25")
                                  : qsTrId("exaltation_result_fusion_result_fail").arg("#d33c3c")
            color: "white"
        }
        Label {
            objectName: "exaltationResultBonusText"
            Layout.fillWidth: true
            visible: root.bonusStage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.bonusText()
            color: "white"
        }
        Item { Layout.fillHeight: true }
        DravoButton {
            objectName: "exaltationResultButton"
            Layout.alignment: Qt.AlignHCenter
            text: root.buttonText
            enabled: text !== ""
            onClicked: {
                if (root.bonusStage || !root.hasBonus) {
                    root.controller.requestClose()
                } else {
                    root.bonusStage = true
                    root.buttonText = qsTrId("close")
                }
            }
        }
    }
}
