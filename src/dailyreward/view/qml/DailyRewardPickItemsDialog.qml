import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The choice of a pick-items reward: an amount for each offered object until
// exactly the pick count is taken. Object names come from the server: shown
// as plain text.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool canAccept: root.controller !== null && root.controller.pickCountLeft === 0
                                      && !root.controller.isTooHeavy

    function setAmount(entry, amount) {
        const total = root.controller ? root.controller.totalPickCount : 0
        entry.setAmount(Math.max(0, Math.min(total, amount)))
    }

    width: 450
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("pickitems_caption")
    onReturnPressedFunction: function() { if (root.canAccept) root.controller.okButtonClicked() }
    onCancelPressedFunction: function() { if (root.controller) root.controller.closeButtonClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        Text {
            objectName: "pickItemsTracker"
            Layout.fillWidth: true
            color: DravoStyle.textColor
            textFormat: Text.StyledText
            text: root.controller ? qsTrId("pickitems_pick_count_tracker").arg(root.controller.currentPickCount)
                                    .arg(root.controller.totalPickCount)
                                    .arg(root.controller.pickCountLeft === 0 ? DravoStyle.positiveColor : DravoStyle.negativeColor) : ""
        }
        ListView {
            id: objectList

            objectName: "pickItemsList"
            Layout.fillWidth: true
            Layout.preferredHeight: 265
            interactive: false
            clip: true
            model: root.controller ? root.controller.objectToPickModel : []
            delegate: Rectangle {
                id: row

                readonly property QtObject entry: modelData

                width: objectList.width
                height: 36
                color: index % 2 === 0 ? DravoStyle.pickRowColor : DravoStyle.pickAlternateRowColor

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 2
                    spacing: DravoStyle.marginNarrow

                    AppearanceInstanceRenderer {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        animated: false
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [look]
                    }
                    ObjectAppearanceInstance {
                        id: look

                        typeid: row.entry.objectID
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.entry.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    // The amount buttons as narrow as their captions: the name keeps
                    // its room; and as high as the line, so that they do not reach
                    // into the next one. The one that takes none says so in a word:
                    // a bare "0" beside the amount read as a second amount.
                    Button {
                        objectName: "pickItemsNone_" + index
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 30
                        leftPadding: 2
                        rightPadding: 2
                        text: qsTrId("pickitems_amount_minimum")
                        enabled: row.entry.amount > 0
                        onClicked: root.setAmount(row.entry, 0)
                    }
                    Button {
                        objectName: "pickItemsMinus_" + index
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 30
                        leftPadding: 2
                        rightPadding: 2
                        text: "-"
                        autoRepeat: true
                        enabled: row.entry.amount > 0
                        onClicked: root.setAmount(row.entry, row.entry.amount - 1)
                    }
                    TextField {
                        id: amountField

                        objectName: "pickItemsAmount_" + index
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 30
                        maximumLength: 2
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        text: row.entry.amount
                        function apply() { root.setAmount(row.entry, text.length === 0 ? 0 : parseInt(text)) }
                        onTextEdited: conversionTimer.restart()
                        onEditingFinished: apply()
                        onActiveFocusChanged: if (!activeFocus) apply()

                        Timer {
                            id: conversionTimer

                            interval: 500
                            onTriggered: amountField.apply()
                        }
                    }
                    Button {
                        objectName: "pickItemsPlus_" + index
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 30
                        leftPadding: 2
                        rightPadding: 2
                        text: "+"
                        autoRepeat: true
                        enabled: root.controller && root.controller.pickCountLeft > 0
                        onClicked: root.setAmount(row.entry, row.entry.amount + 1)
                    }
                    Button {
                        objectName: "pickItemsAll_" + index
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 30
                        leftPadding: 2
                        rightPadding: 2
                        text: qsTrId("pickitems_amount_maximum")
                        enabled: root.controller && root.controller.pickCountLeft > 0
                        onClicked: root.setAmount(row.entry, row.entry.amount + root.controller.pickCountLeft)
                    }
                    Text {
                        Layout.preferredWidth: 70
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: row.entry.totalWeight + " " + qsTrId("ounce_short")
                        color: DravoStyle.textColor
                        ToolTip.visible: weightHover.containsMouse
                        ToolTip.text: qsTrId("pickitems_single_weight").arg(row.entry.singleWeight)
                        MouseArea { id: weightHover; anchors.fill: parent; hoverEnabled: true }
                    }
                }
            }
        }
        Text {
            objectName: "pickItemsCapacity"
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: qsTrId("pickitems_free_capacity") + " " + (root.controller ? root.controller.capacity : "0.00")
                  + " " + qsTrId("ounce_short")
        }
        Text {
            objectName: "pickItemsTotalWeight"
            color: root.controller && root.controller.isTooHeavy ? DravoStyle.negativeColor : DravoStyle.textColor
            textFormat: Text.PlainText
            text: qsTrId("pickitems_total_weight") + " " + (root.controller ? root.controller.currentTotalWeight : "0.00")
                  + " " + qsTrId("ounce_short")
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "pickItemsOkButton"
                text: qsTrId("ok")
                enabled: root.canAccept
                ToolTip.visible: hovered && !root.canAccept
                ToolTip.text: {
                    if (!root.controller)
                        return ""
                    const reasons = []
                    if (root.controller.pickCountLeft !== 0)
                        reasons.push(qsTrId("pickitems_exact_amount_tooltip").arg(root.controller.totalPickCount))
                    if (root.controller.isTooHeavy)
                        reasons.push(qsTrId("pickitems_too_heavy_tooltip"))
                    return reasons.join("\n")
                }
                onClicked: root.controller.okButtonClicked()
            }
            Button {
                objectName: "pickItemsCloseButton"
                text: qsTrId("close")
                onClicked: root.controller.closeButtonClicked()
            }
        }
    }
}
