import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The three hunting-task slots side by side, and the help text of the
// element under the mouse below them.
Item {
    id: root

    property QtObject controller
    property bool isPremium
    property bool compact: false
    // Its slots and the help text below them without room to spare: the
    // dialog gives it no less over a lower map.
    readonly property real leastHeight: layout.implicitHeight
    property string helpText

    objectName: "preyHuntingTasksPage"

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DravoStyle.marginUnrelated
            Repeater {
                model: root.controller ? root.controller.huntingTaskSlots : null
                delegate: SingleHuntingTaskView {
                    compact: root.compact
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    controller: model.taskSlot
                    slotIndex: index
                    isPremium: root.isPremium
                    goldRerollPrice: root.controller ? root.controller.goldRerollPrice : 0
                    raceSelectionPrice: root.controller ? root.controller.raceSelectionPrice : 0
                    cancelHuntingTaskPrice: root.controller ? root.controller.cancelHuntingTaskPrice : 0
                    rerollRewardPrice: root.controller ? root.controller.rerollRewardPrice : 0
                    onHoverTextChanged: root.helpText = text
                }
            }
        }
        Text {
            objectName: "preyHuntingTaskHelpText"
            Layout.fillWidth: true
            Layout.preferredHeight: root.compact ? 44 : 60
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: DravoStyle.labelTextColor
            text: root.helpText
        }
    }
}
