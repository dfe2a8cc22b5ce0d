// The dialog gallery: the demonstration as scripts/run.sh --scripted-world
// starts it, its account, news and survey and a first start's options, played
// by its newcomer, who shows the bar's hidden buttons through the options,
// walks about the village and opens its dialogs and widgets one after another.
// The driver checks each at both window sizes a player is likely to use: every
// text and control inside its dialog, the caption, tabs and footer of a
// dialog whole in the window and not scrolled with its content (a Close
// out of sight is out of reach), no text cut off, every picture loaded,
// every text readable against what lies beneath it, no translation id shown
// as it stands, no control captioned by a bare number, every list and page
// shown from its start, nothing that scrolls cut off against a control or
// the caption, as if it went on under them, no control laid over a list,
// a scroll bar on every list that holds more than it shows, the lists a
// player reads (the wheel's summaries) showing at least their first rows
// whole, no dialog over the chat or the action bars, and,
// with every widget open, each showing its first rows whole and a scroll
// bar where it holds more than it shows. No sidebar closes a widget for
// room that would have stood beside the others squeezed to their first rows.
// The views whose room the player's options take are checked again with
// those options set: more action bars below and beside the map, more
// sidebars.
// With DRAVO_GALLERY_DIR set (scripts/gallery.sh sets it), a screenshot of
// each goes there, named after the view and the size (and the options).
// The same walk through a world whose every text carries a picture of a
// server of the test's own checks that no text of any view fetches it.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "httptestserver/THttpTestServer.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QSize>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// A view of the gallery: the driver commands that open it, the item checked
// (empty: every shown dialog) and the commands that close it again. Some
// steps are the gallery's own: "await <object> <property> <value>" waits
// until the property shows the value; "menu <item> <x> <y> <entry>"
// right-clicks the item there and chooses the entry of the menu that opens,
// the item "field" taking the x and y as fields east and south of the
// player; "goto <x> <y>" takes the player to a field of the ground floor;
// "bar <button>" presses a button of the button bar, from its drop-down
// when the bar has no room for it; "open <button>" presses it only when it
// is not checked, so that the widget it toggles is open; "close <widget>" presses a sidebar
// widget's close button; "world <action>" has the world do one of the
// things of WorldActions; "unfold" lets the button bar's drop-down down;
// "sidebars" adds every sidebar the window leaves room for, with the button
// beside the map.
// A new dialog is one line here.
struct TGalleryView {
    QString name;
    QStringList opening;
    QString checked;
    QStringList closing;
    // The lists the player reads, each with the rows it shows at least from
    // its start (all of a shorter list) at the options the client starts
    // with: a summary one row high says nearly nothing.
    std::vector<std::pair<QString, int>> leastRows = {};
};

// The options dialog's pages of the full menu after its first, in the
// menu's order, by category; those taller than their area are seen at their
// top and scrolled to their end.
struct TOptionsPage {
    int category;
    const char *name;
    bool tall = false;
};
const std::vector<TOptionsPage> OptionsPages { { 3, "default-hotkeys" }, { 4, "action-button-hotkeys" },
    { 5, "custom-hotkeys" }, { 6, "interface" }, { 7, "hud", true }, { 8, "console" }, { 9, "game-window" },
    { 10, "action-bars", true }, { 17, "button-bar" }, { 11, "graphics" }, { 12, "effects" }, { 18, "sound" },
    { 19, "battle-sounds", true }, { 20, "ui-sounds" }, { 13, "misc" }, { 14, "gameplay" },
    { 16, "screenshots" }, { 15, "help", true } };

constexpr int ButtonBarPage = 17;

// The options dialog opens on the short menu's one page, taller than its
// area; the full menu starts with the controls.
std::vector<TGalleryView> optionsViews()
{
    QStringList toTheEnd;
    for (int notch = 0; notch < 15; ++notch)
        toTheEnd << QStringLiteral("wheel optionsPageScroller 5 5 down");
    std::vector<TGalleryView> views {
        { "options-basic", { "click buttonBarOptions 5 5", "await optionsOkButton visible true" }, "", {} },
        { "options-basic-end", toTheEnd, "", {} },
        { "options-controls",
            { "click optionsShowAdvancedOptions 5 5", "await optionsCategory3 visible true" }, "", {} }
    };
    for (const TOptionsPage &page : OptionsPages) {
        views.push_back({ QStringLiteral("options-") + QLatin1String(page.name),
            { QStringLiteral("click optionsCategory%1 5 5").arg(page.category) }, "", {} });
        if (page.tall)
            views.push_back(
                { QStringLiteral("options-%1-end").arg(QLatin1String(page.name)), toTheEnd, "", {} });
        // The buttons the bar hides at first, all selected and shown with one press of "+".
        if (page.category == ButtonBarPage) {
            views.push_back({ "options-button-bar-all-shown",
                { "click optionsDisabledButton0 5 5", "key Ctrl+A", "click optionsEnableButton 5 5",
                    "await optionsDisabledButtons count 0" },
                "", {} });
        }
    }
    views.back().closing = QStringList { "click optionsOkButton 5 5" };
    return views;
}

// The social dialog's tabs of the friends.
std::vector<TGalleryView> socialViews()
{
    const char *const names[] { "friends", "invites", "account-search", "badges", "friends-configuration" };
    std::vector<TGalleryView> views;
    for (int tab = 1; tab <= 5; ++tab) {
        views.push_back({ QStringLiteral("social-") + QLatin1String(names[tab - 1]),
            { QStringLiteral("click socialTab_%1 5 5").arg(tab) }, "", {} });
    }
    views.front().opening.prepend("await socialDialog visible true");
    views.front().opening.prepend("bar buttonBarButton21");
    // The team finder's tabs: the world's teams, then the own team before
    // and after it is listed with its applicants, which the tab asks for
    // each time it shows.
    views.push_back(
        { "social-team-join", { "click socialTab_6 5 5", "await teamJoinRow_1 visible true" }, "", {} });
    views.push_back({ "social-team-assemble",
        { "click socialTab_7 5 5", "await teamAssembleActivity_0 visible true" }, "", {} });
    views.push_back({ "social-team-assemble-listed",
        { "world list-own-team", "click socialTab_6 5 5", "click socialTab_7 5 5",
            "await teamAssembleMember_2 visible true" },
        "", {} });
    views.back().closing = QStringList { "click socialClose 5 5" };
    return views;
}

// The wheel's four summaries: all of the small and the large perks' rows,
// the first of the others.
const std::vector<std::pair<QString, int>> WheelSummaryRows { { "skillWheelSmallSummary", 4 },
    { "skillWheelMediumSummary", 2 }, { "skillWheelVesselsSummary", 1 }, { "skillWheelLargeSummary", 5 } };

// The button bar with every button shown, then, beside the village's first
// locker, east of it, the views a player opens there.
const std::vector<TGalleryView> VillageViews {
    { "button-bar", { "unfold", "await buttonBarButton5 visible true" }, "buttonBarPanel", {} },
    // The dialogs of an empty button of the first action bar, from its menu;
    // the object is picked in the backpack's slot.
    { "assign-spell", { "menu actionBarButton1_6 17 17 Assign Spell", "await spellList visible true" }, "",
        { "key Escape" } },
    { "assign-object",
        { "menu actionBarButton1_6 17 17 Assign Object", "click inventorySlot3 16 16",
            "await assignObjectOkButton visible true" },
        "", { "key Escape" } },
    { "assign-text", { "menu actionBarButton1_6 17 17 Assign Text", "await assignTextField visible true" },
        "", { "key Escape" } },
    { "assign-passive-ability",
        { "menu actionBarButton1_6 17 17 Assign Passive Ability", "await passiveAbilityList visible true" },
        "", { "key Escape" } },
    { "record-hotkey",
        { "menu actionBarButton1_6 17 17 Edit Hotkey", "await recordShortcutOkButton visible true" }, "",
        { "click recordShortcutCancelButton 5 5" } },
    { "outfit",
        { "goto 32005 32026", "menu field 0 0 context_select_outfit", "await outfitDialog initialised true" },
        "", { "key Escape" } },
    { "store", { "click storeButton 5 5", "await storeCategory_Home checked true" }, "", {} },
    { "store-offers", { "click storeCategory_Potions 5 5", "await storeOfferList count 2" }, "", {} },
    { "store-transfer-coins",
        { "click storeTransferCoinsButton 5 5", "await storeTransferSendButton visible true" },
        "storeTransferCoinsDialog", { "key Escape" } },
    { "store-history", { "click storeHistoryButton 5 5", "await storeHistoryTable count 26" }, "", {} },
    // The store stays in sight behind its confirmation and its success,
    // which alone take clicks.
    { "store-confirmation",
        { "click storeCategory_Cakes 5 5", "await storeBuyButton_0 enabled true",
            "click storeBuyButton_0 5 5", "await storeConfirmationBuyButton visible true" },
        "storeConfirmationDialog", {} },
    { "store-purchase-complete",
        { "click storeConfirmationBuyButton 5 5", "await storePurchaseSuccessButton visible true" },
        "storePurchaseSuccessDialog",
        { "click storePurchaseSuccessButton 40 40", "await storeCloseButton visible true",
            "click storeCloseButton 5 5" } },
    { "cyclopedia-items", { "click buttonBarButton14 5 5", "await cyclopediaDialog visible true" }, "", {} },
    { "cyclopedia-bestiary", { "click cyclopediaTab_2 5 5" }, "", {} },
    { "cyclopedia-bestiary-class", { "click monstersCell_0 5 5" }, "", {} },
    { "cyclopedia-bestiary-race", { "click monstersCell_1 5 5", "await monstersRaceName text Wolf" }, "",
        { "click cyclopediaBack 5 5" } },
    { "cyclopedia-charms", { "click cyclopediaTab_3 5 5" }, "", {} },
    { "cyclopedia-map", { "click cyclopediaTab_4 5 5", "await cyclopediaMap visible true" }, "", {} },
    // The tab opens on the player's own houses, of which she has none: the
    // village's town lists its two.
    { "cyclopedia-houses",
        { "click cyclopediaTab_6 5 5", "await housesTownFilter count 2", "click housesTownFilter 5 5",
            "key Down", "key Return", "await housesList visible true" },
        "", {} },
    { "cyclopedia-character", { "click cyclopediaTab_5 5 5" }, "", {} },
    // The character's pages, each from its menu entry, once its data is
    // there; the village keeps no achievements and no store purchases.
    { "cyclopedia-character-general",
        { "click charinfoMenu_0 5 5", "await charinfoGeneralStats visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-combat",
        { "click charinfoMenu_3 5 5", "await charinfoCombatStats visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-deaths",
        { "click charinfoMenu_1 5 5", "await charinfoDeathsList visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-kills",
        { "click charinfoMenu_5 5 5", "await charinfoKillsList visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-items",
        { "click charinfoMenu_7 5 5", "await charinfoItems visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-outfits",
        { "click charinfoMenu_8 5 5", "await charinfoOutfits visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-character-titles",
        { "click charinfoMenu_11 5 5", "await charinfoTitles visible true",
            "await charinfoLoading visible false" },
        "", {} },
    { "cyclopedia-bosstiary", { "click cyclopediaTab_7 5 5" }, "", {} },
    { "cyclopedia-boss-slots", { "click cyclopediaTab_8 5 5" }, "", { "click cyclopediaClose 5 5" } },
    { "open-channel", { "click chatOpenChannelButton 5 5" }, "", { "key Escape" } },
    { "inspect-object",
        { "menu inventorySlot6 16 16 context_inspect_object", "await inspectObjectDialog visible true" }, "",
        { "click inspectObjectCloseButton 5 5" } },
    { "depot",
        { "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592" },
        "containerWindow", {} },
    { "market", { "menu containerSlot1 16 16 context_use", "await marketDialog visible true" }, "", {} },
    // The wolf paws, which the village both sells and buys: a row of each table.
    { "market-offers",
        { "click marketCategory4 20 8", "click marketItem_wolf_paw 20 10",
            "await marketSellOffersRow0 visible true", "await marketBuyOffersRow0 visible true" },
        "", {} },
    { "market-details", { "click marketStateButton_DETAILS 5 5" }, "", {} },
    { "market-own-offers", { "click marketStateButton_MYOFFERS 5 5" }, "", {} },
    { "market-history", { "click marketStateButton_OFFERHISTORY 5 5" }, "",
        { "click marketCloseButton 5 5", "click marketCloseButton 5 5" } },
    { "highscores", { "bar buttonBarButton23", "await highscoresDialog loading false" }, "",
        { "click highscoresClose 6 6" } },
    { "prey", { "bar buttonBarButton9", "await preySlotCaption_0 text Rat" }, "", {} },
    { "prey-hunting-tasks", { "click preyTabHuntingTasks 5 5", "await huntingTaskProgress_1 text 1 / 3" }, "",
        { "click preyDialogClose 5 5" } },
    { "prey-widget", { "bar buttonBarButton10", "await preyWidgetPreyName_0 text Rat" }, "sidebarWidget5",
        { "close sidebarWidget5" } },
    { "quest-log",
        { "bar buttonBarButton6", "await questLineRow_2 visible true", "doubleclick questLineRow_2 20 8",
            "await questPartRow_0 visible true" },
        "", {} },
    { "quest-tracker",
        { "click questLogOpenTracker 5 5", "await sidebarWidget10 visible true",
            // Back to the quest lines, then closed.
            "click questLogCloseButton 5 5", "click questLogCloseButton 5 5" },
        "sidebarWidget10", { "close sidebarWidget10" } },
    { "news", { "bar buttonBarButton13", "await newsEntryList visible true" }, "",
        { "click newsCloseButton 5 5" } },
    { "bug-report", { "key Ctrl+Z", "await bugReportComment visible true" }, "",
        { "click bugReportCancel 5 5" } },
    { "inspect-player", { "world inspect-self", "await inspectPlayerDialog visible true" }, "",
        { "click inspectPlayerCloseButton 5 5" } },
    // The own wheel from the bar; the first wheel becomes the default preset.
    { "skill-wheel", { "bar buttonBarButton5", "await skillWheelDialog visible true" }, "skillWheelDialog",
        {}, WheelSummaryRows },
    { "skill-wheel-tile", { "click skillWheelTile_13 5 5", "await skillWheelTilePoints text 75 / 75" },
        "skillWheelDialog", {}, WheelSummaryRows },
    // The top-left vessel, which holds the world's greater gem, in the middle of its corner's socket.
    { "skill-wheel-vessel",
        { "click skillWheelCorner_0 37 37", "await skillWheelVesselGemName text Greater Gem" },
        "skillWheelDialog", {}, WheelSummaryRows },
    { "skill-wheel-full-summary",
        { "click skillWheelShowFullSummary 5 5", "await skillWheelFullSummary visible true" },
        "skillWheelDialog", { "click skillWheelSummaryTab 5 5" }, { { "skillWheelFullSummary", 10 } } },
    { "skill-wheel-presets", { "click skillWheelPresetsTab 5 5", "await skillWheelPresets visible true" },
        "skillWheelDialog", {} },
    { "skill-wheel-new-preset",
        { "click skillWheelPresetNew 5 5", "await skillWheelPresetDialog visible true" },
        "skillWheelPresetDialog", { "click skillWheelPresetCancel 5 5" } },
    { "skill-wheel-gem-atelier",
        { "click skillWheelTab_2 5 5", "await skillWheelGemAtelierPage visible true" }, "skillWheelDialog",
        {} },
    { "skill-wheel-fragment-workshop",
        { "click skillWheelTab_3 5 5", "await skillWheelFragmentWorkshopPage visible true" },
        "skillWheelDialog", { "click skillWheelClose 5 5" } },
};

// Elsewhere in the village, each where a player finds it.
const std::vector<TGalleryView> AroundTheVillageViews {
    { "report-violation",
        { "goto 32021 32025", "menu field 3 4 Report Bot/Macro",
            "await reportViolationReasons visible true" },
        "", { "click reportViolationCancel 5 5" } },
    // A name report lists every rule, more than the list shows at once.
    { "report-name", { "menu field 3 4 Report Name", "await reportViolationReasons visible true" }, "",
        { "click reportViolationCancel 5 5" } },
    { "imbuement-tracker",
        { "goto 32025 32026", "bar buttonBarButton19", "await sidebarWidget23 visible true" },
        "sidebarWidget23", { "close sidebarWidget23" } },
    { "imbuing", { "menu field 0 1 context_use", "await imbuingDialog visible true" }, "",
        { "click imbuingCloseButton 5 5" } },
    { "forge-fusion",
        { "goto 32010 32034", "menu field 1 0 context_use", "await exaltationForgeDialog visible true",
            "await exaltationForgeFusionObjects_0 objectAppearanceInstanceTypeId 3357" },
        "", {} },
    // The axe chosen: what the fusion makes and how many she has of what it consumes.
    { "forge-fusion-chosen",
        { "click exaltationForgeFusionObjects_0 16 16", "await exaltationForgeFusionButton enabled true" },
        "", {} },
    { "forge-result",
        { "click exaltationForgeFusionButton 5 5", "await exaltationResultButton enabled true" }, "",
        { "click exaltationResultButton 5 5" } },
    { "forge-transfer", { "click exaltationForgeTab_2 5 5" }, "", {} },
    // The axe of tier 2 and the sword chosen: both on the button with their tiers.
    { "forge-transfer-chosen",
        { "click exaltationForgeTransferSources_0 16 16",
            "await exaltationForgeTransferTargets_0 visible true",
            "click exaltationForgeTransferTargets_0 16 16",
            "await exaltationForgeTransferButton enabled true" },
        "", {} },
    { "forge-conversion", { "click exaltationForgeTab_3 5 5" }, "", {} },
    { "forge-history", { "click exaltationForgeTab_4 5 5" }, "", { "click exaltationForgeCloseButton 5 5" } },
    { "reward-wall", { "goto 32021 32011", "bar buttonBarButton11", "await rewardWallStreakLength text 1" },
        "", {} },
    { "reward-pick-items", { "click rewardWallReward_1 30 30", "await pickItemsOkButton visible true" }, "",
        { "click pickItemsCloseButton 5 5", "click rewardWallCloseButton 5 5" } },
    // Without premium time the wall offers it, a row taller.
    { "reward-wall-free",
        { "world end-premium", "bar buttonBarButton11", "await rewardWallPremiumButton visible true" }, "",
        { "click rewardWallCloseButton 5 5", "world grant-premium" } },
    { "npc-trade",
        { "goto 32030 32023", "type chatInput hi", "key Return", "await chatTab2 text NPCs",
            "click chatTab2 10 5", "type chatInput trade", "key Return",
            "await npcTradeWidget visible true" },
        "npcTradeWidget", { "close npcTradeWidget" } },
};

// Every widget the bar and the analytics open, the battle list a second
// time, in every sidebar the window leaves room for, which the player adds
// first: each widget shows what it holds or that it scrolls, and its first
// rows whole, also squeezed to its least height.
std::vector<TGalleryView> sidebarViews()
{
    // The battle list, which the trader's window gave back as it closed, or
    // the player's own press opens.
    QStringList opening { QStringLiteral("sidebars"), QStringLiteral("open buttonBarButton1"),
        QStringLiteral("await battleListWidget0 visible true") };
    opening << clienttest::openEveryWidgetOfTheBar();
    for (const char *analyser : { "HuntingSessionAnalyser", "LootAnalyser", "WasteAnalyser", "ImpactAnalyser",
             "DamageInputAnalyser", "ProgressAnalyser", "LootTracker", "PartyHuntAnalyser", "BossTracker" }) {
        const QString button = QStringLiteral("analyticsSelector") + QLatin1String(analyser);
        opening << QStringLiteral("click %1 5 5").arg(button)
                << QStringLiteral("await %1 checked true").arg(button);
    }
    opening << QStringLiteral("click battleListOpenSecondary 5 5")
            << QStringLiteral("await battleListWidget2 visible true");
    // A window made lower squeezes the widgets, from the bottom up, to their
    // least heights, and closes those for which even that leaves no room;
    // made higher again, it leaves them so.
    return { { "sidebars-full", opening, "sidebarLowerPane@*", {} },
        { "sidebars-squeezed", { "resize 1280 600" }, "sidebarLowerPane@*", {} } };
}

// Logged out, back at the list of characters.
const std::vector<TGalleryView> LogoutViews {
    { "character-list", { "click buttonBarLogout 5 5", "key Return", "await characterTable visible true" },
        "", {} },
};

// The options a player may set that take room from the views: action bars
// below the map and beside it, and more sidebars. Each is set as a player
// sets it, in the options (with the bar's hidden buttons shown, which the
// views open) and with the button beside the map. With them, the views named
// whole still show all they hold, their lists giving up rows; the others
// may scroll.
struct TRoomOptions {
    const char *name;
    QStringList bars; // the check boxes of the action-bar page
    bool sidebars;
    std::set<QString> whole;
};
const std::vector<TRoomOptions> RoomOptions {
    { "second-bottom-bar-and-side-bars",
        { "options_showBottomActionBar2", "options_showLeftActionBar1", "options_showRightActionBar1" },
        false,
        { "outfit", "market", "market-offers", "market-details", "market-own-offers", "market-history",
            "social-team-join", "highscores", "prey", "prey-hunting-tasks", "skill-wheel", "skill-wheel-tile",
            "skill-wheel-vessel", "skill-wheel-full-summary", "skill-wheel-presets", "forge-fusion",
            "forge-fusion-chosen", "forge-transfer", "forge-transfer-chosen" } },
    { "three-bottom-bars-and-sidebars", { "options_showBottomActionBar2", "options_showBottomActionBar3" },
        true, {} },
};

QStringList settingTheRoomOptions(const TRoomOptions &options)
{
    QStringList steps { "click buttonBarOptions 5 5", "await optionsOkButton visible true",
        QStringLiteral("await optionsCategory%1 visible true").arg(ButtonBarPage),
        QStringLiteral("click optionsCategory%1 5 5").arg(ButtonBarPage),
        "await optionsDisabledButton0 visible true", "click optionsDisabledButton0 5 5", "key Ctrl+A",
        "click optionsEnableButton 5 5", "await optionsDisabledButtons count 0",
        "click optionsShowAdvancedOptions 5 5", "await optionsCategory6 visible true",
        "click optionsCategory6 5 5", "await optionsCategory10 visible true", "click optionsCategory10 5 5" };
    for (const QString &bar : options.bars)
        steps << QStringLiteral("await %1 visible true").arg(bar) << QStringLiteral("click %1 5 5").arg(bar)
              << QStringLiteral("await %1 checked true").arg(bar);
    steps << "click optionsOkButton 5 5";
    if (options.sidebars)
        steps << "sidebars";
    return steps;
}

// The views of the list from the one named first to the one named last.
std::vector<TGalleryView> viewsFromTo(
    const std::vector<TGalleryView> &views, const char *first, const char *last)
{
    const auto named = [&views](const char *name) {
        return std::find_if(views.cbegin(), views.cend(),
            [name](const TGalleryView &view) { return view.name == QLatin1String(name); });
    };
    return { named(first), std::next(named(last)) };
}

// The views whose room those options take: the dialogs that fill the map's
// room or ask for more than a row of a list, the trader's window and the
// sidebar widgets. Each group opens and closes its views itself.
std::vector<TGalleryView> viewsGivenLessRoom()
{
    std::vector<TGalleryView> views;
    for (const std::vector<TGalleryView> &group :
        { viewsFromTo(VillageViews, "outfit", "outfit"), viewsFromTo(VillageViews, "depot", "prey-widget"),
            viewsFromTo(VillageViews, "skill-wheel", "skill-wheel-fragment-workshop"), socialViews(),
            viewsFromTo(AroundTheVillageViews, "forge-fusion", "forge-history"),
            viewsFromTo(AroundTheVillageViews, "npc-trade", "npc-trade"), { sidebarViews().front() } })
        views.insert(views.end(), group.begin(), group.end());
    return views;
}

// Before the login: a crash of an earlier run offered for a report, the
// start screen's hint, events, live numbers and boosted creature, the
// calendar of the start screen, and the survey the login invites to.
const std::vector<TGalleryView> StartViews {
    { "crash-report", { "await crashReportCancel visible true" }, "", { "click crashReportCancel 5 5" } },
    { "start-screen",
        { "await startScreenHintArea visible true", "await startScreenCurrentEvent0 visible true" },
        "startScreenInformation", {} },
    { "calendar", { "click startScreenCalendarButton 5 5", "await calendarGrid visible true" }, "",
        { "click calendarCloseButton 5 5" } },
    { "survey-invitation", { "login", "await surveyNoButton visible true" }, "",
        { "click surveyNoButton 5 5" } },
};

// The window sizes a player is likely to use.
const std::vector<QSize> GallerySizes { { 1600, 1000 }, { 1280, 800 } };

// The views whose dialog shows all it holds, nothing to scroll, in a window
// of the size the client opens at: a player who sees a dialog's end cut off
// does not think of scrolling it.
const std::set<QString> WholeAtTheOpeningSize { "outfit", "social-team-join", "market", "market-offers",
    "market-details", "market-own-offers", "market-history", "highscores", "prey", "prey-hunting-tasks",
    "skill-wheel", "skill-wheel-tile", "skill-wheel-vessel", "skill-wheel-full-summary",
    "skill-wheel-presets", "forge-fusion", "forge-fusion-chosen", "forge-transfer", "forge-transfer-chosen",
    "forge-conversion", "forge-history", "cyclopedia-items", "cyclopedia-bestiary-race", "reward-wall",
    "reward-wall-free" };

// What the world does when a view asks for it, as a server would by itself.
const std::map<QString, std::function<void(dravo::testserver::TScriptedWorld &)>> WorldActions {
    // The own inspection, as the world shows it.
    { "inspect-self", [](dravo::testserver::TScriptedWorld &world) { world.showPlayerInspection(); } },
    // The player's own team, listed with its applicants.
    { "list-own-team", [](dravo::testserver::TScriptedWorld &world) { world.listOwnTeam(); } },
    // Her premium time ends, and comes back as the demonstration gives it.
    { "end-premium", [](dravo::testserver::TScriptedWorld &world) { world.endPremium(); } },
    { "grant-premium",
        [](dravo::testserver::TScriptedWorld &world) {
            world.grantPremium(static_cast<quint32>(logintest::demonstration::premiumUntil()));
        } },
};

class ClientWorldGalleryTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        // The creatures stand still, so that each run takes the same pictures.
        m_world.setRoamInterval(0);
        if (!m_Tag.isEmpty()) {
            m_web.setTextTag(m_Tag);
            TLoginServiceTestServer::TAccount account = m_service.account();
            account.survey.insert(QStringLiteral("invitationtext"),
                tagged(account.survey.value(QStringLiteral("invitationtext")).toString()));
            m_service.setAccount(account);
        }
    }

    // The client quits rather than being killed, so that its checks at exit
    // (the sanitized suite's leak check) see every view it opened, and the
    // log that the fixture reads for QML warnings holds all of them.
    void TearDown() override
    {
        if (m_client.state() == QProcess::Running)
            quitTheClient();
        ClientDemoFixture::TearDown();
    }

    // A text of the world or the web services as the client gets it.
    QString tagged(const QString &text) const { return text + m_Tag; }

    // Runs a step of a view; false when it could not be carried out.
    bool runStep(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString &kind = words.first();
        if (const std::optional<bool> done = runSharedStep(words))
            return *done;
        if (kind == QLatin1String("unfold")) {
            return property(QStringLiteral("buttonBarOptions visible")) == QLatin1String("true") ||
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")) == QLatin1String("ok");
        }
        if (kind == QLatin1String("world")) {
            const auto action = WorldActions.find(words.value(1));
            if (action == WorldActions.end())
                return false;
            action->second(m_world);
            return true;
        }
        if (kind == QLatin1String("login")) {
            return runDriverCommand(QStringLiteral("type loginEmailField ") +
                       m_service.account().eMailAddress) == QLatin1String("ok") &&
                runDriverCommand(QStringLiteral("type loginPasswordField ") + m_service.account().password) ==
                QLatin1String("ok") &&
                runDriverCommand(QStringLiteral("key Return")) == QLatin1String("ok");
        }
        const QString done = runDriverCommand(step);
        // An item named after a text of the world carries its tag, without blanks.
        if (done == QLatin1String("error: no item") && !m_Tag.isEmpty() && words.size() > 1) {
            QStringList tagged = words;
            tagged[1] += QString(m_Tag).remove(QLatin1Char(' '));
            return runDriverCommand(tagged.join(QLatin1Char(' '))) == QLatin1String("ok");
        }
        return done == QLatin1String("ok");
    }

    // A view may capitalise the words of a name, the tag's among them.
    QString withoutTag(QString text) const
    {
        return m_Tag.isEmpty() ? text : text.remove(m_Tag, Qt::CaseInsensitive);
    }
    QString comparable(const QString &shown) const override { return withoutTag(shown); }

    // From the game screen to the character list, once it shows the item.
    void logOutToTheCharacterListShowing(const char *awaited)
    {
        for (const QString &step :
            { QStringLiteral("click buttonBarLogout 5 5"), QStringLiteral("key Return"),
                QStringLiteral("await characterTable visible true"), QString::fromLatin1(awaited) })
            ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
    }

    // What the driver's strict check finds in the item (empty: every shown
    // dialog), once it has had time to settle: pictures load and lists fill
    // after the view is shown.
    QStringList settledFindings(const QString &checked, const TGalleryView &view = {})
    {
        const QString command = QStringLiteral("strictcheck %1").arg(checked).trimmed();
        // Away from every button, so that no tooltip covers what is checked.
        runDriverCommand(QStringLiteral("move mapWindow 1 1"));
        const QDeadlineTimer settling(5000);
        QStringList findings = unexplained(runDriverCommand(command), view);
        while (!findings.isEmpty() && !settling.hasExpired())
            findings = unexplained(runDriverCommand(command), view);
        return findings;
    }

    // The findings of a check but that of a view scrolled on purpose.
    QStringList unexplained(const QString &answer, const TGalleryView &view) const
    {
        if (answer == QLatin1String("ok"))
            return {};
        const bool scrolledOnPurpose = std::any_of(view.opening.cbegin(), view.opening.cend(),
            [](const QString &step) { return step.startsWith(QLatin1String("wheel ")); });
        const bool whole = m_WholeViews.count(view.name) != 0;
        QStringList findings;
        for (const QString &finding : answer.split(QLatin1Char('|'))) {
            if (!(scrolledOnPurpose && finding.startsWith(QLatin1String("scrolled "))) &&
                !(!whole && finding.startsWith(QLatin1String("scrolls "))))
                findings << finding;
        }
        return findings;
    }

    void screenshot(const QString &name)
    {
        const QString directory = qEnvironmentVariable("DRAVO_GALLERY_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        EXPECT_EQ(runDriverCommand(QStringLiteral("grab ") + QDir(directory).filePath(name + ".png")), "ok");
    }

    // Opens each view in turn and checks it at both sizes.
    void showEach(const std::vector<TGalleryView> &views)
    {
        for (const TGalleryView &view : views) {
            SCOPED_TRACE(view.name.toStdString());
            for (const QString &step : view.opening)
                ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
            if (m_Tag.isEmpty()) {
                checkAtBothSizes(view);
                if (HasFatalFailure())
                    return;
                expectNoWidgetClosedWithRoom(view);
            } else {
                // Drawn, and left unchecked: its tagged texts are longer than the view is made for.
                runDriverCommand(QStringLiteral("check %1").arg(view.checked).trimmed());
            }
            expectNoUntranslatedId(QStringLiteral("in ") + view.name);
            for (const QString &step : view.closing)
                ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
        }
    }

    // A sidebar closes a widget only where it could not stand beside the
    // others, every one of them squeezed to the least height that shows the
    // first rows of its lists whole.
    void expectNoWidgetClosedWithRoom(const TGalleryView &view)
    {
        const QString closed = runDriverCommand(QStringLiteral("roomclosures"));
        EXPECT_EQ(closed.toStdString(), "none") << "in " << view.name.toStdString();
    }

    void expectTheLeadingRows(const TGalleryView &view, const QSize &size)
    {
        for (const std::pair<QString, int> &least : view.leastRows) {
            QString shortOf;
            EXPECT_TRUE(waitUntil([&] {
                return (shortOf = shortOfLeadingRows(least.first, least.second)).isEmpty();
            })) << view.name.toStdString()
                << " at " << size.width() << "x" << size.height() << ": " << shortOf.toStdString();
        }
    }

    void checkAtBothSizes(const TGalleryView &view)
    {
        for (const QSize &size : GallerySizes) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())), "ok");
            const QStringList findings = settledFindings(view.checked, view);
            EXPECT_TRUE(findings.isEmpty())
                << view.name.toStdString() << " at " << size.width() << "x" << size.height() << ":\n"
                << findings.join(QLatin1Char('\n')).toStdString();
            // Where the player's options take room, the lists give up rows.
            if (m_RoomOptions.isEmpty())
                expectTheLeadingRows(view, size);
            screenshot(
                QStringLiteral("%1%2-%3x%4")
                    .arg(m_RoomOptions.isEmpty() ? QString() : m_RoomOptions + QLatin1Char('-'), view.name)
                    .arg(size.width())
                    .arg(size.height()));
        }
    }

    // In the world, the options with the bar's hidden buttons shown, every
    // view of the village, then back at the list of characters.
    void showEveryViewOfTheWorld()
    {
        for (const std::vector<TGalleryView> &views : { optionsViews(), VillageViews, socialViews(),
                 AroundTheVillageViews, sidebarViews(), LogoutViews }) {
            showEach(views);
            if (HasFatalFailure())
                return;
        }
    }

    // Every text asked for since the last look has its English text: an id
    // without one reaches the player as the bare id. Each is told once, with
    // the view that asked for it.
    void expectNoUntranslatedId(const QString &where = QStringLiteral("on the way"))
    {
        const QString answer = runDriverCommand(QStringLiteral("untranslated"));
        QStringList ids;
        for (const QString &id : answer.split(QLatin1Char('|'))) {
            if (id != QLatin1String("none") && !m_ToldUntranslated.contains(id))
                ids << id;
        }
        m_ToldUntranslated << ids;
        EXPECT_TRUE(ids.isEmpty()) << "ids without an English text " << where.toStdString() << ":\n"
                                   << ids.join(QLatin1Char('\n')).toStdString();
    }

    QStringList m_ToldUntranslated;
    // The name of the options that take room from the views, empty at those
    // the client starts with.
    QString m_RoomOptions;
    std::set<QString> m_WholeViews = WholeAtTheOpeningSize;
    // Appended to every text of the world and the web service; empty but
    // in the tagged world.
    QString m_Tag;
};

TEST_F(ClientWorldGalleryTest, EveryViewIsWholeAndReadableAtBothSizes)
{
    enterTheVillage();
    if (HasFatalFailure())
        return;
    showEveryViewOfTheWorld();
    if (!HasFatalFailure())
        expectNoUntranslatedId();
}

// The views whose room the player's options take, with those options set:
// the second bottom action bar and one beside the map on either side, and
// three bottom bars with every sidebar the window leaves room for. Join Team
// showed half a row of teams over the second bar at 1280x800; the market,
// the outfit dialog and the forge's fusion and transfer scrolled their ends
// out of sight there.
class ClientWorldRoomOptionsGalleryTest : public ClientWorldGalleryTest,
                                          public ::testing::WithParamInterface<TRoomOptions> { };

TEST_P(ClientWorldRoomOptionsGalleryTest, TheViewsGivenLessRoomAreWholeAndReadableAtBothSizes)
{
    enterTheVillage();
    if (HasFatalFailure())
        return;
    const QRectF mapWindow = itemRect(QStringLiteral("mapWindow"));
    for (const QString &step : settingTheRoomOptions(GetParam()))
        ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
    // The fields the views click lie where the map window stands now.
    ASSERT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("mapWindow")) != mapWindow; }));
    measureTheMapWindow();
    m_RoomOptions = QLatin1String(GetParam().name);
    m_WholeViews = GetParam().whole;
    showEach(viewsGivenLessRoom());
}

INSTANTIATE_TEST_SUITE_P(Options, ClientWorldRoomOptionsGalleryTest, ::testing::ValuesIn(RoomOptions),
    [](const ::testing::TestParamInfo<TRoomOptions> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A crash dump of an earlier run and a survey of the account.
TEST_F(ClientWorldGalleryTest, TheViewsBeforeTheWorldAreWholeAndReadableAtBothSizes)
{
    startBeforeTheWorld();
    if (HasFatalFailure())
        return;
    showEach(StartViews);
    expectNoUntranslatedId();
}

// "Show outfits" is on for a new player: the first column of every row draws
// the character's outfit, more than the row's own ground.
TEST_F(ClientWorldGalleryTest, TheCharacterListShowsEachCharactersOutfit)
{
    enterTheVillage();
    if (HasFatalFailure())
        return;
    logOutToTheCharacterListShowing("await characterRow0 height 66");
    if (HasFatalFailure())
        return;
    const QRect row = itemRect(QStringLiteral("characterRow0")).toRect();
    ASSERT_FALSE(row.isEmpty());
    const QRect cell(row.topLeft(), QSize(66, row.height()));
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        if (grab.isNull())
            return false;
        const QRgb ground = grab.pixel(cell.topLeft() + QPoint(1, 1));
        int drawn = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                drawn += grab.pixel(x, y) != ground ? 1 : 0;
        }
        // The citizen covers a good part of its 32 by 32 pixels.
        return drawn > 200;
    })) << "the outfit column stays empty";
}

// A free account's character list advertises what premium time brings: each
// of its three benefits beside its own picture, loaded and drawn, no number
// or empty box where the picture belongs.
TEST_F(ClientWorldGalleryTest, AFreeAccountsCharacterListShowsThePictureOfEachPremiumBenefit)
{
    m_service.setPremium(false);
    enterTheVillage();
    if (HasFatalFailure())
        return;
    logOutToTheCharacterListShowing("await characterPremiumBenefits visible true");
    if (HasFatalFailure())
        return;
    const QStringList findings = settledFindings(QStringLiteral("characterPremiumBenefits"));
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();

    constexpr int Benefits = 3;
    for (int benefit = 0; benefit < Benefits; ++benefit) {
        SCOPED_TRACE(benefit);
        const QString picture = QStringLiteral("characterPremiumBenefitPicture_%1").arg(benefit);
        // QQuickImageBase::Ready
        EXPECT_EQ(property(picture + QStringLiteral(" status")), QStringLiteral("1"));
        const QRect rect = itemRect(picture).toRect();
        ASSERT_GE(rect.width(), 20);
        ASSERT_GE(rect.height(), 20);
        // A badge with a pictogram on it: more than one colour.
        EXPECT_TRUE(waitUntil([&] {
            const QImage grab = grabWindow();
            std::set<QRgb> colours;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    colours.insert(grab.isNull() ? 0 : grab.pixel(x, y));
            }
            return colours.size() > 2;
        })) << "the picture is not drawn";
    }
}

// The village whose every text, of the world and of the web service alike,
// ends in a picture of a server of the test's: no view fetches it, neither
// where it shows the text as it stands nor where it shows markup.
class ClientWorldTaggedGalleryTest : public ClientWorldGalleryTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Pictures.start());
        m_Tag = QStringLiteral("<img src=\"%1\">").arg(m_Pictures.url(QStringLiteral("/tag.png")).toString());
        ClientWorldGalleryTest::SetUp();
        m_world.setTextTag(m_Tag);
    }

    // Nothing reached the server, and the client did not even ask for it.
    void expectNothingFetched()
    {
        EXPECT_EQ(m_Pictures.requestedPaths().join(QLatin1Char(' ')).toStdString(), "");
        const QStringList refused =
            m_output.split(QLatin1Char('\n')).filter(QStringLiteral("does not fetch"));
        EXPECT_EQ(refused.join(QLatin1Char('\n')).toStdString(), "");
    }

    httptest::THttpTestServer m_Pictures;
};

TEST_F(ClientWorldTaggedGalleryTest, NoViewOfTheWorldFetchesAPictureOfItsTexts)
{
    enterTheVillage();
    if (!HasFatalFailure())
        showEveryViewOfTheWorld();
    expectNothingFetched();
}

TEST_F(ClientWorldTaggedGalleryTest, NoViewBeforeTheWorldFetchesAPictureOfItsTexts)
{
    startBeforeTheWorld();
    if (!HasFatalFailure())
        showEach(StartViews);
    expectNothingFetched();
}

} // namespace
