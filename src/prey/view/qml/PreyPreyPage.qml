import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The three prey slots side by side, and the help text of the element under
// the mouse below them.
Item {
    id: root

    property QtObject controller
    property bool isPremium
    property bool compact: false
    // Its slots and the help text below them without room to spare: the
    // dialog gives it no less over a lower map.
    readonly property real leastHeight: layout.implicitHeight
    property string helpText

    objectName: "preyPreyPage"

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DravoStyle.marginUnrelated
            Repeater {
                model: root.controller ? root.controller.preyList : null
                delegate: SinglePreyView {
                    compact: root.compact
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    preyViewModel: model.prey
                    isPremium: root.isPremium
                    clientSettingSmoothFiltering: root.controller ? root.controller.clientSettingSmoothFiltering : false
                    listRerollPrice: root.controller ? root.controller.listRerollPrice : "?"
                    listRerollTooExpensive: root.controller ? root.controller.listRerollTooExpensive : false
                    bonusRerollPrice: root.controller ? root.controller.bonusRerollPrice : "?"
                    bonusRerollTooExpensive: root.controller ? root.controller.bonusRerollTooExpensive : false
                    choosePreyPrice: root.controller ? root.controller.choosePreyPrice : "?"
                    choosePreyTooExpensive: root.controller ? root.controller.choosePreyTooExpensive : false
                    onHoverTextChanged: root.helpText = text
                }
            }
        }
        Text {
            objectName: "preyHelpText"
            Layout.fillWidth: true
            Layout.preferredHeight: root.compact ? 44 : 60
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: DravoStyle.labelTextColor
            text: root.helpText
        }
    }
}
