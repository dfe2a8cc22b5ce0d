import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The about box: what this client is, who made it, and where its web page
// and the licences of the libraries it uses are.
DravoDialog {
    id: root

    property QtObject controller

    caption: qsTrId("aboutdialog_caption")
    width: 250
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.controller.requestClose() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginRelated

        Repeater {
            model: [
                root.controller ? root.controller.clientType : "",
                qsTrId("aboutdialog_clientversion").arg(root.controller ? root.controller.dravoVersion : ""),
                root.controller ? root.controller.operatingSystemName : "",
                qsTrId("aboutdialog_copyright").arg(root.controller ? root.controller.copyrightPeriod : ""),
                "Veltrak GmbH",
                qsTrId("aboutdialog_allrightsreserved"),
                qsTrId("aboutdialog_qt_attribution"),
                qsTrId("aboutdialog_qt_license"),
                qsTrId("aboutdialog_qt_source")
            ]

            Label {
                Layout.fillWidth: true
                visible: modelData !== ""
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTrId("aboutdialog_website")
                color: DravoStyle.textColor
            }
            Button {
                objectName: "aboutWebsiteButton"
                text: "www.dravo.example"
                onClicked: root.controller.requestOpenWebsite()
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTrId("aboutdialog_licenses")
                color: DravoStyle.textColor
            }
            Button {
                objectName: "aboutLicensesButton"
                text: qsTrId("show")
                onClicked: root.controller.requestShowLicensesDialog()
            }
        }
        Button {
            objectName: "aboutOkButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("ok")
            highlighted: true
            onClicked: root.controller.requestClose()
        }
    }
}
