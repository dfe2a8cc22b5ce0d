import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object picked in the game window and how the action-bar button uses it.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool canConfirm: root.controller !== null && root.controller.objectID !== 0

    function chosenUseType() {
        for (var i = 0; i < useTypes.buttons.length; ++i) {
            if (useTypes.buttons[i].checked)
                return useTypes.buttons[i].useType
        }
        return 0
    }

    width: fittedWidth(content, 275)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: !root.controller ? qsTrId("dummy_unknown")
             : root.controller.showActionBarTarget
               ? qsTrId("actionbar_assign_object_dialog_caption").arg(root.controller.buttonName)
               : qsTrId("actionbar_assign_object_dialog_caption_short")
    onReturnPressedFunction: function() {
        if (root.canConfirm)
            root.controller.onOkClicked(root.chosenUseType(), smartBox.checked)
    }
    onCancelPressedFunction: function() { root.controller.onCloseClicked() }

    ButtonGroup {
        id: useTypes
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        RowLayout {
            // The preview field, twice the size of a map field.
            Rectangle {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                color: DravoStyle.assignBoxColor
                border.color: DravoStyle.frameColor

                SingleObjecAppearanceInstanceRenderer {
                    objectName: "objectPreview"
                    anchors.fill: parent
                    visible: root.controller !== null && root.controller.objectID !== 0
                    animated: true
                    scaleFactor: 2
                    smoothTextureFiltering: root.controller ? root.controller.clientSettingSmoothFiltering : false
                    typeid: root.controller ? root.controller.objectID : 0
                    cumulativeCount: root.controller ? root.controller.objectCount : 1
                    liquidType: root.controller ? root.controller.liquidType : 0
                    hookDirection: root.controller ? root.controller.hookDirection : 0
                }
            }
            Button {
                objectName: "assignObjectSelectButton"
                text: qsTrId("hotkeys_select_object")
                onClicked: root.controller.startTargetSelection()
            }
        }
        Repeater {
            model: [
                { "label": "hotkeys_use_on_yourself", "useType": 1 },
                { "label": "hotkeys_use_on_target", "useType": 2 },
                { "label": "hotkeys_with_crosshair", "useType": 3 },
                { "label": "hotkeys_equip_object", "useType": 4 },
                { "label": "hotkeys_use_object", "useType": 0 }
            ]
            delegate: DravoRadioButton {
                readonly property int useType: modelData.useType

                objectName: "assignObjectUseType" + useType
                ButtonGroup.group: useTypes
                text: qsTrId(modelData.label)
                enabled: !root.controller ? false
                                          : useType === 4 ? root.controller.canBeEquiped
                                                          : useType === 0 ? !root.controller.canBeMultiUsed
                                                                          : root.controller.canBeMultiUsed
                checked: root.controller
                         && (root.controller.useObjectType === useType
                             || (useType === 0 && root.controller.useObjectType > 4))
            }
        }
        CheckBox {
            id: smartBox

            text: qsTrId("hotkeys_equip_smart_mode")
            visible: root.controller ? root.controller.canHaveSmartMode : false
            enabled: root.chosenUseType() === 4
            checked: root.controller ? root.controller.smartModeEnabled : false
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeys_equip_smart_mode_toolitp")
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "assignObjectOkButton"
                text: qsTrId("ok")
                highlighted: true
                enabled: root.canConfirm
                onClicked: root.controller.onOkClicked(root.chosenUseType(), smartBox.checked)
            }
            Button {
                text: qsTrId("apply")
                enabled: root.canConfirm
                onClicked: root.controller.onApplyClicked(root.chosenUseType(), smartBox.checked)
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCloseClicked()
            }
        }
    }
}
