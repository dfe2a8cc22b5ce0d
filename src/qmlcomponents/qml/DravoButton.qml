import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0

// The interface's push button: a press is heard, and its picture shows in
// its own colours rather than tinted in the text's.
Button {
    icon.color: "transparent"
    onPressed: SoundHelper.playSound(SoundHelper.BUTTON_PRESS)
}
