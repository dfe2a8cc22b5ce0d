/*
 * Feeds protobuf messages for boss slots, tracked bosses and message dialogs to the protocol
 * handler and checks what comes out on the other side. Slots and tracked bosses end up in their
 * storages, where the tests read the values and count the change signals; a dialog message ends up
 * as a published game action. Names and looks are not in the messages but come from static data
 * tables, which have to be installed before a message is handled.
 */
#include "assets/staticdata/TStaticContentInformation.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/CyclopediaMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/SharedStructures.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::bossbestiary::EBosscodexCategory;
using dravo::bossbestiary::TBossBestiaryProtocolMessageHandler;
using dravo::bossbestiary::TBosscodexStorage;
using dravo::bossbestiary::TBossTrackerStorage;
namespace pp = dravo::protobuf::protocol;

class BossSlotsAndTrackingTest : public testing::Test {
protected:
    // Runs once before the tests of this suite, which share the installed tables. The two bosses
    // differ in how they look: the first has only a creature look, the second an object type as
    // well.
    static void SetUpTestSuite()
    {
        dravo::cyclopedia::TStaticContentInformation information;
        dravo::cyclopedia::TStaticBoss dragon;
        dragon.m_RaceID = 20;
        dragon.m_Name = QStringLiteral("old dragon");
        dragon.m_LookType = 34;
        dragon.m_OutfitConfiguration.m_HeadColor = 7;
        dragon.m_OutfitConfiguration.m_HasSecondAddOn = 1;
        dravo::cyclopedia::TStaticBoss chest;
        // The messages below name this boss as 70000, which cut to 16 bits is 70000 - 65536 =
        // 4464.
        chest.m_RaceID = 4464;
        chest.m_Name = QStringLiteral("mimic chest");
        chest.m_LookType = 12;
        // Larger than the look type 12, so the tracker is expected to show the object and not the
        // creature look.
        chest.m_ObjectTypeID = 2500;
        information.m_Bosses = { dragon, chest };
        dravo::cyclopedia::installStaticDataTables(std::move(information));
    }

    static void setBoss(pp::BosscodexBossDetail *pDetail, std::uint32_t raceId, std::int32_t category)
    {
        pDetail->set_race_id(raceId);
        pDetail->set_category(category);
    }

    // Both slots unlocked (the first holding the old dragon), the boosted one
    // locked behind 500 points, and two bosses to choose from.
    static pp::GameserverMessageBossSlots slotsMessage()
    {
        pp::GameserverMessageBossSlots message;
        message.set_current_boss_points(120);
        message.set_maximum_boss_points(250);
        message.set_current_loot_bonus(25);
        message.set_next_loot_bonus(30);
        auto *pFirst = message.mutable_slot_1();
        pFirst->set_unlocked(true);
        setBoss(pFirst->mutable_boss(), 20, 2);
        // The handler gives the neutral wire names a meaning: a is the number of kills (14), b the
        // current loot bonus (40), c the kill bonus (5), d the reserved value (3) and e the reset
        // price (90000). The flag tells whether the boss is in the boosted slot.
        pFirst->set_value_a(14);
        pFirst->set_value_b(40);
        pFirst->set_value_c(5);
        pFirst->set_value_d(3);
        pFirst->set_value_e(90000);
        pFirst->set_flag(true);
        // An open slot still carries an unlock value here, so that the test can see it stored as 0
        // and not as 77.
        pFirst->set_unlock_value(77);
        message.mutable_slot_2()->set_unlocked(true);
        message.mutable_slot_2()->set_unlock_value(77);
        message.mutable_slot_3()->set_unlock_value(500);
        // The slot is never set to unlocked, yet it names a boss with a valid race and category.
        // This shows that the lock decides, not the presence of a boss.
        setBoss(message.mutable_slot_3()->mutable_boss(), 20, 1);
        setBoss(message.add_selectable_bosses(), 70000, 1);
        setBoss(message.add_selectable_bosses(), 20, 0);
        return message;
    }

    // Sends the complete list of tracked bosses. It replaces the one before, so an empty argument
    // clears the tracker.
    void receiveTracking(const std::vector<std::pair<std::uint32_t, std::uint64_t>> &bosses)
    {
        pp::GameserverMessageBossTracking message;
        for (const auto &[raceId, cooldownEnd] : bosses) {
            auto *pEntry = message.add_entries();
            pEntry->set_boss_race_id(raceId);
            pEntry->set_cooldown_end(cooldownEnd);
        }
        handler.handleBossTrackingMessage(message);
    }

    std::shared_ptr<TBossTrackerStorage> pTracker = std::make_shared<TBossTrackerStorage>();
    std::shared_ptr<TBosscodexStorage> pCodex = std::make_shared<TBosscodexStorage>();
    // Declared after the two storages because members are initialised in this order and the
    // handler takes both pointers.
    TBossBestiaryProtocolMessageHandler handler { nullptr, pTracker, pCodex };
};

TEST_F(BossSlotsAndTrackingTest, SlotsKeepOnlyWhatTheirStateTells)
{
    // Attached before the first message, so the first of the two counted changes is the initial
    // filling.
    QSignalSpy changed(pCodex.get(), &TBosscodexStorage::bossSlotsMessageData);
    handler.handleBossSlotsMessage(slotsMessage());
    const auto &data = pCodex->bossSlotsData();

    EXPECT_EQ(
        std::tie(data.currentBosspoints, data.maximumBosspoints, data.currentLootBonus, data.nextLootBonus),
        std::make_tuple(120U, 250U, 25U, 30U));
    ASSERT_TRUE(data.firstSlot.details.has_value());
    EXPECT_EQ(data.firstSlot.name, QStringLiteral("Old Dragon"));
    EXPECT_EQ(data.firstSlot.unlockBosspoints, 0U) << "an open slot needs no points";
    const auto &details = *data.firstSlot.details;
    // Category 2 on the wire is Nemesis; the second assignable boss below has category 0, which is
    // Bane.
    EXPECT_EQ(details.category, EBosscodexCategory::Nemesis);
    EXPECT_EQ(
        std::tie(details.numberOfKills, details.currentLootBonus, details.killBonus, details.resetPrice),
        std::make_tuple(14U, 40U, 5U, 90000U));
    EXPECT_EQ(details.reservedValue, 3);
    EXPECT_TRUE(details.isInBoostedSlot);

    EXPECT_TRUE(data.secondSlot.unlocked);
    EXPECT_EQ(data.secondSlot.raceId, 0);
    EXPECT_FALSE(data.secondSlot.details.has_value()) << "an open slot without a boss";
    EXPECT_EQ(data.secondSlot.unlockBosspoints, 0U);

    EXPECT_FALSE(data.boostedSlot.unlocked);
    EXPECT_EQ(data.boostedSlot.raceId, 0) << "a locked slot's boss is not read";
    EXPECT_TRUE(data.boostedSlot.name.isEmpty());
    EXPECT_FALSE(data.boostedSlot.details.has_value());
    EXPECT_EQ(data.boostedSlot.unlockBosspoints, 500U);

    ASSERT_EQ(data.assignableBosses.size(), 2U);
    EXPECT_EQ(data.assignableBosses[0].raceId, 4464) << "the low 16 bits, in the server's order";
    EXPECT_EQ(data.assignableBosses[0].name, QStringLiteral("Mimic Chest"));
    EXPECT_EQ(data.assignableBosses[1].category, EBosscodexCategory::Bane);

    handler.handleBossSlotsMessage(slotsMessage());
    EXPECT_EQ(changed.count(), 1) << "the same slots again change nothing";
    // Differs from the stored slots in the reserved value alone, 2 instead of 3, so the comparison
    // for changes has to include that field.
    auto message = slotsMessage();
    message.mutable_slot_1()->set_value_d(2);
    handler.handleBossSlotsMessage(message);
    EXPECT_EQ(changed.count(), 2) << "even the value shown nowhere counts";
}

TEST_F(BossSlotsAndTrackingTest, AnUnknownValueAnywhereDropsTheWholeSlotsMessage)
{
    // Each case steps just outside a range: categories 0 to 2 are used as valid ones in these
    // tests, so 3 and -1 must fail, and of the reserved values 2 and 3 pass while 4 and -1 fail.
    // The last case breaks the second assignable boss, so a fault at the very end of the message
    // counts too.
    const std::vector<std::pair<const char *, void (*)(pp::GameserverMessageBossSlots &)>> cases {
        { "slot boss category", [](auto &m) { m.mutable_slot_1()->mutable_boss()->set_category(3); } },
        { "reserved slot value", [](auto &m) { m.mutable_slot_1()->set_value_d(4); } },
        { "negative reserved value", [](auto &m) { m.mutable_slot_1()->set_value_d(-1); } },
        { "assignable category", [](auto &m) { m.mutable_selectable_bosses(1)->set_category(-1); } },
    };
    handler.handleBossSlotsMessage(slotsMessage());
    QSignalSpy changed(pCodex.get(), &TBosscodexStorage::bossSlotsMessageData);
    for (const auto &[pWhat, change] : cases) {
        auto message = slotsMessage();
        // A valid change next to the broken value. If the handler stored fields while still
        // reading, the points would be 999 afterwards and not the 120 of the first message.
        message.set_current_boss_points(999);
        change(message);
        EXPECT_THROW(handler.handleBossSlotsMessage(message), std::runtime_error) << pWhat;
        EXPECT_EQ(pCodex->bossSlotsData().currentBosspoints, 120U) << pWhat;
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BossSlotsAndTrackingTest, TrackedBossesTakeTheirRacesLookAndWireValuesCut)
{
    QSignalSpy changed(pTracker.get(), &TBossTrackerStorage::bossEntriesChanged);
    receiveTracking({});
    EXPECT_EQ(changed.count(), 0) << "nothing tracked before or after";

    // The second cooldown is 2^32 + 1, which leaves 1 when cut to 32 bits, and race 70000 leaves
    // 4464, the chest.
    receiveTracking({ { 20, 1000 }, { 70000, 4294967297ULL } });
    ASSERT_EQ(pTracker->bossEntries().size(), 2U);
    const auto &dragon = pTracker->bossEntries()[0];
    EXPECT_EQ(dragon.name, QStringLiteral("Old Dragon"));
    EXPECT_EQ(dragon.cooldownEnd, 1000U);
    EXPECT_EQ(dragon.outfit.outfitID, 34);
    EXPECT_FALSE(dragon.outfit.isObjectOutfit);
    EXPECT_EQ(dragon.outfit.configuration.m_HeadColor, 7);
    EXPECT_EQ(dragon.outfit.configuration.m_HasSecondAddOn, 1);
    const auto &chest = pTracker->bossEntries()[1];
    EXPECT_EQ(chest.raceId, 4464);
    EXPECT_EQ(chest.cooldownEnd, 1U) << "the low 32 bits";
    // The chest has look 12 and object type 2500. The larger one becomes the outfit's id, and the
    // flag checked next records that it is an object.
    EXPECT_EQ(chest.outfit.outfitID, 2500) << "the larger of look and object";
    EXPECT_TRUE(chest.outfit.isObjectOutfit);

    receiveTracking({ { 20, 1000 }, { 70000, 4294967297ULL } });
    receiveTracking({});
    receiveTracking({});
    // The first list, the same list again and the first empty one make three; the second empty
    // list adds none. Unlike the slots, an unchanged list that has bosses is announced again.
    EXPECT_EQ(changed.count(), 3) << "every list with bosses, then the one emptying";
    EXPECT_TRUE(pTracker->bossEntries().empty());
}

TEST_F(BossSlotsAndTrackingTest, OnlyTheBosscodexMessageKindBecomesItsDialogAction)
{
    QSignalSpy published(&handler, &TBossBestiaryProtocolMessageHandler::publishGameAction);
    pp::GameserverMessageShowMessageDialog message;
    // Kind 59 is sent first and must publish nothing; only kind 60 belongs to the bosscodex. The
    // single signal counted below therefore stems from the second message.
    message.set_dialog_kind(59);
    message.set_text("not ours");
    handler.handleShowMessageDialogMessage(message);
    message.set_dialog_kind(60);
    message.set_text("Slot geändert <b>");
    handler.handleShowMessageDialogMessage(message);

    ASSERT_EQ(published.count(), 1);
    // The signal's argument is unpacked with the exact pointer type it was declared with. Another
    // type would give a null pointer here, which the cast passes on and the assertion then
    // reports.
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    const auto *pDialog = dynamic_cast<const dravo::input::TGameActionShowMessageDialog *>(pAction.get());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->getActionType(), dravo::input::EGameActionType::ShowBosscodexMessageDialog);
    // The umlaut shows that the text is decoded as UTF-8, and the tag that it is passed on without
    // escaping.
    EXPECT_EQ(pDialog->getText(), QStringLiteral("Slot geändert <b>"));
}

} // namespace
