import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0

// A join status as its mark, with its name as tooltip; nothing for no
// relation. The slot keeps its size either way, so that what stands beside
// it in a table row does not move with the status.
Item {
    id: root

    property int status: DravoEnums.TeamFinderStatusNotInTeam

    readonly property var marks: ({
        [DravoEnums.TeamFinderStatusRequest]: ["/images/icon-pending.png", "teamfinder_state_pending"],
        [DravoEnums.TeamFinderStatusInvited]: ["/images/icon-invite.png", "teamfinder_state_invited"],
        [DravoEnums.TeamFinderStatusAccepted]: ["/images/icon-yes.png", "teamfinder_state_accepted"],
        [DravoEnums.TeamFinderStatusRejected]: ["/images/icon-no.png", "teamfinder_state_rejected"]
    })
    readonly property var mark: marks[status]

    objectName: "teamFinderStatus_" + status
    width: 16
    height: 16

    Image {
        objectName: "teamFinderStatusMark"
        anchors.centerIn: parent
        visible: root.mark !== undefined
        source: root.mark ? root.mark[0] : ""
    }
    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse && root.mark !== undefined
    ToolTip.text: root.mark ? qsTrId(root.mark[1]) : ""
}
