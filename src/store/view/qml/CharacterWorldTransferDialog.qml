import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A world transfer bought in the store, in two pages: what stands in its
// way with the choice of the target world, then its consequences.
DravoDialog {
    id: root

    property QtObject controller
    property int page: 1
    readonly property var worlds: root.controller ? root.controller.worlds : []
    readonly property var selectedWorld: worldBox.currentIndex >= 0 && worldBox.currentIndex < root.worlds.length
                                         ? root.worlds[worldBox.currentIndex] : null
    readonly property bool defaultButtonEnabled: root.page === 1
                                                 ? root.controller !== null && root.controller.canTransfer
                                                   && root.worlds.length > 0
                                                 : confirmBox.checked

    function goOn() {
        if (!root.defaultButtonEnabled)
            return
        if (root.page === 1)
            root.page = 2
        else
            root.controller.requestWorldTransfer(root.selectedWorld ? root.selectedWorld.worldName : "")
    }

    caption: (root.controller && root.controller.isExpressWorldTransfer
              ? qsTrId("characterworldtransfer_express_caption") : qsTrId("characterworldtransfer_caption"))
             .arg(root.page).arg(2)
    width: 450
    fittedContent: content
    onReturnPressedFunction: function() { root.goOn() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("characterworldtransfer_charactername").arg(root.controller ? root.controller.characterName : "")
            textFormat: Text.PlainText
            color: DravoStyle.textColor
        }

        ColumnLayout {
            objectName: "worldTransferPage1"
            visible: root.page === 1
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTrId("characterworldtransfer_restriction_explanation")
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
            Repeater {
                model: root.controller ? root.controller.conditions : []
                delegate: RowLayout {
                    Image {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        source: modelData.meetsCondition ? "/images/icon-yes.png" : "/images/icon-no.png"
                    }
                    Label {
                        text: modelData.conditionText
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                    }
                }
            }
            Label {
                objectName: "worldTransferPossibility"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.controller && root.controller.canTransfer
                      ? qsTrId("characterworldtransfer_transfer_possible")
                      : qsTrId("characterworldtransfer_transfer_not_possible")
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
            ColumnLayout {
                visible: root.controller !== null && root.controller.canTransfer
                Layout.fillWidth: true

                Label { text: qsTrId("characterworldtransfer_select_world"); color: DravoStyle.textColor }
                DravoComboBox {
                    id: worldBox
                    objectName: "worldTransferWorldBox"
                    Layout.fillWidth: true
                    model: root.worlds
                    textRole: "detailedWorldName"
                    onModelChanged: currentIndex = 0
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("characterworldtransfer_missing_world_explanation")
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
                }
                Label {
                    objectName: "worldTransferLockedExplanation"
                    Layout.fillWidth: true
                    opacity: root.selectedWorld && root.selectedWorld.lockedForTransfer ? 1 : 0
                    text: qsTrId("characterworldtransfer_locked_explanation")
                    wrapMode: Text.WordWrap
                    color: DravoStyle.noticeTextColor
                }
            }
        }

        ColumnLayout {
            objectName: "worldTransferPage2"
            visible: root.page === 2
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTrId("characterworldtransfer_targetworld")
                      .arg(root.selectedWorld ? root.selectedWorld.detailedWorldName : "")
                textFormat: Text.PlainText
                color: DravoStyle.textColor
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("characterworldtransfer_confirmation")
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
            Repeater {
                model: [qsTrId("characterworldtransfer_guild_kick"), qsTrId("characterworldtransfer_divorce"),
                    qsTrId("characterworldtransfer_housebid_cancel"), qsTrId("characterworldtransfer_market_cancel"),
                    qsTrId("characterworldtransfer_latency_warning"),
                    qsTrId("characterworldtransfer_departure_platform")]
                delegate: Label {
                    Layout.fillWidth: true
                    text: "\u2022 " + modelData
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
                }
            }
            CheckBox {
                id: confirmBox
                objectName: "worldTransferConfirmBox"
                text: qsTrId("characterworldtransfer_confirm_checkbox")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.frameColor
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "worldTransferBackButton"
                visible: root.page === 2
                text: qsTrId("back")
                onClicked: root.page = 1
            }
            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "worldTransferDefaultButton"
                text: root.page === 1 ? qsTrId("next") : qsTrId("store_buy_now")
                highlighted: true
                enabled: root.defaultButtonEnabled
                onClicked: root.goOn()
            }
            Button {
                objectName: "worldTransferCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.requestClose()
            }
        }
    }
}
