import QtQuick 2.15
import QtQuick.Controls 2.15

// A character's daily reward state as a picture with its tooltip. The states
// are those of DravoEnums: 0 collected, 1 not collected, 2 not available; the
// values stand here, so that the component needs no registered types.
Image {
    id: root

    property int dailyRewardState: 2
    readonly property string tooltip: {
        switch (root.dailyRewardState) {
        case 0: return qsTrId("dailyreward_state_collected")
        case 1: return qsTrId("dailyreward_state_not_collected")
        case 2: return qsTrId("dailyreward_state_not_available")
        }
        return ""
    }

    source: {
        switch (root.dailyRewardState) {
        case 0: return "/images/icon-dailyrewarddone.png"
        case 1: return "/images/icon-dailyrewardready.png"
        case 2: return "/images/icon-dailyrewarddeactivated.png"
        }
        return ""
    }
    ToolTip.visible: hover.hovered && root.tooltip.length > 0
    ToolTip.text: root.tooltip

    HoverHandler { id: hover }
}
