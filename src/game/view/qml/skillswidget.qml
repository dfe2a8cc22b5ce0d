import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The character's values in a fixed list of rows. Tooltips ask the
// controller for fresh values first, so a hovered row never shows an old one.
DravoSidebarWidget {
    id: root

    signal requestContextMenu
    signal beforeTooltipShow
    signal openStoreWithXpBoost

    title: qsTrId("skills_caption")
    iconSource: "/images/skin/classic/icon-skills-widget.png"
    initialContentHeight: 200
    maxContentHeight: skillColumn.height + 13
    // Level, experience and its gain rate whole, beside the bar that says
    // the other values lie below.
    minContentHeight: skillColumn.y + heightOfFirstRows(skillColumn, 3) + 2

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: root.requestContextMenu()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: skillColumn.height + 13
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: skillsScrollBar }

        Column {
            id: skillColumn

            objectName: "skillColumn"
            x: 4
            y: 8
            width: root.width - 8 - skillsScrollBar.room
            spacing: 1

            Repeater {
                objectName: "skillRows"
                model: root.widgetController ? root.widgetController.skillsModel : []

                delegate: SkillWidgetEntry {
                    width: skillColumn.width
                    entry: modelData
                    onTooltipWanted: root.beforeTooltipShow()
                    onStoreClicked: root.openStoreWithXpBoost()
                }
            }
        }
    }
}
