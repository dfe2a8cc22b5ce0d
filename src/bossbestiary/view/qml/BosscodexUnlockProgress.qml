import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The kills of one boss against the three grades of its category; each
// group of stars lights when the kills reach its grade.
ColumnLayout {
    id: root

    property int kills: 0
    property int killsForProwess: 0
    property int killsForExpertise: 0
    property int killsForMastery: 0
    property bool showCaption: false

    spacing: DravoStyle.marginNarrow

    Label {
        visible: root.showCaption
        color: DravoStyle.textColor
        text: qsTrId("bosscodex_total_kills")
    }
    ProgressBar {
        objectName: "bosscodexUnlockBar"
        Layout.fillWidth: true
        from: 0
        to: Math.max(1, root.killsForMastery)
        value: Math.min(root.kills, to)
    }
    RowLayout {
        spacing: 6
        Repeater {
            model: [
                { stars: 1, threshold: root.killsForProwess, color: DravoStyle.bossProwessColor },
                { stars: 2, threshold: root.killsForExpertise, color: DravoStyle.bossExpertiseColor },
                { stars: 3, threshold: root.killsForMastery, color: DravoStyle.bossMasteryColor }
            ]
            Label {
                objectName: "bosscodexGradeStars"
                readonly property bool reached: root.kills >= modelData.threshold
                textFormat: Text.PlainText
                text: "\u2605".repeat(modelData.stars)
                // Grades not reached yet stay dim, yet readable on the dark cards.
                color: reached ? modelData.color : DravoStyle.bossGradeUnreachedColor
            }
        }
    }
}
