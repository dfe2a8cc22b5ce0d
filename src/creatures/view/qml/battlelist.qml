import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A battle list in a sidebar: the creatures around the character, filtered
// and ordered by the list's own options, one row each.
DravoSidebarWidget {
    id: root

    readonly property bool partyView: widgetController ? widgetController.isPartyView : false
    readonly property int rowHeight: partyView ? 26 : 22
    // The filter buttons, by row: key, image postfix and what the filter hides.
    readonly property var firstFilterRow: [
        [BattleListController.HIDE_PLAYERS, "players", qsTrId("battlelist_configure_menuentry_players")],
        [BattleListController.HIDE_KNIGHTS, "knight", qsTrId("battlelist_configure_menuentry_knights")],
        [BattleListController.HIDE_PALADINS, "paladin", qsTrId("battlelist_configure_menuentry_paladins")],
        [BattleListController.HIDE_DRUIDS, "druid", qsTrId("battlelist_configure_menuentry_druids")],
        [BattleListController.HIDE_SORCERERS, "sorcerer", qsTrId("battlelist_configure_menuentry_sorcerers")],
        [BattleListController.HIDE_PLAYER_SUMMONS, "summon",
         qsTrId("battlelist_configure_menuentry_player_summons")]]
    readonly property var secondFilterRow: [
        [BattleListController.HIDE_NPCS, "npc", qsTrId("battlelist_configure_menuentry_npcs")],
        [BattleListController.HIDE_MONSTERS, "monster", qsTrId("battlelist_configure_menuentry_monsters")],
        [BattleListController.HIDE_NON_SKULLED_PLAYERS, "skull",
         qsTrId("battlelist_configure_menuentry_non_skulled_players")],
        [BattleListController.HIDE_PARTY_MEMBERS, "party", qsTrId("battlelist_configure_menuentry_party_members")],
        [BattleListController.HIDE_MEMBERS_OF_OWN_GUILD, "own-guild",
         qsTrId("battlelist_configure_menuentry_own_guild")]]
    readonly property bool isPrimary: widgetController ? widgetController.isPrimary : false
    readonly property bool hasPremium: widgetController ? widgetController.hasPremiumStatus : false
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
    titleColor: isPrimary ? DravoStyle.primaryTitleColor : DravoStyle.labelTextColor
    iconSource: isPrimary ? "/images/skin/classic/icon-battlelist.png"
                : (partyView ? "/images/skin/classic/icon-battlelist-party-widget.png"
                             : "/images/skin/classic/icon-battlelist-secondary-widget.png")
    // The player picks and follows the creature the character fights in it.
    inUse: widgetController ? widgetController.showsAttackTarget : false
    initialContentHeight: 200
    // It opens with the tools, the filters when shown, and two creatures
    // whole; squeezed, with one, so that it keeps its place beside a window
    // opened after it.
    minContentHeight: filterRowsHeight + 14 + rowHeight
    leastInitialContentHeight: minContentHeight + rowHeight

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
        spacing: DravoStyle.marginNarrow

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
                readonly property string tip: index === 0
                    ? (root.hasPremium ? qsTrId("battlelist_open_secondary")
                                       : qsTrId("battlelist_open_secondary") + " " + qsTrId("context_premium_feature"))
                    : (index === 1 ? qsTrId("battlelist_configure_tooltip") : "")

                objectName: modelData.name
                visible: modelData.shown
                enabled: index !== 2 || root.maximized
                width: 14
                height: 14
                color: checked ? DravoStyle.widgetToggleCheckedColor : DravoStyle.widgetToggleColor
                border.color: index === 0 ? (root.hasPremium ? DravoStyle.premiumOwnedFrameColor : DravoStyle.storeOfferColor) : DravoStyle.widgetFrameColor
                ToolTip.visible: toolArea.containsMouse && tip !== ""
                ToolTip.delay: 500
                ToolTip.text: tip

                Image {
                    anchors.centerIn: parent
                    source: "/images/skin/classic/" + parent.modelData.image + ".png"
                }
                MouseArea {
                    id: toolArea

                    anchors.fill: parent
                    hoverEnabled: true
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
                spacing: DravoStyle.marginNarrow

                Repeater {
                    model: parent.modelData

                    Rectangle {
                        required property var modelData
                        readonly property bool shown: root.optionsRevision >= 0 && root.widgetController
                                                      && !root.widgetController.isFilterActive(modelData[0])

                        objectName: "battleListFilter" + modelData[1]
                        width: 22
                        height: 22
                        color: shown ? DravoStyle.filterShownColor : DravoStyle.filterHiddenColor
                        border.color: DravoStyle.widgetFrameColor
                        // Says what a click does: hide what is shown, or show it again.
                        readonly property string tip: (shown ? qsTrId("battlelist_configure_menuentry_prefix_hide")
                                                             : qsTrId("battlelist_configure_menuentry_prefix_show"))
                                                      .arg(modelData[2])
                        ToolTip.visible: filterArea.containsMouse
                        ToolTip.delay: 500
                        ToolTip.text: tip

                        Image {
                            anchors.centerIn: parent
                            source: "/images/skin/classic/icon-battlelist-" + parent.modelData[1] + ".png"
                        }
                        MouseArea {
                            id: filterArea

                            anchors.fill: parent
                            hoverEnabled: true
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
        ScrollBar.vertical: DravoScrollBar { id: rowsScrollBar }
        model: root.widgetController ? root.widgetController.battleListModel : null
        delegate: BattleListEntry {
            width: rows.width - rowsScrollBar.room
            height: root.rowHeight
            partyView: root.partyView
            hovered: rows.hoveredCreatureID === creatureID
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
