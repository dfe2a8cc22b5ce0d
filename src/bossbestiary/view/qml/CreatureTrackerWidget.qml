import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tracked monsters or bosses with their kills towards each bestiary
// stage and, for bosses, whether the boss can be fought again. Names come
// from the static data: shown as plain text.
DravoSidebarWidget {
    id: root

    readonly property QtObject controller: widgetController
    readonly property bool bosscodex: controller ? controller.widgetMode === CreatureTrackerWidgetController.Bosscodex
                                                 : false
    // The two trackers stand open together; their parts are named apart.
    readonly property string namePrefix: bosscodex ? "bosscodexTracker" : "bestiaryTracker"

    title: qsTrId(bosscodex ? "bosscodex_tracker_caption" : "bestiary_tracker_caption")
    iconSource: bosscodex ? "/images/skin/classic/icon-bosscodextracker-widget.png"
                          : "/images/skin/classic/icon-bestiarytracker-widget.png"
    readonly property int addButtonHeight: 16
    // The first creature's row as it was laid out, told by the row itself:
    // the rows a list lays out follow the height it is given.
    property real firstRowHeight: 0
    // The button that adds a creature and the first creature whole; the
    // others scroll.
    minContentHeight: 2 * 4 + addButtonHeight
                      + (trackedList.count > 0 ? column.spacing + firstRowHeight : 0)
    // Room for a few creatures; the player sizes it from there.
    initialContentHeight: 150
    // Opened beside widgets that stand higher than their least heights, it
    // takes the room they can give before it gives way itself: giving way
    // first, it showed a single creature.
    openingHeight: initialHeight

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("bestiary_tracker_options_tooltip")
    onContextMenuButtonClicked: if (controller) controller.requestWidgetConfigurationMenu()

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        // The frame has one header button, the menu's; adding sits above the list.
        Button {
            objectName: root.namePrefix + "Add"
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: root.addButtonHeight
            icon.source: "/images/skin/classic/icon-additionalwidget.png"
            text: "+"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId(root.bosscodex ? "bosscodex_tracker_add_creature_tooltip"
                                                : "bestiary_tracker_add_creature_tooltip")
            onClicked: if (root.controller) root.controller.requestOpenBestiary()
        }
        ListView {
            id: trackedList

            objectName: root.namePrefix + "List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: trackedScrollBar }
            model: root.controller ? root.controller.trackedCreatures : null
            delegate: ColumnLayout {
                id: row

                objectName: root.namePrefix + "Row_" + index
                required property int index
                required property int raceID
                required property string name
                required property int currentKills
                required property int killsForDetails1
                required property int killsForDetails2
                required property int killsForDetails3
                required property bool isFullyUnlocked
                required property bool creatureHasCooldown
                required property bool cooldownIsExpired
                required property string cooldownEndText

                width: ListView.view.width - trackedScrollBar.room
                onHeightChanged: if (index === 0) root.firstRowHeight = height
                Component.onCompleted: if (index === 0) root.firstRowHeight = height
                spacing: 1

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                        text: row.name

                        MouseArea {
                            objectName: root.namePrefix + "Name_" + row.index
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (!root.controller)
                                    return
                                if (mouse.button === Qt.RightButton)
                                    root.controller.requestContextMenu(row.raceID, row.name)
                                else
                                    root.controller.requestOpenBestiaryEntry(row.raceID)
                            }
                        }
                    }
                    Image {
                        objectName: root.namePrefix + "Cooldown_" + row.index
                        visible: row.creatureHasCooldown
                        property bool expired: row.cooldownIsExpired
                        source: expired ? "/images/icon-cooldown-finished.png" : "/images/icon-cooldown-running.png"
                        ToolTip.delay: 0
                        ToolTip.visible: cooldownHover.containsMouse
                        ToolTip.text: row.cooldownEndText

                        MouseArea {
                            id: cooldownHover

                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                    }
                }
                CreatureUnlockProgress {
                    objectName: root.namePrefix + "Progress_" + row.index
                    Layout.fillWidth: true
                    currentKills: row.currentKills
                    killsForDetails1: row.killsForDetails1
                    killsForDetails2: row.killsForDetails2
                    killsForDetails3: row.killsForDetails3
                    isFullyUnlocked: row.isFullyUnlocked
                }
            }
        }
    }

    Lenshelp {
        objectName: "creatureTrackerLenshelp"
        anchors.fill: parent
        caption: qsTrId("bestiary_tracker_widget_lenshelp_caption")
        content: qsTrId("bestiary_tracker_widget_lenshelp")
    }
}
