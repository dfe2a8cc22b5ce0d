import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// What the views read of one hunting-task slot controller, with defaults
// while there is none, and the race the player picked among its races.
QtObject {
    id: root

    property QtObject controller
    property int selectedRaceIndex: -1

    readonly property QtObject races: controller ? controller.races : null
    readonly property int slotState: controller ? controller.slotState : PreyEnums.EPreyHuntingTaskState.Exhausted
    readonly property int amountToHunt: controller ? controller.amountToHunt : 0
    readonly property int amountHunted: controller ? controller.amountHunted : 0
    readonly property int rewardRating: controller ? controller.rewardRating : 0
    readonly property int rewardTokens: controller ? controller.rewardTokens : 0
    readonly property bool bigHuntAmountSelected: controller ? controller.bigHuntAmountSelected : false
    readonly property int unlockOption: controller ? controller.unlockOption : PreyEnums.EPreyUnlockOption.None
    readonly property real timeToFreeListRerollProgress: controller ? controller.timeToFreeListRerollProgress : 0.0
    readonly property string timeToFreeListReroll: controller ? controller.timeToFreeListReroll : ""
    readonly property bool freeListRerollAvailable: controller ? controller.freeListRerollAvailable : true
    readonly property bool hunting: slotState === PreyEnums.EPreyHuntingTaskState.Running
                                    || slotState === PreyEnums.EPreyHuntingTaskState.Finished
    readonly property real huntProgress: amountToHunt > 0 ? amountHunted / amountToHunt : 0

    // Counts the slot's changes, so that the picked race's data are read anew.
    property int revision: 0
    readonly property QtObject rows: races ? AbstractItemModelHelper.wrapInHelperProxyModel(races) : null
    readonly property var selectedRace: revision >= 0 && rows && selectedRaceIndex >= 0
                                        && selectedRaceIndex < races.rowCount()
                                        ? rows.sourceItemDataByRowIndex(selectedRaceIndex) : null
    readonly property int selectedRaceID: selectedRace ? selectedRace.id : 0
    readonly property string selectedRaceName: selectedRace ? selectedRace.name : ""
    readonly property int smallHuntAmount: selectedRace ? selectedRace.smallHuntAmount : 0
    readonly property int bigHuntAmount: selectedRace ? selectedRace.bigHuntAmount : 0
    readonly property bool bigHuntAmountUnlocked: selectedRace ? selectedRace.bigHuntAmountUnlocked : false

    // A changed slot starts from its first race.
    property Connections slotChanges: Connections {
        target: root.controller
        function onSlotChanged() {
            root.selectedRaceIndex = root.races && root.races.rowCount() > 0 ? 0 : -1
            ++root.revision
        }
    }
    onRacesChanged: selectedRaceIndex = races && races.rowCount() > 0 ? 0 : -1
}
