// What every view of the gallery is for, played to its end: the one table
// that lists each view, as the gallery names it, with the one thing a player
// opens it to do, the steps that do it in the village through the real
// client, the checks where the player would look afterwards, and what must
// still hold after a logout and login and after a restart of the client.
// The tables run in groups, each group in one run of the client, so that the
// groups run side by side.
#include "ClientWorldPurposeFixture.h"

namespace {

using clienttest::TPurposeRow;

// An option a player changes on a page of the options dialog: the clicks
// that reach the page from the opened dialog, the control, the click that
// changes it and what the control then shows, the key and value the
// options file keeps, and what the game shows of it.
struct TOptionChange {
    // Copied into the row and printed at the start of a failure message. Two changes made on one
    // page need names of their own, as "options-hud" and "options-hud-end" have, or a failure
    // could not be told apart by its view.
    const char *view;
    // Printed in brackets behind the view when a step fails, so it reads as a short phrase with
    // the player left out as its subject.
    const char *purpose;
    // Played with the dialog already open, once to make the change and again on both later visits.
    // The steps therefore have to work from whichever of the two menus the dialog opens with,
    // which "tick" and "untick" allow and a bare click on the box would not.
    QStringList page;
    // The object's name as one word: a step is split at its blanks, so a name with a blank in it
    // would push the click's coordinates and the awaited property out of place.
    const char *control;
    // The x and y of the click inside the control. The check boxes take "5 5"; the volume sliders
    // take "1 5", which is close enough to the left end to give the value 0.
    const char *change;
    // A property and its value in one string, "checked true" or "value 0", since both go unchanged
    // behind the control's name in an "await" step. It has to differ from what the control shows
    // before the click: a box that is already checked would be unchecked by the click, and the
    // wait would fail.
    const char *shown;
    // The key alone, without its group. The search takes a key on the level it stands on before it
    // goes down into the groups, and the first match wins, so a key that occurred in two groups
    // would be read from the first one reached.
    const char *storedKey;
    // Compared as text and in full. A flag reads "true" or "false"; a number is written with the
    // digits it needs, so a silent volume is "0" and would not match "0.0".
    const char *storedValue;
    // Steps played with the dialog closed, after the stored value was checked and again at the end
    // of both later visits. They must leave the game as they found it, since the next row starts
    // from there. Left out, the row is proved by the options file and by the control alone.
    QStringList inTheGame = {};
};

// The short menu's one page, and the full menu's pages after it, each group
// of the menu opened at its first entry.
const QStringList BasicPage { "untick optionsShowAdvancedOptions" };
// Builds the clicks from the opened dialog to one page of the full menu. The numbers are a path
// and not a set: the group's own entry comes first and the page inside it second. For { 6, 7 } the
// result is five steps: the tick, a click on optionsCategory6, the wait for it, a click on
// optionsCategory7 and the wait for that. A single number, as in { 11 }, stops at the group's
// first page.
QStringList fullMenuPage(std::initializer_list<int> categories)
{
    // "tick" looks at the box first and clicks only when it is not checked. The same list is
    // played several times in one run, and a plain click would switch back to the short menu on a
    // visit where the full one is already shown.
    QStringList clicks { "tick optionsShowAdvancedOptions" };
    // The wait belongs to the same statement as the click and so follows it for each number.
    // Without it the click on the page's entry could come before the group has opened, and the
    // steps after the last entry could look for a control on the page that was shown before.
    for (const int category : categories)
        clicks << QStringLiteral("click optionsCategory%1 5 5").arg(category)
               << QStringLiteral("await optionsCategory%1 checked true").arg(category);
    // An empty list of numbers would give the tick alone: the full menu, on whatever page the
    // dialog happens to show.
    return clicks;
}

// The wait for the Ok button makes sure the dialog stands before the first click on its menu.
// "bar" also finds the options button in the drop-down, which matters once a row has added more
// buttons than the bar has room for. The definition has to stay above OptionsPagesOfTheirOwn,
// which adds these steps to its own while it is being initialised, and objects of one source file
// are initialised from top to bottom.
const QStringList OpenTheOptions { "bar buttonBarOptions", "await optionsOkButton visible true" };

// Turns one line of the options table into the three parts of a row. The first opens the page,
// changes the control and confirms; the second looks into the options file and the game; the third
// opens the page anew and expects the changed value still there. The third part is never empty, so
// a table with even one of these rows goes through the logout and the restart. The view and the
// purpose are passed on as pointers, which stay valid because they point to string literals.
TPurposeRow optionRow(const TOptionChange &option)
{
    // Converted once, because the name is needed both for the click and for the wait on the
    // property.
    const QString control = QLatin1String(option.control);
    // One wait used twice: straight after the click, where it shows that the control took the
    // change, and after the login and the restart, where it shows that the change was loaded
    // again. For the music it reads "await options_musicVolume value 0".
    const QString shown = QStringLiteral("await %1 %2").arg(control, QLatin1String(option.shown));
    // The change and the later look take the same way to the control, so a menu entry that moves
    // has to be corrected in the option's page only.
    const QStringList toTheControl = OpenTheOptions + option.page;
    // The change leaves by Ok, the later look by Cancel, so that looking confirms nothing. Both
    // then wait until the Ok button is gone, since the game is looked at next and the following
    // row needs the button bar free. For "options-sound" the first part ends with a click at 1 5,
    // the wait for value 0 and Ok, and the check then waits until soundMusicVolume is stored as
    // "0". That check waits too, so the file may be written a little after the dialog closes.
    return { option.view, option.purpose,
        toTheControl +
            QStringList { QStringLiteral("click %1 %2").arg(control, QLatin1String(option.change)), shown,
                "click optionsOkButton 5 5", "gone optionsOkButton" },
        QStringList { QStringLiteral("option %1 %2")
                          .arg(QLatin1String(option.storedKey), QLatin1String(option.storedValue)) } +
            option.inTheGame,
        toTheControl + QStringList { shown, "click optionsCancelButton 5 5", "gone optionsOkButton" } +
            option.inTheGame };
}

// The order counts, because the runs are cut from this table by index. A row added among the
// interface's pages moves the border between the two runs and OptionsOfTheInterface must grow with
// it. The changes of a run add up in one client, and the later visits come only after the last
// row, so no row may undo what an earlier one set. With the master volume at 0 by then, the sound
// rows still pass: their later visits read the controls and do not click them.
const std::vector<TOptionChange> OptionChanges {
    { "options-basic", "shows the first left action bar", BasicPage, "options_showLeftActionBar1", "5 5",
        "checked true", "actionBarShowLeft1", "true", { "await leftActionBars visible true" } },
    { "options-controls", "lets Shift turn the character with the arrow keys", fullMenuPage({ 2 }),
        "options_rotateWithShift", "5 5", "checked true", "rotateWithShift", "true" },
    { "options-interface", "hides the cooldown bar", fullMenuPage({ 6 }), "options_showCooldownBar", "5 5",
        "checked false", "cooldownBarEnabled", "false" },
    { "options-hud", "hides the character's name over her head", fullMenuPage({ 6, 7 }),
        "options_playerShowName", "5 5", "checked false", "playerShowName", "false" },
    { "options-hud-end", "shows the status panel, the page's last box", fullMenuPage({ 6, 7 }),
        "options_statusPanelEnabled", "5 5", "checked true", "statusPanelEnabled", "true" },
    { "options-console", "drops the time in front of each line of the console", fullMenuPage({ 6, 8 }),
        "options_showTimestamps", "5 5", "checked false", "consoleShowTimestamps", "false" },
    { "options-game-window", "hides the numbers of damage and healing over the map", fullMenuPage({ 6, 9 }),
        "options_showTextualEffects", "5 5", "checked false", "gameWindowShowTextualEffects", "false" },
    { "options-action-bars", "shows the second bottom action bar", fullMenuPage({ 6, 10 }),
        "options_showBottomActionBar2", "5 5", "checked true", "actionBarShowBottom2", "true",
        { "await actionBar2 visible true" } },
    { "options-action-bars-end", "turns the action buttons' tooltips off, the page's last box",
        fullMenuPage({ 6, 10 }), "options_allowTooltip", "5 5", "checked false", "actionButtonAllowTooltip",
        "false" },
    { "options-graphics", "scales the map only by even multiples", fullMenuPage({ 11 }),
        "options_scaleOnlyByEvenMultiples", "5 5", "checked true", "gameWindowScaleOnlyByEvenMultiples",
        "true" },
    { "options-sound", "silences the music", fullMenuPage({ 18 }), "options_musicVolume", "1 5", "value 0",
        "soundMusicVolume", "0" },
    { "options-battle-sounds", "silences her own spells", fullMenuPage({ 18, 19 }),
        "options_ownSpellsEnabled", "5 5", "checked false", "soundBattleOwnSpellsEnabled", "false" },
    { "options-battle-sounds-end", "silences the creatures, the page's last control",
        fullMenuPage({ 18, 19 }), "options_creaturesVolume", "1 5", "value 0", "soundBattleCreaturesVolume",
        "0" },
    { "options-ui-sounds", "silences the sound of a VIP coming online", fullMenuPage({ 18, 20 }),
        "options_vipEnabled", "5 5", "checked false", "soundVipEnabled", "false" },
    { "options-misc", "buys in the store without being asked first", fullMenuPage({ 13 }),
        "options_askBeforeBuyingStoreProducts", "5 5", "checked false", "storeAskBeforeBuyingProducts",
        "false" },
    { "options-gameplay", "lets everyone inspect her", fullMenuPage({ 13, 14 }),
        "options_allowAllToInspectPlayer", "5 5", "checked true", "inspectPlayerAllowAllEnabled", "true" },
    { "options-screenshots", "takes no screenshot at a level up", fullMenuPage({ 13, 16 }),
        "options_levelUpEnabled", "5 5", "checked false", "screenshotsLevelUpEnabled", "false" },
    // Last, since the sound pages are off while the master volume is.
    { "options-basic-end", "mutes the sound with the master volume at the page's end", BasicPage,
        "options_masterVolume", "1 5", "value 0", "soundMasterVolume", "0" },
};

// A key recorded on a hotkeys page for the row of the action the search
// finds, as its second key, and confirmed.
QStringList recordTheSecondKey(const char *search, const char *key)
{
    // Expects the dialog open on a page that lists hotkeys, and closes it with Ok. "row" needs a
    // text equal to the whole search words, not merely containing them, so the action's full name
    // has to be given. The key is pressed only after the recorder's own Ok button shows, or the
    // press would go to the page behind it. Its name serves both as what is pressed and as what
    // the client writes, which is why Insert is given as "Ins". The last look at hotkeyRow0 relies
    // on the search having left the action in the first row.
    return QStringList { QStringLiteral("type hotkeysSearchField %1").arg(QLatin1String(search)),
        QStringLiteral("row hotkeyRow %1").arg(QLatin1String(search)), "click hotkeyEditKey1@0 5 5",
        "await recordShortcutOkButton visible true", QStringLiteral("key %1").arg(QLatin1String(key)),
        QStringLiteral("await recordedKeySequence text %1").arg(QLatin1String(key)),
        "click recordShortcutOkButton 5 5", QStringLiteral("shows hotkeyRow0 %1").arg(QLatin1String(key)),
        "click optionsOkButton 5 5", "gone optionsOkButton" };
}

// The key of a hotkey works in the world, and the battle list shows again.
const QStringList PauseTogglesTheBattleList { "await battleListWidget0 visible true", "key Pause",
    "gone battleListWidget0", "key Pause", "await battleListWidget0 visible true" };

// The options dialog's pages that record keys, arrange the button bar or
// offer help.
const std::vector<TPurposeRow> OptionsPagesOfTheirOwn {
    { "options-default-hotkeys", "gives the battle list a key of her own, Pause",
        OpenTheOptions + fullMenuPage({ 2, 3 }) + recordTheSecondKey("Toggle battle list", "Pause"),
        PauseTogglesTheBattleList, PauseTogglesTheBattleList },
    { "options-action-button-hotkeys", "casts the spell of the fourth action button with Insert",
        OpenTheOptions + fullMenuPage({ 2, 4 }) + recordTheSecondKey("Action Bar 1, Button 04", "Ins"),
        // The world lets the spell's words pass without a target to strike:
        // the client said them.
        { "key Ins", "sent 150" }, { "key Ins", "sent 150" } },
    { "options-custom-hotkeys", "says a greeting with ScrollLock",
        OpenTheOptions + fullMenuPage({ 2, 5 }) +
            QStringList { "click hotkeysNewAction 5 5", "choose Assign Text",
                "await assignTextField visible true", "type assignTextField hello village",
                "click assignTextOkButton 5 5", "await hotkeysList count 1", "click hotkeyEditKey0 5 5",
                "await recordShortcutOkButton visible true", "key ScrollLock",
                "await recordedKeySequence text ScrollLock", "click recordShortcutOkButton 5 5",
                "click optionsOkButton 5 5", "gone optionsOkButton" },
        { "key ScrollLock", "said hello village" }, { "key ScrollLock", "said hello village" } },
    // The party's button is the first of those the bar hides at first.
    { "options-button-bar", "adds the party's button to the bar",
        OpenTheOptions + fullMenuPage({ 6, 17 }) +
            QStringList { "click optionsDisabledButton0 5 5", "click optionsEnableButton 5 5",
                "click optionsOkButton 5 5", "gone optionsOkButton" },
        { "bar buttonBarButton2", "await battleListWidget1 visible true", "close battleListWidget1" },
        { "bar buttonBarButton2", "await battleListWidget1 visible true", "close battleListWidget1" } },
    { "options-button-bar-all-shown", "shows every button the bar hides",
        OpenTheOptions + fullMenuPage({ 6, 17 }) +
            QStringList { "click optionsDisabledButton0 5 5", "key Ctrl+A", "click optionsEnableButton 5 5",
                "await optionsDisabledButtons count 0", "click optionsOkButton 5 5", "gone optionsOkButton" },
        { "bar buttonBarButton23", "await highscoresDialog visible true", "click highscoresClose 6 6" },
        OpenTheOptions + fullMenuPage({ 6, 17 }) +
            QStringList { "await optionsDisabledButtons count 0", "click optionsCancelButton 5 5" } },
    { "options-help", "reads what the client is", OpenTheOptions + fullMenuPage({ 13, 15 }),
        { "click optionsHelp_showAboutDialog 5 5", "await aboutOkButton visible true",
            "click aboutOkButton 5 5", "gone aboutOkButton", "click optionsCancelButton 5 5",
            "gone optionsOkButton" },
        {}, "nothing is kept: the page only shows" },
    { "options-help-end", "exports her settings to a file of her own",
        OpenTheOptions + fullMenuPage({ 13, 15 }) +
            QStringList { "click optionsHelp_requestExportAllOptions 5 5", "choosefile %root%/settings.zip" },
        { "file settings.zip", "await messageText text The file was written.",
            "click messageDialogButton0 5 5", "click optionsCancelButton 5 5", "gone optionsOkButton" },
        {}, "nothing is kept by the client: the file is the player's" },
    // The test's software scene graph draws no light: the page says so and
    // keeps its controls off.
    { "options-effects", "cannot be played here: the tests draw without light",
        OpenTheOptions + fullMenuPage({ 11, 12 }),
        { "await options_lightEffects enabled false", "click optionsCancelButton 5 5",
            "gone optionsOkButton" },
        {}, "nothing to keep: the page's controls are off for the software scene graph" },
};

// The rows of the options changed from one to another, a client run's worth.
std::vector<TPurposeRow> optionRows(std::size_t first, std::size_t end)
{
    // Built when a test asks for it, not as a further table beside OptionChanges, so the two runs
    // cannot drift away from the one list.
    std::vector<TPurposeRow> rows;
    // The range is half open: from 0 to 9 takes the indices 0 to 8. An end past the table is cut
    // to its size, and a first index at or past the end adds no row.
    for (std::size_t option = first; option < std::min(end, OptionChanges.size()); ++option)
        rows.push_back(optionRow(OptionChanges.at(option)));
    // Keeps the table's order, which the row that mutes everything depends on. An empty result
    // would still be playable: the character would enter the village and the run would end there,
    // as no row keeps anything.
    return rows;
}
// The index at which the second run starts: 0 to 8 reach from "options-basic" to
// "options-action-bars-end", and 9 is "options-graphics". The first run uses it as its end and the
// second as its beginning, so no row is left out or played twice. With 18 rows in the table, both
// runs play nine.
constexpr std::size_t OptionsOfTheInterface = 9;

// The button bar, the action bar's dialogs and the outfit, from the
// village square.
const std::vector<TPurposeRow> BarViews {
    { "button-bar", "opens the cyclopedia from the bar", { "bar buttonBarButton14" },
        { "await cyclopediaDialog visible true", "click cyclopediaClose 5 5", "gone cyclopediaDialog" }, {},
        "nothing is kept: which buttons the bar shows is the options page's (options-button-bar)" },
    // Each on an empty button of the first bar, from the button's menu.
    { "assign-spell", "puts a spell on an action button and casts it with a click",
        { "menu actionBarButton1_6 17 17 Assign Spell", "await spellList visible true",
            "click spellList 20 15", "key Return", "gone spellList",
            "await actionBarButton1_6 isSpell true" },
        { "click actionBarButton1_6 17 17", "said kalen sim hul" },
        // The spell is cast from the button's key below, once its cooldown is over.
        { "await actionBarButton1_6 isSpell true" } },
    // The apple from the backpack, which the pick opens.
    { "assign-object", "puts an apple on an action button and eats one with a click",
        { "menu inventorySlot3 16 16 context_open_new_window", "await containerSlot1 visible true",
            "menu actionBarButton1_7 17 17 Assign Object", "click containerSlot1 16 16",
            "await assignObjectOkButton visible true", "click assignObjectOkButton 5 5",
            "gone assignObjectOkButton", "await actionBarButton1_7 isObject true" },
        { "click actionBarButton1_7 17 17", "state apples 2" },
        { "await actionBarButton1_7 button.objectID 3602", "await actionBarButton1_7 isObject true" } },
    { "assign-text", "puts a greeting on an action button and says it with a click",
        { "menu actionBarButton1_8 17 17 Assign Text", "await assignTextField visible true",
            "type assignTextField hello village", "tick assignTextSendAutomatically",
            "click assignTextOkButton 5 5", "gone assignTextField" },
        { "click actionBarButton1_8 17 17", "said hello village" },
        { "click actionBarButton1_8 17 17", "said hello village" } },
    { "assign-passive-ability", "shows a passive ability's state on an action button",
        { "menu actionBarButton1_9 17 17 Assign Passive Ability", "await passiveAbilityList visible true",
            "click passiveAbilityList 20 10", "key Return", "gone passiveAbilityList" },
        { "await actionBarButton1_9 button.type 4" }, { "await actionBarButton1_9 button.type 4" } },
    // The spell's button of assign-spell.
    { "record-hotkey", "gives the spell's button the key Insert",
        { "menu actionBarButton1_6 17 17 Edit Hotkey", "await recordShortcutOkButton visible true", "key Ins",
            "await recordedKeySequence text Ins", "click recordShortcutOkButton 5 5",
            "gone recordShortcutOkButton" },
        { "key Ins", "said kalen sim hul" }, { "key Ins", "said kalen sim hul" } },
    // Beside the first locker, the one whose menu dresses her; the head's
    // colour is the third of the grid's second row.
    { "outfit", "gives her head a new colour, worn in the world",
        { "goto 32005 32026", "menu field 0 0 context_select_outfit", "await outfitDialog initialised true",
            "click outfitColorGrid 37 22", "await outfitDialogOk enabled true", "click outfitDialogOk 8 8",
            "gone outfitDialog" },
        { "state outfit 128 21-69-58-76" },
        { "state outfit 128 21-69-58-76", "menu field 0 0 context_select_outfit",
            "await outfitDialog initialised true", "key Escape", "gone outfitDialog" } },
};

// The store, from the button beside the inventory.
const std::vector<TPurposeRow> StoreViews {
    { "store", "sees the coins her account holds",
        { "click storeButton 5 5", "await storeCategory_Home checked true" },
        { "state coins 250", "await balanceView_DravoCoinLong text 250" }, {},
        "nothing of the player's to keep: the coins are the world's (see store-purchase-complete)" },
    { "store-offers", "finds the potions the store sells and what they cost",
        { "click storeCategory_Potions 5 5", "await storeOfferList count 2" },
        { "await storeCurrentOfferName text Health Potion", "await storeCurrentOfferPrice_0 text 10" }, {},
        "nothing is kept: the offers are the world's" },
    { "store-transfer-coins", "gives 25 coins to Tomas Ashdown",
        { "click storeTransferCoinsButton 5 5", "await storeTransferTransferable text 100",
            "type storeTransferRecipient Tomas Ashdown", "await storeTransferSendButton enabled true",
            "click storeTransferSendButton 5 5",
            "await messageText text You have transferred 25 coins to Tomas Ashdown.",
            "click messageDialogButton0 5 5" },
        { "state coins 225", "state transferable 75", "await balanceView_DravoCoinLong text 225" }, {},
        "the world keeps the coins: store-history shows the gift after the login" },
    { "store-history", "reads where her coins went",
        { "click storeHistoryButton 5 5", "await storeHistoryTable count 26" },
        { "await storeHistoryChange_0 text -25 Gift",
            "await storeHistoryDescription_0 text 25 coins given to Tomas Ashdown" },
        { "click storeButton 5 5", "click storeHistoryButton 5 5", "await storeHistoryTable count 26",
            "await storeHistoryDescription_0 text Fresh Cake",
            "await storeHistoryDescription_1 text 25 coins given to Tomas Ashdown",
            "click storeCloseButton 5 5", "gone storeHistoryTable" } },
    { "store-confirmation", "is asked before a cake is bought",
        { "click storeCategory_Cakes 5 5", "await storeBuyButton_0 enabled true",
            "click storeBuyButton_0 5 5", "await storeConfirmationText text Do you want to buy Fresh Cake?" },
        { "await storeConfirmationPrice text 5", "state coins 225" }, {},
        "nothing is kept: the question only asks" },
    { "store-purchase-complete", "buys the cake, which waits in her store inbox",
        { "click storeConfirmationBuyButton 5 5", "await storePurchaseSuccessButton visible true" },
        { "state coins 220", "state inbox fresh cake", "await balanceView_DravoCoinLong text 220",
            "click storePurchaseSuccessButton 40 40", "await storeCloseButton visible true",
            "click storeCloseButton 5 5", "gone storeDialog" },
        { "state coins 220", "click storeButton 5 5", "await balanceView_DravoCoinLong text 220",
            "click storeCloseButton 5 5", "gone storeDialog" } },
};

// The cyclopedia's tabs and pages, from the bar, in the gallery's order.
const std::vector<TPurposeRow> CyclopediaViews {
    { "cyclopedia-items", "looks up what the village's trader pays for leather armour",
        { "bar buttonBarButton14", "await cyclopediaDialog visible true",
            "type itemInfoNameFilter leather armor", "await itemInfoTypeName0 text leather armor",
            "click itemInfoTypeName0 10 6" },
        { "shows itemInfoSellers 35 gold: Alma (Greenhollow)",
            "shows itemInfoBuyers 9 gold: Alma (Greenhollow)" },
        {}, "nothing is kept: the prices are the world's" },
    { "cyclopedia-bestiary", "sees the classes of the creatures she met", { "click cyclopediaTab_2 5 5" },
        { "shows monstersCell_0 Mammal" }, {}, "nothing is kept: the bestiary is the world's" },
    { "cyclopedia-bestiary-class", "lists the mammals", { "click monstersCell_0 5 5" },
        { "await monstersCell_1 visible true" }, {}, "nothing is kept" },
    { "cyclopedia-bestiary-race", "reads the wolf's values and what it leaves",
        { "click monstersCell_1 5 5", "await monstersRaceName text Wolf" },
        { "shows cyclopediaDialog 35", "click cyclopediaBack 5 5" }, {},
        "nothing is kept: the kills are the world's" },
    // The village has no creature whose bestiary she completed: the charm
    // she has unlocked cannot be given to any.
    { "cyclopedia-charms", "is not offered Select without a creature to choose",
        { "click cyclopediaTab_3 5 5", "click charmCell_0 5 5", "await charmAction text Select" },
        { "await charmRaceList count 0", "await charmAction enabled false" }, {},
        "nothing is kept: no charm was assigned" },
    { "cyclopedia-map", "finds the village on the map",
        { "click cyclopediaTab_4 5 5", "await cyclopediaMap visible true" },
        { "await cyclopediaMapNavigationPanel visible true" }, {}, "nothing is kept" },
    // The tab opens on the player's own houses, of which she has none: the
    // village's town lists its two.
    { "cyclopedia-houses", "finds the village's houses with their rent",
        { "click cyclopediaTab_6 5 5", "await housesTownFilter count 2", "click housesTownFilter 5 5",
            "key Down", "key Return", "await housesList visible true" },
        { "shows housesList Cellar House", "shows housesList Mill Loft" }, {},
        "nothing is kept: the houses are the world's" },
    { "cyclopedia-character", "opens her own character's pages", { "click cyclopediaTab_5 5 5" },
        { "await charinfoMenu_0 visible true" }, {}, "nothing is kept" },
    { "cyclopedia-character-general", "reads her level and values",
        { "click charinfoMenu_0 5 5", "await charinfoGeneralStats visible true",
            "await charinfoLoading visible false" },
        { "shows charinfoGeneralStats Level|55|" }, {}, "nothing is kept: the values are the world's" },
    { "cyclopedia-character-combat", "reads her combat values",
        { "click charinfoMenu_3 5 5", "await charinfoCombatStats visible true",
            "await charinfoLoading visible false" },
        { "shows charinfoCombatStats Defence" }, {}, "nothing is kept: the values are the world's" },
    { "cyclopedia-character-deaths", "reads how she died",
        { "click charinfoMenu_1 5 5", "await charinfoDeathsList visible true",
            "await charinfoLoading visible false" },
        { "shows charinfoDeathsList Level" }, {}, "nothing is kept" },
    { "cyclopedia-character-kills", "reads whom she slew",
        { "click charinfoMenu_5 5 5", "await charinfoKillsList visible true",
            "await charinfoLoading visible false" },
        { "await charinfoKillsList visible true" }, {}, "nothing is kept" },
    { "cyclopedia-character-items", "sees what she owns",
        { "click charinfoMenu_7 5 5", "await charinfoItems visible true",
            "await charinfoLoading visible false" },
        { "shows charinfoItems short sword" }, {}, "nothing is kept: the items are the world's" },
    { "cyclopedia-character-outfits", "sees the outfits she may wear",
        { "click charinfoMenu_8 5 5", "await charinfoOutfits visible true",
            "await charinfoLoading visible false" },
        { "shows charinfoOutfits Citizen" }, {}, "nothing is kept" },
    { "cyclopedia-character-titles", "sees her titles",
        { "click charinfoMenu_11 5 5", "await charinfoTitles visible true",
            "await charinfoLoading visible false" },
        { "await charinfoTitles visible true" }, {}, "nothing is kept" },
    { "cyclopedia-bosstiary", "finds the village's boss and how far she has got",
        { "click cyclopediaTab_7 5 5" }, { "shows bosscodexGrid The Old Warden" }, {},
        "nothing is kept: the kills are the world's" },
    { "cyclopedia-boss-slots", "empties the slot of the boss she hunts",
        { "click cyclopediaTab_8 5 5", "shows configuredBossSlot_1 The Old Warden",
            "click bossSlotClear_1 5 5" },
        { "sent 176", "click cyclopediaClose 5 5", "gone cyclopediaDialog" }, {},
        "nothing is kept: the village does not answer a cleared slot" },
    // The wooden shield in her hand defends 15 of the 25 the sword and the
    // shield together do; the page asks the world anew each time it opens.
    { "cyclopedia-character-combat", "sees her defence drop once her shield is in the backpack",
        { "drop inventorySlot5 inventorySlot3", "bar buttonBarButton14",
            "await cyclopediaDialog visible true", "click cyclopediaTab_5 5 5", "click charinfoMenu_0 5 5",
            "click charinfoMenu_3 5 5", "await charinfoLoading visible false" },
        { "shows charinfoCombatStats Defence:|10", "click cyclopediaClose 5 5", "gone cyclopediaDialog" }, {},
        "nothing is kept: the values are the world's" },
};

// The chat, the inventory and the first locker.
const std::vector<TPurposeRow> LockerViews {
    { "open-channel", "joins the trade channel and speaks in it",
        { "click chatOpenChannelButton 5 5", "shows openChannelList Trade", "click openChannelList 20 24",
            "click openChannelOpenButton 5 5", "shows chatTabs Trade" },
        { "sent 152" }, {}, "nothing is kept: the world puts her in its channels again at each login" },
    // The third of the world's channels; its first line says what it is for.
    { "open-channel (help)", "asks in the help channel where the wolves are",
        { "click chatOpenChannelButton 5 5", "shows openChannelList Help", "click openChannelList 20 40",
            "click openChannelOpenButton 5 5", "shows chatTabs Help", "row chatTab Help" },
        { "shows mainChatOutput Welcome to the help channel.", "lacks mainChatOutput offers and requests",
            "type chatInput where are the wolves?", "key Return", "sent 150",
            "shows mainChatOutput where are the wolves?", "shows mainChatOutput Tomas Ashdown [20]:" },
        {}, "nothing is kept: the world puts her in its channels again at each login" },
    { "inspect-object", "reads what her short sword is",
        { "menu inventorySlot6 16 16 context_inspect_object", "await inspectObjectDialog visible true" },
        { "shows inspectObjectDialog short sword", "click inspectObjectCloseButton 5 5",
            "gone inspectObjectDialog" },
        {}, "nothing is kept" },
    // The village's answer: the third blessing has no charge left, so the
    // store offers it.
    { "inventory", "reads her blessings from the inventory's button", { "click blessingsButton 5 5" },
        { "sent 207", "await blessingsDialog visible true", "await blessingStoreButton4 visible true",
            "click blessingsCloseButton 5 5", "gone blessingsDialog" },
        {}, "nothing is kept: the blessings are the world's" },
    // The locker west of the field beside it; its depot chest opens in a
    // window of its own.
    { "depot", "finds what she stored in her depot",
        { "goto 32005 32026", "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592",
            "menu containerSlot0 16 16 context_open_new_window", "await containerSlot0@1 visible true" },
        { "await containerSlot0@1 objectAppearanceInstanceTypeId 3603" }, {},
        "nothing is kept by the client: the depot is the world's" },
    { "market", "opens the market from the locker", { "menu containerSlot1 16 16 context_use" },
        { "sent 130", "await marketDialog visible true" }, {}, "nothing is kept" },
    // A wolf paw of Tomas's offer, the least the slider takes.
    { "market-offers", "buys a wolf paw from Tomas",
        { "click marketCategory4 20 8", "click marketItem_wolf_paw 20 10",
            "await marketSellOffersRow0 visible true", "shows marketSellOffersRows Tomas Ashdown|20|",
            "click marketSellOffersRow0 10 8", "click marketSellOffersAcceptAmount 1 8",
            "click marketSellOffersAcceptButton 10 10" },
        { "sent 248", "await messageText text The offer has been accepted.",
            "click messageDialogButton0@0 10 10", "shows marketSellOffersRows Tomas Ashdown|19|" },
        {}, "the world keeps what she bought: market-history lists it" },
    { "market-details", "reads what wolf paws sold for lately", { "click marketStateButton_DETAILS 5 5" },
        { "await marketDialog state DETAILS" }, {}, "nothing is kept" },
    { "market-own-offers", "offers a wolf paw of her own for 15 gold",
        { "click marketStateButton_OFFERS 5 5", "type marketCreatePrice", "key Ctrl+A",
            "type marketCreatePrice 15", "click marketCreateAmount 1 8",
            "await marketCreateButton enabled true", "click marketCreateButton 10 10", "sent 246",
            "await messageText text Your offer has been created.", "click messageDialogButton0@0 10 10",
            "click marketStateButton_MYOFFERS 5 5" },
        { "state own-offers 1", "shows marketOwnSellOffersRows wolf paw|1|15|" },
        { "goto 32005 32026", "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592",
            "menu containerSlot1 16 16 context_use", "await marketDialog visible true",
            "click marketStateButton_MYOFFERS 5 5", "shows marketOwnSellOffersRows wolf paw|1|15|",
            "click marketCloseButton 5 5", "click marketCloseButton 5 5", "gone marketDialog" } },
    // A second offer, taken back: her list drops it at once, the first stays.
    { "market-own-offers (cancel)", "takes back an offer of hers",
        { "click marketCloseButton 5 5", "await marketDialog state OFFERS", "type marketCreatePrice",
            "key Ctrl+A", "type marketCreatePrice 30", "click marketCreateAmount 1 8",
            "await marketCreateButton enabled true", "click marketCreateButton 10 10",
            "await messageText text Your offer has been created.", "click messageDialogButton0@0 10 10",
            "click marketStateButton_MYOFFERS 5 5", "shows marketOwnSellOffersRows wolf paw|1|30|",
            "row marketOwnSellOffersRow 30", "click marketOwnSellOffersCancelButton 5 5", "sent 247" },
        { "await messageText text Your offer has been cancelled.", "click messageDialogButton0@0 10 10",
            "lacks marketOwnSellOffersRows wolf paw|1|30|", "shows marketOwnSellOffersRows wolf paw|1|15|",
            "state own-offers 1" },
        {}, "nothing is kept: the offer is gone, and market-own-offers keeps the first" },
    { "market-history", "reads what she bought", { "click marketStateButton_OFFERHISTORY 5 5" },
        { "shows marketHistoryBuyOffersRows wolf paw|1|", "click marketCloseButton 5 5",
            "click marketCloseButton 5 5", "gone marketDialog" },
        {}, "the history is the world's: market-own-offers opens the market again after the login" },
    { "highscores", "finds her own place among the world's best",
        { "bar buttonBarButton23", "await highscoresDialog loading false", "click highscoresShowMe 5 5" },
        { "await highscoresTable currentIndex 0", "shows highscoresRow_0 Mira Stonehand",
            "click highscoresClose 6 6", "gone highscoresDialog" },
        {}, "nothing is kept: the lists are the world's" },
};

// Tomas Ashdown, from the village square: noted in the VIP list, and
// reported for playing with a bot.
const std::vector<TPurposeRow> OtherPlayersViews {
    // The green mark is the VIP list's fourth icon.
    { "sidebars-full (VIP list)", "marks Tomas Ashdown green and notes that he sells ham for apples",
        { "bar buttonBarButton3", "await vipListView visible true",
            "menu creature Tomas_Ashdown Add Tomas Ashdown to VIP List", "shows vipListView Tomas Ashdown",
            "menu vipName 10 5 Edit Tomas Ashdown", "await descriptionTextArea visible true",
            "click vipIconButton3 5 5", "click descriptionTextArea 5 5", "keys sells ham for apples",
            "click ok 5 5", "gone descriptionTextArea" },
        { "state vip-notes Tomas Ashdown:3:sells ham for apples",
            "await vipIcon source image://vip-icons/3" },
        { "await vipListView visible true", "shows vipListView Tomas Ashdown",
            "await vipIcon source image://vip-icons/3", "menu vipName 10 5 Edit Tomas Ashdown",
            "await descriptionTextArea text sells ham for apples", "click cancel 5 5",
            "gone descriptionTextArea" } },
    // Tomas stands three fields east and four south of the square. Next
    // waits until she picks the bot report's one rule.
    { "report-violation", "reports a bot and is told it was received",
        { "goto 32021 32025", "menu field 3 4 Report Bot/Macro", "await reportViolationReasons visible true",
            "await reportViolationNext enabled false", "click reportViolationReasons 20 6",
            "await reportViolationNext enabled true", "click reportViolationNext 5 5",
            "click reportViolationComment 5 5", "keys never speaks", "click reportViolationNext 5 5",
            "shows reportViolationDialog Reason:|Using unofficial software to play",
            "click reportViolationSend 5 5" },
        { "sent 242", "gone reportViolationDialog", "click chatTab1 10 5",
            "shows mainChatOutput Your report has been received." },
        {}, "nothing is kept: the world keeps the report" },
};

// Escape during the fusion's animation ends it as Skip does: the result shows.
const TPurposeRow ForgeEscapeShowsTheResult { "forge-result", "learns what a failed fusion cost after Escape",
    { "goto 32010 32034", "menu field 1 0 context_use", "await exaltationForgeDialog visible true",
        "await exaltationForgeFusionObjects_0 objectAppearanceInstanceTypeId 3357",
        "click exaltationForgeFusionObjects_0 16 16", "await exaltationForgeFusionButton enabled true",
        "click exaltationForgeFusionButton 5 5", "key Escape" },
    { "await exaltationResultButton visible true", "shows exaltationResultDialog Paid: 100 gold, 40 dust.",
        "click exaltationResultButton 5 5", "click exaltationForgeCloseButton 5 5",
        "gone exaltationForgeDialog" },
    {}, "nothing is kept: the world keeps the forge's history" };

// The first wait makes sure the prey's data has arrived before the tab is changed. What the row is
// about is settled in its first part already, where the first slot's races must include the wolf,
// a creature the village has; an offer without it fails there. The check then only has to close
// the dialog. As nothing is kept, the run ends without a logout.
const TPurposeRow HuntingTaskOfTheVillage { "prey-hunting-tasks",
    "takes a hunting task she can finish in the village",
    { "bar buttonBarButton9", "await preySlotCaption_0 text Rat", "click preyTabHuntingTasks 5 5",
        "shows huntingTaskRaces_0 Wolf" },
    { "click preyDialogClose 5 5", "gone preyDialog" }, {}, "the world keeps the task" };

// Adds nothing to the fixture and gives the tests below their suite name. GoogleTest makes a new
// object for each test, so what the player said, the world's queries and the marks where a part
// began do not carry over from one table to the next. That independence is what lets the groups
// run side by side.
class ClientWorldPurposeTest : public clienttest::ClientWorldPurposeFixture { };

// Nine changes are made one after the other and only then looked up again. Each row opens the
// dialog three times, for the change, after the login and after the restart, which makes 27 visits
// in this run. A row that fails does not stop those behind it: its failure is recorded and the
// next row is played.
TEST_F(ClientWorldPurposeTest, EachOptionsPageOfTheInterfaceChangesWhatItSaysAndKeepsIt)
{
    // Plays the indices 0 to 8. The tables are converted here, in the test's body, when all of
    // this file's constants have been initialised.
    playTheTable(optionRows(0, OptionsOfTheInterface));
}

// Begins with the graphics page and ends with the mute. The sound rows have to be played while the
// master volume is still up, as they need their controls to answer a click.
TEST_F(ClientWorldPurposeTest, EachOptionsPageOfGraphicsSoundAndGameplayChangesWhatItSaysAndKeepsIt)
{
    // The end is the table's own size, so a row added to the second half joins this run without a
    // change here. It belongs before the muting row, which must stay last.
    playTheTable(optionRows(OptionsOfTheInterface, OptionChanges.size()));
}

// The rows lean on one another: "record-hotkey" gives a key to the button that "assign-spell"
// filled, so a failure of the earlier one takes the later one with it. The outfit is compared as
// one text, "128 21-69-58-76": the outfit's number, then head, body, legs and feet. The row
// therefore also fails if any colour but the head's has changed.
TEST_F(ClientWorldPurposeTest, TheBarsAndTheOutfitKeepWhatThePlayerPutThere)
{
    // What the player said is counted from the start of a row's part. After the login, the "hello
    // village" that "assign-text" waits for must come from the click made then, and the one from
    // the first round does not count. In the first round, steps and checks count as one part, so a
    // check also sees what was said during the steps.
    playTheTable(BarViews);
}

// One visit to the store stretched over six rows: the first opens the dialog, the last closes it,
// and the sums follow from row to row. She starts with 250 coins, the gift of 25 leaves 225 and
// the cake for 5 leaves 220, while the transferable coins go from 100 to 75. Moving a row or
// changing an amount means adjusting all the sums after it.
TEST_F(ClientWorldPurposeTest, TheStoreSellsGivesAwayAndTellsWhereTheCoinsWent)
{
    // After the login and the restart, only "store-history" and "store-purchase-complete" have
    // steps; a row with an empty list passes at once. Both open the store and close it again, so
    // neither finds it left open by the other. The history then lists the cake above the gift,
    // since the cake was bought later.
    playTheTable(StoreViews);
}

// The first row opens the dialog, and those behind it move from tab to tab until
// "cyclopedia-boss-slots" closes it. The last row needs it closed: it drags the shield into the
// backpack first and then opens the dialog anew, so that the values are asked for again. Her
// defence of 25 must then read 10, the shield's 15 being gone.
TEST_F(ClientWorldPurposeTest, TheCyclopediaAnswersWhatThePlayerLooksUp)
{
    // Named by the dialog and not by the button's number, and called before the table is played,
    // because playing begins with entering the village. The rows themselves press
    // buttonBarButton14.
    enableButtonBarButtons({ QStringLiteral("cyclopediaDialog") });
    // No row here keeps anything, so the run ends after the first round, without a logout or a
    // restart.
    playTheTable(CyclopediaViews);
}

// The locker's rows form a chain. "depot" opens the locker, "market" uses what lies in its second
// slot, and the market then stays open until "market-history" closes it. Buying one paw takes
// Tomas's offer from 20 to 19, and the history can list the purchase only because "market-offers"
// came before it.
TEST_F(ClientWorldPurposeTest, TheChatInventoryLockerAndHighscoresDoWhatTheySay)
{
    // The table's last row presses buttonBarButton23 for the highscores.
    enableButtonBarButtons({ QStringLiteral("highscoresDialog") });
    // A single row, "market-own-offers", keeps something, and for its sake the whole run goes
    // through the logout and the restart. Its later visit walks to the locker and opens the market
    // from the start, since no window of the first round can be counted on. The second offer, for
    // 30 gold, is taken back in the first round, so the world must count one offer, the one for
    // 15.
    playTheTable(LockerViews);
}

// The two rows find Tomas in two ways. The first names him, and the step works out the field from
// where he and the player stand; the second counts on him being three fields east and four south
// of 32021 32025, which is 32024 32029. That holds because the fixture keeps the creatures from
// roaming.
TEST_F(ClientWorldPurposeTest, AnotherPlayerIsNotedInTheVipListAndReported)
{
    // The note is expected as "Tomas Ashdown:3:sells ham for apples", where 3 is the fourth icon
    // counted from zero. The world's whole list is compared, so another name on it would fail the
    // row. Only this note is looked up again later; the report's row has nothing to repeat.
    playTheTable(OtherPlayersViews);
}

// Escape follows the click on the fusion button with no wait between them, because the key has to
// arrive while the animation is still running. A wait put there could let the animation end by
// itself, and the result would show without Escape having done anything.
TEST_F(ClientWorldPurposeTest, EscapeDuringAFusionShowsItsResult)
{
    // A table of one row, made on the spot. It has nothing to keep, so the client is entered once
    // and the test ends after the check.
    playTheTable({ ForgeEscapeShowsTheResult });
}

// Stands apart from the other tables and so has a client run of its own, in which no earlier row
// has touched the prey dialog.
TEST_F(ClientWorldPurposeTest, AHuntingTaskAsksForACreatureOfTheVillage)
{
    // Has to come before the table is played, as the row's very first step presses
    // buttonBarButton9 to reach the prey dialog.
    enableButtonBarButtons({ QStringLiteral("preyDialog") });
    // The single row is copied into a vector for the call, which lives until the whole table has
    // been played.
    playTheTable({ HuntingTaskOfTheVillage });
}

// The order of the two button bar rows is fixed: the first enables the topmost hidden button
// alone, the second all that remain, after which there is no hidden button left to click. The rows
// that try the Pause key press it twice, once to hide the battle list and once to bring it back,
// so that the later rows and rounds find it shown.
TEST_F(ClientWorldPurposeTest, TheHotkeysButtonBarAndHelpPagesDoWhatTheySay)
{
    // Five of the eight rows are repeated after the login and the restart; the help and effects
    // rows have no steps there. In the first round those three leave the dialog open at the end of
    // their steps, and their checks close it with Cancel. The exported settings count as written
    // once settings.zip in the test's directory is larger than zero bytes, so an empty file does
    // not pass.
    playTheTable(OptionsPagesOfTheirOwn);
}

} // namespace
