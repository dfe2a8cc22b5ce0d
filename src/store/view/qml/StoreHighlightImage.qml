import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// The flag of a new, discounted or expiring offer; nothing for the others.
Image {
    property int highlightState: TOffer.STATE_NONE

    source: {
        switch (highlightState) {
        case TOffer.STATE_NEW: return "/images/store-flag-new.png"
        case TOffer.STATE_SALE: return "/images/store-flag-sale.png"
        case TOffer.STATE_TIMED: return "/images/store-flag-expires.png"
        default: return ""
        }
    }
    visible: source != ""
}
