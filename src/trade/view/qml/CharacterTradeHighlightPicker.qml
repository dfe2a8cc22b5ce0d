import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The facts the player may still highlight, grouped by category, with a
// search in categories and texts. A double click chooses a fact as OK does.
ColumnLayout {
    id: root

    property alias model: list.model
    readonly property int selectedHighlightId: list.currentItem ? list.currentItem.highlightId : -1

    signal chosen()

    // The picker opens with no search.
    function open() {
        search.clear()
        if (root.model)
            root.model.filterString = ""
    }

    CharacterTradeSearchRow {
        id: search

        objectName: "characterTradeHighlightSearch"
        Layout.fillWidth: true
        onFilterStringChanged: if (root.model) root.model.filterString = filterString
    }
    ListView {
        id: list

        objectName: "characterTradeHighlightPicker"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        section.property: "category"
        section.delegate: ColumnLayout {
            width: list.width
            spacing: 0

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: section
                textFormat: Text.PlainText
                font.bold: true
                color: DravoStyle.textColor
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: DravoStyle.frameColor
            }
        }
        delegate: Rectangle {
            objectName: "characterTradeHighlightPickerRow_" + index
            readonly property int highlightId: model.highlightid

            width: list.width
            height: 16
            color: ListView.isCurrentItem ? DravoStyle.pickerCurrentRowColor : (index % 2 ? DravoStyle.pickerAlternateRowColor : DravoStyle.dialogBackgroundColor)
            clip: true

            Row {
                spacing: DravoStyle.marginRelated

                Image { source: model.categoryicon; sourceSize.width: 10; sourceSize.height: 10 }
                Label { text: model.highlight; textFormat: Text.PlainText; color: DravoStyle.textColor }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
                onDoubleClicked: {
                    list.currentIndex = index
                    root.chosen()
                }
            }
        }
    }
}
