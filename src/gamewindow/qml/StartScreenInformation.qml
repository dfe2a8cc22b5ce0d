import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// What the start screen tells beside the login: the events running now and
// the next ones, the players online and the streams of the game, and today's
// boosted creature and boss.
Rectangle {
    id: root

    // Null at the program's end, when the controller goes before the window.
    property QtObject startScreen
    readonly property var eventsScheduleCurrent: root.startScreen !== null ? root.startScreen.eventsScheduleCurrent : []
    readonly property var eventsScheduleUpcoming: root.startScreen !== null ? root.startScreen.eventsScheduleUpcoming : []
    readonly property string eventsScheduleCurrentTooltip: root.startScreen !== null ? root.startScreen.eventsScheduleCurrentTooltip : ""
    readonly property string eventsScheduleUpcomingTooltip: root.startScreen !== null ? root.startScreen.eventsScheduleUpcomingTooltip : ""
    readonly property string eventsScheduleCurrentSeasonalTooltip: root.startScreen !== null ? root.startScreen.eventsScheduleCurrentSeasonalTooltip : ""
    readonly property string eventsScheduleUpcomingSeasonalTooltip: root.startScreen !== null ? root.startScreen.eventsScheduleUpcomingSeasonalTooltip : ""
    readonly property int onlinePlayerCount: root.startScreen !== null ? root.startScreen.onlinePlayerCount : 0
    readonly property int twitchStreamCount: root.startScreen !== null ? root.startScreen.twitchStreamCount : 0
    readonly property int twitchViewerCount: root.startScreen !== null ? root.startScreen.twitchViewerCount : 0
    readonly property int youTubeStreamCount: root.startScreen !== null ? root.startScreen.youTubeStreamCount : 0
    readonly property int youTubeViewerCount: root.startScreen !== null ? root.startScreen.youTubeViewerCount : 0
    readonly property string boostedCreatureName: root.startScreen !== null ? root.startScreen.boostedCreatureName : ""
    readonly property string boostedBossName: root.startScreen !== null ? root.startScreen.boostedBossName : ""

    implicitHeight: layout.implicitHeight + 2 * DravoStyle.marginUnrelated
    color: DravoStyle.startScreenPanelColor
    border.color: DravoStyle.frameColor
    radius: 4

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: DravoStyle.marginUnrelated
        spacing: DravoStyle.marginUnrelated

        StartScreenEventList {
            Layout.fillWidth: true
            caption: qsTrId("calendar_current_events_caption")
            objectNamePrefix: "startScreenCurrentEvent"
            events: root.eventsScheduleCurrent
            tooltip: root.eventsScheduleCurrentTooltip
            seasonalTooltip: root.eventsScheduleCurrentSeasonalTooltip
        }
        StartScreenEventList {
            Layout.fillWidth: true
            caption: qsTrId("startscreen_upcoming_events_caption")
            objectNamePrefix: "startScreenUpcomingEvent"
            events: root.eventsScheduleUpcoming
            tooltip: root.eventsScheduleUpcomingTooltip
            seasonalTooltip: root.eventsScheduleUpcomingSeasonalTooltip
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginNarrow

            StartScreenFigure {
                label: qsTrId("startscreen_players_online")
                value: root.onlinePlayerCount
                valueObjectName: "startScreenPlayersOnline"
            }
            StartScreenFigure {
                label: qsTrId("startscreen_twitch_streams")
                value: qsTrId("startscreen_streams_and_viewers").arg(root.twitchStreamCount)
                       .arg(root.twitchViewerCount)
                valueObjectName: "startScreenTwitchStreams"
            }
            StartScreenFigure {
                label: qsTrId("startscreen_youtube_streams")
                value: qsTrId("startscreen_streams_and_viewers").arg(root.youTubeStreamCount)
                       .arg(root.youTubeViewerCount)
                valueObjectName: "startScreenYouTubeStreams"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginNarrow
            visible: root.boostedCreatureName !== "" || root.boostedBossName !== ""

            StartScreenFigure {
                visible: root.boostedCreatureName !== ""
                label: qsTrId("startscreen_boosted_creature")
                value: root.boostedCreatureName
                valueObjectName: "startScreenBoostedCreature"
            }
            StartScreenFigure {
                visible: root.boostedBossName !== ""
                label: qsTrId("startscreen_boosted_boss")
                value: root.boostedBossName
                valueObjectName: "startScreenBoostedBoss"
            }
        }
    }
}
