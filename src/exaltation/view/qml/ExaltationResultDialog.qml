import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The outcome of a fusion or a transfer: the input object blinks while the
// arrows fill, then turns into the result, or stays, and the outcome is
// told; after a fusion with a bonus a second stage tells the bonus. While
// the outcome is still being revealed, Skip, Return and Escape skip to it,
// so that a player in a hurry still reads what became of the item. Skip
// stands where the outcome is then told, never where the dialog is closed:
// a click meant for it that comes as the outcome shows by itself must not
// close the outcome unread. The button below, captioned from the start, is
// pressed once the outcome shows: it closes the dialog or goes on to the
// bonus, Return presses it and Escape closes the dialog, as it does every
// other dialog.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool fusion: controller ? controller.isFusion : true
    readonly property bool successful: controller ? controller.wasSuccessful : false
    readonly property int bonus: controller ? controller.fusionBonus : 0
    readonly property bool hasBonus: fusion && bonus !== 0
    // The object left standing: the result, unless a fusion failed.
    readonly property bool resultShown: !fusion || successful
    readonly property bool softwareRenderer: GlobalConstants.isSoftwareRenderer
    readonly property int resultTier: controller ? controller.resultObjectUpgradeTier : 0
    readonly property color coverColor: fusion ? DravoStyle.forgeCoverColor : "transparent"
    readonly property color fadeColor: fusion && !successful ? DravoStyle.forgeFailureColor : DravoStyle.forgeFlashColor
    // The objects a bonus gives, by their type ids.
    readonly property int exaltedDustId: 3700
    readonly property int exaltedCoreId: 3702
    readonly property int goldCoinId: 3031
    // The arrows fill from the left and empty again from the left.
    property int filledArrows: 0
    property int emptiedArrows: 0
    property bool bonusStage: false
    readonly property bool revealing: outcome.running
    readonly property string buttonText: hasBonus && !bonusStage ? qsTrId("next") : qsTrId("close")

    function restart() {
        outcome.stop()
        bonusStage = false
        filledArrows = 0
        emptiedArrows = 0
        resultText.opacity = 0
        for (const object of [input, result]) {
            object.visible = true
            object.opacity = 1
            object.overlayOpacity = 1
        }
        outcome.start()
    }
    // While the outcome is revealed, a press jumps to its end.
    function press() {
        if (revealing)
            outcome.complete()
        else if (bonusStage || !hasBonus)
            controller.requestClose()
        else
            bonusStage = true
    }
    function showFinalObjects(bothOnSoftware) {
        input.visible = (bothOnSoftware && softwareRenderer) || !resultShown
        result.visible = (bothOnSoftware && softwareRenderer) || resultShown
    }
    function bonusObjectTypeId() {
        switch (bonus) {
        case 1: case 9: return root.exaltedDustId
        case 2: return root.exaltedCoreId
        case 3: return root.goldCoinId
        default: return controller ? controller.bonusObjectTypeId : 0
        }
    }
    function bonusText() {
        if (!controller)
            return ""
        switch (bonus) {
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
    dragonHeader: true
    width: 420
    // The objects with their tiers, the outcome, what it cost and the button
    // below the caption and the dragon.
    height: topHeight + 314
    caption: fusion ? qsTrId(controller && controller.isConvergence ? "exaltation_result_convergence_fusion_caption"
                                                                    : "exaltation_result_fusion_caption")
                    : qsTrId(controller && controller.isConvergence ? "exaltation_result_convergence_transfer_caption"
                                                                    : "exaltation_result_transfer_caption")
    onReturnPressedFunction: function() { if (root.controller) root.press() }
    onCancelPressedFunction: function() {
        if (root.revealing)
            outcome.complete()
        else if (root.controller)
            root.controller.requestClose()
    }
    onVisibleChanged: if (visible) restart()
    onFusionChanged: restart()
    onSuccessfulChanged: restart()

    SequentialAnimation {
        id: outcome

        ScriptAction {
            script: {
                input.overlayColor = "transparent"
                result.overlayColor = root.coverColor
                result.upgradeTier = root.fusion ? root.resultTier : 0
            }
        }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: input; property: "overlayColor"; value: DravoStyle.forgeFlashColor }
        ParallelAnimation {
            SequentialAnimation {
                ExaltationResultBlink { target: input; phase: 200 }
                ExaltationResultBlink { target: input; phase: 100 }
            }
            SequentialAnimation {
                PropertyAction { target: root; property: "filledArrows"; value: 1 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: root; property: "filledArrows"; value: 2 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: root; property: "filledArrows"; value: 3 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: root; property: "emptiedArrows"; value: 1 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: root; property: "emptiedArrows"; value: 2 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: root; property: "emptiedArrows"; value: 3 }
                PauseAnimation { duration: 400 }
            }
        }
        ScriptAction {
            script: {
                result.overlayColor = root.fadeColor
                result.upgradeTier = root.resultTier
                root.showFinalObjects(true)
            }
        }
        PauseAnimation { duration: 100 }
        // Shader overlays fade out; on the software renderer the objects fade
        // themselves, the one left standing in, the other out.
        ParallelAnimation {
            NumberAnimation {
                target: input; property: "overlayOpacity"; duration: 1000; easing.type: Easing.InQuad
                to: root.softwareRenderer ? 1 : 0
            }
            NumberAnimation {
                target: result; property: "overlayOpacity"; duration: 1000; easing.type: Easing.InQuad
                to: root.softwareRenderer ? 1 : 0
            }
            NumberAnimation {
                target: input; property: "opacity"; duration: 1000; easing.type: Easing.InQuad
                to: root.softwareRenderer && root.resultShown ? 0 : 1
            }
            NumberAnimation {
                target: result; property: "opacity"; duration: 1000; easing.type: Easing.InQuad
                to: root.softwareRenderer && !root.resultShown ? 0 : 1
            }
        }
        ScriptAction { script: root.showFinalObjects(false) }
        NumberAnimation { target: resultText; property: "opacity"; to: 1; duration: 50 }
    }

    // Under an object its tier, in words: the small picture of the tier on
    // the object is easily missed. It shows and goes with its object.
    component ExaltationResultTier: Label {
        property Item object

        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        visible: object.visible
        opacity: object.opacity
        textFormat: Text.PlainText
        text: qsTrId("exaltation_forge_object_tier").arg(object.upgradeTier)
        color: DravoStyle.textColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: input.implicitHeight + 8 + inputTier.implicitHeight
            visible: !root.bonusStage
            spacing: 12

            // Each object keeps its place in the row when it is hidden.
            Item {
                implicitWidth: input.implicitWidth
                implicitHeight: input.implicitHeight

                ExaltationResultObject {
                    id: input
                    objectName: "exaltationResultInput"
                    anchors.fill: parent
                    typeId: root.controller ? root.controller.inputObjectTypeId : 0
                    upgradeTier: root.controller ? root.controller.inputObjectUpgradeTier : 0
                    smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
                }
                ExaltationResultTier {
                    id: inputTier
                    objectName: "exaltationResultInputTier"
                    object: input
                }
            }
            Repeater {
                model: 3
                Image {
                    objectName: "exaltationResultArrow_" + index
                    source: index < root.filledArrows && index >= root.emptiedArrows
                            ? "/images/icon-arrow-rightlarge-filled.png" : "/images/icon-arrow-rightlarge.png"
                }
            }
            Item {
                implicitWidth: result.implicitWidth
                implicitHeight: result.implicitHeight

                ExaltationResultObject {
                    id: result
                    objectName: "exaltationResultObject"
                    anchors.fill: parent
                    typeId: root.controller ? root.controller.resultObjectTypeId : 0
                    smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
                }
                ExaltationResultTier {
                    objectName: "exaltationResultObjectTier"
                    object: result
                }
            }
        }
        ExaltationResultObject {
            objectName: "exaltationResultBonusObject"
            Layout.alignment: Qt.AlignHCenter
            visible: root.bonusStage
            typeId: root.bonusObjectTypeId()
            cumulativeCount: 100
            upgradeTier: root.bonus === 4 && root.controller ? root.controller.bonusObjectUpgradeTier : 0
            smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
        }
        // Skip gives its place to the outcome it skips to.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(resultText.implicitHeight, skipButton.implicitHeight)
            visible: !root.bonusStage

            Label {
                id: resultText

                objectName: "exaltationResultText"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: !root.fusion ? qsTrId("exaltation_result_transfer_result").arg(DravoStyle.positiveColor)
                    : root.successful ? qsTrId("exaltation_result_fusion_result_success").arg(DravoStyle.positiveColor)
                                      : qsTrId("exaltation_result_fusion_result_fail").arg(DravoStyle.negativeColor)
                color: DravoStyle.textColor
            }
            DravoButton {
                id: skipButton

                objectName: "exaltationResultSkipButton"
                anchors.centerIn: parent
                visible: root.revealing
                text: qsTrId("exaltation_result_skip")
                onClicked: outcome.complete()
            }
        }
        // What the outcome cost, told with it.
        Label {
            objectName: "exaltationResultDetails"
            Layout.fillWidth: true
            visible: !root.bonusStage
            opacity: resultText.opacity
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.controller ? root.controller.outcomeDetails : ""
            color: DravoStyle.textColor
        }
        Label {
            objectName: "exaltationResultBonusText"
            Layout.fillWidth: true
            visible: root.bonusStage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.bonusText()
            color: DravoStyle.textColor
        }
        Item { Layout.fillHeight: true }
        DravoButton {
            id: button

            objectName: "exaltationResultButton"
            Layout.alignment: Qt.AlignHCenter
            text: root.buttonText
            enabled: !root.revealing
            onClicked: root.press()
        }
    }
}
