import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An inspected player: the equipment around the figure or the outfit, and the
// details of the selected entry. The details are escaped by the controller.
DravoDialog {
    id: root

    property QtObject controller
    readonly property var entries: controller ? controller.inspectObjectList : []
    readonly property bool complete: entries.length === 11
    property int selectedIndex: 10
    property bool showOutfit: false
    property bool slotsEnabled: false
    // The list's own length, not complete: when the list empties on closing,
    // this may be evaluated before complete is.
    readonly property QtObject selected: entries.length === 11 ? entries[selectedIndex] : null

    objectName: "inspectPlayerDialog"
    width: 700
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("inspect_player_caption") + " " + (complete ? entries[10].objectName : "")
    onReturnPressedFunction: function() { root.controller.okButtonClicked() }
    onCancelPressedFunction: function() { root.controller.okButtonClicked() }

    onEntriesChanged: {
        selectedIndex = 10
        slotsEnabled = false
        enableSlots.start()
    }

    Timer {
        id: enableSlots

        interval: 0
        onTriggered: root.slotsEnabled = true
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                Layout.preferredWidth: 3 * 36
                Layout.preferredHeight: 4 * 36

                InspectPlayerLayout {
                    visible: !root.showOutfit
                    entries: root.entries
                    selectedIndex: root.selectedIndex
                    interactive: root.slotsEnabled
                    onSlotClicked: root.selectedIndex = index
                }
                AppearanceInstanceRenderer {
                    objectName: "inspectPlayerOutfit"
                    anchors.fill: parent
                    visible: root.showOutfit && root.complete
                    animated: true
                    center: true
                    shrinkToFit: true
                    appearanceInstances: [playerOutfit]
                }
                OutfitAppearanceInstance {
                    id: playerOutfit

                    readonly property QtObject player: root.complete ? root.entries[10] : null

                    typeid: player ? player.appearanceID : 0
                    headColor: player ? player.headColor : DravoStyle.noOutfitColor
                    torsoColor: player ? player.torsoColor : DravoStyle.noOutfitColor
                    legsColor: player ? player.legsColor : DravoStyle.noOutfitColor
                    detailColor: player ? player.detailColor : DravoStyle.noOutfitColor
                    firstAddOn: player ? player.firstAddOn : false
                    secondAddOn: player ? player.secondAddOn : false
                }
            }
            ColumnLayout {
                Layout.fillWidth: true

                Label {
                    text: root.selected ? qsTrId("inspect_inspecting").arg(root.selected.objectName) : ""
                    textFormat: Text.PlainText
                    color: DravoStyle.textColor
                }
                Row {
                    Repeater {
                        model: root.selected ? root.selected.imbumentIcons : []

                        Image { source: modelData; width: 32; height: 32 }
                    }
                }
                TextEdit {
                    objectName: "inspectPlayerInformation"
                    Layout.fillWidth: true
                    text: root.selected ? root.selected.objectInformation : ""
                    textFormat: TextEdit.RichText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    color: DravoStyle.textColor
                }
            }
        }
        // Five buttons in the dialog's width: a smaller font than the dialogs' own.
        RowLayout {
            Layout.fillWidth: true

            DravoButton {
                text: root.showOutfit ? qsTrId("inspect_equipment_details_tooltip") : qsTrId("inspect_player_details_toolitp")
                font.pixelSize: DravoStyle.fontSizeHeading
                focusPolicy: Qt.NoFocus
                onClicked: root.showOutfit = !root.showOutfit
            }
            Button {
                objectName: "inspectPlayerSkillWheelButton"
                text: qsTrId("inspect_character_skillwheel_tooltip")
                font.pixelSize: DravoStyle.fontSizeHeading
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.openSkillWheelDialog()
            }
            Button {
                objectName: "inspectPlayerCopyButton"
                text: qsTrId("copy")
                font.pixelSize: DravoStyle.fontSizeHeading
                focusPolicy: Qt.NoFocus
                onClicked: if (root.selected) root.controller.copyToClipboarClicked(root.selected.clipboardReadyText)
            }
            Button {
                objectName: "inspectPlayerCharacterInfoButton"
                visible: root.controller ? root.controller.showCharacterInfoButton : false
                text: qsTrId("inspect_open_charinfo")
                ToolTip.text: qsTrId("inspect_open_charinfo_tooltip")
                ToolTip.visible: hovered
                ToolTip.delay: 500
                font.pixelSize: DravoStyle.fontSizeHeading
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.openCharacterInfoClicked()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "inspectPlayerCloseButton"
                text: qsTrId("close")
                font.pixelSize: DravoStyle.fontSizeHeading
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.okButtonClicked()
            }
        }
    }
}
