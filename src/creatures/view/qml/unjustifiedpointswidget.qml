import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The character's unjustified kills: per window a bar towards the next mark
// and the kills still allowed, then how long the current mark lasts and the
// open PvP situations, beside the current and the next mark.
DravoSidebarWidget {
    id: root

    readonly property QtObject unjustified: widgetController

    title: qsTrId("sidebar_widget_unjustified_points")
    initialContentHeight: 88
    minContentHeight: 88
    maxContentHeight: 88

    component WindowRow: RowLayout {
        id: row

        property string caption
        property real progress
        property int kills

        Layout.fillWidth: true
        spacing: DravoStyle.marginRelated

        Text {
            Layout.preferredWidth: 46
            textFormat: Text.PlainText
            text: row.caption
            color: DravoStyle.widgetTextColor
            font.pixelSize: DravoStyle.fontSizeCompact
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: row.objectName + "Bar"
            Layout.fillWidth: true
            Layout.preferredHeight: 8
            color: DravoStyle.barTroughColor
            border.color: DravoStyle.unjustifiedBarFrameColor

            Rectangle {
                x: 1
                y: 1
                height: parent.height - 2
                width: Math.max(0, Math.min(1, row.progress)) * (parent.width - 2)
                color: DravoStyle.unjustifiedBarColor
            }
        }
        Text {
            objectName: row.objectName + "Kills"
            Layout.preferredWidth: 18
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: row.kills
            color: DravoStyle.labelTextColor
            font.pixelSize: DravoStyle.fontSizeCompact
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginRelated

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            WindowRow {
                objectName: "unjustifiedDay"
                caption: qsTrId("unjustified_points_day")
                progress: root.unjustified ? root.unjustified.progressDay : 0
                kills: root.unjustified ? root.unjustified.fullKillsToNextSkullDay : 0
            }
            WindowRow {
                objectName: "unjustifiedWeek"
                caption: qsTrId("unjustified_points_week")
                progress: root.unjustified ? root.unjustified.progressWeek : 0
                kills: root.unjustified ? root.unjustified.fullKillsToNextSkullWeek : 0
            }
            WindowRow {
                objectName: "unjustifiedMonth"
                caption: qsTrId("unjustified_points_month")
                progress: root.unjustified ? root.unjustified.progressMonth : 0
                kills: root.unjustified ? root.unjustified.fullKillsToNextSkullMonth : 0
            }
            Text {
                objectName: "unjustifiedSkullDuration"
                textFormat: Text.PlainText
                text: qsTrId("unjustified_points_skull_duration").arg(root.unjustified ? root.unjustified.skullDuration : 0)
                color: DravoStyle.widgetTextColor
                font.pixelSize: DravoStyle.fontSizeCompact
            }
            Text {
                objectName: "unjustifiedOpenPvpSituations"
                textFormat: Text.PlainText
                text: qsTrId("unjustified_points_open_pvp_situations").arg(root.unjustified ? root.unjustified.openPvpSituationCount : 0)
                color: DravoStyle.widgetTextColor
                font.pixelSize: DravoStyle.fontSizeCompact
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: DravoStyle.marginRelated

            Image {
                objectName: "unjustifiedCurrentSkull"
                Layout.preferredWidth: 11
                Layout.preferredHeight: 11
                // No mark, no picture.
                visible: source.toString() !== ""
                source: root.unjustified ? root.unjustified.currentSkullSource : ""
            }
            Image {
                objectName: "unjustifiedNextSkull"
                Layout.preferredWidth: 11
                Layout.preferredHeight: 11
                // No mark, no picture.
                visible: source.toString() !== ""
                source: root.unjustified ? root.unjustified.nextSkullSource : ""
            }
        }
    }
}
