import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The character's blessings, how promotion and premium lower the death
// losses, the death penalties now, and the history of blessing events.
DravoDialog {
    id: root

    property QtObject controller
    readonly property QtObject blessings: controller ? controller.blessingsData : null
    property bool showHistory: false

    objectName: "blessingsDialog"
    width: 615
    fittedContent: content
    caption: qsTrId("blessings_dialog_caption")
    onReturnPressedFunction: function() { root.controller.requestClose() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    // Hides before it shows, so that the dialog never holds both for a moment.
    function toggleHistory() {
        if (showHistory) {
            historyFrame.visible = false
            showHistory = false
        } else {
            overview.visible = false
            showHistory = true
        }
        overview.visible = !showHistory
        historyFrame.visible = showHistory
    }

    component Frame: Rectangle {
        property alias title: titleLabel.text
        default property alias content: frameContent.data

        Layout.fillWidth: true
        implicitHeight: titleLabel.implicitHeight + frameContent.implicitHeight + 12
        color: "transparent"
        border.color: DravoStyle.frameColor

        Label {
            id: titleLabel
            textFormat: Text.PlainText

            x: 6
            y: 2
            color: DravoStyle.highlightColor
        }
        ColumnLayout {
            id: frameContent

            anchors { left: parent.left; right: parent.right; top: titleLabel.bottom; margins: 6 }
        }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        ColumnLayout {
            id: overview

            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            Frame {
                title: qsTrId("blessings_dialog_inventory_header")

                Row {
                    objectName: "blessingsTiles"
                    spacing: 6

                    Repeater {
                        model: root.blessings ? root.blessings.blessingsWithCharges : []

                        Column {
                            spacing: DravoStyle.marginNarrow

                            Item {
                                width: 66
                                height: 66
                                ToolTip.text: modelData.blessingName
                                ToolTip.visible: tileHover.hovered
                                ToolTip.delay: 500

                                Image { anchors.fill: parent; source: "/images/backdrop-dark-grey.png" }
                                Image { anchors.centerIn: parent; source: modelData.blessingImage }
                                Image {
                                    anchors.fill: parent
                                    visible: modelData.blessingCharges === 0
                                    source: "/images/ditherpattern.png"
                                    fillMode: Image.Tile
                                }
                                HoverHandler { id: tileHover }
                            }
                            Label {
                                visible: modelData.blessingCharges > 0
                                textFormat: Text.PlainText
                                text: qsTrId("blessings_dialog_charges_value").arg(modelData.blessingCharges)
                                                                               .arg(modelData.blessingChargesFromStore)
                                color: DravoStyle.textColor
                                ToolTip.text: qsTrId("blessings_dialog_charges_tooltip").arg(modelData.blessingCharges)
                                                                                     .arg(modelData.blessingChargesFromStore)
                                ToolTip.visible: chargesHover.hovered
                                ToolTip.delay: 500

                                HoverHandler { id: chargesHover }
                            }
                            AbstractButton {
                                objectName: "blessingStoreButton" + modelData.blessingId
                                visible: modelData.blessingCharges === 0
                                implicitWidth: 66
                                implicitHeight: 20
                                contentItem: Image {
                                    source: parent.pressed ? "/images/button-store-small-down.png"
                                                           : "/images/button-store-small-up.png"
                                }
                                onClicked: root.controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                            }
                        }
                    }
                }
            }
            Frame {
                title: qsTrId("blessings_dialog_promotion_header")

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        text: root.blessings ? root.blessings.promotionLossReductionText : ""
                        textFormat: Text.StyledText
                        wrapMode: Text.WordWrap
                        color: DravoStyle.textColor
                    }
                    AbstractButton {
                        objectName: "blessingsPremiumButton"
                        readonly property bool premium: root.blessings ? root.blessings.isPremium : false

                        checkable: true
                        checked: premium
                        enabled: !premium
                        implicitWidth: 32
                        implicitHeight: 32
                        contentItem: Image {
                            source: parent.premium ? "/images/imbuing/imbuing-icon-premium.png"
                                                   : "/images/imbuing/imbuing-icon-nopremium.png"
                        }
                        onClicked: root.controller.requestOpenStoreWithPremiumCategory()
                    }
                }
            }
            Frame {
                title: qsTrId("blessings_dialog_death_penalty_header")

                // A positioner, not a layout: a layout asked for its height
                // while its wrapped lines first get their width reports a new
                // one in the middle of the frame's own sizing.
                Column {
                    Layout.fillWidth: true
                    spacing: DravoStyle.marginRelated

                    Repeater {
                        model: root.blessings ? root.blessings.deathPenaltyText : []

                        Label {
                            width: parent.width
                            text: "\u2022 " + modelData
                            textFormat: Text.StyledText
                            wrapMode: Text.WordWrap
                            color: DravoStyle.textColor
                        }
                    }
                }
            }
        }
        Frame {
            id: historyFrame

            visible: false
            title: qsTrId("blessings_dialog_history_header")

            RowLayout {
                Label { Layout.preferredWidth: 150; text: qsTrId("date_column_header"); color: DravoStyle.highlightColor }
                Label { Layout.preferredWidth: 395; text: qsTrId("blessings_dialog_history_event_header"); color: DravoStyle.highlightColor }
            }
            ListView {
                objectName: "blessingsHistory"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                clip: true
                model: root.blessings ? root.blessings.blessingHistory : []
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Row {
                    Label { width: 150; textFormat: Text.PlainText; text: modelData.timestamp; color: DravoStyle.textColor }
                    Label {
                        width: 395
                        text: modelData.description
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: modelData.blessingWasGained ? DravoStyle.textColor : DravoStyle.alertTextColor
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            DravoButton {
                objectName: "blessingsHistoryButton"
                text: root.showHistory ? qsTrId("back") : qsTrId("history")
                focusPolicy: Qt.NoFocus
                onClicked: root.toggleHistory()
            }
            Button {
                objectName: "blessingsCloseButton"
                text: qsTrId("close")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.requestClose()
            }
        }
    }
}
