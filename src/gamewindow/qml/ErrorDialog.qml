import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The application's error popup: it comes before and beside the dialog stack,
// so it dims the window itself and shows its frame at once.
Rectangle {
    id: root

    property string caption
    property string message
    property string buttonCaption

    signal buttonClicked()

    anchors.fill: parent
    color: DravoStyle.errorShadeColor
    focus: true

    Keys.onReturnPressed: root.buttonClicked()
    Keys.onEnterPressed: root.buttonClicked()

    MouseArea {
        anchors.fill: parent
    }

    DravoDialog {
        // The popup's own key handling above keeps the focus.
        focus: false
        visible: true
        width: Math.min(root.width - 40, 480)
        height: content.implicitHeight + captionBarHeight + 2 * contentMargin
        caption: root.caption

        ColumnLayout {
            id: content

            anchors.fill: parent
            spacing: 12

            Label {
                objectName: "messageText"

                Layout.fillWidth: true
                text: root.message
                // Carries file paths and system error texts, never markup.
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: DravoStyle.textColor
            }
            DravoButton {
                Layout.alignment: Qt.AlignRight
                text: root.buttonCaption
                onClicked: root.buttonClicked()
            }
        }
    }
}
