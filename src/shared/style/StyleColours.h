#pragma once

#include <QRgb>

namespace dravo::shared::style {

// The colours of the look that C++ writes into texts or hands to QML and the
// window, named for what they show. Those the views draw as well reach QML
// through QmlStyleColours, to which DravoStyle binds its roles of the same
// names, so that each is written here and nowhere else. Colours that are data
// (an outfit's, the world's, a message mode's, the minimap's) come with their
// data.

// Links in texts, and the keywords of a non-player character that the chat
// turns into links.
constexpr QRgb LinkColor = qRgb(0x20, 0xa0, 0xff);
// Something missing, lost or still to do: a premium time about to run out.
constexpr QRgb AlertTextColor = qRgb(0xf8, 0x60, 0x60);
// What the player has reached, and what still stands in the way.
constexpr QRgb PositiveColor = qRgb(0x44, 0xad, 0x25);
constexpr QRgb NegativeColor = qRgb(0xd3, 0x3c, 0x3c);
constexpr QRgb SecondaryTextColor = qRgb(0xc0, 0xc0, 0xc0);
// A choice that is not the player's: the daily reward of the other kind of
// account.
constexpr QRgb InapplicableTextColor = qRgb(0x70, 0x70, 0x70);
// The window's own colour, where no view covers it: on the start screen and
// in the game.
constexpr QRgb StartScreenColor = qRgb(0x04, 0x10, 0x20);
constexpr QRgb GameWindowColor = qRgb(0x00, 0x00, 0x00);

// The bars of the skills: the level's, a skill's, and the stamina's by what
// the stamina left brings.
constexpr QRgb LevelBarColor = qRgb(192, 0, 0);
constexpr QRgb SkillBarColor = qRgb(0, 192, 0);
constexpr QRgb NoStaminaBarColor = qRgb(255, 0, 0);
constexpr QRgb LowStaminaBarColor = qRgb(192, 96, 0);
constexpr QRgb BonusStaminaBarColor = qRgb(0, 255, 0);

// A hotkey's description in the hotkey options, by what the key does, so that
// the list reads at a glance.
constexpr QRgb HotkeyUnsetTextColor = qRgb(255, 0, 0);
constexpr QRgb HotkeySentTextColor = qRgb(255, 255, 255);
constexpr QRgb HotkeyUnsentTextColor = qRgb(175, 175, 175);
constexpr QRgb HotkeyUseTextColor = qRgb(176, 176, 255);
constexpr QRgb HotkeyUseOnYourselfTextColor = qRgb(176, 255, 176);
constexpr QRgb HotkeyUseOnTargetTextColor = qRgb(255, 176, 176);
constexpr QRgb HotkeySelectUseTargetTextColor = qRgb(200, 125, 125);
constexpr QRgb HotkeyEquipTextColor = qRgb(191, 191, 0);
constexpr QRgb HotkeyActionTextColor = qRgb(192, 192, 192);

// A house whose auction runs, in the houses' list.
constexpr QRgb HouseAuctionedTextColor = qRgb(0x00, 0xf0, 0x00);
// The forge's history entries that stand out.
constexpr QRgb ForgeHistoryHighlightColor = qRgb(0x3f, 0xbb, 0xca);

// A health bar's colour by the whole percent of hit points left: dark red when
// nearly dead up to green when nearly unhurt, each band below a strict bound.
// A bar that shows no health, and one whose creature is covered, have their
// own.
constexpr QRgb FullHealthBarColor = qRgb(0, 192, 0);
constexpr QRgb CoveredHealthBarColor = qRgb(192, 192, 192);

constexpr QRgb healthBarColor(int percent)
{
    struct THealthBand {
        int belowPercent;
        QRgb rgb;
    };
    constexpr THealthBand Bands[] = {
        { 4, qRgb(96, 0, 0) },
        { 10, qRgb(192, 0, 0) },
        { 30, qRgb(192, 48, 48) },
        { 60, qRgb(192, 192, 0) },
        { 95, qRgb(96, 192, 96) },
    };
    for (const THealthBand &band : Bands) {
        if (percent < band.belowPercent)
            return band.rgb;
    }
    return FullHealthBarColor;
}

// The messages and status lines the client writes itself, in the colours of
// the chat's message modes they stand among: a plain one, an error and a
// notice of what the account or the window allows.
constexpr QRgb MessageColor = qRgb(0xf0, 0xf0, 0xf0);
constexpr QRgb ErrorMessageColor = qRgb(0xf8, 0x60, 0x60);
constexpr QRgb InformationMessageColor = qRgb(0x18, 0x72, 0xc3);
// What the client adds to the server log, such as a tracked item's drop.
constexpr QRgb ServerLogMessageColor = qRgb(0xf0, 0xb4, 0x00);

struct TStyleColour {
    const char *pName;
    QRgb rgb;
};

// The colours above that the views read, by the name of their role in
// DravoStyle.
constexpr TStyleColour QmlStyleColours[] = {
    { "linkColor", LinkColor },
    { "alertTextColor", AlertTextColor },
    { "positiveColor", PositiveColor },
    { "negativeColor", NegativeColor },
    { "secondaryTextColor", SecondaryTextColor },
    { "healthBarDefaultColor", FullHealthBarColor },
};

} // namespace dravo::shared::style
