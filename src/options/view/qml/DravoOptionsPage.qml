import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The frame of every options page: the page object it edits and the button
// that resets the page to the defaults.
Item {
    id: root

    property QtObject controller
    property QtObject optionsSet

    // What each page keeps free below its content for the button: the
    // button's height and a gap above it, so that no list or field of the
    // page runs under the button.
    readonly property real resetRoom: resetButton.implicitHeight + DravoStyle.marginUnrelated

    implicitWidth: 550
    // As high as the page's content and the room below it for the button,
    // so that where the options area is low the page scrolls rather than
    // squeezing its content onto the button.
    implicitHeight: {
        let content = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i] !== resetButton)
                content = Math.max(content, children[i].implicitHeight)
        }
        return content + resetRoom
    }

    DravoButton {
        id: resetButton

        objectName: "optionsResetPageButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTrId("reset")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("optionsmenu_reset_tooltip")
        onClicked: root.controller.requestResetCurrentPageToDefault()
    }
}
