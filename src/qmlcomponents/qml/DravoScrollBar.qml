import QtQuick 2.15
import QtQuick.Controls 2.15

// The scroll bar of an area that holds more than it shows, attached to it as
// ScrollBar.vertical: it stays in sight for as long as that is so, a sign
// that there is more than the first rows, and is gone while all of it shows.
// What the area holds leaves it the room it takes.
ScrollBar {
    id: root

    // The width that the area's content leaves free for the bar, whether it
    // shows or not: content that made room only while the bar showed would
    // lay itself out anew, wrap its texts and change whether the bar shows.
    readonly property real room: implicitWidth

    policy: parent && parent.contentHeight > parent.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
