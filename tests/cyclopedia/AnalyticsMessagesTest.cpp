/*
 * Feeds hex-encoded server messages through the protocol rig and checks what the cyclopedia
 * handler makes of them in the analytics storages. A message is written as an opcode followed by
 * its fields, decoded by the rig, emitted as a queue signal and passed to the handler, which reads
 * the manual clock and updates the storage concerned. The fixture connects the queue to the
 * handler and owns all storages, so tests deliver bytes and then read the storages directly. A
 * last test runs the same path with a handler that has no storages at all.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "support/GeneratedAppearances.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::cyclopedia;
namespace ids = dravo::assetgenerator::generatedappearances;

// Opcodes of the analytics messages.
const std::string KillTracking = "d1";
const std::string ItemLooted = "cf";
const std::string ItemWasted = "ce";
const std::string ImpactTracking = "cc";
const std::string XpChanged = "af";
const std::string PartyHuntAnalyser = "2b";
// A creature without a look, as the kill message may name it.
const std::string NoOutfit = "0000 0000";
// An object with its count byte behind it: hexadecimal 19 is 25. Objects that do not stack, such
// as the rope below, are written without a count.
const std::string GoldPileOf25 = "d70b 19";
const std::string RopeObject = "bb0b";

// The cyclopedia handler over the analytics storages, fed through the real
// translator and queue as in a session.
class AnalyticsMessagesTest : public testing::Test {
protected:
    using Handler = TCyclopediaProtocolMessageHandler;
    using Queue = dravo::protocol::TProtocolMessageQueue;

    AnalyticsMessagesTest()
    {
        // The clock counts milliseconds, while several results are in seconds: this start shows up
        // there as 1700000000.
        pClock->now = 1700000000000;
        pTracking->setPremiumStatusQuery([] { return false; });
        connect(&Queue::receivedKillTrackingMessage, &Handler::handleKillTrackingMessage);
        connect(&Queue::receivedItemLootedMessage, &Handler::handleItemLootedMessage);
        connect(&Queue::receivedItemWastedMessage, &Handler::handleItemWastedMessage);
        connect(&Queue::receivedImpactTrackingMessage, &Handler::handleImpactTrackingMessage);
        connect(&Queue::receivedXpChangedMessage, &Handler::handleXpChangedMessage);
        connect(&Queue::receivedPartyHuntAnalyserMessage, &Handler::handlePartyHuntAnalyserMessage);
    }

    // TMessage is deduced from the signal and the slot together, so pairing a signal with the
    // handler of another message does not compile.
    template<typename TMessage>
    void connect(void (Queue::*pSignal)(const TMessage &), void (Handler::*pSlot)(const TMessage &))
    {
        QObject::connect(&m_Rig.queue, pSignal, &handler, pSlot);
    }

    static std::string hex(unsigned long long value, int bytes) { return uintHex(value, bytes); }

    TProtocolRig m_Rig;
    TGeneratedAppearances appearances = makeGeneratedAppearances();
    // Shared with the handler, so a test that moves now forward changes the time stamped on the
    // next message.
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TItemPriceStorage> pPrices = std::make_shared<TItemPriceStorage>(appearances.pManager);
    std::shared_ptr<TItemTrackingStorage> pTracking =
        std::make_shared<TItemTrackingStorage>(appearances.pFactory, pPrices, nullptr);
    std::shared_ptr<TGainWasteStorage> pGainWaste = std::make_shared<TGainWasteStorage>(pPrices, nullptr);
    std::shared_ptr<TImpactStorage> pImpact = std::make_shared<TImpactStorage>();
    std::shared_ptr<TDamageInputStorage> pDamageInput = std::make_shared<TDamageInputStorage>();
    std::shared_ptr<TProgressStorage> pProgress = std::make_shared<TProgressStorage>();
    std::shared_ptr<THuntingSessionStorage> pHunting = std::make_shared<THuntingSessionStorage>(pProgress);
    std::shared_ptr<TPartyHuntStorage> pParty = std::make_shared<TPartyHuntStorage>();
    // Declared last because its initialiser uses the members above, which must already exist. It
    // is also destroyed first, which ends its connections while the queue is still alive. The null
    // arguments are storages these messages do not need.
    Handler handler { appearances.pFactory, pClock, pTracking, pPrices, pGainWaste, pImpact, pDamageInput,
        pProgress, pHunting, pParty, nullptr, nullptr, nullptr, nullptr, nullptr, appearances.pManager };
};

TEST_F(AnalyticsMessagesTest, AKillCountsTheCreatureAndHandsItsLootToTheTracking)
{
    // Both items are tracked before the kill, so the one message is expected to report two drops,
    // in the order of the loot.
    pTracking->trackItem(ids::GoldCoin, false, true);
    pTracking->trackItem(ids::Rope, false, true);
    std::vector<TDroppedLoot> drops;
    QObject::connect(pTracking.get(), &TItemTrackingStorage::itemDropTracked,
        [&drops](const TTrackedItem &, const TDroppedLoot &drop) { drops.push_back(drop); });
    // The fields after the opcode are the creature's name, its look, the number of loot objects
    // and the objects themselves. The number must match the objects that follow, or the rest would
    // be read wrongly.
    m_Rig.deliver(KillTracking + textHex("rat") + NoOutfit + "02" + GoldPileOf25 + RopeObject);
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops[0].m_objectType, ids::GoldCoin);
    EXPECT_EQ(drops[0].m_count, 25U) << "a pile counts its pieces";
    EXPECT_EQ(drops[1].m_count, 1U);
    EXPECT_EQ(drops[0].m_killId, drops[1].m_killId) << "the drops of one kill share its id";
    EXPECT_EQ(drops[0].m_monsterName, QStringLiteral("rat"));
    // The two times use different units: the expiry is in milliseconds, 60,000 after the clock's
    // time, and the drop's stamp in whole seconds, 1700000000000 / 1000.
    EXPECT_EQ(drops[0].m_expiryTime, pClock->now + 60000);
    EXPECT_EQ(drops[0].m_dropTimestamp, 1700000000U);

    m_Rig.deliver(KillTracking + textHex("rat") + NoOutfit + "01" + RopeObject);
    ASSERT_EQ(drops.size(), 3U);
    // A second rat is a kill of its own, so its drop needs a new id although name and item are the
    // same.
    EXPECT_NE(drops[2].m_killId, drops[0].m_killId);
    m_Rig.deliver(KillTracking + textHex("Cave Bear") + NoOutfit + "00");
    const std::map<QString, std::int32_t> kills { { QStringLiteral("Cave Bear"), 1 },
        { QStringLiteral("rat"), 2 } };
    EXPECT_EQ(pHunting->getKilledMonsters(), kills) << "a kill without loot counts as well";
}

TEST_F(AnalyticsMessagesTest, LootAndSuppliesReachTheirSides)
{
    // The worth is read before any market price is set: 25 coins at 1 each give 25.
    m_Rig.deliver(ItemLooted + GoldPileOf25 + textHex("gold coin"));
    ASSERT_EQ(pGainWaste->getLootedItems().count(ids::GoldCoin), 1U);
    EXPECT_EQ(pGainWaste->getLootedItems().at(ids::GoldCoin).m_totalCount, 25U);
    EXPECT_EQ(pGainWaste->getLootedItems().at(ids::GoldCoin).m_name, QStringLiteral("gold coin"));
    EXPECT_EQ(pGainWaste->getLootedTotalValue(), 25U) << "coins at face value";

    // Prices must be known before the items are wasted, as the expected total is made of the
    // supply values of both. The check that this sum is above 0 keeps two zero totals from passing
    // as equal.
    pPrices->setMarketPrices({ { ids::Rope, 40 }, { ids::GoldCoin, 2 } });
    QSignalSpy request(pGainWaste.get(), &TGainWasteStorage::requestGetObjectInfo);
    m_Rig.deliver(ItemWasted + RopeObject);
    // A wasted stackable item comes without a count byte. It still has to be requested as a pile,
    // with count 1, as the second request shows.
    m_Rig.deliver(ItemWasted + "d70b");
    EXPECT_EQ(pGainWaste->getWastedItems().at(ids::Rope).m_totalCount, 1U);
    const std::uint64_t supplies =
        pPrices->getSupplyValue(ids::Rope) + pPrices->getSupplyValue(ids::GoldCoin);
    EXPECT_GT(supplies, 0U);
    EXPECT_EQ(pGainWaste->getWastedTotalValue(), supplies) << "supplies count at what they cost";
    ASSERT_EQ(request.count(), 2);
    const auto pileKey = request.at(1).at(0).value<dravo::appearances::TObjectAppearanceInstanceTypeID>();
    EXPECT_EQ(pileKey.m_Kind, dravo::appearances::TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE)
        << "a wasted pile is asked for as a pile of one";
    EXPECT_EQ(pileKey.m_Count, 1);
}

TEST_F(AnalyticsMessagesTest, ImpactsGoToDamageHealingOrDamageTaken)
{
    // The first byte chooses the target and with it the fields that follow: 01 is damage dealt
    // with an amount and a type, 00 is healing with an amount alone, 02 is damage taken with an
    // amount, a type and the name of the source.
    m_Rig.deliver(ImpactTracking + "01" + hex(300, 4) + "01");
    m_Rig.deliver(ImpactTracking + "00" + hex(80, 4));
    m_Rig.deliver(ImpactTracking + "02" + hex(10, 4) + "0b" + textHex("rat"));
    EXPECT_EQ(pImpact->getSessionDamageByType()[1], 300U);
    EXPECT_EQ(pImpact->getSessionHealing(), 80U);
    EXPECT_EQ(pDamageInput->getSessionDamageTaken(), 10U);
    ASSERT_EQ(pDamageInput->getSessionDamageTakenByType().size(), 1U);
    EXPECT_EQ(pDamageInput->getSessionDamageTakenByType()[0].m_damageType, 11);
    // A frame is run before the top sources are read, since the list is brought up to date there
    // and not by the hit itself.
    pDamageInput->updateForFrame(pClock->now + 1000);
    ASSERT_EQ(pDamageInput->getTopSessionSources().size(), 1U);
    EXPECT_EQ(pDamageInput->getTopSessionSources()[0].m_name, QStringLiteral("rat"));

    // Type 0b, or 11, was accepted above, so 0c is the first value past the known types. Both
    // kinds that carry a type must refuse it, and the totals of 300 and 10 must stay as they were.
    for (const std::string &kind : { std::string("01"), std::string("02") }) {
        EXPECT_EQ(
            m_Rig.refusal(ImpactTracking + kind + hex(5, 4) + "0c" + textHex("rat")), "unhandled enum value");
    }
    EXPECT_EQ(pImpact->getSessionDamage(), 300U) << "a refused message changes nothing";
    EXPECT_EQ(pDamageInput->getSessionDamageTaken(), 10U);
}

TEST_F(AnalyticsMessagesTest, ExperienceCountsBaseAndActualApart)
{
    m_Rig.deliver(XpChanged + hex(9000, 8) + hex(9010, 8));
    EXPECT_EQ(pProgress->getBaseExperienceTracker()->getTotalExperience(), 9000);
    EXPECT_EQ(pProgress->getActualExperienceTracker()->getTotalExperience(), 9010);
    // The rate leaves out the second still running, so a frame one second later is needed. The
    // gain then has the full weight of a 900-second window: 9010 × 2 / 901 = 20 a second, or
    // 72,000 an hour.
    pProgress->updateForFrame(pClock->now + 1000);
    EXPECT_NEAR(pProgress->getActualExperienceTracker()->experiencePerHour(), 72000.0, 1e-6);
}

TEST_F(AnalyticsMessagesTest, ThePartyHuntFollowsTheSessionClock)
{
    // One member: id, a flag, then four 8-byte amounts. The first two are gain and waste, which
    // give the balance 500 - 800 = -300, and the third is the damage dealt.
    const std::string member = hex(7, 4) + "01" + hex(500, 8) + hex(800, 8) + hex(1200, 8) + hex(300, 8);
    // The names form an optional block: a leading 01 says that it is there, then come a count and
    // pairs of id and name. Messages without names end in 00 instead.
    const std::string withName = "01 01" + hex(7, 4) + textHex("Ada");
    QSignalSpy start(pParty.get(), &TPartyHuntStorage::sessionStartChanged);
    m_Rig.deliver(PartyHuntAnalyser + hex(120, 4) + hex(7, 4) + "01" + "01" + member + withName);
    // The message gives the age of the session in seconds. The start is the clock's time less that
    // age, 1700000000 - 120.
    EXPECT_EQ(pParty->getSessionStart(), 1700000000 - 120);
    EXPECT_TRUE(pParty->getLootType());
    EXPECT_EQ(pParty->getPartyLeaderID(), 7U);
    ASSERT_EQ(pParty->getPartyMembers().size(), 1U);
    EXPECT_EQ(pParty->getPartyMembers()[0].m_name, QStringLiteral("Ada"));
    EXPECT_EQ(pParty->getPartyMembers()[0].m_balance, -300);
    EXPECT_EQ(pParty->getPartyMembers()[0].m_damageDealt, 1200);

    // The clock moves on by one second while the age stays at 120, so the start moves by one
    // second too, to 1700000001 - 120. That is a new value and gives the second signal.
    pClock->now += 1000;
    m_Rig.deliver(PartyHuntAnalyser + hex(120, 4) + hex(7, 4) + "00" + "01" + member + "00");
    EXPECT_EQ(pParty->getSessionStart(), 1700000000 - 119);
    EXPECT_EQ(start.count(), 2);
    EXPECT_FALSE(pParty->getLootType());
    EXPECT_EQ(pParty->getPartyMembers()[0].m_name, QStringLiteral("Ada"))
        << "the names stay without new ones";

    // All 64 bits set is the largest unsigned value, about twice what the signed gain can hold. A
    // plain conversion would turn it into -1.
    const std::string huge = hex(9, 4) + "01" + hex(~0ULL, 8) + hex(0, 8) + hex(0, 8) + hex(0, 8);
    m_Rig.deliver(PartyHuntAnalyser + hex(0, 4) + hex(7, 4) + "00" + "01" + huge + "00");
    EXPECT_EQ(pParty->getPartyMembers()[0].m_gain, std::numeric_limits<std::int64_t>::max())
        << "a gain beyond the signed range is held at its largest value";
}

TEST(AnalyticsWithoutStoragesTest, MessagesForMissingStoragesChangeNothing)
{
    TProtocolRig rig;
    TGeneratedAppearances appearances = makeGeneratedAppearances();
    // The factory, the clock and the appearance manager are given, and every storage is null. The
    // handler must check each storage before it uses it.
    TCyclopediaProtocolMessageHandler handler(appearances.pFactory, std::make_shared<TManualClock>(), nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, appearances.pManager);
    using Queue = dravo::protocol::TProtocolMessageQueue;
    QObject::connect(&rig.queue, &Queue::receivedKillTrackingMessage, &handler,
        &TCyclopediaProtocolMessageHandler::handleKillTrackingMessage);
    QObject::connect(&rig.queue, &Queue::receivedItemLootedMessage, &handler,
        &TCyclopediaProtocolMessageHandler::handleItemLootedMessage);
    QObject::connect(&rig.queue, &Queue::receivedImpactTrackingMessage, &handler,
        &TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage);
    QObject::connect(&rig.queue, &Queue::receivedPartyHuntAnalyserMessage, &handler,
        &TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage);
    // The rig gives an empty text for a message that was accepted. Comparing with it shows that a
    // missing storage is no reason to refuse a message; the text of the message is printed on
    // failure to tell the four apart.
    for (const std::string &message : { KillTracking + textHex("rat") + NoOutfit + "01" + RopeObject,
             ItemLooted + GoldPileOf25 + textHex("gold coin"), ImpactTracking + "00" + uintHex(80, 4),
             PartyHuntAnalyser + uintHex(0, 4) + uintHex(7, 4) + "00" + "00" + "00" })
        EXPECT_EQ(rig.refusal(message), std::string()) << message;
}

} // namespace
