import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"
import com.veltrak.qmlcomponents 1.0

// The own team: its settings and activity before it is listed, its members
// and applicants once it is. Names come from the server as plain text.
// A control, so that its controls take the page's compact font: the
// settings, filters and tables share the social dialog's width.
Control {
    id: root

    property QtObject controller
    readonly property bool hasPremium: root.controller ? root.controller.hasPremium : false
    readonly property bool started: root.controller ? root.controller.assemblyStarted : false
    readonly property QtObject settings: root.controller ? root.controller.teamSettings : null
    readonly property QtObject activities: root.controller ? root.controller.activityList : null
    readonly property QtObject members: root.controller ? root.controller.teamMembers : null

    objectName: "teamAssemblePage"
    implicitWidth: 760
    font.pixelSize: DravoStyle.fontSizeLarge
    implicitHeight: 560

    // The fields' texts become the settings only when the team is started or
    // updated. Every write notifies all settings, which sets the fields back
    // to the stored values: all of them are read before the first write.
    function writeSettings() {
        const typed = {
            minLevel: minLevel.text, maxLevel: maxLevel.text, druidNeeded: druid.checked,
            knightNeeded: knight.checked, paladinNeeded: paladin.checked, sorcererNeeded: sorcerer.checked,
            teamSize: teamSize.text, freeSlots: freeSlots.text, includeParty: includeParty.checked
        }
        for (const name in typed)
            root.settings[name] = typed[name]
    }

    // The settings stand close together, each row as high as its field, so
    // that the activity list below them keeps room for several rows.
    component CompactCheckBox: DravoCheckBox {
        padding: 0
        spacing: DravoStyle.marginRelated
        indicator.width: 20
        indicator.height: 20
    }
    component CompactRadioButton: RadioButton {
        padding: 0
        spacing: DravoStyle.marginRelated
        indicator.width: 20
        indicator.height: 20
    }
    component CompactField: TextField {
        Layout.preferredHeight: 26
        topPadding: 4
        bottomPadding: 4
    }

    RowLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        GroupBox {
            objectName: "teamAssembleSettings"
            Layout.fillHeight: true
            // Narrow enough that the members' names keep their room.
            Layout.preferredWidth: 380
            title: qsTrId("teamfinder_team_settings")

            ColumnLayout {
                anchors.fill: parent
                spacing: DravoStyle.marginRelated

                // Each setting beside its label, so that the activity list keeps its room.
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: DravoStyle.marginRelated
                    columnSpacing: DravoStyle.marginUnrelated

                    Label { text: qsTrId("teamfinder_level_range"); color: DravoStyle.textColor }
                    RowLayout {
                        spacing: DravoStyle.marginRelated

                        CompactField {
                            id: minLevel

                            objectName: "teamAssembleMinLevel"
                            Layout.preferredWidth: 60
                            maximumLength: 4
                            validator: IntValidator { bottom: 0; top: 9999 }
                            text: root.settings ? root.settings.minLevel : ""
                        }
                        Label { text: "-"; color: DravoStyle.textColor }
                        CompactField {
                            id: maxLevel

                            objectName: "teamAssembleMaxLevel"
                            Layout.preferredWidth: 60
                            maximumLength: 4
                            validator: IntValidator { bottom: 0; top: 9999 }
                            text: root.settings ? root.settings.maxLevel : ""
                        }
                        Button {
                            objectName: "teamAssembleSharedLevels"
                            Layout.preferredWidth: 26
                            Layout.preferredHeight: 26
                            padding: 0
                            // The party's shared-experience shield in its own colours:
                            // a button tints its icon in the text colour by default.
                            icon.source: "image://creaturestateflags-party/5"
                            icon.color: "transparent"
                            icon.width: 11
                            icon.height: 11
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("teamfidner_set_shared_xp_level_range")
                            onClicked: {
                                const highest = Math.floor(root.controller.getLeaderlevel() * 6 / 5)
                                maxLevel.text = highest
                                minLevel.text = Math.floor(highest * 2 / 3)
                            }
                        }
                    }
                    Label { text: qsTrId("teamfinder_vocations"); color: DravoStyle.textColor }
                    // Two by two: in one row they would reach into the team frame.
                    GridLayout {
                        columns: 2
                        rowSpacing: 0
                        columnSpacing: DravoStyle.marginUnrelated

                        CompactCheckBox {
                            id: druid
                            objectName: "teamAssembleDruid"
                            text: qsTrId("druid")
                            checked: root.settings ? root.settings.druidNeeded : false
                        }
                        CompactCheckBox {
                            id: knight
                            objectName: "teamAssembleKnight"
                            text: qsTrId("knight")
                            checked: root.settings ? root.settings.knightNeeded : false
                        }
                        CompactCheckBox {
                            id: paladin
                            objectName: "teamAssemblePaladin"
                            text: qsTrId("paladin")
                            checked: root.settings ? root.settings.paladinNeeded : false
                        }
                        CompactCheckBox {
                            id: sorcerer
                            objectName: "teamAssembleSorcerer"
                            text: qsTrId("sorcerer")
                            checked: root.settings ? root.settings.sorcererNeeded : false
                        }
                    }
                    Label { text: qsTrId("teamfinder_team_size"); color: DravoStyle.textColor }
                    RowLayout {
                        spacing: DravoStyle.marginRelated

                        CompactField {
                            id: teamSize

                            objectName: "teamAssembleTeamSize"
                            Layout.preferredWidth: 50
                            maximumLength: 3
                            validator: IntValidator { bottom: 0; top: 999 }
                            text: root.settings ? root.settings.teamSize : ""
                        }
                        Label {
                            Layout.leftMargin: 8
                            text: qsTrId("teamfinder_free_slots")
                            color: DravoStyle.textColor
                        }
                        CompactField {
                            id: freeSlots

                            objectName: "teamAssembleFreeSlots"
                            Layout.preferredWidth: 50
                            maximumLength: 3
                            validator: IntValidator { bottom: 0; top: 999 }
                            text: root.settings ? root.settings.freeSlots : ""
                        }
                    }
                    Label {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 6
                        text: qsTrId("teamfinder_start_time")
                        color: DravoStyle.textColor
                    }
                    // The choice of a time on a line of its own: the hour, the
                    // minute and the date beside the first choice would not fit.
                    ColumnLayout {
                        spacing: 0

                        CompactRadioButton {
                            objectName: "teamAssembleStartImmediately"
                            text: qsTrId("teamfinder_start_time_immediately")
                            checked: root.settings ? root.settings.startTimeManager.startImmediately : true
                            onToggled: root.settings.startTimeManager.startImmediately = checked
                        }
                        RowLayout {
                            spacing: 0

                            CompactRadioButton {
                                objectName: "teamAssembleStartAt"
                                checked: root.settings ? !root.settings.startTimeManager.startImmediately : false
                                onToggled: root.settings.startTimeManager.startImmediately = !checked
                            }
                            TeamStartTimePicker {
                                manager: root.settings ? root.settings.startTimeManager : null
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !root.started
                    spacing: DravoStyle.marginRelated

                    RowLayout {
                        spacing: 6

                        Label {
                            text: qsTrId("teamfinder_activity_type")
                            color: DravoStyle.textColor
                        }
                        Repeater {
                            model: [["teamfinder_activty_boss", "showBosses"], ["teamfinder_activty_hunt", "showHunts"],
                                    ["teamfinder_activty_quest", "showQuests"],
                                    ["teamfinder_activty_other", "showOther"]]

                            CompactCheckBox {
                                objectName: "teamAssembleShow_" + modelData[1]
                                text: qsTrId(modelData[0])
                                checked: root.activities ? root.activities[modelData[1]] : true
                                onToggled: root.activities[modelData[1]] = checked
                            }
                        }
                    }
                    CompactField {
                        objectName: "teamAssembleSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTrId("search")
                        focus: !root.started
                        text: root.activities ? root.activities.nameFilter : ""
                        onTextEdited: root.activities.nameFilter = text
                    }
                    // Framed as the members' table: what fills the frame's rest is
                    // the list, so that its last rows do not push the buttons out.
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 42
                        color: DravoStyle.tableBackgroundColor
                        border.color: DravoStyle.tableFrameColor

                        ListView {
                            id: activityTable

                            objectName: "teamAssembleActivities"
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            model: root.activities
                            currentIndex: -1
                            onCountChanged: currentIndex = -1
                            highlight: Rectangle { color: DravoStyle.tableHighlightColor }
                            highlightMoveDuration: 0
                            ScrollBar.vertical: ScrollBar {}

                            delegate: Item {
                                objectName: "teamAssembleActivity_" + index
                                width: activityTable.width
                                height: 20

                                Text {
                                    anchors.fill: parent
                                    anchors.leftMargin: 4
                                    anchors.rightMargin: 20
                                    verticalAlignment: Text.AlignVCenter
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: DravoStyle.listTextColor
                                    text: model.typeName + " " + model.name
                                }
                                Label {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: model.alias !== ""
                                    text: "?"
                                    color: DravoStyle.helpMarkColor
                                    ToolTip.visible: aliasHover.containsMouse
                                    ToolTip.text: model.alias

                                    MouseArea {
                                        id: aliasHover

                                        anchors.fill: parent
                                        hoverEnabled: true
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: activityTable.currentIndex = index
                                }
                            }
                        }
                    }
                    RowLayout {
                        spacing: DravoStyle.marginUnrelated

                        CompactCheckBox {
                            id: includeParty

                            objectName: "teamAssembleIncludeParty"
                            Layout.fillWidth: true
                            text: qsTrId("teamfinder_include_party")
                            enabled: root.controller ? root.controller.isInParty : false
                            checked: root.settings ? root.settings.includeParty : false
                        }
                        Button {
                            objectName: "teamAssembleStart"
                            Layout.preferredHeight: 28
                            visible: root.hasPremium
                            enabled: activityTable.currentIndex >= 0
                            text: qsTrId("teamfinder_start_team")
                            onClicked: {
                                root.writeSettings()
                                root.controller.onStartAssembleTeamClicked(activityTable.currentIndex)
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.started

                    Label { text: qsTrId("teamfinder_activity"); color: DravoStyle.textColor }
                    Text {
                        objectName: "teamAssembleActivityName"
                        textFormat: Text.PlainText
                        color: DravoStyle.listTextColor
                        text: root.controller ? root.controller.activityName : ""
                    }
                    RowLayout {
                        Button {
                            objectName: "teamAssembleUpdate"
                            visible: root.hasPremium
                            text: qsTrId("teamfinder_upate_team_settings")
                            onClicked: {
                                root.writeSettings()
                                root.controller.onUpdateTeamSettingsClicked()
                            }
                        }
                        Button {
                            objectName: "teamAssembleUnlist"
                            text: qsTrId("teamfinder_unlist_team")
                            onClicked: root.controller.onUnlistTeamClicked()
                        }
                    }
                    GroupBox {
                        Layout.fillWidth: true
                        title: qsTrId("info")

                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTrId("teamfinder_assembleteam_info")
                            color: DravoStyle.textColor
                        }
                    }
                }

                RowLayout {
                    visible: !root.hasPremium

                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTrId("teamfinder_premium_required")
                        color: DravoStyle.textColor
                    }
                    DravoPremiumStateButton {
                        // The height it draws itself at: the layout would give it more than the group box has left.
                        Layout.preferredHeight: 30
                        hasPremium: root.hasPremium
                        onClicked: root.controller.getPremiumClicked()
                    }
                }
            }
        }

        GroupBox {
            id: teamFrame

            objectName: "teamAssembleTeam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: qsTrId("teamfinder_team")

            readonly property int teamSizeValue: root.settings && root.settings.teamSize !== ""
                                                 ? parseInt(root.settings.teamSize) : 0
            readonly property int freeSlotsValue: root.settings && root.settings.freeSlots !== ""
                                                  ? parseInt(root.settings.freeSlots) : 0
            readonly property int outside: root.members && teamSizeValue > 0
                                           ? Math.max(0, teamSizeValue - freeSlotsValue - root.members.countAccepted) : 0

            ColumnLayout {
                anchors.fill: parent

                Label { text: qsTrId("teamfinder_composition"); color: DravoStyle.textColor }
                Text {
                    objectName: "teamAssembleComposition"
                    // Five vocation counts are wider than the team frame.
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: DravoStyle.listTextColor
                    textFormat: Text.PlainText
                    text: !root.members ? "" : [
                        root.members.countDruid + "x " + qsTrId("druid"),
                        root.members.countKnight + "x " + qsTrId("knight"),
                        root.members.countPaladin + "x " + qsTrId("paladin"),
                        root.members.countSorcerer + "x " + qsTrId("sorcerer")
                    ].concat(teamFrame.outside > 0 ? [teamFrame.outside + "x " + qsTrId("any")] : []).join(", ")
                }
                Label { text: qsTrId("teamfinder_status"); color: DravoStyle.textColor }
                Row {
                    objectName: "teamAssembleCounts"
                    spacing: 6

                    Text {
                        color: DravoStyle.listTextColor
                        textFormat: Text.PlainText
                        text: root.members ? (root.members.countAccepted + teamFrame.outside)
                                             + (teamFrame.teamSizeValue > 0 ? " / " + teamFrame.teamSizeValue : "") : ""
                    }
                    DravoTeamFinderStatus { status: DravoEnums.TeamFinderStatusAccepted }
                    Text { color: DravoStyle.listTextColor; textFormat: Text.PlainText; text: root.members ? root.members.countInvited : "" }
                    DravoTeamFinderStatus { status: DravoEnums.TeamFinderStatusInvited }
                    Text { color: DravoStyle.listTextColor; textFormat: Text.PlainText; text: root.members ? root.members.countPending : "" }
                    DravoTeamFinderStatus { status: DravoEnums.TeamFinderStatusRequest }
                    Text { color: DravoStyle.listTextColor; textFormat: Text.PlainText; text: root.members ? root.members.countRejected : "" }
                    DravoTeamFinderStatus { status: DravoEnums.TeamFinderStatusRejected }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: DravoStyle.tableBackgroundColor
                    border.color: DravoStyle.tableFrameColor

                    Label {
                        anchors.centerIn: parent
                        visible: memberTable.count === 0
                        text: qsTrId("teamfinder_no_team")
                        color: DravoStyle.textColor
                    }
                    ListView {
                        id: memberTable

                        objectName: "teamAssembleMembers"
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        focus: root.started
                        model: root.members
                        currentIndex: -1
                        highlight: Rectangle { color: DravoStyle.tableHighlightColor }
                        highlightMoveDuration: 0

                        delegate: Item {
                            objectName: "teamAssembleMember_" + index
                            width: memberTable.width
                            height: 22

                            MouseArea {
                                anchors.fill: parent
                                onClicked: memberTable.currentIndex = index
                            }
                            Row {
                                anchors.fill: parent
                                spacing: DravoStyle.marginRelated

                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: model.isLeader
                                    source: "/images/icon-leader.png"
                                }
                                Label {
                                    // The rest of the row after the level, the vocation, the
                                    // status with its edit button and the leader's mark.
                                    width: parent.width - 182 - (model.isLeader ? 16 : 0)
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                                    textFormat: Text.PlainText; color: DravoStyle.listTextColor
                                    text: model.name
                                }
                                Label {
                                    width: 50; height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    textFormat: Text.PlainText; color: DravoStyle.listTextColor
                                    text: model.level
                                }
                                Label {
                                    width: 80; height: parent.height
                                    verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                                    textFormat: Text.PlainText; color: DravoStyle.listTextColor
                                    text: model.vocationString
                                }
                                DravoTeamFinderStatus {
                                    anchors.verticalCenter: parent.verticalCenter
                                    status: model.status
                                }
                                Button {
                                    objectName: "teamAssembleEdit_" + index
                                    width: 20; height: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: memberTable.currentIndex === index && !model.isLeader
                                    // The pencil in its own colours and as large as the small button allows.
                                    padding: 2
                                    icon.source: "/images/icon-edit.png"
                                    icon.color: "transparent"
                                    onClicked: root.controller.onEditMemberStatusClicked(model.characterId, model.status)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
