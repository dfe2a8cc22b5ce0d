import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A page of the island's welcome: a scene that drifts slowly beside its texts.
RowLayout {
    id: root

    property string picture
    property var texts: []

    spacing: 12

    Image {
        source: root.picture

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.6; duration: 1500 }
            NumberAnimation { from: 0.6; to: 1; duration: 1500 }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true

        Repeater {
            model: root.texts

            Label {
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
        }
    }
}
