import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A text in the colour of an offer's highlight state.
Text {
    property int highlightState: TOffer.STATE_NONE

    textFormat: Text.PlainText
    color: {
        switch (highlightState) {
        case TOffer.STATE_NEW: return DravoStyle.positiveColor
        case TOffer.STATE_SALE: return DravoStyle.storeReductionColor
        case TOffer.STATE_TIMED: return DravoStyle.attentionColor
        default: return DravoStyle.textColor
        }
    }
}
