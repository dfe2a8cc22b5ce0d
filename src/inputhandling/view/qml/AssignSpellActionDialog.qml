import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A spell from the name-sorted spell list and the parameters after its words.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool canConfirm: root.controller !== null && root.controller.spellName !== ""

    width: fittedWidth(content, 275)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: !root.controller ? qsTrId("dummy_unknown")
             : root.controller.showActionBarTarget
               ? qsTrId("actionbar_assign_spell_dialog_caption").arg(root.controller.buttonName)
               : qsTrId("actionbar_assign_spell_dialog_caption_short")
    initialFocusItem: parameterField
    onReturnPressedFunction: function() {
        if (root.canConfirm)
            root.controller.onOkClicked(parameterField.text)
    }
    onCancelPressedFunction: function() { root.controller.onCloseClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            spacing: DravoStyle.marginUnrelated

            Image {
                source: root.controller ? root.controller.spellIconUrl : ""
                sourceSize.width: 32
                sourceSize.height: 32
                onSourceChanged: parameterField.text = root.controller ? root.controller.spellParameters : ""
            }
            ColumnLayout {
                Label {
                    text: root.controller && root.controller.spellName !== ""
                          ? root.controller.spellName
                          : qsTrId("actionbar_assign_spell_dialog_no_spell_selected")
                    textFormat: Text.PlainText
                    color: DravoStyle.textColor
                }
                Label {
                    text: !root.controller ? ""
                                           : root.controller.spellFormula
                                             + (parameterField.text !== "" ? " " + parameterField.text : "")
                    textFormat: Text.PlainText
                    color: DravoStyle.secondaryTextColor
                }
            }
        }
        ListView {
            id: spellList

            objectName: "spellList"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            clip: true
            model: root.controller ? root.controller.spellListModel : null
            currentIndex: root.controller ? root.controller.spellListIndex : -1
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            onCountChanged: currentIndex = root.controller ? root.controller.spellListIndex : -1
            keyNavigationEnabled: false
            ScrollBar.vertical: DravoScrollBar { id: spellListBar }
            Keys.onUpPressed: if (currentIndex > 0) root.controller.spellSelected(model.getDataWithRoleName(currentIndex - 1, "enumId"))
            Keys.onDownPressed: if (currentIndex + 1 < count) root.controller.spellSelected(model.getDataWithRoleName(currentIndex + 1, "enumId"))
            delegate: Rectangle {
                width: ListView.view.width - spellListBar.room
                height: 24
                color: ListView.isCurrentItem ? DravoStyle.assignCurrentRowColor : "transparent"

                RowLayout {
                    anchors.fill: parent
                    spacing: DravoStyle.marginRelated

                    Image {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        source: model.iconUrl
                        sourceSize.width: 20
                        sourceSize.height: 20
                        Rectangle {
                            anchors.fill: parent
                            color: DravoStyle.unusableIconShadeColor
                            visible: !model.castPossible
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Label {
                        text: model.formulaRaw
                        textFormat: Text.PlainText
                        color: DravoStyle.secondaryTextColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        spellList.forceActiveFocus()
                        root.controller.spellSelected(model.enumId)
                    }
                }
            }
        }
        CheckBox {
            text: qsTrId("actionbar_assign_spell_dialog_label_showonlyknownspells")
            checked: root.controller ? root.controller.showOnlyKnownSpells : true
            onToggled: root.controller.showOnlyKnownSpells = checked
        }
        RowLayout {
            Label {
                text: qsTrId("actionbar_assign_spell_dialog_label_parameters")
                color: DravoStyle.textColor
            }
            TextField {
                id: parameterField

                Layout.fillWidth: true
                enabled: root.controller ? root.controller.spellNeedsParameters : false
                placeholderText: root.controller ? root.controller.spellParameterHints : ""
                maximumLength: root.controller ? Math.max(0, 255 - (root.controller.spellFormula.length + 1)) : 0
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("ok")
                highlighted: true
                enabled: root.canConfirm
                onClicked: root.controller.onOkClicked(parameterField.text)
            }
            Button {
                text: qsTrId("apply")
                enabled: root.canConfirm
                onClicked: root.controller.onApplyClicked(parameterField.text)
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCloseClicked()
            }
        }
    }
}
