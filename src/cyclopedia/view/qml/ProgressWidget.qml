import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The character's experience: gained and per hour, the time to the next
// level, the progress within the level, and the premium gauge and graph.
DravoSidebarWidget {
    id: root

    readonly property bool showBaseXp: widgetController ? widgetController.showBaseXp : false
    readonly property bool gaugeVisible: widgetController ? widgetController.isGaugeVisible : false
    readonly property bool graphVisible: widgetController ? widgetController.isGraphVisible : false
    readonly property real levelProgress: widgetController ? widgetController.playerLevelProgress : 0

    // The first length variant of a multi-string: the whole number.
    function first(text) {
        return text ? text.split("\u009c")[0] : "0"
    }

    function tooltipText() {
        if (!widgetController)
            return ""
        let lines = []
        if (showBaseXp)
            lines.push(qsTrId("progress_base_xp_gain") + " " + first(widgetController.baseAccumulatedXpString))
        lines.push(qsTrId("progress_xp_gain") + " " + first(widgetController.accumulatedXpString))
        if (showBaseXp)
            lines.push(qsTrId("progress_base_xp_per_hour_current") + " "
                       + first(widgetController.baseXpPerHourString))
        lines.push(qsTrId("progress_xp_per_hour_current") + " " + first(widgetController.xpPerHourString))
        if (gaugeVisible)
            lines.push(qsTrId("progress_xp_per_hour_target") + " " + widgetController.xpGaugeTargetValueString)
        lines.push(qsTrId("progress_xp_needed_for_next_level").arg(widgetController.experiencePointsNeededForNextLevel))
        lines.push(qsTrId("progress_percent_to_next_level").arg(Math.round((1 - levelProgress) * 100)))
        return lines.join("\n")
    }

    component ProgressValueRow: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Text { text: parent.label; color: "#c0c0c0"; font.pixelSize: 10 }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: "#ffffff"
            font.pixelSize: 10
            text: root.first(parent.value)
        }
    }

    title: qsTrId("progress_caption")
    iconSource: "/images/skin/classic/icon-progressanalyser-widget.png"
    minContentHeight: 63
    initialContentHeight: 199
    maxContentHeight: showBaseXp ? 235 : 199

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        MouseArea {
            id: contentArea

            width: parent.width
            height: column.implicitHeight
            acceptedButtons: Qt.RightButton
            hoverEnabled: true
            onClicked: if (root.widgetController) root.widgetController.onShowContextMenu()
            ToolTip.visible: containsMouse
            ToolTip.delay: 1000
            ToolTip.text: containsMouse ? root.tooltipText() : ""
        }

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 2

            ProgressValueRow {
                objectName: "progressBaseXpGain"
                visible: root.showBaseXp
                label: qsTrId("progress_base_xp_gain")
                value: root.widgetController ? root.widgetController.baseAccumulatedXpString : "0"
            }
            ProgressValueRow {
                objectName: "progressXpGain"
                label: qsTrId("progress_xp_gain")
                value: root.widgetController ? root.widgetController.accumulatedXpString : "0"
            }
            ProgressValueRow {
                objectName: "progressBaseXpPerHour"
                visible: root.showBaseXp
                label: qsTrId("progress_base_xp_per_hour_short")
                value: root.widgetController ? root.widgetController.baseXpPerHourString : "0"
            }
            ProgressValueRow {
                objectName: "progressXpPerHour"
                label: qsTrId("progress_xp_per_hour_short")
                value: root.widgetController ? root.widgetController.xpPerHourString : "0"
            }
            ProgressValueRow {
                objectName: "progressTimeToNextLevel"
                label: qsTrId("progress_time_to_next_level")
                value: root.widgetController ? root.widgetController.timeToNextLevel : ""
            }
            Rectangle {
                objectName: "progressLevelBar"
                Layout.fillWidth: true
                height: 4
                color: "transparent"
                border.color: "#404040"

                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: Math.max(0, Math.min(1, root.levelProgress)) * (parent.width - 2)
                    color: "green"
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: "#505050"; visible: root.gaugeVisible }
            AnalyticsGauge {
                objectName: "progressGauge"
                Layout.fillWidth: true
                visible: root.gaugeVisible
                value: root.widgetController ? Math.floor(root.widgetController.xpGaugeValue) : 0
                valueText: root.widgetController ? root.widgetController.xpPerHourString : ""
                target: root.widgetController ? root.widgetController.xpGaugeTargetValue : 0
                targetText: root.widgetController ? root.widgetController.xpGaugeTargetValueString : ""
                onRightClicked: root.widgetController.onShowXPGaugeContextMenu()
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: "#505050"; visible: root.graphVisible }
            AnalyticsGraph {
                objectName: "progressGraph"
                Layout.fillWidth: true
                visible: root.graphVisible
                xLabel: qsTrId("progress_xp_graph_x")
                yLabel: qsTrId("progress_xp_graph_y")
                xMin: -60
                yMax: root.widgetController ? root.widgetController.xpGraphMaxY : 1
                values: root.widgetController ? root.widgetController.xpHistory : []
                onRightClicked: root.widgetController.onShowXPGraphContextMenu()
            }
        }
    }
}
