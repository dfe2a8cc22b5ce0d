import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The server's answer to an inspected object: each object of the list with
// its picture, imbuements and details. The details are escaped by the
// controller, so the server's text never turns into markup.
DravoDialog {
    id: root

    property QtObject controller

    objectName: "inspectObjectDialog"
    width: 450 + 2 * contentMargin
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("inspect_object_caption")
    onReturnPressedFunction: function() { root.controller.okButtonClicked() }
    onCancelPressedFunction: function() { root.controller.okButtonClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(460, blocks.implicitHeight)
            clip: true

            Column {
                id: blocks

                width: 450
                spacing: DravoStyle.marginUnrelated

                Repeater {
                    model: root.controller ? root.controller.inspectObjectList : []

                    Column {
                        width: blocks.width
                        spacing: DravoStyle.marginRelated

                        Row {
                            spacing: DravoStyle.marginUnrelated

                            SingleObjecAppearanceInstanceRenderer {
                                width: 32
                                height: 32
                                animated: true
                                typeid: modelData.appearanceID
                                cumulativeCount: modelData.objectCount
                                liquidType: modelData.liquidType
                                hookDirection: modelData.hookDirection

                                DravoUpgradeTierIcon {
                                    objectName: "inspectObjectTier" + index
                                    tier: modelData.objectUpgradeTier
                                }
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("inspect_inspecting").arg(modelData.objectName)
                                textFormat: Text.PlainText
                                color: DravoStyle.textColor
                            }
                            Repeater {
                                model: modelData.imbumentIcons

                                Image {
                                    objectName: "inspectObjectImbuement" + index
                                    source: modelData
                                    width: 32
                                    height: 32
                                }
                            }
                        }
                        TextEdit {
                            objectName: "inspectObjectInformation" + index
                            width: parent.width
                            text: modelData.objectInformation
                            textFormat: TextEdit.RichText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            color: DravoStyle.textColor
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "inspectObjectCopyButton"
                text: qsTrId("copy")
                focusPolicy: Qt.NoFocus
                ToolTip.text: qsTrId("inspect_copy_information")
                ToolTip.visible: hovered
                ToolTip.delay: 500
                onClicked: root.controller.copyToClipboarClicked()
            }
            Button {
                objectName: "inspectObjectCloseButton"
                text: qsTrId("close")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.okButtonClicked()
            }
        }
    }
}
