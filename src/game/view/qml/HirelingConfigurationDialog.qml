import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The name and sex of a hireling being bought.
DravoDialog {
    id: root
    objectName: "hirelingConfigurationDialog"

    property QtObject controller
    readonly property bool canConfirm: controller !== null && nameField.text.length >= 2

    function confirm() {
        if (canConfirm)
            controller.requestHireling(nameField.text, sexChoice.currentIndex === 0 ? 1 : 2)
    }

    width: 360
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("hirelingconfiguration_caption")
    initialFocusItem: nameField
    onReturnPressedFunction: function() { root.confirm() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("hirelingconfiguration_description")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Label { text: qsTrId("hirelingconfiguration_hireling_name"); color: DravoStyle.textColor }
        TextField {
            id: nameField
            objectName: "hirelingName"
            Layout.fillWidth: true
            maximumLength: 29
            focus: true
            KeyNavigation.tab: sexChoice
        }
        Label { text: qsTrId("hirelingconfiguration_hireling_sex"); color: DravoStyle.textColor }
        ComboBox {
            id: sexChoice
            Layout.fillWidth: true
            model: [qsTrId("hirelingconfiguration_sex_male"), qsTrId("hirelingconfiguration_sex_female")]
            currentIndex: 0
            KeyNavigation.tab: nameField
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            DravoButton {
                objectName: "hirelingConfirm"
                text: qsTrId("store_buy_now")
                enabled: root.canConfirm
                onClicked: root.confirm()
            }
            DravoButton {
                text: qsTrId("cancel")
                onClicked: root.controller.requestClose()
            }
        }
    }
}
