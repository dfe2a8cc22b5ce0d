import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// How many pieces of a stack: a slider from 1 to the largest amount, moved
// by the arrow keys (Shift ten, Ctrl a hundred) or typed as digits.
Rectangle {
    id: root

    objectName: "selectAmountDialog"
    property QtObject controller
    property string typedDigits

    function moveBy(step) {
        slider.value = Math.max(slider.from, Math.min(slider.to, slider.value + step))
    }

    function stepOf(event) {
        let step = 1
        if (event.modifiers & Qt.ShiftModifier)
            step *= 10
        if (event.modifiers & Qt.ControlModifier)
            step *= 100
        return step
    }

    implicitWidth: 245
    width: implicitWidth
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor
    focus: true

    Keys.onReturnPressed: root.controller.okButtonClicked()
    Keys.onEnterPressed: root.controller.okButtonClicked()
    Keys.onEscapePressed: root.controller.cancelButtonClicked()
    Keys.onLeftPressed: moveBy(-stepOf(event))
    Keys.onRightPressed: moveBy(stepOf(event))
    Keys.onPressed: {
        if (event.key === Qt.Key_PageUp) {
            moveBy(10)
        } else if (event.key === Qt.Key_PageDown) {
            moveBy(-10)
        } else if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9
                   && (event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier)) {
            typedDigits += String(event.key - Qt.Key_0)
            digitTimer.restart()
            slider.value = Math.max(slider.from, Math.min(slider.to, parseInt(typedDigits, 10)))
        } else {
            return
        }
        event.accepted = true
    }

    Timer {
        id: digitTimer

        interval: 500
        onTriggered: root.typedDigits = ""
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: DravoStyle.marginUnrelated

        Label {
            textFormat: Text.PlainText
            text: root.controller ? root.controller.caption : qsTrId("selectamount_move_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            ContainerSlot {
                readonly property QtObject slotData: root.controller ? root.controller.slotData : null

                objectName: "selectAmountSlot"
                slotID: 0
                mouseAreaEnabled: false
                slotText: slotData ? slotData.countString : "0"
                objectAppearanceInstanceTypeId: slotData ? slotData.displayTypeID : 0
                objectAppearanceInstanceCumulativeCount: slotData ? slotData.cumulativeCount : 0
            }
            Label {
                objectName: "selectAmountCount"
                textFormat: Text.PlainText
                text: root.controller ? String(root.controller.currentAmount) : "0"
                color: DravoStyle.textColor
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.controller ? root.controller.message : ""
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
        }
        Slider {
            id: slider

            Layout.fillWidth: true
            from: 1
            to: root.controller ? root.controller.maxAmount : 100
            stepSize: 1
            value: to
            focusPolicy: Qt.NoFocus
            onValueChanged: {
                if (root.controller)
                    root.controller.setCurrentAmount(Math.round(value))
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("ok")
                highlighted: true
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.okButtonClicked()
            }
            Button {
                text: qsTrId("cancel")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.cancelButtonClicked()
            }
        }
    }
}
