import QtQuick 2.15
import QtQuick.Controls 2.15

// A check box for a state that is not the box's own: the server's, or a
// controller's that the server answers for. It shows serverChecked and
// nothing else; a click or the space key only asks for the other state
// through changeRequested, and the tick changes when serverChecked does, so
// that it never shows a state that was asked for and then refused.
DravoCheckBox {
    id: root

    property bool serverChecked: false

    signal changeRequested(bool checked)

    checked: serverChecked
    // A press keeps the state, which keeps the binding above.
    nextCheckState: function() { return checkState }
    onClicked: changeRequested(!serverChecked)
}
