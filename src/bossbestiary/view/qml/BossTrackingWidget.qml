import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tracked bosses with their outfits and the time until each can be
// fought again. Boss names come from the static data: shown as plain text.
DravoSidebarWidget {
    id: root

    readonly property QtObject controller: widgetController
    readonly property bool anyBosses: controller ? controller.hasUnlockedAnyBosses : false

    title: qsTrId("bosstracker_caption")
    iconSource: "/images/skin/classic/icon-bosstracker-widget.png"
    readonly property int bossRowHeight: 36
    // The search field, or what says there are no bosses yet, and the first
    // boss whole; the others scroll. Read from the parts' own heights: the
    // rows a list lays out follow the height it is given.
    minContentHeight: 2 * 4 + (anyBosses ? searchField.implicitHeight : emptyText.implicitHeight)
                      + (bossList.count > 0 ? column.spacing + bossRowHeight : 0)
    // Room for the search field and a few bosses; the player sizes it from there.
    initialContentHeight: 150

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("bosstracker_options_tooltip")
    onContextMenuButtonClicked: if (controller) controller.requestWidgetConfigurationMenu()

    onControllerChanged: {
        if (controller)
            controller.requestWidgetControlToTakeFocus.connect(function() { searchField.forceActiveFocus() })
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: root.controller && root.controller.hasFocus ? DravoStyle.highlightColor : "transparent"
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        TextField {
            id: searchField

            objectName: "bossTrackerSearch"
            Layout.fillWidth: true
            visible: root.anyBosses
            maximumLength: 29
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextChanged: if (root.controller) root.controller.requestFilterByBossName(text)
            onActiveFocusChanged: if (activeFocus && root.controller) root.controller.takeFocus()
            Keys.onEscapePressed: if (root.controller) root.controller.releaseFocus()
        }
        Text {
            id: emptyText

            objectName: "bossTrackerEmpty"
            Layout.fillWidth: true
            visible: !root.anyBosses
            wrapMode: Text.WordWrap
            color: DravoStyle.secondaryTextColor
            font.pixelSize: DravoStyle.fontSizeCompact
            text: qsTrId("bosstracker_no_unlocked_bosses")
        }
        ListView {
            id: bossList

            objectName: "bossTrackerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: bossScrollBar }
            model: root.controller ? root.controller.bosses : null
            delegate: Item {
                id: row

                objectName: "bossTrackerRow_" + index
                required property int index
                required property string name
                required property int bossRaceId
                required property QtObject outfit
                required property bool hasCooldown
                required property string cooldownEndString

                width: ListView.view.width - bossScrollBar.room
                height: root.bossRowHeight

                Rectangle {
                    id: look

                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    color: DravoStyle.pictureBackgroundColor

                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        visible: row.outfit !== null && row.outfit.outfitID !== 0
                        animated: false
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [row.outfit && row.outfit.isObjectOutfit ? objectLook : creatureLook]
                    }
                    OutfitAppearanceInstance {
                        id: creatureLook

                        typeid: row.outfit && !row.outfit.isObjectOutfit ? row.outfit.outfitID : 0
                        headColor: row.outfit ? row.outfit.colors.headColor : DravoStyle.noOutfitColor
                        torsoColor: row.outfit ? row.outfit.colors.torsoColor : DravoStyle.noOutfitColor
                        legsColor: row.outfit ? row.outfit.colors.legsColor : DravoStyle.noOutfitColor
                        detailColor: row.outfit ? row.outfit.colors.detailColor : DravoStyle.noOutfitColor
                        firstAddOn: row.outfit ? row.outfit.firstAddOn : false
                        secondAddOn: row.outfit ? row.outfit.secondAddOn : false
                    }
                    ObjectAppearanceInstance {
                        id: objectLook

                        typeid: row.outfit && row.outfit.isObjectOutfit ? row.outfit.outfitID : 0
                    }
                }
                Column {
                    anchors.left: look.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                        text: row.name
                    }
                    Text {
                        objectName: "bossTrackerCooldown"
                        textFormat: Text.PlainText
                        font.pixelSize: DravoStyle.fontSizeCompact
                        color: row.hasCooldown ? DravoStyle.cooldownTextColor : DravoStyle.secondaryTextColor
                        text: row.hasCooldown ? row.cooldownEndString : qsTrId("bosstracker_no_cooldown")
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (root.controller) root.controller.requestOpenBosscodex(row.bossRaceId)
                }
            }
        }
    }

    Lenshelp {
        objectName: "bossTrackerLenshelp"
        anchors.fill: parent
        caption: qsTrId("bosstracker_lenshelp_caption")
        content: qsTrId("bosstracker_lenshelp")
    }
}
