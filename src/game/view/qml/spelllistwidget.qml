import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The spells of the spell table as the player filters them, and the details
// of the one selected.
DravoSidebarWidget {
    id: root

    readonly property QtObject spellModel: widgetController ? widgetController.spellListModel : null
    property int dataRevision: 0
    readonly property int selectedRow: spellList.currentIndex

    function detail(roleName) {
        void root.dataRevision
        if (root.spellModel === null || root.selectedRow < 0 || root.selectedRow >= spellList.count)
            return ""
        const value = root.spellModel.getDataWithRoleName(root.selectedRow, roleName)
        return value === undefined || value === null ? "" : String(value)
    }

    title: qsTrId("spelllist_caption")
    iconSource: "/images/skin/classic/icon-spell-list-widget.png"
    initialContentHeight: 250
    // Squeezed, it shows one spell whole above the name of the chosen one,
    // and both the list and the details scroll: at the details' full height
    // it closed a backpack beside it in a sidebar of the default window.
    readonly property int spellRowHeight: 36
    minContentHeight: spellRowHeight + separator.height + detailsScroller.leastHeight

    Connections {
        target: root.spellModel
        function onDataChanged() { root.dataRevision++ }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (root.widgetController) root.widgetController.onShowContextMenu()
    }

    SpellList {
        id: spellList

        objectName: "spellList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: separator.top
        model: root.spellModel
        externalSelectedIndex: root.widgetController ? 0 : -1
        allowDrag: true
        parentWhileDragging: root.widgetController ? root.widgetController.gameWindowQuickItem : null
        onSpellActivated: if (root.widgetController) root.widgetController.castSpell(enumId)
    }

    Rectangle {
        id: separator

        anchors.bottom: detailsScroller.top
        width: parent.width
        height: 1
        color: DravoStyle.innerFrameColor
    }

    // The details take their whole height where the widget has it, and
    // leave the list at least its one spell.
    Flickable {
        id: detailsScroller

        readonly property int margins: 3
        readonly property int leastHeight: detailName.implicitHeight + 2 * margins

        objectName: "spellDetailsScroller"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(leastHeight, Math.min(contentHeight, parent.height - separator.height - root.spellRowHeight))
        contentHeight: details.implicitHeight + 2 * margins
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: detailsScrollBar }

        GridLayout {
            id: details

            objectName: "spellDetails"
            x: detailsScroller.margins
            y: detailsScroller.margins
            width: detailsScroller.width - 2 * detailsScroller.margins - detailsScrollBar.room
            columns: 2
            columnSpacing: DravoStyle.marginRelated
            rowSpacing: 1

            Text {
                id: detailName

                objectName: "detailName"
                Layout.columnSpan: 2
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: root.detail("name")
                color: DravoStyle.captionTextColor
                font.pixelSize: DravoStyle.fontSizeNormal
            }

            Repeater {
                model: [
                    { label: "actionbar_tooltip_label_formula", role: "formulaRaw" },
                    { label: "vocation", role: "allowedVocations" },
                    { label: "spelllist_label_spell_group", role: "groups" },
                    { label: "spelllist_label_spell_type", role: "type" },
                    { label: "spelllist_label_damage_type", role: "damagetype" },
                    { label: "cooldown", role: "cooldowns" },
                    { label: "spelllist_label_spell_min_level", role: "minimumCasterLevel" },
                    { label: "spelllist_label_spell_premium", role: "premiumOnly" },
                    { label: "spelllist_label_spell_price", role: "goldPrice" }
                ]

                delegate: Text {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTrId(modelData.label) + ": " + root.detail(modelData.role)
                    color: DravoStyle.secondaryTextColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                    elide: Text.ElideRight
                }
            }

            Text {
                Layout.columnSpan: 2
                textFormat: Text.PlainText
                text: qsTrId("spelllist_label_spell_mana_soulpoints") + ": " + root.detail("manaCost") + " / "
                      + root.detail("soulPointsCost")
                color: DravoStyle.secondaryTextColor
                font.pixelSize: DravoStyle.fontSizeCompact
            }
        }
    }
}
