import QtQuick 2.15
import QtQuick.Controls 2.15

// Shown on the sound pages that depend on the master volume while no sound plays.
Label {
    property QtObject soundOptions

    visible: soundOptions !== null && !soundOptions.soundEnabled
    text: qsTrId("optionsmenu_sound_disabled_warning").arg(qsTrId("optionsmenu_sound"))
    color: "orange"
    wrapMode: Text.WordWrap
}
