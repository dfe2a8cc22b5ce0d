import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tracked items with their drop counts and their recent drops. Item and
// monster names come from the assets and the server: shown as plain text.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("loottracker_configure_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.requestConfigurationMenu()

    // How often the frame flashed; a drop of a tracked item flashes it.
    property int flashCount: 0

    function highlightFlash() {
        flashCount += 1
        flash.restart()
    }

    function firstVariant(text) {
        return text ? text.split("\u009c")[0] : "0"
    }

    title: qsTrId("loottracker_caption")
    iconSource: "/images/skin/classic/icon-loottracker-widget.png"
    // The first tracked item, or the button to track one, whole.
    minContentHeight: 2 * 3 + heightOfFirstRows(column, 1)
    initialContentHeight: Math.max(40, column.height + 6)

    Rectangle {
        id: highlight

        anchors.fill: parent
        color: "transparent"
        border.color: DravoStyle.lootHighlightFrameColor
        border.width: 1
        opacity: 0
        z: 1
        SequentialAnimation {
            id: flash
            NumberAnimation { target: highlight; property: "opacity"; to: 1; duration: 100 }
            NumberAnimation { target: highlight; property: "opacity"; to: 0; duration: 400 }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        MouseArea {
            width: parent.width
            height: column.implicitHeight
            acceptedButtons: Qt.RightButton
            onClicked: if (root.widgetController) root.widgetController.requestConfigurationMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            Repeater {
                id: trackedList

                objectName: "trackedItems"
                model: root.widgetController ? root.widgetController.trackedItems : []
                delegate: ColumnLayout {
                    id: entry

                    readonly property QtObject item: modelData
                    Layout.fillWidth: true
                    spacing: 1

                    RowLayout {
                        Layout.fillWidth: true
                        SingleObjecAppearanceInstanceRenderer {
                            objectName: "trackedItemPicture"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            animated: true
                            typeid: entry.item ? entry.item.objectID : 0
                            MouseArea {
                                id: itemHover
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                            ToolTip.visible: itemHover.containsMouse
                            ToolTip.text: qsTrId("loottracker_item_value")
                                          .arg(entry.item ? entry.item.itemValueString : "0")
                        }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                            text: entry.item ? entry.item.itemName : qsTrId("dummy_unknown")
                        }
                        Text {
                            objectName: "dropCountText"
                            color: DravoStyle.secondaryTextColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                            textFormat: Text.PlainText
                            text: qsTrId("loottracker_drops")
                                  .arg(root.firstVariant(entry.item ? entry.item.dropCountString : ""))
                            MouseArea {
                                id: countHover
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                            ToolTip.visible: countHover.containsMouse
                            ToolTip.text: qsTrId("loottracker_tracked_since")
                                          .arg(entry.item ? entry.item.trackingStartTime : "")
                        }
                    }
                    Repeater {
                        model: entry.item ? entry.item.lootDrops : []
                        delegate: RowLayout {
                            id: drop

                            readonly property QtObject loot: modelData
                            Layout.fillWidth: true
                            Layout.leftMargin: 8
                            Image { source: "/images/hierarchy-branch.png" }
                            Rectangle {
                                objectName: "lootDropOutfit"
                                // As large as a monster in the battle list.
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                color: DravoStyle.pictureBackgroundColor
                                // The monster as it looked, standing still.
                                AppearanceInstanceRenderer {
                                    anchors.fill: parent
                                    visible: drop.loot ? drop.loot.creatureOutfitId !== 0 : false
                                    animated: false
                                    center: true
                                    shrinkToFit: true
                                    appearanceInstances: [outfit]
                                }
                                OutfitAppearanceInstance {
                                    id: outfit

                                    typeid: drop.loot ? drop.loot.creatureOutfitId : 0
                                    headColor: drop.loot ? drop.loot.creatureHeadColor : DravoStyle.noOutfitColor
                                    torsoColor: drop.loot ? drop.loot.creatureTorsoColor : DravoStyle.noOutfitColor
                                    legsColor: drop.loot ? drop.loot.creatureLegsColor : DravoStyle.noOutfitColor
                                    detailColor: drop.loot ? drop.loot.creatureDetailColor : DravoStyle.noOutfitColor
                                    firstAddOn: drop.loot ? drop.loot.creatureFirstAddOn : false
                                    secondAddOn: drop.loot ? drop.loot.creatureSecondAddOn : false
                                }
                            }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: DravoStyle.secondaryTextColor
                                font.pixelSize: DravoStyle.fontSizeSmall
                                text: qsTrId("loottracker_monster_loot")
                                      .arg(drop.loot ? drop.loot.monsterName : qsTrId("dummy_unknown"))
                                      .arg(root.firstVariant(drop.loot ? drop.loot.dropCountString : ""))
                                MouseArea {
                                    id: dropHover
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    acceptedButtons: Qt.NoButton
                                }
                                ToolTip.visible: dropHover.containsMouse
                                ToolTip.text: qsTrId("loottracker_drop_time")
                                              .arg(drop.loot ? drop.loot.dropTimestamp : "")
                            }
                        }
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: if (root.widgetController && entry.item)
                                      root.widgetController.requestContextMenu(entry.item.appearanceTypeID)
                    }
                }
            }
            Button {
                Layout.fillWidth: true
                text: qsTrId("loottracker_track_new")
                onClicked: if (root.widgetController) root.widgetController.requestOpenItemInfoDialog()
            }
        }
    }

    Lenshelp {
        objectName: "lootTrackerLenshelp"
        anchors.fill: parent
        caption: qsTrId("loottracker_lenshelp_caption")
        content: qsTrId("loottracker_lenshelp")
    }
}
