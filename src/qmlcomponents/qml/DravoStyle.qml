pragma Singleton
import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// The client's look in one place: every colour a view draws, named for what
// it shows, and the font sizes and margins the views are laid out with. Two
// views that mean the same read the same name; a view spells no colour of its
// own. Colours that are data (an outfit's, the world's, the minimap's) come
// with the data and are not here. The colours that C++ writes into texts as
// well are bound to StyleColours, which holds their values for both.
QtObject {
    // Texts
    readonly property color textColor: "white"
    readonly property color captionTextColor: "#f0f0f0"
    readonly property color activeTextColor: "#e0e0e0"
    readonly property color listTextColor: "#d8d8d8"
    readonly property color labelTextColor: "#d0d4da"
    readonly property color secondaryTextColor: StyleColours.secondaryTextColor
    // Links in texts, the colour the chat shows its links in.
    readonly property color linkColor: StyleColours.linkColor
    readonly property color disabledTextColor: "#808080"
    readonly property color errorTextColor: "#e04040"
    // The dark edge drawn around texts over the map and pictures.
    readonly property color textOutlineColor: "black"

    // States and values
    readonly property color highlightColor: "#f0c060"
    readonly property color attentionColor: "#f0c040"
    readonly property color warningColor: "red"
    readonly property color positiveColor: StyleColours.positiveColor
    readonly property color negativeColor: StyleColours.negativeColor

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

    // Texts that tell something about their value
    // Something missing, lost or still to do: offline, not gained, a required choice.
    readonly property color alertTextColor: StyleColours.alertTextColor
    // The opposite of the alert: online, allowed, a boost.
    readonly property color favourableTextColor: "#60f860"
    // A setting or state that works, but not as the player may expect.
    readonly property color cautionTextColor: "orange"
    // A hint beside a form: what the player should know before going on.
    readonly property color noticeTextColor: "#f0d080"
    // A warning that protects the player from a fraud.
    readonly property color dangerTextColor: "#ff6060"
    readonly property color tradeWarningTextColor: "#f0a040"
    readonly property color notAllowedTextColor: "#ffa040"
    readonly property color lossTextColor: "#f84040"
    readonly property color onlineTextColor: "#40e040"
    readonly property color accountOnlineTextColor: "#5fda4c"
    readonly property color ownCharacterTextColor: "#3cd03c"
    readonly property color finishedTextColor: "#60e060"
    readonly property color cooldownTextColor: "#ff5050"
    // A text that stands back: labels, counts of characters left, a struck price.
    readonly property color dimTextColor: "#a0a0a0"
    // The small second line of a row.
    readonly property color detailTextColor: "#b0b0b0"
    // How to use a view, and a row's second value while it is not chosen.
    readonly property color hintTextColor: "#909090"
    // When shown data were last brought up to date, and the like.
    readonly property color noteTextColor: "#a0a8b0"
    // The lines of a sidebar widget that shows values, not a list.
    readonly property color widgetTextColor: "#c0c4ca"
    // Captions of the sidebars' own panels and buttons.
    readonly property color panelTextColor: "#c8ccd2"
    // The caption of the primary battle list.
    readonly property color primaryTitleColor: "#f0d890"
    readonly property color temporarySelectedTextColor: "#f7f7f7"
    readonly property color readNewsTextColor: "#c0c8d0"
    readonly property color premiumNoteTextColor: "#7fb0ff"
    readonly property color characterDetailTextColor: "#a0b0c0"
    // The sort mark of the character list's header and its pin.
    readonly property color characterListMarkColor: "#c0d0e0"
    readonly property color itemTypeMarkedColor: "#60d0ff"
    readonly property color marketTypeMarkedColor: "#f0a040"
    readonly property color untradableTextColor: "#707478"
    // A label whose setting does not apply while another one is off.
    readonly property color disabledLabelColor: "gray"
    // An amount of gold or of charm points the player has.
    readonly property color resourceAmountColor: "gold"
    readonly property color partyLeaderTextColor: "#f0d060"
    readonly property color vipPendingColor: "#f8c060"
    readonly property color vipTrainingColor: "#60c0f8"
    // A skill's modifier of zero, beside the positive and negative colours.
    readonly property color neutralColor: "#777777"
    readonly property color hotkeyCategoryTextColor: "#8aa0b8"
    readonly property color columnCaptionTextColor: "#a0a4aa"
    // A market offer at a price far from the usual one.
    readonly property color dubiousOfferColor: "#c87d7d"
    readonly property color dubiousOfferSelectedColor: "#b01111"

    // Selections and rows
    // The selected row of a plain list, and selected text.
    readonly property color selectionColor: "#3c5a7a"
    // The current row of a list of choices.
    readonly property color currentRowColor: "#3f5f87"
    readonly property color tableHighlightColor: "#2c4060"
    readonly property color tableBackgroundColor: "#141e2a"
    readonly property color tableFrameColor: "#3a4a60"
    // Every second row of a list on the row colour.
    readonly property color alternateRowColor: "#2a2a2a"
    readonly property color houseAlternateRowColor: "#282828"
    readonly property color storeAlternateRowColor: "#404040"
    readonly property color assignCurrentRowColor: "#34506e"
    readonly property color spellCurrentRowColor: "#40587090"
    readonly property color tradeSelectedRowColor: "#585e66"
    readonly property color pickerCurrentRowColor: "#3a5a80"
    readonly property color pickerAlternateRowColor: "#24344a"
    readonly property color hotkeyCurrentRowColor: "#3a4a60"
    readonly property color hotkeyRowColor: "#222c38"
    readonly property color hotkeyAlternateRowColor: "#1c2530"
    readonly property color characterRowColor: "#16222f"
    readonly property color characterRowAlternateColor: "#1c2a3a"
    readonly property color characterRowSelectedColor: "#38506e"
    readonly property color columnHeaderColor: "#27394f"
    readonly property color columnHeaderPressedColor: "#34496a"
    readonly property color pickRowColor: "#18222e"
    readonly property color pickAlternateRowColor: "#1e2a38"
    // The ground of a list inside a dialog.
    readonly property color listBackgroundColor: "#101820"
    // Laid over an option while the mouse is on it.
    readonly property color hoverColor: "#30ffffff"

    // Frames, grounds and lines
    // A dialog's caption.
    readonly property color captionBarColor: "#2a3d55"
    // The notes a form shows beside its fields.
    readonly property color noteBackgroundColor: "#2a3d55"
    readonly property color noteFrameColor: "black"
    // A small toggle or pick while it is off.
    readonly property color toggleFaceColor: "#2a3d55"
    // The frame of the one chosen among a few.
    readonly property color chosenFrameColor: "#e0c060"
    // A cell's frame while another one is selected.
    readonly property color unselectedFrameColor: "#404040"
    readonly property color separatorColor: "#606060"
    readonly property color dividerColor: "#5a5a5a"
    readonly property color questDividerColor: "#3c4654"
    readonly property color infoBoxFrameColor: "#606060"
    // The ground under a creature's or an object's picture in a row.
    readonly property color pictureBackgroundColor: "#1e2126"
    readonly property color slotBackgroundColor: "#10161f"
    readonly property color tooltipColor: "#e6202020"
    readonly property color tooltipFrameColor: "#808080"
    // Laid over a picture at an opacity to darken it: pressed, idle, behind a dialog.
    readonly property color shadeColor: "black"
    // Over what cannot be used now.
    readonly property color unavailableShadeColor: "#80000000"
    readonly property color unusableIconShadeColor: "#80404040"
    readonly property color errorShadeColor: "#a0000000"
    readonly property color dialogShieldColor: "#a0000810"
    readonly property color startScreenPanelColor: "#cc1c2a3c"
    // Where the map shows no field.
    readonly property color mapBackgroundColor: "black"
    readonly property color mapFrameColor: "#101010"

    // Sidebars, widgets and bars
    readonly property color sidebarColor: "#1b1e23"
    readonly property color sidebarPanelColor: "#262a30"
    readonly property color panelFrameColor: "#565d68"
    readonly property color panelButtonColor: "#363c46"
    readonly property color panelButtonPressedColor: "#1c2026"
    readonly property color standInColor: "#30353d"
    readonly property color widgetColor: "#2b2f36"
    readonly property color widgetFrameColor: "#6d7480"
    readonly property color widgetCaptionColor: "#3c4350"
    readonly property color widgetMenuButtonColor: "#4a5160"
    readonly property color widgetMenuButtonPressedColor: "#2a2e36"
    readonly property color widgetToggleColor: "#3c4350"
    readonly property color widgetToggleCheckedColor: "#5a6272"
    readonly property color closeButtonColor: "#5a3030"
    readonly property color closeButtonPressedColor: "#8a2f2f"
    readonly property color closeButtonCrossColor: "#e8d0d0"
    readonly property color filterShownColor: "#4a5260"
    readonly property color filterHiddenColor: "#23262c"
    readonly property color containerButtonColor: "#505866"
    readonly property color barButtonFrameColor: "#a8c8f0"
    // Features that the store offers to a free account.
    readonly property color storeOfferTintColor: "#4a7fe0"
    readonly property color storeOfferColor: "blue"
    // The same features once the account has them.
    readonly property color premiumOwnedColor: "grey"
    readonly property color premiumOwnedFrameColor: "#404040"
    readonly property color lootHighlightFrameColor: "#f0d060"
    readonly property color tutorialMarkerColor: "#ffd000"
    readonly property color floorSliderColor: "#1c2026"
    readonly property color groundFloorColor: "#3a5a3a"
    readonly property color currentFloorColor: "#e0c060"
    readonly property color statusBarColor: "#1a1e24"
    readonly property color statusBarFrameColor: "#404850"
    readonly property color statusBarBarFrameColor: "#101010"

    // Hit points, mana and other bars
    readonly property color hitPointsPanelBarColor: "#d02020"
    readonly property color manaPanelBarColor: "#2040e0"
    readonly property color hitPointsStatusBarColor: "#c03030"
    readonly property color manaStatusBarColor: "#3050d0"
    readonly property color hitPointsArcColor: "green"
    readonly property color manaShieldArcColor: "#9800c1"
    readonly property color arcFrameColor: "black"
    readonly property color arcTrackColor: Qt.rgba(0, 0, 0, 0.25)
    readonly property color manaBarColor: "blue"
    readonly property color manaShieldBarColor: "#d437ff"
    // A creature's health bar before the world tells its colour.
    readonly property color healthBarDefaultColor: StyleColours.healthBarDefaultColor
    readonly property color hudBarTroughColor: "black"
    readonly property color fiendishNameOutlineColor: "#ee8413"
    readonly property color fiendishListOutlineColor: "#a02020"
    readonly property color greyedBarColor: "grey"
    readonly property color barDefaultFillColor: "#c03030"
    readonly property color barTroughColor: "#101010"
    readonly property color energyBarFrameColor: "#787878"
    readonly property color unjustifiedBarColor: "#d03030"
    readonly property color unjustifiedBarFrameColor: "#505860"
    readonly property color skillBarFrameColor: "#303030"
    readonly property color levelProgressColor: "green"
    readonly property color progressCompleteColor: "#40a040"
    readonly property color progressPartialColor: "#e08020"
    readonly property color gaugeBelowTargetColor: "#a08020"
    readonly property color cooldownIconBackgroundColor: "#101010"
    readonly property color cooldownIconFrameColor: "#404040"
    readonly property color cooldownTroughColor: "black"
    readonly property color cooldownProgressColor: "white"

    // Action bars
    readonly property color actionButtonColor: "#202830"
    readonly property color actionButtonPressedColor: "#303c48"
    readonly property color actionButtonFrameColor: "#506070"
    // A button while pressed or dragged.
    readonly property color actionButtonActiveFrameColor: "#a0b0c0"
    readonly property color actionButtonTextColor: "#d0d0d0"
    readonly property color actionDragColor: "#80405060"
    readonly property color actionScrollColor: "#283038"
    readonly property color actionScrollPressedColor: "#405060"
    readonly property color actionScrollArrowColor: "#d0d8e0"
    readonly property color actionScrollArrowDisabledColor: "#606870"
    readonly property color lockFrameColor: "#c0c8d0"
    readonly property color lockClosedColor: "#c0a040"
    readonly property color lockOpenColor: "#708090"
    readonly property color assignBoxColor: "#10202e"

    // Menus and tabs
    readonly property color menuTextColor: "#d0d8e0"
    readonly property color menuShortcutTextColor: "#8090a0"
    readonly property color tabCurrentColor: "#3c5a7a"
    readonly property color tabFlashColor: "#c08020"
    readonly property color tabNewMessageColor: "#6a5030"
    readonly property color tabNewMessageTextColor: "#f0d8a0"
    readonly property color tabIdleColor: "#24323f"
    readonly property color tabIdleTextColor: "#c8d0d8"
    readonly property color tabDisabledColor: "#1c242c"
    readonly property color tabDisabledTextColor: "#707880"
    readonly property color dropZoneColor: "#20ffffff"
    readonly property color dropZoneTargetColor: "#403c5a7a"
    readonly property color chatBackgroundColor: "#182430"

    // Controls
    readonly property color sliderHandleColor: "#f0f2f5"
    readonly property color sliderHandlePressedColor: "#d0d4da"
    readonly property color sliderHandleFrameColor: "#6d7480"
    readonly property color spinBoxFrameColor: "#3a4a60"
    readonly property color spinButtonColor: "#243244"
    readonly property color spinButtonPressedColor: "#3a4a60"
    readonly property color helpMarkColor: "#e08020"
    readonly property color calendarDayColor: "#1c2632"
    readonly property color calendarOtherMonthDayColor: "#10161e"
    readonly property color calendarSelectedDayColor: "#3a5a80"
    readonly property color calendarTodayColor: "#4a6040"
    readonly property color calendarDayLineColor: "#2a3440"
    readonly property color calendarCaptionColor: "#2a3440"
    readonly property color calendarCaptionLineColor: "#1c2632"
    readonly property color calendarInvalidDateColor: "#606870"
    readonly property color calendarOtherMonthTextColor: "#c0c8d0"

    // Buttons of offers
    readonly property color characterListPremiumButtonColor: "#3f8f4a"
    readonly property color startPlayingButtonColor: "#2f7d32"
    readonly property color getCoinsButtonColor: "#3c7d2a"
    readonly property color storeButtonColor: "#2c5a9c"
    readonly property color marketStoreButtonColor: "#2a5a8c"
    readonly property color premiumStateButtonColor: "#2a5d8f"
    readonly property color premiumStateOwnedButtonColor: "#707070"

    // The views' own
    readonly property color newsEntryColor: "#1c2632"
    readonly property color graphBackgroundColor: "#181818"
    readonly property color graphLineColor: "#60c060"
    readonly property color clockFrameColor: "#a08040"
    readonly property color clockHandColor: "#e0c060"
    readonly property color houseNoticeColor: "#e0a040"
    readonly property color houseNoticeTextColor: "black"
    readonly property color lootCellColor: "#24364d"
    readonly property color dropCountBackgroundColor: "#101820"
    readonly property color charmUnlockedTextColor: "black"
    readonly property color charmLockedTextColor: "#505a66"
    readonly property color bossSlotColor: "#303030"
    readonly property color bossSlotCurrentColor: "#505050"
    readonly property color bossCardFrameColor: "#707070"
    // The grades of a boss, by the kills they take.
    readonly property color bossProwessColor: "#cd7f32"
    readonly property color bossExpertiseColor: "#c0c0c0"
    readonly property color bossMasteryColor: "#ffd700"
    readonly property color bossGradeUnreachedColor: "#8a8a8a"
    readonly property color imbuementFreshColor: "#60e060"
    readonly property color imbuementUsedColor: "#f0e060"
    readonly property color imbuementAlmostGoneColor: "#ff6060"
    readonly property color certainSuccessColor: "#40c040"
    readonly property color podiumCellColor: "#263445"
    readonly property color outfitPreviewColor: "#10161f"
    readonly property color outfitTileColor: "#263445"
    // A preset not all of whose parts the player owns.
    readonly property color outfitIncompleteTileColor: "#141b24"
    readonly property color outfitStoreTileColor: "#203a70"
    // Around a colour of the outfit palette.
    readonly property color swatchFrameColor: "black"
    readonly property color forgePanelColor: "#18222f"
    readonly property color forgeAlternateRowColor: "#223247"
    readonly property color friendsCardColor: "#2a2a2a"
    readonly property color friendsCardFrameColor: "#5a5a5a"
    readonly property color preySlotColor: "#24303e"
    readonly property color rewardArrowUnlitColor: "#505a66"
    // The reward streak's tile, by the length of the streak.
    readonly property color streakNoneColor: "#303840"
    readonly property color streakBronzeColor: "#a06830"
    readonly property color streakSilverColor: "#a0a8b0"
    readonly property color streakGoldColor: "#c8a040"
    readonly property color streakBarColor: "#707070"
    readonly property color streakAtRiskColor: "#e08020"
    readonly property color streakBarTroughColor: "#202830"
    readonly property color streakBannerColor: "#202830"
    readonly property color skillWheelBoardColor: "#101014"
    readonly property color skillWheelFrameColor: "#5a5a5a"
    readonly property color skillTileLockedColor: "#17171b"
    readonly property color skillTileUnlockedColor: "#2b3240"
    readonly property color skillTileFrameColor: "#3a3a44"
    readonly property color skillTileFillColor: "#2a6aa0"
    readonly property color skillTileFullColor: "#3ca0f0"
    readonly property var skillCornerLevelColors: ["#1c1c20", "#243024", "#303824", "#40381c"]
    readonly property color gemCellColor: "#202024"
    readonly property color lensHelpColor: "#cc1c1c1c"
    readonly property color lensHelpFrameColor: "#80ffffff"
    readonly property color tutorialHintColor: "#d0202830"
    readonly property color mouseTrailColor: "white"
    readonly property color mouseTrailFrameColor: "black"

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
