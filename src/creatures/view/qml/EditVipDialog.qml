import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A VIP's icon, description, log-in notification and groups.
DravoDialog {
    id: root

    property QtObject controller: null
    property string vipName: "Default Vip Name"
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: null
    readonly property int numberOfVipIcons: 11
    readonly property int maxDescriptionLength: 128

    caption: qsTrId("edit_vip_caption")
    width: 285
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    initialFocusItem: descriptionTextArea
    onReturnPressedFunction: sendUpdatedVipData
    onCancelPressedFunction: function() { if (root.controller) root.controller.onCancelClicked() }

    onVipDescriptionChanged: {
        descriptionTextArea.text = vipDescription
        descriptionTextArea.cursorPosition = descriptionTextArea.length
    }

    function sendUpdatedVipData() {
        if (root.controller)
            root.controller.onOkClicked(root.vipIconID, descriptionTextArea.text, notifyCheckBox.checked)
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Text {
            objectName: "vipNameText"
            Layout.fillWidth: true
            text: root.vipName
            textFormat: Text.PlainText
            color: DravoStyle.textColor
            font.bold: true
        }
        Text { text: qsTrId("edit_vip_select_type"); color: DravoStyle.textColor }
        Row {
            spacing: DravoStyle.marginNarrow
            Repeater {
                model: root.numberOfVipIcons
                delegate: Rectangle {
                    objectName: "vipIconButton" + index
                    width: 18
                    height: 18
                    color: index === root.vipIconID ? DravoStyle.frameColor : "transparent"
                    Image { anchors.centerIn: parent; source: "image://vip-icons/" + index }
                    MouseArea { anchors.fill: parent; onClicked: root.vipIconID = index }
                }
            }
        }
        Text { text: qsTrId("edit_vip_description"); color: DravoStyle.textColor }
        DravoTextArea {
            id: descriptionTextArea

            objectName: "descriptionTextArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            KeyNavigation.priority: KeyNavigation.BeforeItem
            Keys.onTabPressed: event.accepted = true
            onTextChanged: {
                if (length > root.maxDescriptionLength)
                    remove(root.maxDescriptionLength, length)
            }
        }
        CheckBox {
            id: notifyCheckBox

            objectName: "notifyCheckBox"
            text: qsTrId("edit_vip_notify_on_login")
            checked: root.vipNotify
        }
        Text { text: qsTrId("edit_vip_groups_caption"); color: DravoStyle.textColor }
        ListView {
            id: vipGroupsList

            objectName: "vipGroupsList"
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            spacing: DravoStyle.marginNarrow
            interactive: false
            model: root.vipGroupInfos
            delegate: CheckBox {
                width: vipGroupsList.width - 7
                text: modelData.groupName
                checked: modelData.selected
                onToggled: modelData.selected = checked
                contentItem: Text {
                    leftPadding: parent.indicator.width + parent.spacing
                    text: parent.text
                    textFormat: Text.PlainText
                    color: DravoStyle.textColor
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "ok"
                text: qsTrId("ok")
                highlighted: true
                onClicked: root.sendUpdatedVipData()
            }
            Button {
                objectName: "cancel"
                text: qsTrId("cancel")
                onClicked: if (root.controller) root.controller.onCancelClicked()
            }
        }
    }
}
