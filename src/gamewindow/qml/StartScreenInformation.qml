import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// What the start screen tells beside the login: the events running now and
// the next ones, the players online and the streams of the game, and today's
// boosted creature and boss.
Rectangle {
    id: root

    property QtObject startScreen

    implicitHeight: layout.implicitHeight + 2 * DravoStyle.marginUnrelated
    color: "#cc1c2a3c"
    border.color: DravoStyle.frameColor
    radius: 4

    component Figure: RowLayout {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueObjectName: valueText.objectName

        Layout.fillWidth: true
        spacing: DravoStyle.marginRelated

        Label {
            id: labelText

            textFormat: Text.PlainText
            color: DravoStyle.labelTextColor
        }
        Label {
            id: valueText

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: DravoStyle.textColor
        }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: DravoStyle.marginUnrelated
        spacing: DravoStyle.marginUnrelated

        StartScreenEventList {
            Layout.fillWidth: true
            caption: qsTrId("calendar_current_events_caption")
            objectNamePrefix: "startScreenCurrentEvent"
            events: root.startScreen.eventsScheduleCurrent
            tooltip: root.startScreen.eventsScheduleCurrentTooltip
            seasonalTooltip: root.startScreen.eventsScheduleCurrentSeasonalTooltip
        }
        StartScreenEventList {
            Layout.fillWidth: true
            caption: qsTrId("startscreen_upcoming_events_caption")
            objectNamePrefix: "startScreenUpcomingEvent"
            events: root.startScreen.eventsScheduleUpcoming
            tooltip: root.startScreen.eventsScheduleUpcomingTooltip
            seasonalTooltip: root.startScreen.eventsScheduleUpcomingSeasonalTooltip
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginNarrow

            Figure {
                label: qsTrId("startscreen_players_online")
                value: root.startScreen.onlinePlayerCount
                valueObjectName: "startScreenPlayersOnline"
            }
            Figure {
                label: qsTrId("startscreen_twitch_streams")
                value: qsTrId("startscreen_streams_and_viewers").arg(root.startScreen.twitchStreamCount)
                       .arg(root.startScreen.twitchViewerCount)
                valueObjectName: "startScreenTwitchStreams"
            }
            Figure {
                label: qsTrId("startscreen_youtube_streams")
                value: qsTrId("startscreen_streams_and_viewers").arg(root.startScreen.youTubeStreamCount)
                       .arg(root.startScreen.youTubeViewerCount)
                valueObjectName: "startScreenYouTubeStreams"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginNarrow
            visible: root.startScreen.boostedCreatureName !== "" || root.startScreen.boostedBossName !== ""

            Figure {
                visible: root.startScreen.boostedCreatureName !== ""
                label: qsTrId("startscreen_boosted_creature")
                value: root.startScreen.boostedCreatureName
                valueObjectName: "startScreenBoostedCreature"
            }
            Figure {
                visible: root.startScreen.boostedBossName !== ""
                label: qsTrId("startscreen_boosted_boss")
                value: root.startScreen.boostedBossName
                valueObjectName: "startScreenBoostedBoss"
            }
        }
    }
}
