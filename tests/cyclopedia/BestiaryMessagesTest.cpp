/*
 * Feeds bestiary, charm and tracker messages to the cyclopedia handlers as hex text and checks
 * what the storages keep and which signals they raise. A test calls m_Rig.deliver, then reads
 * pRaces, pBonusEffects or pTracked, which the handlers fill. Signal counts matter as much as
 * values, because several tests pin down that repeated or refused data announces nothing. In the
 * other direction, requests made on a handler are compared with the bytes it sends through
 * expectSent. Numbers in the hex are little-endian, so 2c010000 is 300.
 */
#include "CyclopediaHandlerFixture.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::TCreatureTrackerStorage;
using dravo::cyclopedia::TMonsterBonusEffectStorage;
using dravo::cyclopedia::TMonsterRaceStorage;
namespace ids = dravo::assetgenerator::generatedappearances;

using BestiaryMessagesTest = CyclopediaHandlerFixture;

// Opcode 213: two classifications, each a name and its total and known races.
const std::string TwoClassifications =
    "d5 0200" + textHex("Mammals") + "0a00 0300" + textHex("Birds") + "0500 0000";

TEST_F(BestiaryMessagesTest, TheOverviewIsReplacedOnlyWhenItChanges)
{
    QSignalSpy changed(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    m_Rig.deliver(TwoClassifications);
    // The count 0200 is 2, so two names follow. ASSERT stops the test here if the list is short,
    // because the lines below index into it.
    ASSERT_EQ(pRaces->getMonsterClassificationSummary().size(), 2U);
    EXPECT_EQ(pRaces->getMonsterClassificationSummary()[0].name, QStringLiteral("Mammals"));
    EXPECT_EQ(pRaces->getMonsterClassificationSummary()[0].totalRaces, 10U);
    EXPECT_EQ(pRaces->getMonsterClassificationSummary()[0].knownRaces, 3U);
    // The second delivery has identical content, so the count stays at 1. The storage has to
    // compare the lists before it announces a change.
    m_Rig.deliver(TwoClassifications);
    EXPECT_EQ(changed.count(), 1) << "the same overview again changes nothing";
    // A count of zero is a valid overview: it empties the list and, since that differs from two
    // entries, raises the second signal.
    m_Rig.deliver("d5 0000");
    EXPECT_TRUE(pRaces->getMonsterClassificationSummary().empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(BestiaryMessagesTest, AClassificationListNamesOnlyTheRacesItKnows)
{
    std::vector<QString> changed;
    QObject::connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged,
        [&changed](const QString &classification) { changed.push_back(classification); });
    // Opcode 214: race 3 unknown, race 2 at stage 3 with occurrence 2 and an
    // animus mastery of 1500, then the mastery points of the list.
    m_Rig.deliver("d6" + textHex("Mammals") + "0200 0300 00 0000 0200 03 02 dc05 0700");
    // One list message raises one signal, which carries the classification's name and not the
    // single races.
    EXPECT_EQ(changed, std::vector<QString> { QStringLiteral("Mammals") });
    const auto &races = pRaces->getMonsterClassificationMonsters();
    ASSERT_EQ(races.size(), 2U);
    // Race 3 came as 0300 00 0000: with stage 0 no occurrence byte follows, only the mastery
    // value. It therefore has no base details and shows the translated placeholder as its name.
    EXPECT_EQ(races[0].name, qtTrId("monsters_unknown_name"));
    EXPECT_FALSE(races[0].baseDetails);
    EXPECT_EQ(races[1].name, QStringLiteral("Cave Bear"));
    ASSERT_TRUE(races[1].baseDetails);
    // The list message carries neither difficulty nor loot. The 1 is thus not read from these
    // bytes, and the loot stays empty until a details message arrives.
    EXPECT_EQ(races[1].baseDetails->difficulty, 1);
    EXPECT_EQ(races[1].baseDetails->occurrence, 2);
    EXPECT_TRUE(races[1].baseDetails->loot.empty());
    // The bonus travels in thousandths: dc05 is 1500, which is kept as 1.5.
    EXPECT_DOUBLE_EQ(races[1].animusMasteryBonus, 1.5);
    // The 7 stands once at the end of the message, after the last race, yet it can be read from
    // the race entry.
    EXPECT_EQ(races[1].animusMasteryPoints, 7);
    EXPECT_TRUE(races[1].pAppearanceInstance) << "a race with a look walks in the preview";
    EXPECT_FALSE(races[0].pAppearanceInstance) << "the static data do not know race 3";
}

TEST_F(BestiaryMessagesTest, RaceDetailsReplaceTheirRaceOrJoinTheList)
{
    // Lists race 2 alone at stage 0, so that the first details message finds an entry to replace
    // and the second one, for race 1, does not.
    m_Rig.deliver("d6" + textHex("Mammals") + "0100 0200 00 0000 0000");
    std::vector<dravo::cyclopedia::TMonsterRaceID> changed;
    QObject::connect(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged,
        [&changed](const dravo::cyclopedia::TMonsterRace &race) { changed.push_back(race.raceId); });
    // Opcode 215: race 2 at stage 1 with difficulty 3, occurrence 1 and two
    // loot slots, the sword (rarity 4, once, amount kind 1) and a hidden one.
    const std::string details = "0200" + textHex("Mammals") +
        "01 0000 0000 2c010000 0a00 1400 1e00 03 01 02" + "c00c 04 00" + textHex("sword") + "01" +
        "0000 02 01";
    m_Rig.deliver("d7" + details);
    // Still one entry: details for a listed race take its place instead of adding a second one.
    ASSERT_EQ(pRaces->getMonsterClassificationMonsters().size(), 1U);
    // This refers into the stored list, so the checks on race stand before the next delivery,
    // which changes that list.
    const auto &race = pRaces->getMonsterClassificationMonsters()[0];
    EXPECT_EQ(race.classification, QStringLiteral("Mammals"));
    EXPECT_EQ(race.totalKills, 300U);
    ASSERT_TRUE(race.baseDetails);
    ASSERT_EQ(race.baseDetails->loot.size(), 2U);
    EXPECT_EQ(race.baseDetails->loot[0].typeId, ids::Sword);
    // The stored number is not the one on the wire: amount kind 01 is kept as 2. The hidden slot
    // below, which sends no amount kind, has 0.
    EXPECT_EQ(race.baseDetails->loot[0].amountKind, 2);
    EXPECT_EQ(race.baseDetails->loot[0].rarity, 4);
    EXPECT_TRUE(race.baseDetails->loot[0].pAppearanceInstance);
    // The hidden slot is just 0000 02 01: type 0, rarity 2 and the event flag. With type 0 neither
    // a name nor an amount kind follows, and no appearance is made for it.
    EXPECT_EQ(race.baseDetails->loot[1].amountKind, 0);
    EXPECT_TRUE(race.baseDetails->loot[1].specialEventOnly);
    EXPECT_FALSE(race.baseDetails->loot[1].pAppearanceInstance);
    // Stage 1 brings base details only. The combat values come with stage 2, as the next test
    // sends them.
    EXPECT_FALSE(race.combatDetails);

    // Race 1 at stage 0 ends after the three kill thresholds; a difficulty, occurrence or loot
    // count here would be surplus bytes.
    m_Rig.deliver("d7 0100" + textHex("Mammals") + "00 0000 0000 00000000 0000 0000 0000");
    // Replacing and appending both announce the race, in the order of delivery: 2, then 1.
    EXPECT_EQ(changed, (std::vector<dravo::cyclopedia::TMonsterRaceID> { 2, 1 }));
    EXPECT_EQ(pRaces->getMonsterClassificationMonsters().size(), 2U) << "a race not listed is appended";
}

TEST_F(BestiaryMessagesTest, AttackKindsAreKeptInTheClientsOrder)
{
    // The protocol's melee, ranged and none; the client keeps 1, 2 and 0.
    const std::vector<std::pair<std::string, int>> kinds { { "00", 1 }, { "01", 2 }, { "02", 0 } };
    // Each pass sends the same race with another attack byte, so a value left over from the pass
    // before would fail the comparison.
    for (const auto &[wire, kept] : kinds) {
        // Stage 2: no loot, then the combat values with a mitigation of 12.5 percent.
        m_Rig.deliver("d7 0200" + textHex("Mammals") + "02 0000 0000 00000000 0000 0000 0000 01 00 00 0500" +
            wire + "01 64000000 c8000000 5a00 0a00 01 7c000080");
        // Race 2 is appended by the first pass and replaced by the later ones, so the last entry
        // is the race just delivered.
        const auto &race = pRaces->getMonsterClassificationMonsters().back();
        ASSERT_TRUE(race.combatDetails) << wire;
        EXPECT_EQ(race.combatDetails->attackKind, kept) << wire;
        EXPECT_EQ(race.combatDetails->bonusPointsOnUnlock, 5);
        // Sent as 01 7c000080: 0x8000007c lies 125 above 0x7fffffff, and one decimal place makes
        // that 12.5.
        EXPECT_DOUBLE_EQ(race.combatDetails->mitigation, 12.5);
    }
}

// Opcode 216: bonus points, the charms, the remaining count (255: none) and
// the races that can carry a charm.
std::string bonusEffects(const std::string &points, const std::string &charms, const std::string &remaining,
    const std::string &races)
{
    // Adds no counts of its own. The charms argument has to start with its one-byte count and the
    // races argument with its two-byte count, as in "01" + charm(...) and "0100 0200".
    return "d8" + points + charms + remaining + races;
}

// A charm of kind 1 for 100 points, unlocked, optionally assigned to race 2 for 500 gold.
std::string charm(const std::string &id, const std::string &kind, bool assigned)
{
    // The last part has two lengths: an assigned charm sends 01, the race (0200) and the cost
    // (f4010000, 500), an unassigned one the single byte 00. 6400 is the price of 100 and the 01
    // after it the unlocked flag.
    return id + textHex("Wound") + textHex("Hurts") + kind + "6400 01" +
        (assigned ? std::string("01 0200 f4010000") : std::string("00"));
}

TEST_F(BestiaryMessagesTest, CharmsAreKeptWithThePointsAndTheRemainingCount)
{
    // Charms, points and remaining count have a signal each. Separate spies show which of them a
    // message really changed.
    QSignalSpy effects(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged);
    QSignalSpy points(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy remaining(
        pBonusEffects.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    m_Rig.deliver(bonusEffects("e8030000", "01" + charm("03", "01", true), "ff", "0100 0200"));
    EXPECT_EQ(pBonusEffects->getBonusPoints(), 1000);
    EXPECT_EQ(pBonusEffects->getRemainingNumberOfAssignableBonusEffects(), 255) << "no limit sent";
    const auto effect = pBonusEffects->findBonusEffect(3);
    EXPECT_EQ(effect.name, QStringLiteral("Wound"));
    EXPECT_EQ(effect.assignedRace, 2);
    EXPECT_EQ(effect.unassignCost, 500);
    // Race 2 carries the charm and is listed too: it keeps the assignment.
    const auto &unlocked = pRaces->getFullyUnlockedMonsterRaces();
    // The race list of the same message names race 2 without any assignment. Storing that list
    // must not wipe out what the charm said about the race.
    ASSERT_EQ(unlocked.count(2), 1U);
    ASSERT_TRUE(unlocked.at(2).bonusEffectDetails);
    EXPECT_TRUE(unlocked.at(2).bonusEffectDetails->assigned);

    // The same points and count again: only the charms are announced.
    m_Rig.deliver(bonusEffects("e8030000", "01" + charm("03", "01", false), "ff", "0000"));
    // Charms are announced with each message. The points (1000) and the count (255) are compared
    // first, so their signals stay at one.
    EXPECT_EQ(effects.count(), 2);
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(remaining.count(), 1);
    EXPECT_EQ(pBonusEffects->findBonusEffect(3).assignedRace, 0) << "a charm loses its race";
    EXPECT_EQ(pBonusEffects->findBonusEffect(3).unassignCost, 0);
    // Looking up an id that is not stored does not fail: it yields an effect whose kind is 1.
    EXPECT_EQ(pBonusEffects->findBonusEffect(9).kind, 1) << "a charm never sent";

    // Clearing has to forget the remaining count as well. If 255 stayed stored, the ff that
    // follows would equal it and raise no signal.
    pBonusEffects->clearBonusEffects();
    m_Rig.deliver(bonusEffects("e8030000", "00", "ff", "0000"));
    EXPECT_EQ(remaining.count(), 2) << "after clearing, no limit is a change again";
}

TEST_F(BestiaryMessagesTest, ACharmOfAnUnknownKindChangesNeitherStorage)
{
    // A valid message sets the state to compare with: 10 points and race 1. The spies are created
    // after it, so they count only what the refused message does.
    m_Rig.deliver(bonusEffects("0a000000", "01" + charm("03", "01", false), "02", "0100 0100"));
    QSignalSpy races(pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    QSignalSpy effects(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged);
    // The refused message differs in each part: 20 points, charm 4 of kind 3 and race 2. The
    // points stand before the bad charm on the wire, so storing while reading would already have
    // changed them.
    EXPECT_EQ(m_Rig.refusal(bonusEffects("14000000", "01" + charm("04", "03", false), "01", "0100 0200")),
        "unhandled enum value");
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(races.count() + effects.count(), 0);
    EXPECT_EQ(pBonusEffects->getBonusPoints(), 10);
    EXPECT_EQ(pRaces->getFullyUnlockedMonsterRaces().count(2), 0U);
}

TEST_F(BestiaryMessagesTest, OnlyTheBonusPointBalanceSetsThePoints)
{
    // The repeated 300 must not raise a second signal. The third message would turn the points
    // into 5 if its balance kind were ignored.
    QSignalSpy points(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged);
    // Opcode 238: balance 30 travels signed; balance 0 (bank gold) is none of ours.
    m_Rig.deliver("ee 1e 2c010000");
    m_Rig.deliver("ee 1e 2c010000");
    m_Rig.deliver("ee 00 0500000000000000");
    EXPECT_EQ(pBonusEffects->getBonusPoints(), 300);
    EXPECT_EQ(points.count(), 1);
}

TEST_F(BestiaryMessagesTest, NewDetailsAndDeathAreOnlyAnnounced)
{
    std::vector<dravo::cyclopedia::TMonsterRaceID> details;
    // A lambda collects the ids as typed values, so that the race itself can be compared and not
    // just the number of signals.
    QObject::connect(&handler, &Handler::monsterCyclopediaNewDetailsForMonster,
        [&details](dravo::cyclopedia::TMonsterRaceID race) { details.push_back(race); });
    QSignalSpy close(&handler, &Handler::requestCloseCyclopediaDialog);
    m_Rig.deliver("d9 0200");
    m_Rig.deliver("28 01 00");
    m_Rig.deliver("28 01 00");
    // The handler passes on race 2 from d9 0200; the two death messages add nothing to this list.
    EXPECT_EQ(details, std::vector<dravo::cyclopedia::TMonsterRaceID> { 2 });
    EXPECT_EQ(close.count(), 2) << "every death closes the cyclopedia";
}

TEST_F(BestiaryMessagesTest, BestiaryRequestsLeaveAsTheirClientMessages)
{
    handler.requestOpenMonsterCyclopedia();
    handler.requestOpenMonsterCyclopediaMonsters(QStringLiteral("Birds"));
    // An empty race list is still sent, with a count of 0, and is not dropped.
    handler.requestOpenMonsterCyclopediaMonstersByRaces({});
    handler.requestOpenMonsterCyclopediaMonstersByRaces({ 1, 900 });
    handler.requestOpenMonsterCyclopediaRace(2);
    handler.requestUnlockMonsterBonusEffect(3);
    handler.requestAssignMonsterBonusEffect(3, 2);
    handler.requestUnassignMonsterBonusEffect(3);
    handler.requestInspectObject(static_cast<std::uint16_t>(ids::Sword));
    // The order follows the calls above. After e2 a byte tells a request by name (00) from one by
    // race ids (01), and after e4 and the charm come 00 to unlock, 01 to assign and 02 to
    // unassign. Only assigning adds a race. Race 900 is 0x0384 and so travels as 8403.
    expectSent({ "e1", "e200" + textHex("Birds"), "e201 0000", "e201 0200 0100 8403", "e3 0200", "e4 03 00",
        "e4 03 01 0200", "e4 03 02", "cd 03 c00c 00" });
}

// Adds the tracker's storage and handler to the fixture and joins the handler to the rig's queue
// in both directions: list messages go in, track requests go out. The inherited helpers deliver
// and expectSent thus work for the tracker too.
class CreatureTrackerTest : public BestiaryMessagesTest {
protected:
    CreatureTrackerTest()
    {
        QObject::connect(&m_Rig.queue, &Queue::receivedBestiaryTrackerMessage, &tracker,
            &dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage);
        QObject::connect(&tracker,
            &dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace, &m_Rig.queue,
            &Queue::sendTrackBestiaryRace);
    }

    // Opcode 185: the list kind and its entries, each with 10 kills of 5, 10 and 20.
    static std::string trackerList(const std::string &kind, const std::vector<std::string> &races)
    {
        // The number of entries is written as one byte, so a list made here can hold at most 255
        // races. The entries already carry their race id as hex.
        std::string message = "b9" + kind + uintHex(races.size(), 1);
        for (const std::string &race : races)
            message += race + "0a000000 0500 0a00 1400 00";
        return message;
    }

    // Has to be declared before tracker, whose initialiser uses it; members are built in the order
    // of their declaration.
    std::shared_ptr<TCreatureTrackerStorage> pTracked = std::make_shared<TCreatureTrackerStorage>();
    dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler tracker { pTracked };
};

TEST_F(CreatureTrackerTest, EachListKindReplacesItsOwnList)
{
    QSignalSpy monsters(pTracked.get(), &TCreatureTrackerStorage::trackedMonstersChanged);
    QSignalSpy bosses(pTracked.get(), &TCreatureTrackerStorage::canTrackMoreBossesChanged);
    m_Rig.deliver(trackerList("00", { "0200" }));
    // Any kind but 0 is the boss list; race 2 is no boss and gets no name there.
    m_Rig.deliver(trackerList("02", { "8403", "0200" }));
    ASSERT_EQ(pTracked->getTrackedMonsters().size(), 1U);
    EXPECT_EQ(pTracked->getTrackedMonsters()[0].name, QStringLiteral("Cave Bear"));
    EXPECT_EQ(pTracked->getTrackedMonsters()[0].killsForDetails3, 20);
    ASSERT_EQ(pTracked->getTrackedBosses().size(), 2U);
    EXPECT_EQ(pTracked->getTrackedBosses()[0].name, QStringLiteral("Old King"));
    // The monster list has just named race 2 Cave Bear, yet the boss list leaves it nameless:
    // names are looked up by the kind of list.
    EXPECT_EQ(pTracked->getTrackedBosses()[1].name, QString());
    EXPECT_TRUE(pTracked->isMonsterTracked(2));
    EXPECT_FALSE(pTracked->isMonsterTracked(900)) << "the boss list is not looked at";

    m_Rig.deliver(trackerList("00", {}));
    EXPECT_TRUE(pTracked->getTrackedMonsters().empty());
    EXPECT_EQ(monsters.count(), 2) << "an empty list is announced too";
    // Neither of the two monster lists touches the boss signal; it comes from the one boss list.
    EXPECT_EQ(bosses.count(), 1);
}

TEST_F(CreatureTrackerTest, FiftyTrackedMonstersLeaveNoRoom)
{
    for (const std::size_t count : { 49U, 50U }) {
        // Race 1 is repeated on purpose: entries are counted, not distinct races. Each list
        // replaces the one before, so the second pass holds 50 entries and not 99.
        m_Rig.deliver(trackerList("00", std::vector<std::string>(count, "0100")));
        EXPECT_EQ(pTracked->canTrackMoreMonsters(), count < 50) << count;
    }
    // The limit is checked for each list by itself, so a full monster list leaves the boss list
    // open.
    EXPECT_TRUE(pTracked->canTrackMoreBosses());
}

TEST_F(CreatureTrackerTest, ATrackRequestLeavesWithItsFlag)
{
    tracker.requestTrackBestiaryRace(2, true);
    // Race 900 is not tracked here, yet the request to stop tracking it is sent: the handler does
    // not check it against the stored lists.
    tracker.requestTrackBestiaryRace(900, false);
    // Opcode 42: the race and the flag.
    expectSent({ "2a 0200 01", "2a 8403 00" });
}

} // namespace
