import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "outfitdialog.js" as Logic

// The select-outfit dialog: a preview, the settings of the dialog's mode, a
// colour grid and the clipboard on the left; the outfits, mounts, summons or
// presets to choose from on the right.
DravoDialog {
    id: root
    objectName: "outfitDialog"

    property QtObject controller
    property bool clientSettingSmoothFiltering: false
    property bool initialised: false
    property string captionId: "select_outfit_caption"
    property var upperBoxes: []
    property var lowerBoxes: []
    property var optionTypes: []
    property int optionType: Logic.OptionOutfits
    property var currentOutfit: null
    property var currentMount: null
    property var currentSummon: null
    property int gender: Logic.GenderUnknown
    property int shownGender: Logic.GenderUnknown
    property bool wantedFirstAddOn: false
    property bool wantedSecondAddOn: false
    property int lookDirectionIndex: 0
    property int selectedPresetIndex: -1
    property string selectedPresetName: qsTrId("outfit_no_preset")
    property string searchText: ""
    property bool okVisible: true
    property bool canConfirm: false
    property string pasteKind: "none"
    property int colorTab: 0

    readonly property OutfitDialogSetting showFloor: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showMovement: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showSocket: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showOutfit: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showFirstAddOn: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showSecondAddOn: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showMount: OutfitDialogSetting {}
    readonly property OutfitDialogSetting showSummon: OutfitDialogSetting {}
    readonly property OutfitDialogSetting randomMount: OutfitDialogSetting {}
    readonly property OutfitDialogSetting filterOwnOutfits: OutfitDialogSetting {}
    readonly property OutfitDialogSetting filterOwnMounts: OutfitDialogSetting {}
    readonly property OutfitPreset preview: OutfitPreset {}
    readonly property OutfitColor spareColor: OutfitColor {}

    function createPreset() {
        return presetFactory.createObject(null)
    }

    function boxSetting(name) {
        return { "movement": showMovement, "outfit": showOutfit, "summon": showSummon, "floor": showFloor,
                 "addon1": showFirstAddOn, "addon2": showSecondAddOn, "mount": showMount,
                 "randommount": randomMount, "socket": showSocket }[name]
    }

    function boxCaption(name) {
        switch (name) {
        case "movement": return qsTrId("movement_caption")
        case "outfit": return controller && controller.dialogMode === Logic.Mode.ConfigureShowOffSocket
                              ? qsTrId("outfit_caption") : qsTrId("show_outfit_caption")
        case "summon": return qsTrId("show_summon_caption")
        case "floor": return qsTrId("show_floor_caption")
        case "addon1": return qsTrId("addon_number").arg(1)
        case "addon2": return qsTrId("addon_number").arg(2)
        case "mount": return qsTrId("mount_caption")
        case "randommount": return qsTrId("random_mount_caption")
        case "socket": return qsTrId("show_socket_caption")
        }
        return ""
    }

    function optionCaption(option) {
        return [qsTrId("outfit_selection"), qsTrId("mount_selection"), qsTrId("summon_selection"),
                qsTrId("preset_selection")][option]
    }

    function scheduleSettingsChange() {
        Qt.callLater(Logic.settingsChanged, root)
    }

    function refreshPasteKind() {
        pasteKind = Logic.pasteKind(root)
    }

    width: 900
    // As tall as the left column's panels need, the colour grid included,
    // and taller for the list where there is room; over a lower map the
    // list gives up the room, not the panels.
    layoutHeight: Math.max(560, frameHeight + leftColumn.implicitHeight)
    minimumContentHeight: leftColumn.implicitHeight
    caption: qsTrId(captionId)
    onReturnPressedFunction: function() { Logic.confirm(root) }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    onControllerChanged: if (controller) Qt.callLater(function() { Logic.initialise(root); root.refreshPasteKind() })

    Component {
        id: presetFactory
        OutfitPreset {}
    }

    Connections {
        target: ClipboardHelper
        function onNewClipboardTextAvailable() { root.refreshPasteKind() }
    }

    Repeater {
        model: [showFloor, showMovement, showSocket, showOutfit, showFirstAddOn, showSecondAddOn, showMount,
                showSummon, randomMount, filterOwnOutfits, filterOwnMounts]
        Item {
            Connections {
                target: modelData
                function onValueChanged() { root.scheduleSettingsChange() }
            }
        }
    }
    Connections {
        target: root.preview
        function onPresetChanged() { root.scheduleSettingsChange() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        // The preview with the colours beside the check boxes of both
        // panels: stacked, they would be higher than a window of the size
        // the client opens at leaves a dialog over the map. The caption
        // stands over the preview alone, so that the check boxes begin at the
        // top: over the map below a second action bar they fit no lower.
        RowLayout {
            id: leftColumn

            Layout.alignment: Qt.AlignTop
            spacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 6

                Label { text: qsTrId("preview_caption"); color: DravoStyle.textColor; font.bold: true }
                RowLayout {
                    DravoButton {
                        Layout.preferredWidth: 36
                        text: "<"
                        onClicked: root.lookDirectionIndex = (root.lookDirectionIndex + 3) % 4
                    }
                    Rectangle {
                        Layout.preferredWidth: preview.implicitWidth
                        Layout.preferredHeight: preview.implicitHeight
                        color: DravoStyle.outfitPreviewColor
                        OutfitPreviewPanel {
                            id: preview
                            objectName: "outfitDialogPreview"
                            anchors.fill: parent
                            preset: root.preview
                            showFloor: root.showFloor.value
                            showSocket: root.showSocket.value
                            moving: root.showMovement.value
                            lookDirection: Logic.LookDirections[root.lookDirectionIndex]
                            smoothFiltering: root.clientSettingSmoothFiltering
                        }
                    }
                    DravoButton {
                        Layout.preferredWidth: 36
                        text: ">"
                        onClicked: root.lookDirectionIndex = (root.lookDirectionIndex + 1) % 4
                    }
                }
                RowLayout {
                    visible: root.shownGender !== Logic.GenderUnknown
                    DravoButton {
                        objectName: "outfitGenderMale"
                        text: qsTrId("outfit_gender_male")
                        onClicked: Logic.setGender(root, Logic.GenderMale)
                    }
                    DravoButton {
                        objectName: "outfitGenderFemale"
                        text: qsTrId("outfit_gender_female")
                        onClicked: Logic.setGender(root, Logic.GenderFemale)
                    }
                }
                // The four tabs sit close, inside the column: with the style's
                // padding they reached into the list of outfits beside it.
                RowLayout {
                    spacing: DravoStyle.marginNarrow
                    Repeater {
                        model: [qsTrId("outfit_color_head_tab_caption"), qsTrId("outfit_color_primary_tab_caption"),
                                qsTrId("outfit_color_secondary_tab_caption"), qsTrId("outfit_color_detail_tab_caption")]
                        DravoTabButton {
                            objectName: "outfitColorTab" + index
                            leftPadding: DravoStyle.marginRelated
                            rightPadding: DravoStyle.marginRelated
                            text: modelData
                            checked: root.colorTab === index
                            onClicked: root.colorTab = index
                        }
                    }
                }
                Grid {
                    id: colorGrid
                    objectName: "outfitColorGrid"
                    columns: 19
                    spacing: 1
                    enabled: Logic.colorGridEnabled(root)
                    opacity: enabled ? 1 : 0.4
                    Repeater {
                        model: root.controller ? root.controller.hsvColors : []
                        Rectangle {
                            width: 14
                            height: 14
                            color: modelData
                            border.color: DravoStyle.swatchFrameColor
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    var target = Logic.gridColor(root)
                                    if (root.colorTab === 0) target.headColorIndex = index
                                    else if (root.colorTab === 1) target.torsoColorIndex = index
                                    else if (root.colorTab === 2) target.legsColorIndex = index
                                    else target.detailColorIndex = index
                                }
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 6

                Column {
                    Repeater {
                        model: root.upperBoxes
                        DravoCheckBox {
                            objectName: "outfitBox_" + modelData
                            text: root.boxCaption(modelData)
                            checked: root.boxSetting(modelData).value
                            enabled: root.boxSetting(modelData).enabled
                            visible: root.boxSetting(modelData).visible
                            onToggled: root.boxSetting(modelData).value = checked
                        }
                    }
                }
                Label { text: qsTrId("configure_caption"); color: DravoStyle.textColor; font.bold: true }
                Label {
                    visible: root.lowerBoxes.length === 0
                    text: qsTrId("outfit_no_configuration")
                    color: DravoStyle.textColor
                }
                Column {
                    Repeater {
                        model: root.lowerBoxes
                        DravoCheckBox {
                            objectName: "outfitBox_" + modelData
                            text: root.boxCaption(modelData)
                            checked: root.boxSetting(modelData).value
                            enabled: root.boxSetting(modelData).enabled
                            visible: root.boxSetting(modelData).visible
                            onToggled: {
                                root.boxSetting(modelData).value = checked
                                if (modelData === "addon1")
                                    root.wantedFirstAddOn = checked
                                else if (modelData === "addon2")
                                    root.wantedSecondAddOn = checked
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            RowLayout {
                Repeater {
                    model: root.optionTypes
                    DravoRadioButton {
                        objectName: "outfitOption_" + modelData
                        text: root.optionCaption(modelData)
                        checked: root.optionType === modelData
                        onClicked: Logic.setOptionType(root, modelData)
                    }
                }
            }
            Label {
                color: DravoStyle.textColor
                font.bold: true
                textFormat: Text.PlainText
                text: root.optionType === Logic.OptionPresets ? qsTrId("manage_presets_caption")
                                                             : qsTrId("filter_outfits_caption")
            }
            RowLayout {
                visible: root.optionType !== Logic.OptionPresets
                CheckBox {
                    text: qsTrId("only_mine_caption")
                    readonly property QtObject setting: root.optionType === Logic.OptionMounts ? root.filterOwnMounts
                                                                                              : root.filterOwnOutfits
                    checked: setting.value
                    enabled: setting.enabled
                    visible: setting.visible
                    onToggled: {
                        setting.value = checked
                        var model = Logic.modelOf(root, root.optionType)
                        if (model) model.showOnlyOwnOutfits = checked
                    }
                }
                TextField {
                    Layout.fillWidth: true
                    text: root.searchText
                    onTextEdited: {
                        root.searchText = text
                        var model = Logic.modelOf(root, root.optionType)
                        if (model) model.outfitNameFilter = text
                    }
                }
            }
            // An entry the player does not own yet, which OK therefore does
            // not take, says that the store sells it; its button, with the
            // store's picture, opens the store at the entry's offer.
            RowLayout {
                readonly property var entry: Logic.currentEntryOf(root, root.optionType)
                readonly property bool storeSold: entry !== null && entry !== undefined
                                                  && entry.outfitType === DravoEnums.OutfitTypeStoreSold

                Label {
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: {
                        var entry = parent.entry
                        if (root.optionType === Logic.OptionPresets)
                            return root.selectedPresetName
                        if (entry)
                            return entry.outfitName
                        return root.optionType === Logic.OptionMounts ? qsTrId("outfit_no_mount") : qsTrId("dummy_unknown")
                    }
                }
                Label {
                    objectName: "outfitStoreSoldNote"
                    Layout.fillWidth: true
                    visible: parent.storeSold
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.optionType === Logic.OptionMounts ? qsTrId("charinfo_outfitsmounts_tooltip_storemounts")
                                                                : qsTrId("charinfo_outfitsmounts_tooltip_storeoutfits")
                    color: DravoStyle.textColor
                }
                DravoButton {
                    objectName: "outfitStoreOfferButton"
                    visible: parent.storeSold
                    icon.source: "/images/icon-dravostore.png"
                    icon.color: "transparent"
                    text: parent.entry ? parent.entry.outfitName : ""
                    onClicked: root.controller.onClickedOpenStoreOffer(parent.entry.offerID)
                }
            }
            // The outfits or the presets in whole rows, as many as the room
            // leaves them, with a bar while more follow: over a lower map the
            // grid gives up rows, not the panels beside and below it.
            Item {
                id: choices

                Layout.fillWidth: true
                Layout.fillHeight: true

                function wholeRows(cellHeight) {
                    return Math.max(1, Math.floor(height / cellHeight)) * cellHeight
                }

                GridView {
                    id: outfitList
                    objectName: "outfitSelection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: choices.wholeRows(cellHeight)
                    visible: root.optionType !== Logic.OptionPresets
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: DravoScrollBar {}
                    cellWidth: 108
                    cellHeight: 100
                    model: root.controller ? Logic.modelOf(root, root.optionType) : null
                    delegate: Rectangle {
                        objectName: "outfitTile_" + index
                        width: 104
                        height: 96
                        readonly property bool selected: {
                            var entry = Logic.currentEntryOf(root, root.optionType)
                            return entry !== null && entry !== undefined && entry.outfitID === model.outfitID
                        }
                        readonly property bool storeSold: model.outfitType === DravoEnums.OutfitTypeStoreSold
                        // The store's tiles are blue; the chosen one, which the
                        // preview shows, stands out from them by a wide frame
                        // and a lighter ground, so that blue never passes for it.
                        color: Qt.lighter(storeSold ? DravoStyle.outfitStoreTileColor : DravoStyle.outfitTileColor, selected ? 1.5 : 1.0)
                        border.color: selected ? DravoStyle.selectedFrameColor : DravoStyle.frameColor
                        border.width: selected ? 3 : 1
                        ToolTip.visible: tileArea.containsMouse && model.outfitType >= DravoEnums.OutfitTypeUnavailableGoldenOutfit
                        ToolTip.text: model.outfitType === DravoEnums.OutfitTypeUnavailableGoldenOutfit
                                      ? qsTrId("outfit_golden_unavailable_tooltip") : qsTrId("outfit_token_unavailable_tooltip")
                        AppearanceInstanceRenderer {
                            anchors.fill: parent
                            anchors.bottomMargin: 16
                            center: true
                            shrinkToFit: true
                            appearanceInstances: [tileOutfit]
                        }
                        OutfitAppearanceInstance {
                            id: tileOutfit
                            typeid: model.outfitID
                            headColor: root.preview.outfitColor.headColor
                            torsoColor: root.preview.outfitColor.torsoColor
                            legsColor: root.preview.outfitColor.legsColor
                            detailColor: root.preview.outfitColor.detailColor
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: model.outfitName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            width: parent.width - 4
                            horizontalAlignment: Text.AlignHCenter
                            color: DravoStyle.textColor
                        }
                        MouseArea {
                            id: tileArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: Logic.selectRow(root, root.optionType, index)
                        }
                    }
                }
                GridView {
                    id: presetList
                    objectName: "outfitPresetSelection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: choices.wholeRows(cellHeight)
                    visible: root.optionType === Logic.OptionPresets
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: DravoScrollBar {}
                    cellWidth: 218
                    cellHeight: 100
                    model: root.controller ? root.controller.presetsModel : null
                    delegate: Rectangle {
                        objectName: "outfitPreset_" + index
                        width: 214
                        height: 96
                        color: model.everythingowned ? DravoStyle.outfitTileColor : DravoStyle.outfitIncompleteTileColor
                        border.color: root.selectedPresetIndex === index ? DravoStyle.selectedFrameColor : DravoStyle.frameColor
                        ToolTip.visible: presetArea.containsMouse && !model.everythingowned
                        ToolTip.text: qsTrId("outfit_preset_outfits_unavailable_tooltip")
                        readonly property QtObject tilePreset: {
                            var preset = root.createPreset()
                            preset.fromJsonObject(model.jsondata)
                            Logic.fixColors(preset.outfitColor)
                            Logic.fixColors(preset.mountColor)
                            return preset
                        }
                        OutfitPreviewPanel {
                            anchors.fill: parent
                            anchors.bottomMargin: 16
                            preset: parent.tilePreset
                            scaleFactor: 1
                            showFloor: false
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: parent.tilePreset.name
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        MouseArea {
                            id: presetArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: Logic.selectPreset(root, index)
                        }
                    }
                }
            }
            RowLayout {
                visible: root.optionType === Logic.OptionPresets
                readonly property bool hasSelection: root.selectedPresetIndex >= 0
                                                     && root.selectedPresetIndex < presetList.count
                DravoButton {
                    objectName: "outfitPresetNew"
                    text: qsTrId("new")
                    onClicked: root.controller.outfitPresetsSaveIndex(Logic.currentPreset(root, "Preset").toJsonObject(), -1)
                }
                DravoButton {
                    objectName: "outfitPresetRename"
                    text: qsTrId("rename")
                    enabled: parent.hasSelection
                    onClicked: root.controller.outfitPresetsRenameIndex(root.selectedPresetIndex)
                }
                DravoButton {
                    objectName: "outfitPresetSave"
                    text: qsTrId("save")
                    enabled: parent.hasSelection
                    onClicked: root.controller.outfitPresetsSaveIndex(
                                   Logic.currentPreset(root, root.selectedPresetName).toJsonObject(),
                                   root.selectedPresetIndex)
                }
                DravoButton {
                    objectName: "outfitPresetDelete"
                    text: qsTrId("delete")
                    enabled: parent.hasSelection
                    onClicked: {
                        root.controller.outfitPresetsDeleteIndex(root.selectedPresetIndex)
                        root.selectedPresetIndex = -1
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                DravoButton {
                    objectName: "outfitCopyAll"
                    text: qsTrId("outfit_clipboard_copy_all")
                    onClicked: root.controller.copyToClipboard(Logic.currentPreset(root, ""))
                }
                DravoButton {
                    objectName: "outfitCopyColors"
                    text: qsTrId("outfit_clipboard_copy_colors")
                    enabled: colorGrid.enabled
                    onClicked: root.controller.copyToClipboard(Logic.gridColor(root))
                }
                DravoButton {
                    objectName: "outfitPaste"
                    text: root.pasteKind === "all" ? "Paste\n(all)" : root.pasteKind === "colours" ? "Paste\n(colours)"
                                                                                                 : "Paste"
                    enabled: root.pasteKind === "all" || (root.pasteKind === "colours" && colorGrid.enabled)
                    onClicked: Logic.paste(root)
                }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        DravoButton {
            objectName: "outfitDialogOk"
            visible: root.okVisible
            enabled: root.canConfirm
            text: qsTrId("ok")
            onClicked: Logic.confirm(root)
        }
        DravoButton {
            objectName: "outfitDialogCancel"
            text: root.controller && root.controller.dialogMode === Logic.Mode.SelectOutfit ? qsTrId("cancel")
                                                                                            : qsTrId("close")
            onClicked: root.controller.onCancelClicked()
        }
    }
}
