import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The frame of every options page: the page object it edits and the button
// that resets the page to the defaults.
Item {
    id: root

    property QtObject controller
    property QtObject optionsSet

    implicitWidth: 550
    implicitHeight: 300

    DravoButton {
        objectName: "optionsResetPageButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTrId("reset")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("optionsmenu_reset_tooltip")
        onClicked: root.controller.requestResetCurrentPageToDefault()
    }
}
