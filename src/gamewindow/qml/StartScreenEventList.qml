import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One list of the start screen's event preview: a caption, the seasonal
// events' leaf with their texts, and the other events as coloured bars that
// show all of their texts under the pointer.
ColumnLayout {
    id: root

    property string caption
    property string objectNamePrefix
    property var events: []
    property string tooltip
    property string seasonalTooltip

    visible: root.events.length > 0 || root.seasonalTooltip !== ""
    spacing: DravoStyle.marginNarrow

    RowLayout {
        spacing: DravoStyle.marginRelated

        Label {
            text: root.caption
            textFormat: Text.PlainText
            font.bold: true
            color: DravoStyle.captionTextColor
        }
        Image {
            objectName: root.objectNamePrefix + "SeasonalIcon"
            visible: root.seasonalTooltip !== ""
            source: "/images/news/icon-seasonalevent.png"
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12

            Tooltip {
                anchors.fill: parent
                text: root.seasonalTooltip
                useRichText: true
            }
        }
    }
    // Seasonal events are told only under the leaf: without other events
    // the list says so instead of standing as a bare caption.
    Label {
        objectName: root.objectNamePrefix + "SeasonalOnly"
        Layout.fillWidth: true
        visible: root.events.length === 0
        text: qsTrId("startscreen_events_seasonal_only")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: DravoStyle.fontSizeCompact
        color: DravoStyle.secondaryTextColor
    }
    Repeater {
        model: root.events

        Rectangle {
            objectName: root.objectNamePrefix + index
            Layout.fillWidth: true
            implicitHeight: label.implicitHeight + 2 * DravoStyle.marginNarrow
            color: modelData.primaryColor
            border.color: modelData.secondaryColor
            radius: 2

            Text {
                id: label

                objectName: root.objectNamePrefix + index + "Text"
                anchors.fill: parent
                anchors.leftMargin: DravoStyle.marginRelated
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: DravoStyle.fontSizeCompact
                color: DravoStyle.textColor
                text: modelData.title
            }
            Tooltip {
                anchors.fill: parent
                text: root.tooltip
                useRichText: true
            }
        }
    }
}
