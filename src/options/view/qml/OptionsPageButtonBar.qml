import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Which buttons the button bar shows, in their order, and which it hides.
// Rows are handed to the page by their position.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.buttonBarOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 30

        Label {
            text: qsTrId("optionsmenu_buttonbar_enabled_buttons")
            color: "white"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 250

            ListView {
                id: enabledList

                objectName: "optionsEnabledButtons"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.optionsSet ? root.optionsSet.enabledButtons : []
                delegate: ItemDelegate {
                    objectName: "optionsEnabledButton" + index
                    width: enabledList.width
                    text: modelData
                    highlighted: ListView.isCurrentItem
                    onClicked: enabledList.currentIndex = index
                    onDoubleClicked: root.optionsSet.disableButton(index)
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop

                DravoButton {
                    objectName: "optionsDisableButton"
                    text: "-"
                    enabled: enabledList.currentIndex >= 0
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_disable_button_tooltip")
                    onClicked: root.optionsSet.disableButton(enabledList.currentIndex)
                }
                DravoButton {
                    objectName: "optionsMoveButtonUp"
                    text: "\u25b2"
                    enabled: enabledList.currentIndex >= 0 && enabledList.count > 1
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_up_tooltip")
                    onClicked: {
                        var row = enabledList.currentIndex
                        root.optionsSet.moveEnabledButtonUp(row)
                        enabledList.currentIndex = Math.max(row - 1, 0)
                    }
                }
                DravoButton {
                    objectName: "optionsMoveButtonDown"
                    text: "\u25bc"
                    enabled: enabledList.currentIndex >= 0 && enabledList.count > 1
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_down_tooltip")
                    onClicked: {
                        var row = enabledList.currentIndex
                        root.optionsSet.moveEnabledButtonDown(row)
                        enabledList.currentIndex = Math.min(row + 1, enabledList.count - 1)
                    }
                }
            }
        }
        Label {
            text: qsTrId("optionsmenu_buttonbar_disabled_buttons")
            color: "white"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 100

            ListView {
                id: disabledList

                objectName: "optionsDisabledButtons"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                model: root.optionsSet ? root.optionsSet.disabledButtons : []
                delegate: ItemDelegate {
                    objectName: "optionsDisabledButton" + index
                    width: disabledList.width
                    text: modelData
                    highlighted: ListView.isCurrentItem
                    onClicked: disabledList.currentIndex = index
                    onDoubleClicked: root.optionsSet.enableButton(index)
                }
            }
            DravoButton {
                objectName: "optionsEnableButton"
                Layout.alignment: Qt.AlignTop
                text: "+"
                enabled: disabledList.currentIndex >= 0
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("optionsmenu_buttonbar_enable_button_tooltip")
                onClicked: root.optionsSet.enableButton(disabledList.currentIndex)
            }
        }
    }
}
