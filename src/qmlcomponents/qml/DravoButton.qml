import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0

// The interface's push button: a press is heard, its picture shows in its
// own colours rather than tinted in the text's, and its text is plain text.
Button {
    id: root

    icon.color: "transparent"
    onPressed: SoundHelper.playSound(SoundHelper.BUTTON_PRESS)

    contentItem: DravoControlLabel {
        control: root
        color: root.checked || root.highlighted ? root.palette.brightText
               : root.flat && !root.down ? (root.visualFocus ? root.palette.highlight : root.palette.windowText)
               : root.palette.buttonText
    }
}
