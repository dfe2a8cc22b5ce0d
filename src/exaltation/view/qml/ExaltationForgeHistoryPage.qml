import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A page of the forge's history, newest first, with the buttons to the
// pages before and after it.
Item {
    id: root

    property QtObject controller
    property bool readOnlyMode: true
    readonly property int shownPage: controller ? controller.currentPageId + 1 : 1
    readonly property int pageCount: controller ? controller.numberOfPages : 0
    // As wide as a date with its time of day, which the action beside it would cover.
    // The date, the time with its seconds and the zone's name.
    readonly property int dateWidth: 225

    objectName: "exaltationForgeHistoryPage"
    // The captions, three entries and the paging: over a lower map the list
    // gives up entries and scrolls them itself.
    readonly property real leastHeight: captions.implicitHeight + 3 * history.rowHeight + paging.implicitHeight
                                        + 2 * layout.spacing

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: 6

        RowLayout {
            id: captions

            Layout.fillWidth: true
            Label { Layout.preferredWidth: root.dateWidth; text: qsTrId("date_column_header"); font.bold: true; color: DravoStyle.textColor }
            Label { Layout.preferredWidth: 150; text: qsTrId("action_column_header"); font.bold: true; color: DravoStyle.textColor }
            Label { Layout.fillWidth: true; text: qsTrId("details"); font.bold: true; color: DravoStyle.textColor }
        }
        ListView {
            id: history

            readonly property int rowHeight: 36

            objectName: "exaltationForgeHistoryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: historyBar }
            model: root.controller ? root.controller.exaltationHistoryModel : null
            delegate: Rectangle {
                width: ListView.view.width - historyBar.room
                height: history.rowHeight
                color: index % 2 ? DravoStyle.dialogBackgroundColor : DravoStyle.forgeAlternateRowColor

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    Label { Layout.preferredWidth: root.dateWidth; text: model.dateString; textFormat: Text.PlainText; color: DravoStyle.textColor }
                    // The action is the client's own text, escaped, in colour when highlighted.
                    Label { Layout.preferredWidth: 150; text: model.actionString; textFormat: Text.StyledText; color: DravoStyle.textColor }
                    Label {
                        objectName: "exaltationForgeHistoryDetails_" + index
                        Layout.fillWidth: true
                        text: model.detailsString
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                }
            }
        }
        RowLayout {
            id: paging

            Layout.alignment: Qt.AlignHCenter

            DravoButton {
                objectName: "exaltationForgeHistoryPrevious"
                text: qsTrId("previous_page")
                visible: root.shownPage > 1
                enabled: visible
                onClicked: root.controller.requestPreviousPage()
            }
            Label {
                objectName: "exaltationForgeHistoryPageText"
                visible: root.shownPage > 1 || root.shownPage < root.pageCount
                textFormat: Text.PlainText
                text: qsTrId("page_current_and_max").arg(root.shownPage).arg(root.pageCount)
                color: DravoStyle.textColor
            }
            DravoButton {
                objectName: "exaltationForgeHistoryNext"
                text: qsTrId("next_page")
                visible: root.shownPage < root.pageCount
                enabled: visible
                onClicked: root.controller.requestNextPage()
            }
        }
    }
}
