import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A battle list in a sidebar: the creatures around the character, filtered
// and ordered by the list's own options, one row each.
DravoSidebarWidget {
    id: root

    readonly property bool partyView: widgetController ? widgetController.isPartyView : false
    readonly property int rowHeight: partyView ? 26 : 22
    // The filter buttons, by row: key and image postfix.
    readonly property var firstFilterRow: [
        [BattleListController.HIDE_PLAYERS, "players"], [BattleListController.HIDE_KNIGHTS, "knight"],
        [BattleListController.HIDE_PALADINS, "paladin"], [BattleListController.HIDE_DRUIDS, "druid"],
        [BattleListController.HIDE_SORCERERS, "sorcerer"], [BattleListController.HIDE_PLAYER_SUMMONS, "summon"]]
    readonly property var secondFilterRow: [
        [BattleListController.HIDE_NPCS, "npc"], [BattleListController.HIDE_MONSTERS, "monster"],
        [BattleListController.HIDE_NON_SKULLED_PLAYERS, "skull"], [BattleListController.HIDE_PARTY_MEMBERS, "party"],
        [BattleListController.HIDE_MEMBERS_OF_OWN_GUILD, "own-guild"]]
    readonly property int filterRowsHeight: widgetController && widgetController.filterButtonsVisible
                                            ? (partyView ? 24 : 48) : 0
    // Bumped on every options change, so the buttons read their state again.
    property int optionsRevision: 0

    signal currentlyHoveredCreatureChanged(int creatureID)
    signal creatureClicked(int creatureID, int mouseButton, int keyboardModifiers)
    signal creatureTargetSelected(int creatureID)

    title: widgetController && widgetController.name !== "" ? widgetController.name
           : qsTrId(partyView ? "battlelist_party_caption" : "battlelist_caption")
    titleTextFormat: Text.StyledText
    initialContentHeight: 200
    minContentHeight: filterRowsHeight + 14 + 38

    Connections {
        target: root.widgetController
        function onOptionsChanged() { root.optionsRevision++ }
    }

    // Open a further list, the configuration menu, the filter buttons.
    Row {
        id: tools

        anchors.right: parent.right
        anchors.top: parent.top
        height: 14
        spacing: 2

        Repeater {
            model: [
                { name: "battleListOpenSecondary", image: "icon-additionalwidget", shown: !root.partyView },
                { name: "battleListConfigure", image: "icon-configure", shown: true },
                { name: "battleListFilterToggle", image: "icon-filter", shown: true }]

            Rectangle {
                required property var modelData
                required property int index
                readonly property bool checked: index === 2 && root.widgetController
                                                && root.widgetController.filterButtonsVisible

                objectName: modelData.name
                visible: modelData.shown
                enabled: index !== 2 || root.maximized
                width: 14
                height: 14
                color: checked ? "#5a6272" : "#3c4350"
                border.color: index === 0 && root.widgetController && !root.widgetController.hasPremiumStatus
                              ? "blue" : "#6d7480"

                Image {
                    anchors.centerIn: parent
                    source: "/images/skin/classic/" + parent.modelData.image + ".png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (!root.widgetController)
                            return
                        if (parent.index === 0)
                            root.widgetController.requestOpenSecondaryBattleList()
                        else if (parent.index === 1)
                            root.widgetController.onShowConfigurationMenu()
                        else
                            root.widgetController.onFilterButtonsVisibleClicked()
                    }
                }
            }
        }
    }

    Column {
        id: filterRows

        objectName: "battleListFilterRows"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tools.bottom
        height: root.filterRowsHeight
        visible: height > 0

        Repeater {
            model: root.partyView ? [root.firstFilterRow] : [root.firstFilterRow, root.secondFilterRow]

            Row {
                required property var modelData

                height: 24
                spacing: 2

                Repeater {
                    model: parent.modelData

                    Rectangle {
                        required property var modelData
                        readonly property bool shown: root.optionsRevision >= 0 && root.widgetController
                                                      && !root.widgetController.isFilterActive(modelData[0])

                        objectName: "battleListFilter" + modelData[1]
                        width: 22
                        height: 22
                        color: shown ? "#4a5260" : "#23262c"
                        border.color: "#6d7480"

                        Image {
                            anchors.centerIn: parent
                            source: "/images/skin/classic/icon-battlelist-" + parent.modelData[1] + ".png"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.widgetController.toggleFilter(parent.modelData[0])
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: rows

        property int hoveredCreatureID: 0

        objectName: "battleListRows"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filterRows.bottom
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.widgetController ? root.widgetController.battleListModel : null
        delegate: BattleListEntry {
            width: rows.width
            height: root.rowHeight
            partyView: root.partyView
        }

        function creatureAt(x, y) {
            const entry = itemAt(x + contentX, y + contentY)
            return entry ? entry.creatureID : 0
        }

        // The row under the pointer is looked up on a short timer rather than
        // on every move, and reported only when it changes.
        Timer {
            id: hoverTimer

            interval: 50
            repeat: true
            running: pointer.containsMouse
            onTriggered: {
                const creature = rows.creatureAt(pointer.mouseX, pointer.mouseY)
                if (creature !== rows.hoveredCreatureID) {
                    rows.hoveredCreatureID = creature
                    root.currentlyHoveredCreatureChanged(creature)
                }
            }
        }

        MouseArea {
            id: pointer

            property int pressedButtons: 0

            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            onExited: {
                rows.hoveredCreatureID = 0
                root.currentlyHoveredCreatureChanged(0)
            }
            onPressed: pressedButtons |= mouse.button
            onReleased: {
                if (mouse.buttons !== Qt.NoButton)
                    return
                const both = (pressedButtons & (Qt.LeftButton | Qt.RightButton)) === (Qt.LeftButton | Qt.RightButton)
                pressedButtons = 0
                const creature = rows.creatureAt(mouse.x, mouse.y)
                if (creature === 0) {
                    if (mouse.button === Qt.RightButton && root.widgetController)
                        root.widgetController.onShowConfigurationMenu()
                    return
                }
                // Left and right together count as the middle button.
                if (both)
                    root.creatureClicked(creature, Qt.MiddleButton, 0)
                else
                    root.creatureClicked(creature, mouse.button, mouse.modifiers)
            }
        }
    }
}
