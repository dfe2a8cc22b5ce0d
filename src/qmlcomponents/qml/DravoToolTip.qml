import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A tooltip of a control's own, where the controls' one shared tooltip does
// not serve: a place of its own, a name to find it by. As the shared one
// (TSharedToolTipSetup), it goes when its control loses the pointer or a
// press lands outside, and leaves Escape to the dialog it stands in, so
// that the first press closes the dialog whether the tooltip shows or not.
// Its text is plain text, within the window as the shared one's.
ToolTip {
    id: root

    closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent

    contentItem: ToolTipContent {
        toolTip: root
        textFormat: Text.PlainText
    }
}
