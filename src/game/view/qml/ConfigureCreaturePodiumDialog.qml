import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Which boss skin a creature podium shows, whether boss and podium are
// visible and where the boss looks.
DravoDialog {
    id: root
    objectName: "configureCreaturePodiumDialog"

    property QtObject controller
    property bool clientSettingSmoothFiltering: false
    property int directionIndex: 0
    readonly property var directions: [2, 1, 0, 3] // SOUTH, EAST, NORTH, WEST
    readonly property OutfitPreset emptyPreset: OutfitPreset {}
    readonly property QtObject shownPreset: controller && bossBox.checked ? controller.outfitPreset : emptyPreset
    readonly property bool canConfirm: podiumBox.checked || (shownPreset && shownPreset.outfitID !== 0 && bossBox.checked)

    function confirm() {
        if (canConfirm)
            controller.onOkClicked()
    }

    function turn(step) {
        directionIndex = (directionIndex + step + 4) % 4
        controller.direction = directions[directionIndex]
    }

    width: 700
    height: 480
    caption: qsTrId("configure_boss_podium_dialog_caption")
    onReturnPressedFunction: function() { root.confirm() }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    onControllerChanged: {
        if (!controller)
            return
        controller.bossSkinsModel.resetFilter()
        skinGrid.currentIndex = 0
        for (var row = 0; row < skinGrid.count; ++row) {
            if (controller.bossSkinsModel.data(controller.bossSkinsModel.index(row, 0), 257) === controller.chosenOutfit) {
                skinGrid.currentIndex = row
                break
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        ColumnLayout {
            Layout.preferredWidth: 240
            Label { text: qsTrId("configure_boss_podium_preview_caption"); color: DravoStyle.textColor; font.bold: true }
            RowLayout {
                DravoButton { text: "<"; onClicked: root.turn(-1) }
                OutfitPreviewPanel {
                    objectName: "podiumPreview"
                    preset: root.shownPreset
                    showFloor: floorBox.checked
                    showSocket: podiumBox.checked
                    socketTypeId: root.controller ? root.controller.socketTypeID : 0
                    lookDirection: root.directions[root.directionIndex]
                    smoothFiltering: root.clientSettingSmoothFiltering
                }
                DravoButton { text: ">"; onClicked: root.turn(1) }
            }
            Label { text: qsTrId("configure_boss_podium_checkboxes_caption"); color: DravoStyle.textColor; font.bold: true }
            CheckBox {
                id: bossBox
                objectName: "podiumShowBoss"
                text: qsTrId("configure_boss_podium_checkbox_showboss")
                checked: root.controller ? root.controller.showOutfit : true
                onToggled: root.controller.showOutfit = checked
            }
            CheckBox {
                id: podiumBox
                objectName: "podiumShowPodium"
                text: qsTrId("configure_boss_podium_checkbox_showpodium")
                checked: root.controller ? root.controller.showSocket : true
                onToggled: root.controller.showSocket = checked
            }
            CheckBox {
                id: floorBox
                text: qsTrId("configure_boss_podium_checkbox_showfloor")
                checked: root.controller ? root.controller.showFloor : true
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                DravoButton {
                    objectName: "podiumOk"
                    text: qsTrId("ok")
                    enabled: root.canConfirm
                    onClicked: root.confirm()
                }
                DravoButton {
                    text: qsTrId("cancel")
                    onClicked: root.controller.onCancelClicked()
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label { text: qsTrId("configure_boss_podium_filter_caption"); color: DravoStyle.textColor; font.bold: true }
            TextField {
                Layout.fillWidth: true
                onTextEdited: root.controller.bossSkinsModel.outfitNameFilter = text
            }
            GridView {
                id: skinGrid
                objectName: "bossOutfitSelection"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: 108
                cellHeight: 100
                model: root.controller ? root.controller.bossSkinsModel : null
                delegate: Rectangle {
                    width: 104
                    height: 96
                    color: DravoStyle.podiumCellColor
                    border.color: root.controller && root.controller.outfitPreset.outfitID === model.outfitID
                                  && root.controller.chosenRace === model.race ? DravoStyle.selectedFrameColor : DravoStyle.frameColor
                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        anchors.bottomMargin: 16
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [model.isObjectOutfit ? skinObject : skinOutfit]
                    }
                    OutfitAppearanceInstance {
                        id: skinOutfit
                        typeid: model.isObjectOutfit ? 0 : model.outfitID
                        headColor: model.headColor
                        torsoColor: model.torsoColor
                        legsColor: model.legsColor
                        detailColor: model.detailColor
                        firstAddOn: model.firstAddOn
                        secondAddOn: model.secondAddOn
                    }
                    ObjectAppearanceInstance {
                        id: skinObject
                        typeid: model.isObjectOutfit ? model.outfitID : 0
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 4
                        text: model.outfitName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        color: DravoStyle.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.onIndexChanged(index, model.race)
                    }
                }
            }
        }
    }
}
