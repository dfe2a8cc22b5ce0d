import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The button bar: the drop-down toggle, and below it while it is down the
// player's configurable buttons (five to a row), options and logout.
DravoSidebarPanel {
    id: root

    readonly property QtObject controller: root.panelController
    readonly property bool gridShown: controller !== null && controller.controlButtonsVisible

    implicitHeight: topRow.height + (gridShown ? buttonGrid.implicitHeight + fixedRow.height + 6 : 0) + 6

    RowLayout {
        id: topRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        height: 24

        // The store draws its own button; the bar only gives it its place.
        Loader {
            readonly property QtObject buttonController: root.controller ? root.controller.storeButtonController : null

            Layout.preferredHeight: 22
            source: buttonController ? buttonController.viewSource : ""
            onLoaded: item.controller = Qt.binding(function() { return buttonController })
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "buttonBarDropdown"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 22
            checkable: true
            checked: root.gridShown
            text: "\u2630"
            ToolTip.visible: hovered
            ToolTip.text: checked ? qsTrId("buttonbar_control_buttons_hide_tooltip")
                                  : qsTrId("buttonbar_control_buttons_show_tooltip")
            onClicked: root.controller.onDropdownButtonClicked()
        }
    }

    Grid {
        id: buttonGrid

        anchors.top: topRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 3
        columns: 5
        spacing: 3
        visible: root.gridShown

        Repeater {
            model: root.controller ? root.controller.buttonsModel : null

            Rectangle {
                id: button

                readonly property bool checked: root.controller.checkedButtons.indexOf(model.buttonId) >= 0
                // The cyclopedia (14), bosscodex (15) and social (21) buttons
                // light up while news waits behind them, the forge's (20)
                // while the dust reaches its limit.
                readonly property QtObject highlighter: model.buttonId === 14 ? root.controller.cyclopediaButtonController
                                                      : model.buttonId === 15 ? root.controller.bosscodexButtonController
                                                      : model.buttonId === 21 ? root.controller.socialButtonController
                                                      : null
                readonly property bool highlighted: model.buttonId === 20 ? root.controller.highlightExaltationForgeDialogButton
                                                  : highlighter !== null && highlighter.highlighted

                objectName: "buttonBarButton" + model.buttonId
                width: 30
                height: 22
                color: checked ? "#5b7fa8" : buttonArea.pressed ? "#4a5260" : "#3a404a"
                border.color: highlighted ? "#f0c040" : "#7a8290"
                border.width: highlighted ? 2 : 1

                Text {
                    anchors.centerIn: parent
                    text: model.buttonId
                    color: "white"
                    font.pixelSize: 10
                }
                MouseArea {
                    id: buttonArea

                    anchors.fill: parent
                    onClicked: root.controller.onButtonClicked(model.buttonId)
                }
            }
        }
    }

    Row {
        id: fixedRow

        anchors.top: buttonGrid.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 3
        spacing: 3
        height: 22
        visible: root.gridShown

        Button {
            objectName: "buttonBarOptions"
            width: 80
            height: 22
            text: qsTrId("buttonbar_options")
            onClicked: root.controller.onOptionsButtonClicked()
        }
        Button {
            objectName: "buttonBarLogout"
            width: 80
            height: 22
            text: qsTrId("buttonbar_logout")
            onClicked: root.controller.onLogoutButtonClicked()
        }
    }
}
