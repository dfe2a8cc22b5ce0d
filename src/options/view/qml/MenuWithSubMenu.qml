import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One group of the options menu: its first entry always shows, the others
// only while the group holds the active category.
ColumnLayout {
    id: root

    property var entries: []
    property int activeCategory: 0
    readonly property bool open: {
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].category === activeCategory)
                return true
        }
        return false
    }

    signal categoryClicked(int category)

    spacing: 1

    Repeater {
        model: root.entries
        delegate: DravoButton {
            objectName: "optionsCategory" + modelData.category
            Layout.fillWidth: true
            visible: index === 0 || root.open
            checkable: true
            // Compact: the menu is 115 pixels wide, and its longest group
            // open fits beside a page over the map of a 1280x800 window.
            implicitHeight: 28
            font.pixelSize: DravoStyle.fontSizeNormal
            leftPadding: 4
            rightPadding: 4
            spacing: 3
            checked: modelData.category === root.activeCategory
            text: modelData.text
            icon.source: checked ? "/images/icon-arrow7x7-right.png"
                : (index === 0 && !root.open && root.entries.length > 1 ? "/images/icon-arrow7x7-down.png"
                    : (modelData.icon ? modelData.icon : ""))
            onClicked: {
                root.categoryClicked(modelData.category)
                checked = Qt.binding(function() { return modelData.category === root.activeCategory })
            }
        }
    }
}
