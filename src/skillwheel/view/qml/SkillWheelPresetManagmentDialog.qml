import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Names a preset: a new name for the current one, or the name of a new
// preset that starts empty, as a copy of the current one or from a code.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool renaming: controller ? controller.manageMode === SkillWheelPresetManagmentDialogController.Rename : true
    readonly property bool importing: !renaming && importChoice.checked
    readonly property bool importErrorShown: importing && controller && controller.importStringError !== ""
    readonly property bool canAccept: controller !== null && controller.nameIsValid && !importErrorShown

    function accept() {
        if (!root.canAccept)
            return
        if (root.renaming)
            root.controller.onOkClicked(SkillWheelPresetManagmentDialogController.Rename)
        else if (copyChoice.checked)
            root.controller.onOkClicked(SkillWheelPresetManagmentDialogController.CopyPreset)
        else if (importChoice.checked)
            root.controller.onOkClicked(SkillWheelPresetManagmentDialogController.ImportPreset)
        else
            root.controller.onOkClicked(SkillWheelPresetManagmentDialogController.NewEmptyPreset)
    }

    objectName: "skillWheelPresetDialog"
    width: 625
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: renaming ? qsTrId("skill_wheel_manage_presets_caption_rename") : qsTrId("skill_wheel_manage_presets_caption_new")
    initialFocusItem: nameField
    onReturnPressedFunction: function() { root.accept() }
    onCancelPressedFunction: function() { if (root.controller) root.controller.onCloseClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                text: qsTrId("skill_wheel_manage_presets_preset_name") + ":"
                color: DravoStyle.textColor
            }
            Image {
                objectName: "skillWheelPresetNameInvalid"
                visible: root.controller !== null && !root.controller.nameIsValid
                source: "/images/skin/classic/show-gui-help-orange.png"
                ToolTip.text: qsTrId("skill_wheel_manage_presets_invalid_name_info")
                ToolTip.visible: nameHelp.hovered

                HoverHandler { id: nameHelp }
            }
            TextField {
                id: nameField

                objectName: "skillWheelPresetNameField"
                Layout.fillWidth: true
                text: root.renaming && root.controller ? root.controller.currentPresetName : ""
                maximumLength: root.controller ? root.controller.maxNameLength : 29
                placeholderText: qsTrId("skill_wheel_manage_presets_preset_name_placeholder")
                selectByMouse: true
                onTextChanged: if (root.controller) root.controller.setNewName(text)
            }
        }

        ColumnLayout {
            visible: !root.renaming
            Layout.fillWidth: true
            spacing: DravoStyle.marginRelated

            ButtonGroup { id: choices }
            RadioButton {
                id: emptyChoice

                objectName: "skillWheelPresetEmptyChoice"
                ButtonGroup.group: choices
                text: qsTrId("skill_wheel_manage_presets_empty_preset")
                checked: !root.controller
                         || (root.controller.manageMode !== SkillWheelPresetManagmentDialogController.CopyPreset
                             && root.controller.manageMode !== SkillWheelPresetManagmentDialogController.ImportPreset)
            }
            DravoRadioButton {
                id: copyChoice

                objectName: "skillWheelPresetCopyChoice"
                ButtonGroup.group: choices
                text: qsTrId("skill_wheel_manage_presets_copy_current_preset").arg(root.controller ? root.controller.currentPresetName : "")
                checked: root.controller !== null && root.controller.manageMode === SkillWheelPresetManagmentDialogController.CopyPreset
            }
            RowLayout {
                spacing: 6

                RadioButton {
                    id: importChoice

                    objectName: "skillWheelPresetImportChoice"
                    ButtonGroup.group: choices
                    text: qsTrId("import")
                    checked: root.controller !== null && root.controller.manageMode === SkillWheelPresetManagmentDialogController.ImportPreset
                }
                Image {
                    objectName: "skillWheelPresetImportError"
                    visible: root.importErrorShown
                    source: "/images/skin/classic/show-gui-help-orange.png"
                    ToolTip.text: root.controller ? root.controller.importStringError : ""
                    ToolTip.visible: importHelp.hovered

                    HoverHandler { id: importHelp }
                }
            }
            TextField {
                id: importField

                objectName: "skillWheelPresetImportField"
                Layout.fillWidth: true
                maximumLength: 256
                placeholderText: qsTrId("skill_wheel_manage_presets_import_string_placeholder")
                selectByMouse: true
                onActiveFocusChanged: if (activeFocus) importChoice.checked = true
                onTextChanged: {
                    importChoice.checked = true
                    if (root.controller)
                        root.controller.setImportString(text)
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 6

            DravoButton {
                objectName: "skillWheelPresetOk"
                text: qsTrId("ok")
                enabled: root.canAccept
                onClicked: root.accept()
            }
            DravoButton {
                objectName: "skillWheelPresetCancel"
                text: qsTrId("cancel")
                onClicked: root.controller.onCloseClicked()
            }
        }
    }
}
