import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Which buttons the button bar shows, in their order, and which it hides.
// Rows are handed to the page by their position; several selected rows go
// first to last, each at the place the ones before it left.
DravoOptionsPage {
    id: root

    function forEachSelected(list, operation) {
        var rows = list.selectedRows
        for (var done = 0; done < rows.length; ++done)
            operation(rows[done] - done)
    }

    optionsSet: controller ? controller.buttonBarOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        Label {
            text: qsTrId("optionsmenu_buttonbar_enabled_buttons")
            color: DravoStyle.textColor
        }
        // Both lists show beside the menu over the map of a 1280x800 window,
        // each in whole rows, and each scrolls its own rows.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: enabledList.rowsHeight(7)
            Layout.minimumHeight: Layout.preferredHeight
            Layout.maximumHeight: Layout.preferredHeight

            OptionsButtonList {
                id: enabledList

                objectName: "optionsEnabledButtons"
                rowName: "optionsEnabledButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                names: root.optionsSet ? root.optionsSet.enabledButtons : []
                onActivated: root.optionsSet.disableButton(row)
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop

                DravoButton {
                    objectName: "optionsDisableButton"
                    text: "-"
                    enabled: enabledList.selectedRows.length > 0
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_disable_button_tooltip")
                    onClicked: root.forEachSelected(enabledList, function(row) { root.optionsSet.disableButton(row) })
                }
                DravoButton {
                    objectName: "optionsMoveButtonUp"
                    text: "\u25b2"
                    enabled: enabledList.lastSelectedRow >= 0 && enabledList.count > 1
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_up_tooltip")
                    onClicked: root.optionsSet.moveEnabledButtonUp(enabledList.lastSelectedRow)
                }
                DravoButton {
                    objectName: "optionsMoveButtonDown"
                    text: "\u25bc"
                    enabled: enabledList.lastSelectedRow >= 0 && enabledList.count > 1
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_down_tooltip")
                    onClicked: root.optionsSet.moveEnabledButtonDown(enabledList.lastSelectedRow)
                }
            }
        }
        Label {
            text: qsTrId("optionsmenu_buttonbar_disabled_buttons")
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: disabledList.rowsHeight(5)
            Layout.minimumHeight: Layout.preferredHeight
            Layout.maximumHeight: Layout.preferredHeight

            OptionsButtonList {
                id: disabledList

                objectName: "optionsDisabledButtons"
                rowName: "optionsDisabledButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                names: root.optionsSet ? root.optionsSet.disabledButtons : []
                onActivated: root.optionsSet.enableButton(row)
            }
            DravoButton {
                objectName: "optionsEnableButton"
                Layout.alignment: Qt.AlignTop
                text: "+"
                enabled: disabledList.selectedRows.length > 0
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("optionsmenu_buttonbar_enable_button_tooltip")
                onClicked: root.forEachSelected(disabledList, function(row) { root.optionsSet.enableButton(row) })
            }
        }
    }
}
