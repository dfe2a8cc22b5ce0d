import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The pane of a quarter's vessel: the socketed gem, its mods with their
// grades, and what the vessel's open mods give.
ColumnLayout {
    id: root

    property QtObject informationSet: null
    property bool isLocalPlayer: false

    signal changeGemClicked()

    objectName: "skillWheelVesselInformation"
    spacing: 3

    Label {
        objectName: "skillWheelVesselGemName"
        textFormat: Text.PlainText
        text: root.informationSet && root.informationSet.gemName !== "" ? root.informationSet.gemName : qsTrId("skill_wheel_dialog_no_gem")
        color: DravoStyle.highlightColor
        ToolTip.text: root.informationSet ? root.informationSet.gemInfo : ""
        ToolTip.visible: gemMouse.containsMouse && ToolTip.text !== ""

        MouseArea { id: gemMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Repeater {
        model: root.informationSet ? [
            { info: root.informationSet.mod1Info, image: root.informationSet.mod1GradeImage, active: 1 },
            { info: root.informationSet.mod2Info, image: root.informationSet.mod2GradeImage, active: 2 },
            { info: (root.informationSet.mod3Name !== "" ? root.informationSet.mod3Name + "<br>" : "") + root.informationSet.mod3Info, image: root.informationSet.mod3GradeImage, active: 3 }
        ] : []

        RowLayout {
            Layout.fillWidth: true
            visible: modelData.info !== ""

            Image { source: modelData.image; width: 16; height: 16 }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: modelData.info
                color: root.informationSet.numberOfActiveMods >= modelData.active ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
            }
        }
    }
    // An empty line would only push what follows out of the panes' sight.
    Label {
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.vesselActivation : ""
        color: DravoStyle.secondaryTextColor
        ToolTip.text: root.informationSet ? root.informationSet.vesselBonusInfo : ""
        ToolTip.visible: activationMouse.containsMouse && ToolTip.text !== ""

        MouseArea { id: activationMouse; anchors.fill: parent; hoverEnabled: true }
    }
    Label {
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.informationSet ? root.informationSet.vesselBonus : ""
        color: root.informationSet && root.informationSet.hasVesselBonus ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
    }
    Button {
        visible: root.isLocalPlayer
        text: qsTrId("skill_wheel_dialog_change_gem")
        onClicked: root.changeGemClicked()
    }
}
