import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Advertises the premium features the server named; folded it is a caption
// row whose maximize button the controller highlights for a while.
DravoSidebarPanel {
    id: root

    // Without a controller the buttons fold and unfold the panel themselves.
    property bool localMaximized: false
    readonly property bool maximized: panelController ? panelController.isMaximized : localMaximized
    readonly property bool highlighted: panelController ? panelController.highlightMaximizeButton : false

    implicitHeight: column.implicitHeight + 4

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 2
        spacing: DravoStyle.marginNarrow

        RowLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginRelated

            Image { source: "/images/skin/classic/pic-premium.png" }
            Label {
                Layout.fillWidth: true
                text: qsTrId("premium_features_caption")
                color: DravoStyle.highlightColor
                font.pixelSize: DravoStyle.fontSizeNormal
                elide: Text.ElideRight
            }
            AbstractButton {
                id: maximizeButton

                objectName: "premiumPanelMaximizeButton"
                implicitWidth: 12
                implicitHeight: 12
                visible: !root.maximized
                ToolTip.text: qsTrId("show_premium_features_tooltip")
                ToolTip.visible: hovered
                ToolTip.delay: 500
                contentItem: Image {
                    source: root.highlighted
                            ? (maximizeButton.pressed ? "/images/skin/classic/max-button-small-highlight-down.png"
                                                      : "/images/skin/classic/max-button-small-highlight-up.png")
                            : (maximizeButton.pressed ? "/images/skin/classic/max-button-small-down.png"
                                                      : "/images/skin/classic/max-button-small-up.png")
                }
                onClicked: root.panelController ? root.panelController.maximizePanel() : root.localMaximized = true
            }
            AbstractButton {
                id: minimizeButton

                objectName: "premiumPanelMinimizeButton"
                implicitWidth: 12
                implicitHeight: 12
                visible: root.maximized
                ToolTip.text: qsTrId("hide_premium_features_tooltip")
                ToolTip.visible: hovered
                ToolTip.delay: 500
                contentItem: Image {
                    source: minimizeButton.pressed ? "/images/skin/classic/min-button-small-down.png"
                                                   : "/images/skin/classic/min-button-small-up.png"
                }
                onClicked: root.panelController ? root.panelController.minimizePanel() : root.localMaximized = false
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: messages.implicitHeight + 4
            visible: root.maximized
            color: "transparent"
            border.color: DravoStyle.frameColor

            Column {
                id: messages

                objectName: "premiumPanelMessages"
                anchors.fill: parent
                anchors.margins: 2

                Repeater {
                    model: root.panelController ? root.panelController.premiumMessages : []

                    Column {
                        width: messages.width

                        Rectangle {
                            width: parent.width
                            height: 1
                            visible: index > 0
                            color: DravoStyle.frameColor
                        }
                        Row {
                            spacing: DravoStyle.marginRelated

                            Image { source: modelData ? modelData.imageUrl : "" }
                            Label {
                                width: messages.width - 24
                                text: modelData ? modelData.message : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: DravoStyle.textColor
                                font.pixelSize: DravoStyle.fontSizeNormal
                            }
                        }
                    }
                }
            }
        }
    }
}
