// What the village's own places and the sidebar's widgets are for, played to
// their end through the real client: the forge fuses, passes a tier on and
// converts what she carries; the reward wall gives today's reward; Alma
// sells and buys, and what her trade closed for room stands again after it;
// each widget of the sidebars answers what the player opens it for, checked
// against the world's own state, and still does in a window made lower that
// squeezes them; and before the world the crash of an earlier run is
// reported, the start screen and the calendar tell what goes on, the survey
// is answered and the character list enters the character chosen.
#include "ClientWorldPurposeFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <map>

namespace {

using clienttest::TPurposeRow;

// At the depot's forge, west of it, in the order the gallery shows its pages.
const std::vector<TPurposeRow> ForgeViews {
    // She carries two steel axes of tier 0, one of tier 2 and a sword: only
    // the pair can be fused.
    { "forge-fusion", "finds which of her objects the forge can fuse",
        { "goto 32010 32034", "menu field 1 0 context_use", "await exaltationForgeDialog visible true" },
        { "await exaltationForgeFusionObjects_0 objectAppearanceInstanceTypeId 3357",
            "await exaltationForgeFusionObjects_0 objectAppearanceInstanceUpgradeTier 0",
            "gone exaltationForgeFusionObjects_1", "shows exaltationForgeBalanceDust 150" },
        {}, "nothing is kept: what she carries is the world's" },
    { "forge-fusion-chosen", "chooses her steel axe and sees what the fusion makes and costs",
        { "click exaltationForgeFusionObjects_0 16 16" },
        { "await exaltationForgeFusionResultTier text Tier 1",
            "await exaltationForgeFusionButton text Fuse for 100 gold",
            "await exaltationForgeFusionButton enabled true" },
        {}, "nothing is kept: a choice lasts while the page shows" },
    // The world's dice decide; the result and the history say what they decided.
    { "forge-result", "fuses her two axes and reads what came of them",
        { "click exaltationForgeFusionButton 5 5", "await exaltationResultSkipButton visible true",
            "click exaltationResultSkipButton 10 10" },
        { "sent 191", "state forge-dust 110", "shows exaltationResultDialog %world:fusion-outcome%",
            "await exaltationResultButton enabled true", "click exaltationResultButton 5 5",
            "gone exaltationResultDialog" },
        {}, "nothing is kept by the client: the world keeps the forge's history (forge-history)" },
    // The highest tier first; an axe the fusion raised stands behind it.
    { "forge-transfer", "finds the object whose tier she can pass on", { "click exaltationForgeTab_2 5 5" },
        { "await exaltationForgeTransferSources_0 objectAppearanceInstanceTypeId 3357",
            "await exaltationForgeTransferSources_0 objectAppearanceInstanceUpgradeTier 2" },
        {}, "nothing is kept" },
    { "forge-transfer-chosen", "passes her axe's tier on to her sword",
        { "click exaltationForgeTransferSources_0 16 16",
            "await exaltationForgeTransferTargets_0 visible true",
            "click exaltationForgeTransferTargets_0 16 16",
            "await exaltationForgeTransferButton enabled true", "click exaltationForgeTransferButton 5 5" },
        { "sent 191", "state sword-tier 1", "await exaltationResultDialog visible true",
            "click exaltationResultSkipButton 10 10", "await exaltationResultButton enabled true",
            "click exaltationResultButton 5 5", "gone exaltationResultDialog" },
        {}, "nothing is kept by the client: the sword's tier is the world's" },
    { "forge-conversion", "turns 60 dust into 3 slivers",
        { "click exaltationForgeTab_3 5 5", "await exaltationForgeConvertDustButton enabled true",
            "click exaltationForgeConvertDustButton 5 5" },
        { "sent 191", "state forge-slivers 43", "shows exaltationForgeBalanceDust 20/" }, {},
        "nothing is kept by the client: the balances are the world's" },
    { "forge-history", "reads what the forge did with her objects", { "click exaltationForgeTab_4 5 5" },
        { "sent 192", "await exaltationForgeHistoryDetails_0 text 60 dust to 3 slivers",
            "await exaltationForgeHistoryDetails_1 text steel axe (tier 2) to sword (tier 1)",
            "await exaltationForgeHistoryDetails_2 text %world:fusion-record%",
            "click exaltationForgeCloseButton 5 5", "gone exaltationForgeDialog" },
        {}, "nothing is kept by the client: the history is the world's" },
};

// Beside the temple's altar, the reward shrine, where a reward costs nothing,
// then in Alma's shop east of the square.
const std::vector<TPurposeRow> RewardAndTradeViews {
    { "reward-wall", "sees how long her streak runs and that today's reward waits",
        { "goto 32021 32011", "bar buttonBarButton11", "await rewardWallStreakLength text 1" },
        { "sent 216", "await rewardWallReward_1 enabled true", "await rewardWallReward_2 enabled false" }, {},
        "the world keeps the streak: reward-pick-items opens the wall again after the login" },
    // Of the two things the reward offers, two ropes, beside the one she carries.
    { "reward-pick-items", "picks two ropes as today's reward and finds them in her backpack",
        { "click rewardWallReward_1 30 30", "await pickItemsOkButton visible true",
            "click pickItemsAll_0 5 5", "await pickItemsOkButton enabled true",
            "click pickItemsOkButton 5 5" },
        { "sent 218", "state ropes 3", "await rewardWallStreakLength text 2",
            "click rewardWallCloseButton 5 5", "gone rewardWallCloseButton" },
        // Once collected, today's reward is not offered again.
        { "state ropes 3", "bar buttonBarButton11", "await rewardWallStreakLength text 2",
            "await rewardWallReward_1 enabled false", "click rewardWallCloseButton 5 5",
            "gone rewardWallCloseButton" } },
    // She carries 80 gold and keeps 1,000 in the bank; cheese costs 5 and sells for 2.
    { "npc-trade", "buys three pieces of cheese from Alma and sells them back",
        { "goto 32030 32023", "type chatInput hi", "key Return", "await chatTab2 text NPCs",
            "click chatTab2 10 5", "type chatInput trade", "key Return", "await npcTradeWidget visible true",
            "type npcTradeNameFilter cheese", "click npcTradeGood_cheese 60 10",
            "await npcTradeWidget selectedGoodName cheese", "type npcTradeAmountField", "key Ctrl+A",
            "type npcTradeAmountField 3", "await npcTradeAmountSlider value 3",
            "click npcTradeOkButton 20 10", "state cheese 3", "shows npcTradeWidget 1,065",
            "click npcTradeSellButton 20 10", "await npcTradeWidget buying false",
            "click npcTradeGood_cheese 60 10", "await npcTradeAmountSlider to 3", "type npcTradeAmountField",
            "key Ctrl+A", "type npcTradeAmountField 3", "await npcTradeAmountSlider value 3",
            "click npcTradeOkButton 20 10" },
        { "sent 123", "state cheese 0", "state gold 71", "shows npcTradeWidget 1,071",
            "close npcTradeWidget" },
        {}, "nothing is kept: what she bought and sold is the world's" },
    // The widgets a player keeps open below the battle list, the skills, the
    // spell list and the VIP list: at 1280x800 her trade finds no room beside
    // all four at their least heights and closes the battle list first, which
    // with the others it closed stands again once the trade has closed.
    { "npc-trade", "trades beside the widgets she keeps open and has them all back after",
        { "bar buttonBarButton0", "await sidebarWidget0 visible true", "bar buttonBarButton4",
            "await sidebarWidget6 visible true", "bar buttonBarButton3", "await sidebarWidget3 visible true",
            "type chatInput trade", "key Return", "await npcTradeWidget visible true",
            "gone battleListWidget0", "close npcTradeWidget" },
        { "await battleListWidget0 visible true", "shows battleListWidget0 Alma",
            "await sidebarWidget0 visible true", "await sidebarWidget6 visible true",
            "await sidebarWidget3 visible true" },
        { "await battleListWidget0 visible true", "await sidebarWidget0 visible true",
            "await sidebarWidget6 visible true", "await sidebarWidget3 visible true" } },
};

// An analyser opened from the selector after the hunt, checked and closed
// again, so that the next finds room.
TPurposeRow analyserRow(const char *analyser, const char *purpose, int widget, QStringList check)
{
    const QString name = QStringLiteral("sidebarWidget%1").arg(widget);
    return { analyser, purpose,
        { QStringLiteral("click analyticsSelector%1 5 5").arg(QLatin1String(analyser)),
            QStringLiteral("await %1 visible true").arg(name) },
        check << QStringLiteral("close ") + name, {},
        "nothing is kept: the hunt's figures are the session's" };
}

// The widgets of sidebars-full opened beside a wolf of the fields, then the
// window made lower, which squeezes them from the bottom up to their least
// heights, showing their first rows whole, and closes those for which even
// that leaves no room, her battle list among them: opened again from the
// bar, it finds its room beside the squeezed others, and she scrolls it from
// the rat in its first row to the wolf and attacks it; her skills, opened
// again if they closed, count the experience the wolf gave her.
TPurposeRow squeezedWidgetsRow()
{
    const QStringList opening = QStringList {
        "resize 1600 1000", "sidebars", "goto 32055 32022", "await battleListWidget0 visible true"
    } + clienttest::openEveryWidgetOfTheBar();
    return { "sidebars-squeezed", "attacks a wolf from her battle list in a window made lower",
        opening +
            QStringList { "resize 1280 600", "open buttonBarButton1",
                "await battleListEntry%world:wolf-id% visible true", "wheel battleListWidget0 88 37 down",
                "click battleListEntry%world:wolf-id% 40 10" },
        { "sent 161", "state wolf-alive false", "gone battleListEntry%world:wolf-id%",
            "open buttonBarButton0", "shows sidebarWidget0 %world:experience%" },
        {}, "nothing is kept: the wolf is gone for good, the window's size is the player's" };
}

// Beside the rat in the fields east of the square: the selector's first
// analyser opened, then the rat slain from the battle list and an apple
// eaten, and each widget asked what came of it, against the world's record.
std::vector<TPurposeRow> huntViews()
{
    std::vector<TPurposeRow> rows {
        { "sidebars-full (analytics selector)", "opens the hunting session analyser before she hunts",
            { "resize 1600 1000", "sidebars", "goto 32051 32020", "bar buttonBarButton12",
                "await sidebarWidget21 visible true", "click analyticsSelectorHuntingSessionAnalyser 5 5" },
            { "await sidebarWidget20 visible true",
                "await analyticsSelectorHuntingSessionAnalyser checked true" },
            // Her sidebars come back as she left them.
            { "await sidebarWidget21 visible true" } },
        // Whatever a creature leaves her worth a gold coin or more is tracked
        // from now on; coins themselves never are.
        { "sidebars-full (LootTracker)", "tracks the loot worth a gold coin or more",
            { "click analyticsSelectorLootTracker 5 5", "await sidebarWidget14 visible true",
                "menubutton sidebarWidget14", "await genericEnterTextField visible true",
                "type genericEnterTextField", "key Ctrl+A", "type genericEnterTextField 1", "key Return" },
            { "gone genericEnterTextField" },
            { "click analyticsSelectorLootTracker 5 5", "await sidebarWidget14 visible true",
                "menubutton sidebarWidget14", "await genericEnterTextField text 1", "key Escape",
                "gone genericEnterTextField", "close sidebarWidget14" } },
        { "sidebars-full (battle list)", "attacks the rat she finds in her battle list",
            { "await battleListEntry%world:rat-id% visible true",
                "click battleListEntry%world:rat-id% 40 10" },
            { "sent 161", "state rat-alive false", "gone battleListEntry%world:rat-id%" }, {},
            "nothing is kept: the rat is gone for good, the list shows who stands around" },
        { "sidebars-full (containers)", "eats an apple from her backpack",
            { "menu inventorySlot3 16 16 context_open_new_window",
                "await containerSlot1 objectAppearanceInstanceTypeId 3602",
                "menu containerSlot1 16 16 context_use" },
            { "state apples 2", "await containerSlot1 slotText 2", "close containerWindow" }, {},
            "nothing is kept by the client: the backpack is the world's" },
        { "sidebars-full (HuntingSessionAnalyser)", "sees what her hunt brought in", {},
            { "shows sidebarWidget20 1x Rat", "shows sidebarWidget20 %world:looted-gold%x gold coin",
                "close sidebarWidget20" },
            {}, "nothing is kept: a session lasts while she plays" },
        // The world's dice give the rat a piece of cheese, worth 2 gold.
        { "sidebars-full (LootTracker, after the hunt)", "sees which creature left her loot worth tracking",
            {},
            { "state looted-cheese 1", "shows sidebarWidget14 cheese", "shows sidebarWidget14 Rat (1x)",
                "close sidebarWidget14" },
            {},
            "nothing is kept: what the tracker caught by itself lasts the session (its threshold is kept)" },
        { "sidebars-full (bestiary tracker)", "follows how many rats she has slain",
            { "bar buttonBarButton18", "await sidebarWidget11 visible true" },
            { "shows sidebarWidget11 Rat", "await bestiaryTrackerProgress_0 currentKills 1",
                "close sidebarWidget11" },
            {}, "nothing is kept by the client: the world keeps what she tracks and her kills" },
    };
    rows.push_back(analyserRow(
        "LootAnalyser", "sees the gold the rat left", 16, { "shows sidebarWidget16 %world:looted-gold%" }));
    rows.push_back(analyserRow("WasteAnalyser", "sees the apple she used up", 17,
        { "await wasteSlot0 objectAppearanceInstanceTypeId 3602", "await wasteSlot0 slotText 1" }));
    rows.push_back(analyserRow("ImpactAnalyser", "sees the damage she dealt", 18,
        { "shows sidebarWidget18 Damage|Total:|%world:damage-dealt%|" }));
    rows.push_back(analyserRow("DamageInputAnalyser", "sees who hurt her and how much", 19,
        { "shows sidebarWidget19 Total:|%world:damage-received%", "shows sidebarWidget19 Rat" }));
    rows.push_back(analyserRow("ProgressAnalyser", "sees the experience the hunt gave her", 15,
        { "shows sidebarWidget15 %world:experience-gained%" }));
    rows.push_back(analyserRow("PartyHuntAnalyser", "sees how her party's hunt goes", 22,
        { "shows sidebarWidget22 %world:companion%" }));
    rows.push_back(analyserRow("BossTracker", "sees when she may fight the warden again", 13,
        { "shows sidebarWidget13 The Old Warden" }));
    return rows;
}

// On the village square, where the player stands at first, the widgets of
// her character, each closed again once it is read.
const std::vector<TPurposeRow> CharacterWidgetViews {
    // A marker on the fields east of her, on the minimap's own scale.
    { "sidebars-full (minimap)", "marks a meadow east of the square on her minimap",
        { "sidebars", "menu minimap 75 60 context_create_mark", "await minimapMarkerTextField visible true",
            "type minimapMarkerTextField Meadow", "click minimapMarkerSymbol5 5 5",
            "click minimapMarkerOkButton 5 5", "gone minimapMarkerTextField" },
        { "menu minimap 75 60 context_edit_mark", "await minimapMarkerTextField text Meadow",
            "click minimapMarkerCancelButton 5 5", "gone minimapMarkerTextField" },
        { "menu minimap 75 60 context_edit_mark", "await minimapMarkerTextField text Meadow",
            "click minimapMarkerCancelButton 5 5", "gone minimapMarkerTextField" } },
    { "sidebars-full (inventory)", "fights defensively from now on", { "click defensiveButton 5 5" },
        { "sent 160", "state stance 3", "await defensiveButton checked true",
            "await balancedButton checked false" },
        { "await defensiveButton checked true" } },
    { "sidebars-full (skills)", "reads her level and experience",
        { "bar buttonBarButton0", "await sidebarWidget0 visible true" },
        { "shows sidebarWidget0 %world:experience%", "close sidebarWidget0" }, {},
        "nothing is kept: the skills are the world's" },
    { "sidebars-full (VIP list)", "adds Tomas Ashdown to her VIP list to see when he is about",
        { "bar buttonBarButton3", "await vipListView visible true",
            "menu creature Tomas_Ashdown Add Tomas Ashdown to VIP List" },
        { "state vips Tomas Ashdown", "shows vipListView Tomas Ashdown" },
        { "await vipListView visible true", "shows vipListView Tomas Ashdown" } },
    { "sidebars-full (party list)", "sees who hunts with her",
        { "bar buttonBarButton2", "await battleListWidget1 visible true" },
        { "shows battleListWidget1 %world:companion%" }, {}, "nothing is kept: the party is the world's" },
    { "sidebars-full (spell list)", "casts a spell she knows with a double click",
        { "bar buttonBarButton4", "await sidebarWidget6 visible true", "doubleclick spellList 40 15" },
        { "sent 150", "close sidebarWidget6" }, {}, "nothing is kept: the spells are the world's" },
    { "sidebars-full (unjustified points)", "reads how many more unjustified kills bring a skull",
        { "bar buttonBarButton8", "await sidebarWidget4 visible true", "world report-unjustified-points" },
        { "await unjustifiedDayKills text 3", "await unjustifiedMonthKills text 12", "close sidebarWidget4" },
        {}, "nothing is kept: the points are the world's" },
    { "sidebars-full (bosscodex tracker)", "follows the boss she tracks",
        { "bar buttonBarButton17", "await sidebarWidget12 visible true" },
        { "shows sidebarWidget12 The Old Warden", "close sidebarWidget12" }, {},
        "nothing is kept by the client: the world keeps what she tracks" },
    { "sidebars-full (second battle list)", "opens a second battle list beside the first",
        { "click battleListOpenSecondary 5 5" }, { "await battleListWidget2 visible true" },
        { "await battleListWidget2 visible true" } },
};

// Out on the fields east of the river, far from her companion on the square:
// the party list names him all the same, and again after she logs in there,
// where the client has not seen him yet; the battle list does not.
const TPurposeRow PartyListOutOfSight { "sidebars-full (party list, out of sight)",
    "sees who hunts with her while he is elsewhere",
    { "bar buttonBarButton2", "await battleListWidget1 visible true", "goto 32054 32023" },
    { "shows battleListWidget1 %world:companion%", "lacks battleListWidget0 %world:companion%" },
    { "await battleListWidget1 visible true", "shows battleListWidget1 %world:companion%",
        "lacks battleListWidget0 %world:companion%" } };

// On the square beside him: her menu on him passes the lead, and the
// server log says who leads now.
const TPurposeRow PartyLeadershipPassed { "sidebars-full (party list, leadership)",
    "hands the lead of her party to Tomas Ashdown",
    { "menu creature Tomas_Ashdown Pass Leadership to Tomas Ashdown" },
    { "sent 166", "state party-leader Tomas Ashdown", "row chatTab Server Log",
        "shows mainChatOutput Tomas Ashdown is now the leader of your party." },
    {}, "nothing is kept by the client: the party is the world's" };

// At the login form after a crash of an earlier run, in the order a player
// meets them: the crash report, the start screen and its calendar, the
// login's survey and the character list, from which she enters as Tobin.
std::vector<TPurposeRow> viewsBeforeTheWorld(const QString &eMailAddress, const QString &password)
{
    return {
        { "crash-report", "reports the crash of her last run with what she was doing",
            { "await crashReportCancel visible true", "type crashReportComment fishing at the bridge",
                "click crashReportSendFull 5 5" },
            { "gone crashReportCancel", "state crash-report-comment fishing at the bridge",
                "state crash-report-dump earlier.dmp", "state crash-dumps 0" },
            {}, "nothing is offered again: the report's files are gone once it is sent" },
        { "start-screen", "reads what goes on in the world today before she logs in",
            { "await startScreenInformation visible true" },
            { "shows startScreenCurrentEvent0 Harvest Fair", "shows startScreenHintArea paws" }, {},
            "nothing is kept: the news are the web service's" },
        { "calendar", "finds the Harvest Fair in the calendar",
            { "click startScreenCalendarButton 5 5", "await calendarGrid visible true" },
            { "shows calendarGrid Harvest Fair", "click calendarCloseButton 5 5", "gone calendarGrid" }, {},
            "nothing is kept: the events are the web service's" },
        { "survey-invitation", "declines the survey and is not asked again",
            { QStringLiteral("type loginEmailField ") + eMailAddress,
                QStringLiteral("type loginPasswordField ") + password, "key Return",
                "await surveyNoButton visible true", "click surveyNoButton 5 5" },
            { "gone surveyNoButton" }, { "state survey-answer 2" } },
        { "character-list", "enters the world as Tobin Ashwell",
            { "await characterTable visible true", "row characterRow Tobin Ashwell",
                "click characterSelectionOk 5 5" },
            { "state player Tobin Ashwell", "await mapWindowPane visible true" }, {},
            "nothing is kept: the next login lists the account's characters again" },
    };
}

class ClientWorldPurposeVillageTest : public clienttest::ClientWorldPurposeFixture {
protected:
    void SetUp() override
    {
        ClientWorldPurposeFixture::SetUp();
        addForgeQueries();
        addHuntQueries();
        addWorldQuery(QStringLiteral("ropes"), [](const TScriptedWorld &world) {
            return QString::number(carried(world.inventoryObject(BackpackSlot), QStringLiteral("rope")));
        });
        addWorldQuery(QStringLiteral("cheese"), [](const TScriptedWorld &world) {
            return QString::number(carried(world.inventoryObject(BackpackSlot), QStringLiteral("cheese")));
        });
        addWorldQuery(QStringLiteral("gold"),
            [](const TScriptedWorld &world) { return QString::number(world.carriedGold()); });
    }

    // The fights' record as the analysers count it, the village's rat and
    // wolf, her companion in the party, her experience and stance.
    void addHuntQueries()
    {
        // The first of each kind, which stands nearest the square.
        for (const auto &[kind, name] : { std::pair { "rat", "Rat" }, std::pair { "wolf", "Wolf" } }) {
            const auto first = [name = QLatin1String(name)](
                                   const TScriptedWorld &world) { return world.creatureNamed(name); };
            addWorldQuery(QLatin1String(kind) + QStringLiteral("-id"),
                [first](const TScriptedWorld &world) { return QString::number(first(world)); });
            addWorldQuery(
                QLatin1String(kind) + QStringLiteral("-alive"), [first](const TScriptedWorld &world) {
                    return QString::fromLatin1(world.isAlive(first(world)) ? "true" : "false");
                });
        }
        addWorldQuery(QStringLiteral("looted-gold"), [](const TScriptedWorld &world) {
            const auto &looted = world.combatRecord().looted;
            const auto gold = looted.find(GoldCoin);
            return QString::number(gold == looted.end() ? 0 : gold->second);
        });
        addWorldQuery(QStringLiteral("looted-cheese"), [](const TScriptedWorld &world) {
            const auto &looted = world.combatRecord().looted;
            const auto cheese = looted.find(Cheese);
            return QString::number(cheese == looted.end() ? 0 : cheese->second);
        });
        addWorldQuery(QStringLiteral("damage-dealt"),
            [](const TScriptedWorld &world) { return QString::number(world.combatRecord().damageDealt); });
        addWorldQuery(QStringLiteral("damage-received"),
            [](const TScriptedWorld &world) { return QString::number(world.combatRecord().damageReceived); });
        addWorldQuery(QStringLiteral("experience-gained"),
            [](const TScriptedWorld &world) { return QString::number(world.combatRecord().experience); });
        addWorldQuery(QStringLiteral("experience"), [](const TScriptedWorld &world) {
            return QLocale(QLocale::English)
                .toString(static_cast<qulonglong>(world.playerValues().experience));
        });
        addWorldQuery(QStringLiteral("companion"), [](const TScriptedWorld &world) {
            for (const auto &member : world.partyMembers()) {
                if (member.characterID != world.playerID())
                    return member.name;
            }
            return QString();
        });
        addWorldQuery(
            QStringLiteral("party-leader"), [](const TScriptedWorld &world) { return world.partyLeader(); });
        addWorldQuery(QStringLiteral("stance"), [](const TScriptedWorld &world) {
            return world.tactics() ? QString::number(world.tactics()->at(0)) : QStringLiteral("none");
        });
        // A day 10 % and 3 kills from the next skull, a week 45 % and 7, a
        // month 80 % and 12; the skull lasts 2 more days; 4 open situations.
        addWorldAction(QStringLiteral("report-unjustified-points"), [](TScriptedWorld &world) {
            world.reportUnjustifiedPoints({ 10, 3, 45, 7, 80, 12, 2 }, 4);
        });
    }
    static constexpr quint16 GoldCoin = 3031, Cheese = 3600;

    // The creatures fight quickly and do not come back.
    void prepareTheHunt()
    {
        m_world.setCombatInterval(50);
        m_world.setRespawnDelay(0);
    }

    // The forge's balances, the sword's tier, and what the world's dice made
    // of the fusion: in the words the result shows, and as its history keeps it.
    void addForgeQueries()
    {
        addWorldQuery(QStringLiteral("forge-dust"),
            [](const TScriptedWorld &world) { return QString::number(world.forgeDust()); });
        addWorldQuery(QStringLiteral("forge-slivers"),
            [](const TScriptedWorld &world) { return QString::number(world.forgeSlivers()); });
        addWorldQuery(QStringLiteral("sword-tier"), [](const TScriptedWorld &world) {
            for (quint8 tier = 0; tier < 10; ++tier) {
                if (world.forgeableCount(TScriptedWorld::ForgeSword, tier) > 0)
                    return QString::number(tier);
            }
            return QStringLiteral("none");
        });
        addWorldQuery(QStringLiteral("fusion-record"), [](const TScriptedWorld &world) {
            return world.forgeHistory().empty() ? QString() : world.forgeHistory().back().details;
        });
        addWorldQuery(QStringLiteral("fusion-outcome"), [](const TScriptedWorld &world) {
            if (world.forgeHistory().empty())
                return QString();
            return world.forgeHistory().back().details.contains(QLatin1String(" fused into "))
                ? QStringLiteral("The fusion succeeded.")
                : QStringLiteral("The fusion failed.");
        });
    }
};

TEST_F(ClientWorldPurposeVillageTest, TheForgeFusesPassesATierOnAndConvertsWhatSheCarries)
{
    playTheTable(ForgeViews);
}

TEST_F(ClientWorldPurposeVillageTest, TheRewardWallGivesTodaysRewardAndAlmaTradesBesideTheWidgetsSheKeeps)
{
    enableButtonBarButtons({ QStringLiteral("rewardWallDialog"), QStringLiteral("skillsWidget"),
        QStringLiteral("spellListWidget"), QStringLiteral("vipWidget") });
    playTheTable(RewardAndTradeViews);
}

TEST_F(ClientWorldPurposeVillageTest, TheHuntersWidgetsCountTheRatSheSlewFromTheBattleList)
{
    prepareTheHunt();
    enableButtonBarButtons(
        { QStringLiteral("analyticsSelectorWidget"), QStringLiteral("bestiaryTrackerWidget") });
    playTheTable(huntViews());
}

TEST_F(ClientWorldPurposeVillageTest, TheWidgetsSqueezedInALowerWindowStillDoWhatTheyAreFor)
{
    prepareTheHunt();
    enableButtonBarButtons(
        { QStringLiteral("analyticsSelectorWidget"), QStringLiteral("bestiaryTrackerWidget"),
            QStringLiteral("skillsWidget"), QStringLiteral("partyWidget"), QStringLiteral("vipWidget"),
            QStringLiteral("spellListWidget"), QStringLiteral("questTrackerWidget"),
            QStringLiteral("unjustifiedPoinsWidget"), QStringLiteral("preyWidget"),
            QStringLiteral("bosscodexTrackerWidget"), QStringLiteral("imbuementTrackerWidget") });
    playTheTable({ squeezedWidgetsRow() });
}

TEST_F(ClientWorldPurposeVillageTest, TheCharactersWidgetsDoWhatSheOpensThemFor)
{
    enableButtonBarButtons({ QStringLiteral("skillsWidget"), QStringLiteral("vipWidget"),
        QStringLiteral("partyWidget"), QStringLiteral("spellListWidget"),
        QStringLiteral("unjustifiedPoinsWidget"), QStringLiteral("bosscodexTrackerWidget") });
    playTheTable(CharacterWidgetViews);
}

TEST_F(ClientWorldPurposeVillageTest, ThePartyListNamesTheCompanionOutOfSightFromTheLogin)
{
    enableButtonBarButtons({ QStringLiteral("partyWidget") });
    playTheTable({ PartyListOutOfSight });
}

TEST_F(ClientWorldPurposeVillageTest, TheLeaderPassesTheLeadOfHerParty)
{
    playTheTable({ PartyLeadershipPassed });
}

// The client started by hand, at its login form, with the dump of a crash
// of an earlier run; the crash reports go to the web service.
class ClientWorldPurposeBeforeTheWorldTest : public ClientWorldPurposeVillageTest {
protected:
    void SetUp() override
    {
        ClientWorldPurposeVillageTest::SetUp();
        m_web.server().setReply(QStringLiteral("/crashreport"), httptest::TScriptedReply {});
        addWorldQuery(QStringLiteral("crash-dumps"), [this](const TScriptedWorld &) {
            return QString::number(QDir(crashDumps()).entryList(QDir::Files).size());
        });
        addWorldQuery(QStringLiteral("crash-report-comment"),
            [this](const TScriptedWorld &) { return reportPart(QByteArrayLiteral("name=\"Comment\"")); });
        addWorldQuery(QStringLiteral("crash-report-dump"), [this](const TScriptedWorld &) {
            return reportPart(QByteArrayLiteral("name=\"minidump\"; filename=\""), '"');
        });
        addWorldQuery(QStringLiteral("survey-answer"), [this](const TScriptedWorld &) {
            return QString::number(readOptions()
                                       .value(QStringLiteral("survey"))
                                       .toObject()
                                       .value(QStringLiteral("status"))
                                       .toInt());
        });
        addWorldQuery(QStringLiteral("player"),
            [](const TScriptedWorld &world) { return world.creature(world.playerID()).name; });
    }

    void startTheTable() override
    {
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/crashReportUrl"),
            m_web.server().url(QStringLiteral("/crashreport")).toString());
        config.sync();
        startBeforeTheWorld();
    }

    QString crashDumps() const { return baseDirectory() + QStringLiteral("/crashdump"); }

    // What follows the marker in the crash report the web service received,
    // up to the end: a text part's value, or the rest of a header.
    QString reportPart(const QByteArray &marker, char end = '\0')
    {
        for (const httptest::TRecordedRequest &request : m_web.server().requests()) {
            const int at = request.body.indexOf(marker);
            if (!request.target.startsWith("/crashreport") || at < 0)
                continue;
            if (end != '\0') {
                const int from = at + marker.size();
                return QString::fromUtf8(request.body.mid(from, request.body.indexOf(end, from) - from));
            }
            const int from = request.body.indexOf("\r\n\r\n", at) + 4;
            return QString::fromUtf8(request.body.mid(from, request.body.indexOf("\r\n--", from) - from));
        }
        return {};
    }
};

TEST_F(ClientWorldPurposeBeforeTheWorldTest, TheViewsBeforeTheWorldReportTellAnswerAndEnter)
{
    playTheTable(viewsBeforeTheWorld(m_service.account().eMailAddress, m_service.account().password));
}

} // namespace
