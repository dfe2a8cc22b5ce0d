import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents/PreyRichText.js" as PreyRichText
import "qrc:/qmlcomponents"

// One prey slot from its render info: the current prey with its bonus, stars
// and remaining time, or the monsters or races to choose from, or the unlock
// buttons of a locked slot. Names from the server reach the help text escaped.
Rectangle {
    id: root

    property QtObject preyViewModel
    property bool clientSettingSmoothFiltering: false
    property string listRerollPrice: "?"
    property bool listRerollTooExpensive: false
    property string bonusRerollPrice: "?"
    property bool bonusRerollTooExpensive: false
    property string choosePreyPrice: "?"
    property bool choosePreyTooExpensive: false
    // Premium time opens a locked slot while it lasts, so a player who has
    // it is not offered that.
    property bool isPremium: false
    property int pickedIndex: -1
    property int pickedRace: 0
    property string pickedName
    // Hovering counts only from the turn after the view was made.
    property bool hoverAllowed: false
    // Over the lower map of a smaller window the slot stands closer: the
    // prey's look beside its bonus, lower buttons and check boxes.
    property bool compact: false

    signal hoverTextChanged(string text)

    readonly property QtObject info: preyViewModel
    readonly property int slotId: info ? info.preyId : 0
    readonly property bool withBonus: info ? !info.isInactive : false

    function hover(text) {
        if (root.hoverAllowed)
            root.hoverTextChanged(text)
    }
    // What a new list or a chosen prey keeps of the slot's bonus.
    function refreshText() {
        return root.info.isInactive ? qsTrId("prey_hover_reactivate")
                                    : qsTrId("prey_hover_refresh").arg(root.info.bonusValueText).arg(root.info.bonusTypeText)
    }

    objectName: "preySlot_" + slotId
    implicitHeight: layout.implicitHeight + 2 * layout.anchors.margins
    color: DravoStyle.preySlotColor
    border.color: DravoStyle.frameColor
    Component.onCompleted: Qt.callLater(function() { root.hoverAllowed = true })

    Connections {
        target: root.info
        function onListRerollDataChanged() { root.pickedIndex = -1; root.pickedName = "" }
        function onBestiarySelectionDataChanged() { if (raceSearch.text === "") { root.pickedRace = 0; root.pickedName = "" } }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: root.compact ? 3 : 6
        spacing: root.compact ? 2 : DravoStyle.marginRelated

        Text {
            objectName: "preySlotCaption_" + root.slotId
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            color: DravoStyle.textColor
            text: !root.info ? ""
                : root.info.isLocked ? qsTrId("prey_locked")
                : root.info.isSelecting ? (root.pickedName === "" ? qsTrId("prey_select_your_prey")
                                                                   : qsTrId("prey_selected") + " " + root.pickedName)
                : root.info.isActive ? root.info.monsterName
                : qsTrId("prey_inactive")
        }

        // The current prey, its look above its bonus, or beside it where
        // the slot stands closer.
        GridLayout {
            objectName: "preySlotCurrent_" + root.slotId
            Layout.fillWidth: true
            visible: root.info && !root.info.isSelecting && !root.info.isLocked
            columns: root.compact ? 2 : 1
            rowSpacing: root.compact ? 2 : 5
            PreyMonsterLook {
                Layout.row: 0
                Layout.column: 0
                Layout.rowSpan: root.compact ? 4 : 1
                Layout.alignment: root.compact ? Qt.AlignVCenter : Qt.AlignHCenter
                Layout.preferredWidth: root.compact ? 48 : 64
                Layout.preferredHeight: root.compact ? 48 : 64
                outfitId: root.info && root.info.isActive ? root.info.monsterOutfitId : 0
                headColor: root.info ? root.info.monsterHeadColor : DravoStyle.noOutfitColor
                torsoColor: root.info ? root.info.monsterTorsoColor : DravoStyle.noOutfitColor
                legsColor: root.info ? root.info.monsterLegsColor : DravoStyle.noOutfitColor
                detailColor: root.info ? root.info.monsterDetailColor : DravoStyle.noOutfitColor
                firstAddOn: root.info ? root.info.monsterFirstAddOn : false
                secondAddOn: root.info ? root.info.monsterSecondAddOn : false
                HoverHandler {
                    onHoveredChanged: if (hovered && root.info) root.hover(root.info.isActive
                        ? qsTrId("prey_hover_prey_view_active").arg(PreyRichText.escaped(root.info.monsterName))
                              .arg(root.info.timeLeft).arg(root.info.bonusGradeText).arg(root.info.bonusTypeText)
                              + "<br>" + root.info.preyDescription
                        : root.info.isLocked ? qsTrId("prey_hover_prey_view_locked")
                        : qsTrId("prey_hover_prey_view_inactive"))
                }
            }
            RowLayout {
                Layout.row: root.compact ? 0 : 1
                Layout.column: root.compact ? 1 : 0
                Layout.alignment: Qt.AlignHCenter
                // Beside the look, a long bonus takes a second line.
                Layout.fillWidth: root.compact
                Image { source: root.info ? root.info.bonusIcon : "" }
                Text {
                    objectName: "preySlotBonus_" + root.slotId
                    Layout.fillWidth: root.compact
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: root.compact ? DravoStyle.fontSizeNormal : DravoStyle.fontSizeHeading
                    color: DravoStyle.textColor
                    text: root.info ? root.info.bonusValueText + " " + root.info.bonusTypeText : ""
                }
            }
            Text {
                objectName: "preySlotStars_" + root.slotId
                Layout.row: root.compact ? 1 : 2
                Layout.column: root.compact ? 1 : 0
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: DravoStyle.highlightColor
                text: root.info ? root.info.bonusGradeText : ""
            }
            ProgressBar {
                Layout.row: root.compact ? 2 : 3
                Layout.column: root.compact ? 1 : 0
                Layout.fillWidth: true
                value: root.info ? root.info.timeLeftProgress : 0
            }
            // The bar's clock says what it counts down: alone, "01:30" reads
            // as a time of day.
            Text {
                objectName: "preySlotTimeLeft_" + root.slotId
                Layout.row: root.compact ? 3 : 4
                Layout.column: root.compact ? 1 : 0
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: DravoStyle.textColor
                text: root.info && root.info.timeLeft !== "" ? qsTrId("prey_time_left").arg(root.info.timeLeft) : ""
            }
        }

        // The monsters to choose from.
        GridLayout {
            objectName: "preySlotGrid_" + root.slotId
            Layout.fillWidth: true
            visible: root.info && root.info.isGridSelecting
            columns: 3
            Repeater {
                model: root.info ? root.info.listRerollData : null
                delegate: PreyMonsterLook {
                    objectName: "preySlotMonster_" + root.slotId + "_" + index
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    border.color: root.pickedIndex === index ? DravoStyle.highlightColor : "transparent"
                    outfitId: model.monsterOutfitId
                    headColor: model.monsterHeadColor
                    torsoColor: model.monsterTorsoColor
                    legsColor: model.monsterLegsColor
                    detailColor: model.monsterDetailColor
                    firstAddOn: model.monsterFirstAddOn
                    secondAddOn: model.monsterSecondAddOn
                    ToolTip.text: model.monsterName
                    ToolTip.visible: monsterHover.hovered
                    HoverHandler { id: monsterHover }
                    TapHandler {
                        onTapped: { root.pickedIndex = index; root.pickedName = model.monsterName }
                    }
                    HoverHandler {
                        onHoveredChanged: if (hovered) root.hover(root.info.isInactive ? qsTrId("prey_hover_creature_reactivate")
                            : qsTrId("prey_hover_creature_switch_creature").arg(root.info.bonusValueText).arg(root.info.bonusTypeText))
                    }
                }
            }
        }

        // The races to choose from for prey wildcards.
        ColumnLayout {
            objectName: "preySlotRaces_" + root.slotId
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.info && root.info.isBestiarySelecting
            TextField {
                id: raceSearch
                objectName: "preySlotRaceSearch_" + root.slotId
                Layout.fillWidth: true
                maximumLength: 29
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (root.info) root.info.setMonsterRacesFilter(text)
            }
            ListView {
                objectName: "preySlotRaceList_" + root.slotId
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 120
                clip: true
                model: root.info ? root.info.bestiarySelectionModel : null
                delegate: Text {
                    width: ListView.view.width
                    textFormat: Text.PlainText
                    color: root.pickedRace === model.id ? DravoStyle.highlightColor : DravoStyle.textColor
                    text: (model.isHuntingTaskSelected ? "\u25cf " : "") + model.name
                    TapHandler { onTapped: { root.pickedRace = model.id; root.pickedName = model.name } }
                }
            }
        }

        PreyHelpButton {
            compact: root.compact
            buttonName: "preySlotConfirm_" + root.slotId
            Layout.fillWidth: true
            visible: root.info && root.info.isSelecting
            text: qsTrId("prey_confirm")
            buttonEnabled: root.info && (root.info.isGridSelecting ? root.pickedIndex >= 0 : root.pickedRace !== 0)
            onEntered: root.hover(root.info.isInactive
                ? qsTrId("prey_hover_confirm_reactivate").arg(PreyRichText.escaped(root.pickedName))
                : qsTrId("prey_hover_confirm_switch_creature").arg(PreyRichText.escaped(root.pickedName))
                      .arg(root.info.bonusValueText).arg(root.info.bonusTypeText))
            onClicked: {
                if (root.info.isGridSelecting)
                    root.info.confirmGridPreyCreatureClicked(root.pickedIndex)
                else
                    root.info.confirmBestiaryPreyCreatureClicked(root.pickedRace)
            }
        }

        // What the player may do with a slot that is not locked.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: root.compact ? 2 : 5
            visible: root.info && !root.info.isLocked && !root.info.isBestiarySelecting
            PreyHelpButton {
                compact: root.compact
                buttonName: "preySlotListReroll_" + root.slotId
                Layout.fillWidth: true
                text: priced(qsTrId("prey_list_reroll"), root.info && root.info.hasFreeListReroll ? "0" : root.listRerollPrice.split("\u009c")[0], "gold")
                buttonEnabled: root.info && (root.info.hasFreeListReroll || !root.listRerollTooExpensive)
                onClicked: root.info.listRerollClicked()
                onEntered: root.hover((root.info.isInactive ? qsTrId("prey_hover_list_reroll_reactivate")
                                                                               : qsTrId("prey_hover_list_reroll_switch_creature"))
                                                          + "<br>" + root.refreshText())
            }
            Text {
                objectName: "preySlotFreeReroll_" + root.slotId
                Layout.fillWidth: true
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                // While it waits, the time until the next free list reroll, named so.
                text: !root.info ? ""
                      : root.info.hasFreeListReroll ? root.info.timeToFreeListReroll.split("\u009c")[0]
                      : qsTrId("prey_free_list_reroll_in").arg(root.info.timeToFreeListReroll.split("\u009c")[0])
                HoverHandler {
                    onHoveredChanged: if (hovered && root.info) root.hover((root.info.hasFreeListReroll
                        ? qsTrId("prey_hover_time_free_list_reroll_available")
                        : qsTrId("prey_hover_time_free_list_reroll_wait").arg(root.info.timeToFreeListReroll.split("\u009c")[0]))
                        + "<br>" + qsTrId("prey_hover_time_free_list_reroll_recharge"))
                }
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "preySlotChoosePrey_" + root.slotId
                Layout.fillWidth: true
                text: priced(qsTrId("prey_choose_prey"), root.choosePreyPrice, "wildcards")
                buttonEnabled: !root.choosePreyTooExpensive
                onClicked: root.info.choosePreyClicked()
                onEntered: root.hover((root.info.isInactive ? qsTrId("prey_hover_choose_prey_reactivate")
                                                                               : qsTrId("prey_hover_choose_prey_switch_creature"))
                                                          + "<br>" + root.refreshText())
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "preySlotBonusReroll_" + root.slotId
                Layout.fillWidth: true
                visible: root.info && !root.info.isSelecting
                text: priced(qsTrId("prey_bonus_reroll"), root.bonusRerollPrice, "wildcards")
                buttonEnabled: root.info && root.info.isActive && !root.bonusRerollTooExpensive
                onClicked: root.info.rerollPreyBonusClicked()
                onEntered: root.hover(qsTrId("prey_hover_bonus_reroll"))
            }
            Repeater {
                model: root.info && !root.info.isSelecting
                       ? [ { type: PreyEnums.EPreyAutomaticExtendType.BonusReroll, text: "prey_auto_reroll", name: "AutoReroll" },
                           { type: PreyEnums.EPreyAutomaticExtendType.LockPrey, text: "prey_lock_prey", name: "LockPrey" } ]
                       : []
                delegate: DravoServerStateCheckBox {
                    objectName: "preySlot" + modelData.name + "_" + root.slotId
                    Layout.preferredHeight: root.compact ? 20 : -1
                    topPadding: root.compact ? 0 : undefined
                    bottomPadding: root.compact ? 0 : undefined
                    indicator.height: root.compact ? 16 : indicator.implicitHeight
                    indicator.width: root.compact ? 16 : indicator.implicitWidth
                    font.pixelSize: root.compact ? DravoStyle.fontSizeNormal : DravoStyle.fontSizeHeading
                    text: qsTrId(modelData.text)
                    serverChecked: root.info.automaticPreyExtendType === modelData.type
                    onHoveredChanged: if (hovered) root.hover(qsTrId(modelData.type === PreyEnums.EPreyAutomaticExtendType.BonusReroll
                                                                     ? "prey_hover_auto_reroll" : "prey_hover_lock_prey")
                        + "<br><br>" + qsTrId("prey_hover_currency_spend_warning").arg(DravoStyle.highlightColor)
                              .arg(modelData.type === PreyEnums.EPreyAutomaticExtendType.BonusReroll ? root.bonusRerollPrice : root.choosePreyPrice)
                              .arg(text).arg(qsTrId("currency_view_preywildcard_tooltip")))
                    onChangeRequested: root.info.autoExtendPreydClicked(checked ? modelData.type : PreyEnums.EPreyAutomaticExtendType.None)
                }
            }
        }

        // A locked slot.
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.info && root.info.isLocked
            PreyHelpButton {
                compact: root.compact
                buttonName: "preySlotUnlockPermanently_" + root.slotId
                Layout.fillWidth: true
                visible: root.info && root.info.unlockOption !== PreyEnums.EPreyUnlockOption.None
                text: qsTrId("prey_unlock_permanently")
                onClicked: root.info.unlockPermanentlyClicked()
                onEntered: root.hover(qsTrId("prey_hover_unlock_permanently"))
            }
            PreyHelpButton {
                compact: root.compact
                buttonName: "preySlotUnlockTemporarily_" + root.slotId
                Layout.fillWidth: true
                visible: root.info && root.info.unlockOption === PreyEnums.EPreyUnlockOption.PremiumOrStore && !root.isPremium
                text: qsTrId("prey_unlock_temporarily")
                onClicked: root.info.unlockWithPermiumClicked()
                onEntered: root.hover(qsTrId("prey_hover_unlock_temporarily"))
            }
        }
        Item { Layout.fillHeight: true }
    }
}
