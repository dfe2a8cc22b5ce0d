import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The experience analyser: gains, rates, the way to the next level and, with
// premium, the gauge and the graph of the last hour.
DravoSidebarWidget {
    id: root

    readonly property bool baseRows: widgetController ? widgetController.showBaseXp : false

    function firstVariant(text) {
        return text ? text.split("\u009c")[0] : "0"
    }

    // The content's tooltip: every figure in full, one per line.
    function tooltipText() {
        if (!widgetController)
            return ""
        let lines = []
        if (baseRows)
            lines.push(qsTrId("progress_base_xp_gain") + " " + firstVariant(widgetController.baseAccumulatedXpString))
        lines.push(qsTrId("progress_xp_gain") + " " + firstVariant(widgetController.accumulatedXpString))
        if (baseRows)
            lines.push(qsTrId("progress_base_xp_per_hour_current") + " "
                       + firstVariant(widgetController.baseXpPerHourString))
        lines.push(qsTrId("progress_xp_per_hour_current") + " " + firstVariant(widgetController.xpPerHourString))
        if (widgetController.isGaugeVisible)
            lines.push(qsTrId("progress_xp_per_hour_target") + " " + widgetController.xpGaugeTargetValueString)
        lines.push(qsTrId("progress_xp_needed_for_next_level").arg(widgetController.experiencePointsNeededForNextLevel))
        lines.push(qsTrId("progress_percent_to_next_level")
                   .arg(Math.round((1 - widgetController.playerLevelProgress) * 100)))
        return lines.join("\n")
    }

    title: qsTrId("progress_caption")
    iconSource: "/images/skin/classic/icon-progressanalyser-widget.png"
    minContentHeight: 63
    initialContentHeight: 199
    maxContentHeight: baseRows ? 235 : 199
    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("progress_options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.onShowContextMenu()

    component ProgressRow: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Text { textFormat: Text.PlainText; text: qsTrId(label); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: DravoStyle.textColor
            font.pixelSize: DravoStyle.fontSizeCompact
            textFormat: Text.PlainText
            text: root.firstVariant(value)
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        MouseArea {
            objectName: "progressContentArea"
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

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            ProgressRow {
                visible: root.baseRows
                label: "progress_base_xp_gain"
                value: root.widgetController ? root.widgetController.baseAccumulatedXpString : "0"
            }
            ProgressRow {
                objectName: "xpGainRow"
                label: "progress_xp_gain"
                value: root.widgetController ? root.widgetController.accumulatedXpString : "0"
            }
            ProgressRow {
                visible: root.baseRows
                label: "progress_base_xp_per_hour_short"
                value: root.widgetController ? root.widgetController.baseXpPerHourString : "0"
            }
            ProgressRow {
                label: "progress_xp_per_hour_short"
                value: root.widgetController ? root.widgetController.xpPerHourString : "0"
            }
            ProgressRow {
                label: "progress_time_to_next_level"
                value: root.widgetController ? root.widgetController.timeToNextLevel : ""
            }
            ProgressBar {
                Layout.fillWidth: true
                implicitHeight: 4
                value: root.widgetController ? root.widgetController.playerLevelProgress : 0
                background: Item {}
                contentItem: Rectangle {
                    implicitHeight: 4
                    width: parent ? parent.width * (root.widgetController
                                                    ? root.widgetController.playerLevelProgress : 0) : 0
                    color: DravoStyle.levelProgressColor
                }
            }
            AnalyticsGauge {
                Layout.fillWidth: true
                visible: root.widgetController ? root.widgetController.isGaugeVisible : false
                value: root.widgetController ? Math.floor(root.widgetController.xpGaugeValue) : 0
                valueText: root.widgetController ? TextHelper.formatNumberWithThousandSeparators(value) : ""
                label: qsTrId("progress_xp_per_hour_short")
                target: root.widgetController ? root.widgetController.xpGaugeTargetValue : 0
                targetText: root.widgetController ? root.widgetController.xpGaugeTargetValueString : ""
                onRightClicked: root.widgetController.onShowXPGaugeContextMenu()
            }
            AnalyticsGraph {
                Layout.fillWidth: true
                visible: root.widgetController ? root.widgetController.isGraphVisible : false
                xLabel: qsTrId("progress_xp_graph_x")
                yLabel: qsTrId("progress_xp_graph_y")
                yMax: root.widgetController ? root.widgetController.xpGraphMaxY : 1
                values: root.widgetController ? root.widgetController.xpHistory : []
                onRightClicked: root.widgetController.onShowXPGraphContextMenu()
            }
        }
    }

    Lenshelp {
        objectName: "progressLenshelp"
        anchors.fill: parent
        caption: qsTrId("progress_lenshelp_caption")
        content: qsTrId("progress_lenshelp")
    }
}
