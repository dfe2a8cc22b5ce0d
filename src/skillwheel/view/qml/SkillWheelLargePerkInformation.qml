import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The pane of a quarter's large perk: its points towards the next level,
// its name, its short and its detailed description.
ColumnLayout {
    id: root

    property QtObject informationSet: null

    objectName: "skillWheelLargePerkInformation"
    spacing: 3

    ProgressBar {
        Layout.fillWidth: true
        from: 0
        to: root.informationSet && root.informationSet.nextSkillPointThreshold > 0 ? root.informationSet.nextSkillPointThreshold : 1
        value: root.informationSet ? root.informationSet.currentSkillPoints : 0
    }
    Label {
        textFormat: Text.PlainText
        text: qsTrId("count_slash_total").arg(root.informationSet ? root.informationSet.currentSkillPoints : 0)
            .arg(root.informationSet ? root.informationSet.nextSkillPointThreshold : 0)
        color: DravoStyle.secondaryTextColor
    }
    Label {
        text: qsTrId("skill_wheel_dialog_large_perk")
        color: DravoStyle.highlightColor
        ToolTip.text: root.informationSet ? root.informationSet.largePerkHover : ""
        ToolTip.visible: largeMouse.containsMouse && ToolTip.text !== ""
        // The client's perk texts, their values in the stages' colours.
        SharedToolTip.textFormat: Text.StyledText

        MouseArea { id: largeMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Label {
        objectName: "skillWheelLargePerkName"
        // An empty line would only push the panes below it out of sight.
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.perkName : ""
        color: root.informationSet && root.informationSet.currentLevel > 0 ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
    }
    Label {
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.shortInformation : ""
        color: root.informationSet && root.informationSet.currentLevel > 0 ? DravoStyle.secondaryTextColor : DravoStyle.disabledTextColor
    }
    Label {
        text: qsTrId("skill_wheel_dialog_more_information")
        color: DravoStyle.highlightColor
        ToolTip.text: root.informationSet ? root.informationSet.detailedInformation : ""
        ToolTip.visible: detailMouse.containsMouse && ToolTip.text !== ""
        SharedToolTip.textFormat: Text.StyledText

        MouseArea { id: detailMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Label {
        objectName: "skillWheelLargePerkLevel"
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.currentLevelName : ""
        color: DravoStyle.secondaryTextColor
    }
}
