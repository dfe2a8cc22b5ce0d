import QtQuick 2.15
import QtQuick.Controls 2.15

// The interface's drop-down box; the entries of its list are plain text, as
// the style's own entries, which read markup, are not.
ComboBox {
    id: root

    delegate: DravoItemDelegate {
        width: ListView.view ? ListView.view.width : 0
        text: root.textRole ? (Array.isArray(root.model) ? modelData[root.textRole] : model[root.textRole]) : modelData
        palette.text: root.palette.text
        palette.highlightedText: root.palette.highlightedText
        font.weight: root.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: root.highlightedIndex === index
        hoverEnabled: root.hoverEnabled
    }
}
