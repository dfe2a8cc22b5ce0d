import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tracked quest flags with their current texts; an entry the server
// reported progress on is highlighted for a few seconds. Quest texts come
// from the server: shown as plain text.
DravoSidebarWidget {
    id: root

    readonly property QtObject controller: widgetController

    title: qsTrId("quest_tracker_caption")
    iconSource: "/images/skin/classic/icon-questtracker-widget.png"
    // Room for the button and an entry of two lines, its mission's name and
    // the first line of its text: a tracked mission shows even where the
    // sidebar gives the widget no more than its least.
    minContentHeight: trackNew.implicitHeight + 2 * 4 + 2 + 2 * entryMetrics.height + 6
    initialContentHeight: 120

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("quest_tracker_options_tooltip")
    onContextMenuButtonClicked: if (controller) controller.requestConfigurationContextMenu()

    FontMetrics {
        id: entryMetrics

        font.pixelSize: DravoStyle.fontSizeNormal
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginNarrow

        ListView {
            id: questList

            objectName: "questTrackerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: questScrollBar }
            model: root.controller ? root.controller.questTrackerList : []
            delegate: Item {
                id: row

                readonly property int index: model.index
                readonly property QtObject entry: modelData
                readonly property bool highlighted: entry.updated

                objectName: "questTrackerRow_" + index

                width: ListView.view.width - questScrollBar.room
                height: title.implicitHeight + text.implicitHeight + 6

                Rectangle {
                    visible: row.index > 0
                    width: parent.width
                    height: 1
                    color: DravoStyle.questDividerColor
                }
                // The mission's name over its text, so that the player
                // knows which mission a text is of.
                Text {
                    id: title

                    objectName: "questTrackerTitle_" + row.index
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: 3
                    text: row.entry.questLinePart
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: DravoStyle.fontSizeNormal
                    font.bold: true
                    color: row.highlighted ? DravoStyle.highlightColor : DravoStyle.labelTextColor
                }
                Text {
                    id: text

                    objectName: "questTrackerText_" + row.index
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: title.bottom
                    text: row.entry.description
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: DravoStyle.fontSizeNormal
                    font.bold: row.highlighted
                    color: row.highlighted ? DravoStyle.highlightColor : DravoStyle.secondaryTextColor
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.RightButton
                    ToolTip.visible: containsMouse
                    ToolTip.text: row.entry.tooltip
                    onClicked: if (root.controller) root.controller.onShowContextMenuForQuestflag(row.entry.questflagID)
                }
            }
        }
        Button {
            id: trackNew

            objectName: "questTrackerTrackNew"
            Layout.fillWidth: true
            implicitHeight: 22
            topPadding: 2
            bottomPadding: 2
            font.pixelSize: DravoStyle.fontSizeNormal
            text: qsTrId("quest_tracker_track_new")
            onClicked: if (root.controller) root.controller.requestOpenQuestLogDialog()
        }
    }

    Lenshelp {
        objectName: "questTrackerLenshelp"
        anchors.fill: parent
        caption: qsTrId("quest_tracker_widget_lenshelp_caption")
        content: qsTrId("quest_tracker_widget_lenshelp")
    }
}
