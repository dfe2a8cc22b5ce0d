import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One checkable button per analytics widget, checked while that widget is open.
DravoSidebarWidget {
    id: root

    readonly property bool premium: widgetController ? widgetController.isPremium : false

    title: qsTrId("cyclopedia_analytics_caption")
    iconSource: "/images/skin/classic/icon-analyticsselector-widget.png"
    minContentHeight: buttons.implicitHeight + 2 * 3
    maxContentHeight: minContentHeight
    initialContentHeight: minContentHeight

    component SelectorButton: DravoButton {
        property string flag
        property string textId
        signal toggleRequested
        Layout.fillWidth: true
        // Nine buttons stay within a sidebar beside the fixed panels.
        implicitHeight: 18
        padding: 0
        font.pixelSize: DravoStyle.fontSizeCompact
        checkable: true
        checked: root.widgetController ? root.widgetController[flag] : false
        text: qsTrId(textId)
        // The controller's flag decides the state, not the click.
        onClicked: {
            checked = Qt.binding(function() { return root.widgetController ? root.widgetController[flag] : false })
            toggleRequested()
        }
    }

    ColumnLayout {
        id: buttons

        anchors.fill: parent
        anchors.margins: 3
        spacing: DravoStyle.marginNarrow

        SelectorButton {
            objectName: "analyticsSelectorHuntingSessionAnalyser"
            flag: "huntingSessionAnalyserVisible"
            textId: "cyclopedia_open_hunting_session_analyser"
            text: root.premium ? qsTrId(textId) : ""
            icon.source: root.premium ? "" : "/images/cyclopedia-hunting-session-premium.png"
            palette.button: root.premium ? DravoStyle.premiumOwnedColor : DravoStyle.storeOfferColor
            ToolTip.visible: !root.premium && hovered
            ToolTip.text: qsTrId("cyclopedia_hunting_analyser_premium_only")
            onToggleRequested: root.widgetController.huntingSessionAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorLootAnalyser"
            flag: "lootAnalyserVisible"
            textId: "cyclopedia_open_loot_analyser"
            onToggleRequested: root.widgetController.lootAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorWasteAnalyser"
            flag: "wasteAnalyserVisible"
            textId: "cyclopedia_open_waste_analyser"
            onToggleRequested: root.widgetController.wasteAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorImpactAnalyser"
            flag: "impactAnalyserVisible"
            textId: "cyclopedia_open_impact_analyser"
            onToggleRequested: root.widgetController.impactAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorDamageInputAnalyser"
            flag: "damageInputAnalyserVisible"
            textId: "cyclopedia_open_damageinput_analyser"
            onToggleRequested: root.widgetController.damageInputAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorProgressAnalyser"
            flag: "progressAnalyserVisible"
            textId: "cyclopedia_open_progress_analyser"
            onToggleRequested: root.widgetController.progressAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorLootTracker"
            flag: "lootTrackerVisible"
            textId: "cyclopedia_open_loot_tracker"
            onToggleRequested: root.widgetController.lootTrackerButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorPartyHuntAnalyser"
            flag: "partyHuntAnalyserVisible"
            textId: "cyclopedia_open_party_hunt_analyser"
            onToggleRequested: root.widgetController.partyHuntAnalyserButtonClicked()
        }
        SelectorButton {
            objectName: "analyticsSelectorBossTracker"
            flag: "bossTrackerVisible"
            textId: "cyclopedia_open_boss_tracker"
            onToggleRequested: root.widgetController.bossTrackerButtonClicked()
        }
    }
}
