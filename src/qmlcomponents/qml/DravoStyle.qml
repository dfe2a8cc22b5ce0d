pragma Singleton
import QtQuick 2.15

// The client's look in one place: the colours that the views share, named
// for what they show, and the font sizes and margins they are laid out with.
// A colour that only one picture uses stays with that picture.
QtObject {
    // Texts
    readonly property color textColor: "white"
    readonly property color captionTextColor: "#f0f0f0"
    readonly property color activeTextColor: "#e0e0e0"
    readonly property color listTextColor: "#d8d8d8"
    readonly property color labelTextColor: "#d0d4da"
    readonly property color secondaryTextColor: "#c0c0c0"
    // Links in texts, the colour the chat shows its links in.
    readonly property color linkColor: "#20a0ff"
    readonly property color disabledTextColor: "#808080"
    readonly property color errorTextColor: "#e04040"
    // The dark edge drawn around texts over the map and pictures.
    readonly property color textOutlineColor: "black"

    // States and values
    readonly property color highlightColor: "#f0c060"
    readonly property color attentionColor: "#f0c040"
    readonly property color warningColor: "red"
    readonly property color positiveColor: "#44ad25"
    readonly property color negativeColor: "#d33c3c"

    // Frames and backgrounds
    readonly property color frameColor: "#5a7290"
    readonly property color innerFrameColor: "#505050"
    readonly property color selectedFrameColor: "white"
    readonly property color dialogBackgroundColor: "#1c2a3c"
    readonly property color rowColor: "#303030"
    readonly property color insetBackgroundColor: "#202020"

    // What an outfit is coloured with while it has no colours of its own.
    readonly property color noOutfitColor: "black"

    // The store's reductions: an offer's price on sale, coins spent.
    readonly property color storeReductionColor: "#ff4d4d"
    // Light enough to read on the store's dark pages.
    readonly property color storeTooExpensiveColor: "#ff6b6b"

    // The forge's result: the cover over a fusion, the flash of an object
    // and the fade of a failed fusion.
    readonly property color forgeCoverColor: "#0c0c0c"
    readonly property color forgeFlashColor: "#f4f4f4"
    readonly property color forgeFailureColor: "#c41e1e"

    // Font sizes
    readonly property int fontSizeTiny: 8
    readonly property int fontSizeSmall: 9
    readonly property int fontSizeCompact: 10
    readonly property int fontSizeNormal: 11
    readonly property int fontSizeLarge: 12
    readonly property int fontSizeHeading: 13
    readonly property int fontSizeDisplay: 20

    // Margins and spacings: between parts of one thing, between things that
    // belong together and between things that do not.
    readonly property int marginNarrow: 2
    readonly property int marginRelated: 4
    readonly property int marginUnrelated: 8

    // The widest a tooltip's text runs before it wraps: a line the eye
    // follows, whatever the window's width.
    readonly property int tooltipTextWidth: 400

    // Qt's rich text draws the underline of this font through the feet of the
    // letters, and at larger sizes through the letters, so the links of a rich
    // text we show stand out by the link colour alone. The selector outweighs
    // a plain "a" rule of the text's own.
    function withLinkStyle(richText) {
        return richText !== ""
               ? "<style>a[href] { color: " + linkColor + "; text-decoration: none; }</style>" + richText
               : ""
    }
}
