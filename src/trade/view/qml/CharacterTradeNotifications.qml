import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An explanation above a list of lines, each marked as met, not met or a warning.
ColumnLayout {
    id: root

    property string infoText
    property alias model: lines.model

    spacing: DravoStyle.marginUnrelated

    Label {
        Layout.fillWidth: true
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        text: root.infoText
        color: DravoStyle.textColor
    }
    Frame {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: lines

            objectName: root.objectName + "Lines"
            anchors.fill: parent
            interactive: false
            spacing: DravoStyle.marginRelated
            delegate: RowLayout {
                width: lines.width

                Image {
                    Layout.minimumWidth: 12
                    source: {
                        switch (model.status) {
                        case DravoEnums.Yes:
                            return "qrc:/images/icon-yes.png"
                        case DravoEnums.No:
                            return "qrc:/images/icon-no.png"
                        default:
                            return "qrc:/images/icon-exclamationmark.png"
                        }
                    }
                }
                Label {
                    objectName: lines.objectName + "_" + index
                    Layout.fillWidth: true
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    text: model.notification
                    color: DravoStyle.textColor
                }
            }
        }
    }
}
