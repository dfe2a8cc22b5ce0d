import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A creature's kills against the three bestiary stages: each bar fills
// between its stage and the one before; all are full once unlocked.
RowLayout {
    id: root

    property int currentKills: 0
    property int killsForDetails1: 0
    property int killsForDetails2: 0
    property int killsForDetails3: 0
    property bool isFullyUnlocked: false

    spacing: DravoStyle.marginNarrow

    function share(from, to) {
        if (root.isFullyUnlocked)
            return 1
        return Math.max(0, Math.min(1, (root.currentKills - from) / Math.max(1, to - from)))
    }
    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    Repeater {
        model: [
            { from: 0, to: root.killsForDetails1 },
            { from: root.killsForDetails1, to: root.killsForDetails2 },
            { from: root.killsForDetails2, to: root.killsForDetails3 }
        ]
        ProgressBar {
            id: bar

            objectName: "creatureUnlockBar_" + index
            required property var modelData
            required property int index

            Layout.fillWidth: true
            Layout.preferredHeight: 10
            from: 0
            to: 1
            value: root.share(modelData.from, modelData.to)
            palette.dark: root.isFullyUnlocked ? DravoStyle.progressCompleteColor : DravoStyle.progressPartialColor
            // The stage still to go is dark, as the sidebar around it.
            palette.midlight: DravoStyle.insetBackgroundColor
            ToolTip.visible: hover.containsMouse
            ToolTip.text: qsTrId("monsters_unlock_state").arg(root.grouped(root.currentKills))
                          .arg(root.grouped(modelData.to))
                          .arg(root.isFullyUnlocked ? qsTrId("monsters_fully_unlocked") : "")

            Text {
                anchors.centerIn: parent
                visible: bar.index === 1
                // The bar makes its fill after its own children: above it, the
                // count of a fully unlocked creature is not hidden by it.
                z: 1
                color: DravoStyle.textColor
                // Readable over the filled part of the bar as over the rest.
                style: Text.Outline
                styleColor: DravoStyle.textOutlineColor
                font.pixelSize: DravoStyle.fontSizeTiny
                textFormat: Text.PlainText
                text: root.grouped(root.currentKills)
            }
            MouseArea {
                id: hover

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
    }
}
