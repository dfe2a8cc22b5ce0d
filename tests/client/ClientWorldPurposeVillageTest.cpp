// What the village's own places and the sidebar's widgets are for, played to
// their end through the real client: the forge fuses, passes a tier on and
// converts what she carries; the reward wall gives today's reward; Alma
// sells and buys; each widget of the sidebars answers what the player opens
// it for, checked against the world's own state; and before the world the
// crash of an earlier run is reported, the start screen and the calendar
// tell what goes on, the survey is answered and the character list enters
// the character chosen.
#include "ClientWorldPurposeFixture.h"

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
};

class ClientWorldPurposeVillageTest : public clienttest::ClientWorldPurposeFixture {
protected:
    void SetUp() override
    {
        ClientWorldPurposeFixture::SetUp();
        addForgeQueries();
        addWorldQuery(QStringLiteral("ropes"), [](const TScriptedWorld &world) {
            return QString::number(carried(world.inventoryObject(BackpackSlot), QStringLiteral("rope")));
        });
        addWorldQuery(QStringLiteral("cheese"), [](const TScriptedWorld &world) {
            return QString::number(carried(world.inventoryObject(BackpackSlot), QStringLiteral("cheese")));
        });
        addWorldQuery(QStringLiteral("gold"),
            [](const TScriptedWorld &world) { return QString::number(world.carriedGold()); });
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

TEST_F(ClientWorldPurposeVillageTest, TheRewardWallGivesTodaysRewardAndAlmaSellsAndBuys)
{
    enableButtonBarButtons({ QStringLiteral("rewardWallDialog") });
    playTheTable(RewardAndTradeViews);
}

} // namespace
