import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One of the tutorial's fixed hints: its caption and its picture. The texts
// are our own translations; the dialog stays on the map while the player reads.
DravoDialog {
    id: root

    property QtObject controller: null

    objectName: "tutorialHintDialog"
    caption: controller ? controller.caption : ""
    centerAtElement: controller && controller.mapWindowPane() ? controller.mapWindowPane() : parent
    width: Math.max(picture.implicitWidth, okButton.implicitWidth) + 2 * contentMargin
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.controller.requestClose() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Image {
            id: picture
            objectName: "tutorialHintPicture"

            Layout.alignment: Qt.AlignHCenter
            source: root.controller && root.controller.imagePath !== "" ? "qrc:" + root.controller.imagePath : ""
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.frameColor
        }
        DravoButton {
            id: okButton
            objectName: "tutorialHintOkButton"

            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            highlighted: true
            onClicked: root.controller.requestClose()
        }
    }
}
