import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T

// The text of a check box or radio button beside its indicator, as the
// style's own label shows it but read as plain text: the style's label reads
// a text that looks like markup as markup.
Text {
    // Set after the label's own bindings are first read.
    property T.AbstractButton control

    leftPadding: control && control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
    rightPadding: control && control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
    text: control ? control.text : ""
    textFormat: Text.PlainText
    font: control ? control.font : Qt.application.font
    color: control ? control.palette.windowText : "transparent"
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
