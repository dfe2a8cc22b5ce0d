import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"
import com.veltrak.qmlcomponents 1.0

// The teams others listed, with the filters a player narrows them with.
// Names and activities come from the server and are shown as plain text.
// A control, so that its controls take the page's compact font: the
// settings, filters and tables share the social dialog's width.
Control {
    id: root

    property QtObject controller
    readonly property bool hasPremium: root.controller ? root.controller.hasPremium : false
    readonly property QtObject teams: root.controller ? root.controller.teamsList : null

    // The table's fixed columns after the activity, which takes the rest.
    readonly property var fixedColumns: [["level", 80], ["teamfinder_size", 65], ["teamfinder_vocations", 100],
                                         ["teamfinder_start_time", 90], ["teamfinder_leader", 100], ["status", 60]]
    readonly property int columnSpacing: 4
    // The rows leave the list's scroll bar its room, whether it shows or not.
    readonly property int rowWidth: table.width - tableBar.room
    readonly property int activityWidth: rowWidth - root.fixedColumns.reduce(function(sum, column) {
        return sum + column[1] + root.columnSpacing
    }, 0)

    objectName: "teamJoinPage"
    implicitWidth: 760
    font.pixelSize: DravoStyle.fontSizeLarge
    implicitHeight: 560
    // The filters, the table's captions, two teams and the lines below:
    // the table gives up the rest, whole rows, where the dialog has no room
    // for it.
    readonly property real leastHeight: filters.implicitHeight + columns.implicitHeight + 2 * table.rowHeight + 2
                                        + 2 * layout.spacing + [confirmation, premiumFrame].reduce(function(sum, line) {
        return sum + (line.visible ? line.implicitHeight + layout.spacing : 0)
    }, 0)

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: 6

        GroupBox {
            id: filters

            objectName: "teamJoinFilters"
            Layout.fillWidth: true
            title: qsTrId("teamfinder_filter_teams")

            GridLayout {
                anchors.fill: parent
                columns: 6
                columnSpacing: DravoStyle.marginUnrelated

                Label { text: qsTrId("level"); color: DravoStyle.textColor }
                TextField {
                    objectName: "teamJoinLevel"
                    Layout.preferredWidth: 60
                    maximumLength: 4
                    validator: IntValidator { bottom: 0; top: 9999 }
                    text: root.teams ? root.teams.filterLevel : ""
                    onTextEdited: root.teams.filterLevel = text
                }
                Repeater {
                    model: [["druid", "druidWanted"], ["knight", "knightWanted"], ["paladin", "paladinWanted"],
                            ["sorcerer", "sorcererWanted"]]

                    DravoCheckBox {
                        objectName: "teamJoinWanted_" + modelData[0]
                        text: qsTrId(modelData[0])
                        checked: root.teams ? root.teams[modelData[1]] : false
                        onToggled: root.teams[modelData[1]] = checked
                    }
                }
                Label { text: qsTrId("teamfinder_size"); color: DravoStyle.textColor }
                RowLayout {
                    TextField {
                        objectName: "teamJoinMinSize"
                        Layout.preferredWidth: 50
                        maximumLength: 3
                        validator: IntValidator { bottom: 0; top: 999 }
                        text: root.teams ? root.teams.minTeamSize : ""
                        onTextEdited: root.teams.minTeamSize = text
                    }
                    Label { text: "-"; color: DravoStyle.textColor }
                    TextField {
                        objectName: "teamJoinMaxSize"
                        Layout.preferredWidth: 50
                        maximumLength: 3
                        validator: IntValidator { bottom: 0; top: 999 }
                        text: root.teams ? root.teams.maxTeamSize : ""
                        onTextEdited: root.teams.maxTeamSize = text
                    }
                }
                Repeater {
                    model: [["teamfinder_activty_boss", "showBosses"], ["teamfinder_activty_hunt", "showHunts"],
                            ["teamfinder_activty_quest", "showQuests"], ["teamfinder_activty_other", "showOther"]]

                    DravoCheckBox {
                        objectName: "teamJoinShow_" + modelData[1]
                        text: qsTrId(modelData[0])
                        checked: root.teams ? root.teams[modelData[1]] : true
                        onToggled: root.teams[modelData[1]] = checked
                    }
                }
                Label { text: qsTrId("teamfinder_start_time"); color: DravoStyle.textColor }
                RowLayout {
                    Layout.columnSpan: 5

                    RadioButton {
                        objectName: "teamJoinStartImmediately"
                        text: qsTrId("teamfinder_start_time_immediately")
                        checked: root.teams ? root.teams.startTimeManager.startImmediately : false
                        onToggled: root.teams.startTimeManager.startImmediately = checked
                    }
                    RadioButton {
                        objectName: "teamJoinStartAt"
                        checked: root.teams ? !root.teams.startTimeManager.startImmediately : true
                        onToggled: root.teams.startTimeManager.startImmediately = !checked
                    }
                    TeamStartTimePicker {
                        manager: root.teams ? root.teams.startTimeManager : null
                    }
                }
                // The tolerance on a line of its own, under the time it widens:
                // beside it the row is wider than the dialog. The search
                // shares the line, which leaves the teams a row more over a
                // lower map.
                Item { width: 1; height: 1 }
                RowLayout {
                    Layout.columnSpan: 5

                    Label {
                        text: qsTrId("teamfinder_start_time_offest_prefix")
                        color: DravoStyle.textColor
                    }
                    ComboBox {
                        objectName: "teamJoinJitter"
                        readonly property var minutes: [0, 15, 30, 60, 120, 180, 360, 720]
                        model: ["0min", "15min", "30min", "1h", "2h", "3h", "6h", "12h"].map(function(id) {
                            return qsTrId(id)
                        })
                        currentIndex: root.teams ? Math.max(0, minutes.indexOf(root.teams.jitterTime)) : 0
                        onActivated: root.teams.jitterTime = minutes[index]
                    }
                    Label {
                        text: qsTrId("teamfinder_start_time_offest_sufix")
                        color: DravoStyle.textColor
                    }
                    Label {
                        Layout.leftMargin: DravoStyle.marginUnrelated
                        text: qsTrId("search")
                        color: DravoStyle.textColor
                    }
                    TextField {
                        objectName: "teamJoinSearch"
                        Layout.fillWidth: true
                        text: root.teams ? root.teams.nameFilter : ""
                        onTextEdited: root.teams.nameFilter = text
                    }
                }
            }
        }

        Row {
            id: columns

            objectName: "teamJoinColumns"
            Layout.fillWidth: true
            spacing: root.columnSpacing

            Repeater {
                model: [["teamfinder_activity", root.activityWidth]].concat(root.fixedColumns)

                Label {
                    width: modelData[1]
                    textFormat: Text.PlainText
                    text: qsTrId(modelData[0])
                    font.bold: true
                    elide: Text.ElideRight
                    color: DravoStyle.textColor
                }
            }
        }
        Rectangle {
            id: tableFrame

            Layout.fillWidth: true
            Layout.fillHeight: true
            color: DravoStyle.tableBackgroundColor
            border.color: DravoStyle.tableFrameColor

            Label {
                objectName: "teamJoinNoTeams"
                anchors.centerIn: parent
                visible: root.teams ? root.teams.numberOfTeams === 0 : true
                textFormat: Text.PlainText
                text: root.hasPremium ? qsTrId("teamfinder_no_teams") : qsTrId("teamfinder_no_teams_no_premium")
                color: DravoStyle.textColor
            }
            ListView {
                id: table

                readonly property int rowHeight: 22

                objectName: "teamJoinTable"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1
                // Whole rows in the room the frame gets, at least one, and a
                // bar while more teams follow: over a lower map the frame cut
                // a team in half.
                height: Math.max(1, Math.floor((tableFrame.height - 2) / rowHeight)) * rowHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: DravoScrollBar {
                    id: tableBar

                    objectName: "teamJoinTableScrollBar"
                }
                model: root.teams
                currentIndex: -1
                highlight: Rectangle { color: DravoStyle.tableHighlightColor }
                highlightMoveDuration: 0
                // The selection stays on its team when the list sorts anew,
                // as it does once the player has applied to it.
                property var selectedTeamId: undefined

                function reselect() {
                    if (selectedTeamId === undefined)
                        return
                    for (let i = 0; i < count; ++i) {
                        const row = itemAtIndex(i)
                        if (row && row.teamId === selectedTeamId) {
                            currentIndex = i
                            return
                        }
                    }
                    currentIndex = -1
                }

                Connections {
                    target: root.teams
                    function onModelReset() { Qt.callLater(table.reselect) }
                    function onLayoutChanged() { Qt.callLater(table.reselect) }
                    function onRowsInserted() { Qt.callLater(table.reselect) }
                    function onRowsRemoved() { Qt.callLater(table.reselect) }
                }

                delegate: Item {
                    objectName: "teamJoinRow_" + index
                    readonly property var teamId: model.teamId
                    width: root.rowWidth
                    height: table.rowHeight

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            table.currentIndex = index
                            table.selectedTeamId = model.teamId
                        }
                    }
                    Row {
                        anchors.fill: parent
                        spacing: root.columnSpacing

                        Label {
                            width: root.activityWidth
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DravoStyle.listTextColor
                            text: model.typeName + " " + model.name
                            ToolTip.visible: model.alias !== "" && rowHover.containsMouse
                            ToolTip.text: model.alias
                        }
                        Label {
                            width: 80; height: parent.height
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText; color: DravoStyle.listTextColor
                            text: model.levelRange
                        }
                        Label {
                            width: 65; height: parent.height
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText; color: DravoStyle.listTextColor
                            text: model.teamSizeString
                        }
                        Label {
                            width: 100; height: parent.height
                            verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                            textFormat: Text.PlainText; color: DravoStyle.listTextColor
                            text: model.vocationString
                        }
                        Label {
                            width: 90; height: parent.height
                            horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText; color: DravoStyle.listTextColor
                            text: model.startTimeString
                            ToolTip.visible: model.startTimeDetailString !== "" && startHover.containsMouse
                            ToolTip.text: model.startTimeDetailString

                            MouseArea {
                                id: startHover

                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                        }
                        Row {
                            width: 100; height: parent.height
                            spacing: DravoStyle.marginNarrow

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: model.isLeader
                                source: "/images/icon-leader.png"
                                ToolTip.visible: leaderHover.containsMouse
                                ToolTip.text: qsTrId("teamfinder_leader")

                                MouseArea {
                                    id: leaderHover

                                    anchors.fill: parent
                                    hoverEnabled: true
                                }
                            }
                            Label {
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                                textFormat: Text.PlainText; color: DravoStyle.listTextColor
                                text: model.leaderName
                            }
                        }
                        Row {
                            width: 60; height: parent.height
                            spacing: DravoStyle.marginRelated

                            DravoTeamFinderStatus {
                                anchors.verticalCenter: parent.verticalCenter
                                status: model.status
                            }
                            Button {
                                objectName: "teamJoinEdit_" + index
                                width: 20; height: 20
                                anchors.verticalCenter: parent.verticalCenter
                                visible: table.currentIndex === index && !model.isLeader
                                         && model.status !== DravoEnums.TeamFinderStatusRejected
                                // The pencil in its own colours and as large as the small button allows.
                                padding: 2
                                icon.source: "/images/icon-edit.png"
                                icon.color: "transparent"
                                onClicked: root.controller.onJoinLeaveTeamClicked(model.teamId, model.status)
                            }
                        }
                    }
                    MouseArea {
                        id: rowHover

                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                }
            }
        }

        Label {
            id: confirmation

            objectName: "teamJoinConfirmation"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.controller ? root.controller.joinConfirmation : ""
            color: DravoStyle.textColor
        }
        RowLayout {
            id: premiumFrame

            objectName: "teamJoinPremiumFrame"
            Layout.fillWidth: true
            visible: !root.hasPremium

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTrId("teamfinder_premium_required")
                color: DravoStyle.textColor
            }
            DravoPremiumStateButton {
                hasPremium: root.hasPremium
                onClicked: root.controller.getPremiumClicked()
            }
        }
    }
}
