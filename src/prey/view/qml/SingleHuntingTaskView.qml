import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents/PreyRichText.js" as PreyRichText
import "qrc:/qmlcomponents"

// One hunting-task slot: the races to choose from with the amount to hunt,
// the running task with its progress and reward, or the locked or exhausted
// slot. Prices are the page's; balances come from the balance helper.
Rectangle {
    id: root

    property QtObject controller
    property int goldRerollPrice: 0
    property int raceSelectionPrice: 0
    property int cancelHuntingTaskPrice: 0
    property int rerollRewardPrice: 0
    // Premium time opens a locked slot while it lasts, so a player who has
    // it is not offered that.
    property bool isPremium: false
    property bool bigAmountChosen: false

    signal hoverTextChanged(string text)

    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property int wildcards: balances ? balances.preyWildcards : 0
    readonly property bool selecting: task.slotState === PreyEnums.EPreyHuntingTaskState.SelectionGrid
                                      || task.slotState === PreyEnums.EPreyHuntingTaskState.SelectionAll
    property int slotIndex: 0

    function stars(rating) {
        let text = ""
        for (let star = 0; star < 5; ++star)
            text += star < rating ? qsTrId("prey_filled_star") : qsTrId("prey_empty_star")
        return text
    }

    // Over the lower map of a smaller window the slot stands closer: a
    // shorter race list and lower buttons.
    property bool compact: false

    objectName: "huntingTaskSlot_" + root.slotIndex
    implicitHeight: layout.implicitHeight + 2 * layout.anchors.margins
    color: DravoStyle.preySlotColor
    border.color: DravoStyle.frameColor

    HuntingTaskHelper {
        id: task
        controller: root.controller
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: root.compact ? 3 : 6
        spacing: root.compact ? 2 : DravoStyle.marginRelated

        Text {
            objectName: "huntingTaskCaption_" + root.slotIndex
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            // A chosen race's name beside its caption takes a second line.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.bold: true
            color: DravoStyle.textColor
            text: root.selecting ? (task.selectedRaceID === 0 ? qsTrId("preyhuntingtask_select_your_hunt")
                                                               : qsTrId("preyhuntingtask_selected").arg(task.selectedRaceName))
                : task.slotState === PreyEnums.EPreyHuntingTaskState.Locked ? qsTrId("prey_locked")
                : task.slotState === PreyEnums.EPreyHuntingTaskState.Running ? qsTrId("preyhuntingtask_hunting_caption").arg(task.selectedRaceName)
                : task.slotState === PreyEnums.EPreyHuntingTaskState.Finished ? qsTrId("preyhuntingtask_hunting_completed_caption").arg(task.selectedRaceName)
                : qsTrId("preyhuntingtask_exhausted_caption")
        }

        // The races to choose from.
        ListView {
            id: raceList
            objectName: "huntingTaskRaces_" + root.slotIndex
            Layout.fillWidth: true
            Layout.preferredHeight: root.compact ? 80 : 140
            visible: root.selecting
            clip: true
            model: task.races
            delegate: Text {
                objectName: "huntingTaskRace_" + root.slotIndex + "_" + index
                width: ListView.view.width
                textFormat: Text.PlainText
                color: task.selectedRaceIndex === index ? DravoStyle.highlightColor : DravoStyle.textColor
                text: (model.isPreySelected ? "\u25cf " : "") + model.name
                TapHandler { onTapped: task.selectedRaceIndex = index }
            }
        }
        TextField {
            objectName: "huntingTaskSearch_" + root.slotIndex
            Layout.fillWidth: true
            visible: task.slotState === PreyEnums.EPreyHuntingTaskState.SelectionAll
            maximumLength: 29
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextChanged: {
                task.selectedRaceIndex = -1
                raceList.positionViewAtBeginning()
                if (root.controller)
                    root.controller.setRacesFilter(text)
            }
        }
        // The amounts without the buttons' side margins: with them the line is
        // wider than the slot and the larger amount runs into the next one.
        RowLayout {
            visible: root.selecting
            spacing: 6
            Text { color: DravoStyle.textColor; textFormat: Text.PlainText; text: qsTrId("preyhuntingtask_hunt_amount_caption") }
            DravoRadioButton {
                objectName: "huntingTaskSmall_" + root.slotIndex
                horizontalPadding: 0
                checked: !root.bigAmountChosen
                text: task.smallHuntAmount
                onClicked: root.bigAmountChosen = false
            }
            DravoRadioButton {
                objectName: "huntingTaskBig_" + root.slotIndex
                horizontalPadding: 0
                enabled: task.bigHuntAmountUnlocked
                checked: root.bigAmountChosen && enabled
                text: task.bigHuntAmount
                onClicked: root.bigAmountChosen = true
                onEnabledChanged: if (!enabled) root.bigAmountChosen = false
            }
        }

        // The task under way.
        ColumnLayout {
            Layout.fillWidth: true
            visible: task.hunting
            ProgressBar {
                Layout.fillWidth: true
                value: task.huntProgress
            }
            HoverHandler {
                onHoveredChanged: if (hovered) root.hoverTextChanged(qsTrId("preyhuntingtask_hover_running")
                    .arg(PreyRichText.escaped(task.selectedRaceName)).arg(task.amountHunted).arg(task.amountToHunt)
                    .arg(root.stars(task.rewardRating)).arg(task.rewardTokens))
            }
            Text {
                objectName: "huntingTaskProgress_" + root.slotIndex
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: task.slotState === PreyEnums.EPreyHuntingTaskState.Finished ? DravoStyle.finishedTextColor : DravoStyle.textColor
                text: task.amountHunted + " / " + task.amountToHunt
            }
            Text {
                objectName: "huntingTaskReward_" + root.slotIndex
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: DravoStyle.highlightColor
                text: qsTrId("preyhuntingtask_reward_text").arg(root.stars(task.rewardRating)).arg(task.rewardTokens)
            }
        }

        Item { Layout.fillHeight: true }

        // One below the other: two side by side do not fit a slot's width.
        ColumnLayout {
            Layout.fillWidth: true
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskListReroll_" + root.slotIndex
                Layout.fillWidth: true
                visible: root.selecting || task.slotState === PreyEnums.EPreyHuntingTaskState.Exhausted
                text: priced(qsTrId("prey_list_reroll"), task.freeListRerollAvailable ? 0 : root.goldRerollPrice, "gold")
                buttonEnabled: task.slotState === PreyEnums.EPreyHuntingTaskState.SelectionGrid
                         && (task.freeListRerollAvailable || (root.balances && root.balances.canAffordWithTotalGoldBalance(root.goldRerollPrice)))
                onClicked: root.controller.rerollRaces()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_list_reroll"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskSelectAll_" + root.slotIndex
                Layout.fillWidth: true
                visible: root.selecting || task.slotState === PreyEnums.EPreyHuntingTaskState.Exhausted
                text: priced(qsTrId("preyhuntingtask_select_all"), root.raceSelectionPrice, "wildcards")
                buttonEnabled: task.slotState === PreyEnums.EPreyHuntingTaskState.SelectionGrid && root.wildcards >= root.raceSelectionPrice
                onClicked: root.controller.selectAllRaces()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_select_all"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskConfirm_" + root.slotIndex
                Layout.fillWidth: true
                visible: root.selecting || task.slotState === PreyEnums.EPreyHuntingTaskState.Exhausted
                text: qsTrId("prey_confirm")
                buttonEnabled: task.selectedRaceID !== 0 && root.selecting
                onClicked: root.controller.startPreyHuntTask(task.selectedRaceID, root.bigAmountChosen && task.bigHuntAmountUnlocked)
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_confirm_selection"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskCancel_" + root.slotIndex
                Layout.fillWidth: true
                visible: task.hunting
                text: priced(qsTrId("preyhuntingtask_cancel"), root.cancelHuntingTaskPrice, "gold")
                buttonEnabled: task.slotState !== PreyEnums.EPreyHuntingTaskState.Finished && root.balances
                         && root.balances.canAffordWithTotalGoldBalance(root.cancelHuntingTaskPrice)
                onClicked: root.controller.cancelHuntingTask()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_cancel_task"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskRewardReroll_" + root.slotIndex
                Layout.fillWidth: true
                visible: task.hunting
                text: priced(qsTrId("preyhuntingtask_reward_reroll"), root.rerollRewardPrice, "wildcards")
                buttonEnabled: root.wildcards >= root.rerollRewardPrice && task.rewardRating < 5
                onClicked: root.controller.rerollReward()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_reward_reroll"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskClaim_" + root.slotIndex
                Layout.fillWidth: true
                visible: task.hunting
                text: qsTrId("preyhuntingtask_claim_reward")
                buttonEnabled: task.slotState === PreyEnums.EPreyHuntingTaskState.Finished
                onClicked: root.controller.claimReward()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_finish_task"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskUnlockPermanently_" + root.slotIndex
                Layout.fillWidth: true
                visible: task.slotState === PreyEnums.EPreyHuntingTaskState.Locked && task.unlockOption !== PreyEnums.EPreyUnlockOption.None
                text: qsTrId("prey_unlock_permanently")
                onClicked: root.controller.unlockSlotPermanently()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_unlock_slot_permanently"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "huntingTaskUnlockTemporarily_" + root.slotIndex
                Layout.fillWidth: true
                visible: task.slotState === PreyEnums.EPreyHuntingTaskState.Locked && task.unlockOption === PreyEnums.EPreyUnlockOption.PremiumOrStore
                         && !root.isPremium
                text: qsTrId("prey_unlock_temporarily")
                onClicked: root.controller.unlockSlotWithPremium()
                onEntered: root.hoverTextChanged(qsTrId("preyhuntingtask_hover_unlock_slot_temporarily"))
            }
        }
    }
}
