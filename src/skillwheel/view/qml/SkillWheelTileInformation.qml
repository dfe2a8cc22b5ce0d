import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The pane of a slot: its points, its small perk and its medium perk.
ColumnLayout {
    id: root

    property QtObject informationSet: null
    readonly property bool filled: informationSet !== null && informationSet.maximumSkillPoints > 0

    objectName: "skillWheelTileInformation"
    spacing: 3

    ProgressBar {
        Layout.fillWidth: true
        from: 0
        to: root.filled ? root.informationSet.maximumSkillPoints : 9999
        value: root.filled ? root.informationSet.currentSkillPoints : 0
    }
    Label {
        objectName: "skillWheelTilePoints"
        textFormat: Text.PlainText
        text: qsTrId("count_slash_total").arg(root.filled ? root.informationSet.currentSkillPoints : 0)
            .arg(root.filled ? root.informationSet.maximumSkillPoints : 0)
        color: DravoStyle.secondaryTextColor
    }
    Label {
        text: qsTrId("skill_wheel_dialog_small_perk")
        color: DravoStyle.highlightColor
        ToolTip.text: root.informationSet ? root.informationSet.smallPerkHover : ""
        ToolTip.visible: smallMouse.containsMouse && ToolTip.text !== ""
        // The client's perk texts, a line each.
        SharedToolTip.textFormat: Text.StyledText

        MouseArea { id: smallMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Label {
        objectName: "skillWheelSmallPerkSum"
        Layout.fillWidth: true
        // An empty line would only push the panes below it out of sight.
        visible: text !== ""
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        text: root.informationSet ? root.informationSet.smallPerkSumInfo : ""
        enabled: root.filled && root.informationSet.currentSkillPoints > 0
        color: enabled ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
    }
    Label {
        text: qsTrId("skill_wheel_dialog_medium_perk")
        color: DravoStyle.highlightColor
        ToolTip.text: root.informationSet ? root.informationSet.mediumPerkHover : ""
        ToolTip.visible: mediumMouse.containsMouse && ToolTip.text !== ""
        SharedToolTip.textFormat: Text.StyledText

        MouseArea { id: mediumMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Label {
        objectName: "skillWheelMediumPerkInfo"
        Layout.fillWidth: true
        visible: text !== ""
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        text: root.informationSet ? root.informationSet.mediumPerkInfo : ""
        color: root.informationSet && root.informationSet.mediumPerkUnlocked ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
    }
    Repeater {
        model: root.informationSet && root.informationSet.aug1Info !== "" ? 2 : 0

        RowLayout {
            Layout.fillWidth: true

            Image {
                source: "/images/skillwheel/icon-augmentation" + (index + 1)
                    + (root.informationSet.mediumPerkCount > index ? "-active.png" : "-inactive.png")
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: index === 0 ? root.informationSet.aug1Info : root.informationSet.aug2Info
                color: DravoStyle.secondaryTextColor
                ToolTip.text: index === 0 ? root.informationSet.aug1InfoHover : root.informationSet.aug2InfoHover
                ToolTip.visible: augMouse.containsMouse
                // The augmentation's state in its colour before its effect.
                SharedToolTip.textFormat: Text.StyledText

                MouseArea { id: augMouse; anchors.fill: parent; hoverEnabled: true }
            }
        }
    }
    Label {
        Layout.fillWidth: true
        visible: root.informationSet !== null && root.informationSet.aug1Info === "" && text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.mediumPerkAdditional : ""
        color: DravoStyle.secondaryTextColor
    }
}
