import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The character's hit points over its mana.
DravoSidebarPanel {
    id: root

    readonly property int currentHitpoints: panelController ? panelController.currentHitpoints : 0
    readonly property int maxHitpoints: panelController ? panelController.maxHitpoints : 0
    readonly property int currentMana: panelController ? panelController.currentMana : 0
    readonly property int maxMana: panelController ? panelController.maxMana : 0

    visible: panelController ? panelController.visible : true
    implicitHeight: bars.implicitHeight + 8

    ColumnLayout {
        id: bars

        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        EnergyBar {
            objectName: "hitpointsBar"
            Layout.fillWidth: true
            currentValue: root.currentHitpoints
            maxValue: root.maxHitpoints
            fillColor: DravoStyle.hitPointsPanelBarColor
        }
        EnergyBar {
            objectName: "manaBar"
            Layout.fillWidth: true
            currentValue: root.currentMana
            maxValue: root.maxMana
            fillColor: DravoStyle.manaPanelBarColor
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (root.panelController) root.panelController.requestContextMenu()
    }
}
