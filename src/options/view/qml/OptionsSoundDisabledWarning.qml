import QtQuick 2.15
import "qrc:/qmlcomponents"
import QtQuick.Controls 2.15

// Shown on the sound pages while no sound plays, with the reason: no audio
// device could be opened, or the master volume is off.
Label {
    property QtObject soundOptions

    objectName: "optionsSoundDisabledWarning"
    visible: soundOptions !== null && !soundOptions.soundEnabled
    text: soundOptions !== null && !soundOptions.soundEngineInitialized
          ? qsTrId("optionsmenu_sound_no_audio_device")
          : qsTrId("optionsmenu_sound_disabled_warning").arg(qsTrId("optionsmenu_sound"))
    textFormat: Text.PlainText
    color: DravoStyle.cautionTextColor
    wrapMode: Text.WordWrap
}
