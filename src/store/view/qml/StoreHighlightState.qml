import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Names the highlight of an offer in its own colour; hidden for plain offers.
StoreHighlightText {
    visible: highlightState !== TOffer.STATE_NONE
    text: {
        switch (highlightState) {
        case TOffer.STATE_NEW: return qsTrId("store_offer_state_new")
        case TOffer.STATE_SALE: return qsTrId("store_offer_state_sale")
        case TOffer.STATE_TIMED: return qsTrId("store_offer_state_time")
        default: return ""
        }
    }
}
