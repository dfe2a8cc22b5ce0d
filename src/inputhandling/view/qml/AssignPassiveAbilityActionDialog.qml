import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A passive ability from the name-sorted list of all abilities.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool canConfirm: root.controller !== null && root.controller.passiveAbilityName !== ""

    width: fittedWidth(content, 275)
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: !root.controller ? qsTrId("dummy_unknown")
             : root.controller.showActionBarTarget
               ? qsTrId("actionbar_assign_passiveability_dialog_caption").arg(root.controller.buttonName)
               : qsTrId("actionbar_assign_passiveability_dialog_caption_short")
    onReturnPressedFunction: function() {
        if (root.canConfirm)
            root.controller.onOkClicked()
    }
    onCancelPressedFunction: function() { root.controller.onCloseClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            spacing: DravoStyle.marginUnrelated

            Image {
                source: root.controller ? root.controller.passiveAbilityIconUrl : ""
                sourceSize.width: 32
                sourceSize.height: 32
            }
            Label {
                text: root.controller && root.controller.passiveAbilityName !== ""
                      ? root.controller.passiveAbilityName
                      : qsTrId("actionbar_assign_passiveability_dialog_no_passiveability_selected")
                textFormat: Text.PlainText
                color: DravoStyle.textColor
            }
        }
        ListView {
            id: abilityList

            objectName: "passiveAbilityList"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            clip: true
            model: root.controller ? root.controller.passiveAbilityListModel : null
            currentIndex: root.controller ? root.controller.passiveAbilityListIndex : -1
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            onCountChanged: currentIndex = root.controller ? root.controller.passiveAbilityListIndex : -1
            keyNavigationEnabled: false
            Keys.onUpPressed: if (currentIndex > 0) root.controller.passiveAbilitySelected(model.getDataWithRoleName(currentIndex - 1, "enumId"))
            Keys.onDownPressed: if (currentIndex + 1 < count) root.controller.passiveAbilitySelected(model.getDataWithRoleName(currentIndex + 1, "enumId"))
            delegate: Rectangle {
                width: ListView.view.width
                height: 24
                color: ListView.isCurrentItem ? DravoStyle.assignCurrentRowColor : "transparent"

                RowLayout {
                    anchors.fill: parent
                    spacing: DravoStyle.marginRelated

                    Image {
                        source: model.iconUrl
                        sourceSize.width: 20
                        sourceSize.height: 20
                        Rectangle {
                            anchors.fill: parent
                            color: DravoStyle.unusableIconShadeColor
                            visible: !model.usableByCurrentVocation
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        abilityList.forceActiveFocus()
                        root.controller.passiveAbilitySelected(model.enumId)
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("ok")
                highlighted: true
                enabled: root.canConfirm
                onClicked: root.controller.onOkClicked()
            }
            Button {
                text: qsTrId("apply")
                enabled: root.canConfirm
                onClicked: root.controller.onApplyClicked()
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCloseClicked()
            }
        }
    }
}
