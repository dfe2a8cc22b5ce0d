pragma Singleton
import QtQuick 2.15

// The store's colours, in one place for every page and dialog of the store.
// The style is part of the module whose enumerations it would name, so it
// takes their values as numbers: TOffer's highlight states and
// THistoryEntry's transaction types.
QtObject {
    readonly property color storeColorNew: "#44ad25"
    readonly property color storeColorSale: "#ff4d4d"
    readonly property color storeColorTimed: "#f0c040"
    readonly property color storeColorPositiveBalance: "#44ad25"
    readonly property color storeColorNegativeBalance: "#ff4d4d"
    readonly property color storeColorGiftRefund: "#f0c040"
    readonly property color storeColorPlain: "white"
    // Light enough to read on the store's dark pages.
    readonly property color storeColorTooExpensive: "#ff6b6b"

    function highlightColor(highlightState) {
        switch (highlightState) {
        case 1: return storeColorNew
        case 2: return storeColorSale
        case 3: return storeColorTimed
        default: return storeColorPlain
        }
    }

    function balanceColor(transactionType) {
        switch (transactionType) {
        case 0: return storeColorPositiveBalance
        case 1: return storeColorNegativeBalance
        default: return storeColorGiftRefund
        }
    }
}
