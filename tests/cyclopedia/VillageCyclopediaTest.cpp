// The cyclopedia of a session in the scripted village: the handler asks as
// the client's dialogs do, the client's writer makes the message, the world
// answers, the client's translator reads the answer and the queue hands it
// to the handler, so that the storages hold what the world keeps.
#include "CyclopediaHandlerFixture.h"
#include "MapWriter.h"
#include "ServerMessageStream.h"
#include "StaticDataWriter.h"
#include "WorldObjectTypes.h"
#include "WorldSpecialObjects.h"
#include "assets/handler/StaticDataReading.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "game/player/TGeneralPlayerStatisticsProvider.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::ECharacterInfoDataType;
using dravo::cyclopedia::TCyclopediaProtocolMessageHandler;
using dravo::cyclopedia::TMonsterRace;
using dravo::testserver::TScriptedWorld;

constexpr auto Endpoint = dravo::testserver::TGameserverTestServer::Protected;
// The village's races, as its world file lists them.
constexpr dravo::cyclopedia::TMonsterRaceID Rat = 38;
constexpr dravo::cyclopedia::TMonsterRaceID Wolf = 27;
constexpr dravo::testserver::TWorldPosition NextToTheFieldRat { 32051, 32020, 7 };
constexpr dravo::testserver::TWorldPosition OnTheSquare { 32021, 32025, 7 };

// The name must be one that findObjectType knows, because its result is dereferenced without a
// check.
quint16 typeNamed(const char *name)
{
    return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
}

// Joins the client session of the base fixture to a scripted world inside one process. Bytes pass
// between them through direct calls, and nothing moves until a test asks for it: requests are
// answered by answerNextRequest, and what the world sends unasked is collected until it is
// delivered.
class VillageCyclopediaTest : public CyclopediaHandlerFixture {
protected:
    // The races and houses of the village, as the generated assets of the
    // scripted worlds name them.
    static void SetUpTestSuite()
    {
        // The data is serialised and read back, so it takes the same way as an asset file. The
        // tables are shared by the whole process, so this suite fills them itself instead of
        // relying on what another suite left.
        dravo::cyclopedia::installStaticDataTables(dravo::assets::readStaticContentInformation(
            dravo::assetgenerator::serialize(dravo::assetgenerator::makeStaticDataWithVillage())));
    }

    VillageCyclopediaTest()
    {
        m_World.setRoamInterval(0);
        m_World.setRespawnDelay(0);
        // The shortest interval lets a fight run through quickly; killTheFieldRat gives up when
        // five seconds pass without a death.
        m_World.setCombatInterval(1);
        // Collected rather than delivered at once, so that a test decides when the session learns
        // of these messages.
        QObject::connect(&m_World, &TScriptedWorld::sentToClient,
            [this](const QByteArray &messages) { m_Unasked += messages; });
    }

    // The world's messages, read as the client reads them, to the session's queue.
    void deliver(const QByteArray &bytes)
    {
        // Queued messages reach the handler later, which is why the tests wait for a storage to
        // change after each answer instead of reading it directly.
        for (const auto &message : m_Stream.read(bytes))
            m_Rig.queue.enqueueGameserverMessage(
                std::make_shared<dravo::protobuf::protocol::GameserverMessage>(message));
    }

    void enterAt(const dravo::testserver::TWorldPosition &position)
    {
        // The place is set before the two entering messages, so the player enters there. The
        // answer to the first message is dropped; only that to the second goes to the session.
        m_World.placePlayer(position);
        m_World.answer(Endpoint, QByteArray(1, '\x0a'));
        deliver(m_World.answer(Endpoint, QByteArray(1, '\x0f')));
    }

    // The handler's next client message, answered by the world.
    void answerNextRequest()
    {
        // m_Answered is both the number of requests answered and the index of the next one. With
        // none answered, this waits for at least one payload and answers the one at index 0.
        // Requests are taken strictly in the order they were sent, so a test needs one call for
        // each request it causes; a request left unanswered would be answered in place of the next
        // one.
        const std::size_t asked = m_Answered + 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Rig.sentPayloads.size() >= asked; }));
        deliver(m_World.answer(
            Endpoint, QByteArray::fromHex(QByteArray::fromStdString(m_Rig.sentPayloads.at(m_Answered)))));
        m_Answered = asked;
    }

    // The player, entered next to the field rat, kills it; what the world
    // sent meanwhile reaches the session.
    void killTheFieldRat()
    {
        const quint32 rat = m_World.creatureNamed(QStringLiteral("Rat"));
        // The spy has to exist before the attack is sent, or an early death would go unnoticed.
        QSignalSpy died(&m_World, &TScriptedWorld::creatureDied);
        // Attack: the creature and a sequence number.
        QByteArray attack(1, '\xa1');
        // Four bytes for the creature and four for the sequence number, for which the creature's
        // own id serves again: nine bytes with the opcode.
        attack.append(reinterpret_cast<const char *>(&rat), 4)
            .append(reinterpret_cast<const char *>(&rat), 4);
        m_World.answer(Endpoint, attack);
        // A wait that times out returns false and ends the loop, so a rat that never dies fails
        // the next check instead of hanging the test.
        while (died.isEmpty() && died.wait(5000)) { }
        ASSERT_EQ(died.count(), 1);
        QByteArray unasked;
        // Swapping empties the collection before delivery, so a later delivery would not repeat
        // these messages.
        unasked.swap(m_Unasked);
        deliver(unasked);
    }

    // Returns null while the race is not listed, which the tests use as a condition to wait for.
    // The pointer leads into the storage's own list, so it should be looked up again after an
    // answer has been processed rather than kept.
    const TMonsterRace *shownRace(dravo::cyclopedia::TMonsterRaceID raceId) const
    {
        for (const TMonsterRace &race : pRaces->getMonsterClassificationMonsters()) {
            if (race.raceId == raceId)
                return &race;
        }
        return nullptr;
    }

    // Loaded anew for each test, since the fixture is constructed for each one; the rat killed in
    // one test is alive in the next.
    TScriptedWorld m_World { TScriptedWorld::villageFile() };
    TServerMessageStream m_Stream { worldSpecialObjects() };
    QByteArray m_Unasked;
    std::size_t m_Answered = 0;
};

TEST_F(VillageCyclopediaTest, TheBestiaryRevealsTheRatAfterItsFirstKill)
{
    enterAt(NextToTheFieldRat);
    handler.requestOpenMonsterCyclopedia();
    answerNextRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pRaces->getMonsterClassificationSummary().empty(); }));
    ASSERT_EQ(pRaces->getMonsterClassificationSummary().size(), 1U);
    EXPECT_EQ(pRaces->getMonsterClassificationSummary().front().name, QStringLiteral("Mammal"));
    EXPECT_EQ(pRaces->getMonsterClassificationSummary().front().totalRaces, 2U);
    EXPECT_EQ(pRaces->getMonsterClassificationSummary().front().knownRaces, 1U)
        << "the wolf of earlier hunts";

    std::vector<dravo::cyclopedia::TMonsterRaceID> newDetails;
    // Connected only now, so that the list holds nothing but what the kill itself causes.
    QObject::connect(&handler, &TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster,
        [&newDetails](dravo::cyclopedia::TMonsterRaceID raceId) { newDetails.push_back(raceId); });
    killTheFieldRat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !newDetails.empty(); }));
    EXPECT_EQ(newDetails, std::vector<dravo::cyclopedia::TMonsterRaceID> { Rat });

    handler.requestOpenMonsterCyclopediaMonsters(QStringLiteral("Mammal"));
    answerNextRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRace(Rat) != nullptr; }));
    ASSERT_NE(shownRace(Wolf), nullptr);
    EXPECT_EQ(shownRace(Rat)->name, QStringLiteral("Rat"));
    // One kill meets the first threshold of 1, giving state 2. That stage opens the combat values,
    // while the locations stay closed until five kills and the last stage until ten.
    EXPECT_EQ(shownRace(Rat)->unlockState, 2) << "killed once, the first of three stages";
    EXPECT_EQ(shownRace(Wolf)->unlockState, 4) << "fully unlocked by earlier hunts";

    handler.requestOpenMonsterCyclopediaRace(Rat);
    answerNextRequest();
    // The list of a class carries no details; they arrive with the answer for the single race. The
    // pointer is fetched again after this wait for that reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRace(Rat)->baseDetails.has_value(); }));
    const TMonsterRace *pRat = shownRace(Rat);
    EXPECT_EQ(pRat->totalKills, 1U);
    EXPECT_EQ(pRat->killsForDetails1, 1);
    EXPECT_EQ(pRat->killsForDetails3, 10);
    ASSERT_TRUE(pRat->baseDetails);
    ASSERT_EQ(pRat->baseDetails->loot.size(), 2U);
    EXPECT_EQ(pRat->baseDetails->loot.at(0).typeId, typeNamed("gold coin"));
    EXPECT_EQ(pRat->baseDetails->loot.at(0).name, QStringLiteral("gold coin"));
    EXPECT_EQ(pRat->baseDetails->loot.at(1).name, QStringLiteral("cheese"));
    ASSERT_TRUE(pRat->combatDetails) << "the first stage reveals its values";
    EXPECT_EQ(pRat->combatDetails->hitpoints, 20U);
    EXPECT_EQ(pRat->combatDetails->experience, 5U);
    EXPECT_EQ(pRat->combatDetails->attackKind, 1) << "it bites, in melee";
    EXPECT_FALSE(pRat->locationDetails) << "five kills reveal its haunts";
}

// The player hunted wolves before the world started: the bestiary shows all
// of the wolf, its values, sensitivities, haunts and charm state.
TEST_F(VillageCyclopediaTest, TheWolfIsFullyUnlockedByTheKillsOfEarlierHunts)
{
    enterAt(OnTheSquare);
    // Asks for races by id instead of by class, so the list holds the wolf alone and not the rat
    // of the same class.
    handler.requestOpenMonsterCyclopediaMonstersByRaces({ Wolf });
    answerNextRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pRaces->getMonsterClassificationMonsters().empty(); }));
    ASSERT_EQ(pRaces->getMonsterClassificationMonsters().size(), 1U);
    EXPECT_EQ(pRaces->getMonsterClassificationMonsters().front().raceId, Wolf);
    EXPECT_EQ(pRaces->getMonsterClassificationMonsters().front().unlockState, 4);

    handler.requestOpenMonsterCyclopediaRace(Wolf);
    answerNextRequest();
    // Waits for the charm section, which the rat's single kill gives no reason to expect; once it
    // is there, the other sections of the same answer can be checked too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRace(Wolf)->bonusEffectDetails.has_value(); }));
    const TMonsterRace *pWolf = shownRace(Wolf);
    EXPECT_EQ(pWolf->totalKills, 12U);
    ASSERT_TRUE(pWolf->baseDetails);
    EXPECT_EQ(pWolf->baseDetails->loot.size(), 3U);
    ASSERT_TRUE(pWolf->combatDetails);
    EXPECT_EQ(pWolf->combatDetails->hitpoints, 35U);
    EXPECT_EQ(pWolf->combatDetails->experience, 15U);
    ASSERT_TRUE(pWolf->locationDetails);
    EXPECT_EQ(pWolf->locationDetails->locations, std::vector<QString> { QStringLiteral("Eastern Fields") });
    ASSERT_EQ(pWolf->locationDetails->sensitivities.size(), 8U) << "every element the bestiary shows";
    EXPECT_EQ(pWolf->locationDetails->sensitivities.front().percent, 100);
    EXPECT_FALSE(pWolf->bonusEffectDetails->assigned);
}

TEST_F(VillageCyclopediaTest, TheCharactersStatisticsAreTheWorldsValues)
{
    enterAt(OnTheSquare);
    handler.requestCharacterInfo(0x10000001, ECharacterInfoDataType::GeneralStats);
    answerNextRequest();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pCharacterInfo->hasData(ECharacterInfoDataType::GeneralStats); }));

    const dravo::game::TGeneralPlayerStatisticsProvider statistics(pCharacterInfo->getGeneralStatistics());
    EXPECT_EQ(statistics.getLevel(), 8);
    EXPECT_EQ(statistics.getExperience(), 4200U);
    // Her own 180 of 200 hit points, 50 mana and 470 ounces: below level 51
    // she has no skill wheel to grant more.
    EXPECT_EQ(statistics.getCurrentHitpoints(), 180);
    EXPECT_EQ(statistics.getMaxHitpoints(), 200);
    EXPECT_EQ(statistics.getMaxMana(), 50);
    // Capacity is counted in hundredths of an ounce: 470 × 100 = 47000.
    EXPECT_EQ(statistics.getTotalCapacity(), 47000);
    EXPECT_EQ(statistics.getSkill(dravo::game::SKILL_SWORD_FIGHTING),
        (dravo::game::TPlayerSkillValue { 45, 42, 42, 37.25 }));
    EXPECT_EQ(statistics.getSkill(dravo::game::SKILL_SHIELDING).value, 30);
    EXPECT_EQ(statistics.getSkill(dravo::game::SKILL_MAGIC_LEVEL).value, 2);
    // Equal to a default-constructed value, so the world reports no experience bonus.
    EXPECT_EQ(statistics.getExperienceGainFactors(), (dravo::game::TExperienceGainFactors {}));
}

TEST_F(VillageCyclopediaTest, TheCharactersKillsEquipmentAndAchievementsAreTheWorlds)
{
    enterAt(OnTheSquare);
    // Watches all three requests of the test, so an error answer to any of them shows in the last
    // check.
    QSignalSpy errors(pCharacterInfo.get(), &dravo::cyclopedia::TCharacterInfoStorage::errorReceived);
    handler.requestCharacterInfoPage(0, ECharacterInfoDataType::RecentPvpKills, 23, 1);
    answerNextRequest();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pCharacterInfo->hasData(ECharacterInfoDataType::RecentPvpKills); }));
    const auto kills = pCharacterInfo->getRecentPvpKills();
    ASSERT_EQ(kills.size(), 2U);
    EXPECT_EQ(kills.at(1).description, QStringLiteral("Killed Tomas Ashdown."));
    EXPECT_EQ(kills.at(1).kind, 1);

    handler.requestCharacterInfoPage(0, ECharacterInfoDataType::Inspection, 23, 1);
    answerNextRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCharacterInfo->hasData(ECharacterInfoDataType::Inspection); }));
    // The seven objects she wears, then the character herself.
    ASSERT_EQ(pCharacterInfo->getInspection().size(), 8U);
    // The character's own entry is included, so she needs an appearance just as her equipment
    // does.
    for (const auto &entry : pCharacterInfo->getInspection())
        EXPECT_NE(entry.pAppearanceInstance, nullptr);

    // The character has no achievements yet, and the world answers so.
    handler.requestCharacterInfoPage(0, ECharacterInfoDataType::Achievements, 23, 1);
    // An empty list still counts as data. hasData tells an answer without achievements from no
    // answer at all, and the error count confirms that the world did not refuse.
    answerNextRequest();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pCharacterInfo->hasData(ECharacterInfoDataType::Achievements); }));
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(VillageCyclopediaTest, EnteringTellsTheMapWhatThePlayerExplored)
{
    enterAt(OnTheSquare);
    // No request is made here: the messages of entering bring the area, its progress and the
    // subareas. Subarea 12 is already explored and 13 is not, so the two sets do not overlap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMap->getPlayerAreaId() == 1; }));
    // Checked first because at would throw for a missing area and end the test without a clear
    // message.
    ASSERT_EQ(pMap->getAreaEntries().count(1), 1U);
    EXPECT_EQ(pMap->getAreaEntries().at(1).state, 2);
    EXPECT_FLOAT_EQ(pMap->lookupAreaValue(1), 0.4F);
    EXPECT_EQ(pMap->getExploredSubAreas(), (std::set<std::uint16_t> { 12 }));
    EXPECT_EQ(pMap->getExplorableSubAreas(), (std::set<std::uint16_t> { 13 }));

    // The client's own map of the village names them.
    dravo::cyclopedia::TCyclopediaMapStaticDataStorage village;
    // The world's messages carry ids only; the names come from the static map, so this also checks
    // that both number the areas alike.
    village.loadStaticMapData(dravo::assetgenerator::serialize(dravo::assetgenerator::makeVillageMap()));
    EXPECT_EQ(village.getAreaName(pMap->getPlayerAreaId()), QStringLiteral("Greenhollow"));
    EXPECT_EQ(village.getSubareaName(12), QStringLiteral("Village Square"));
    EXPECT_EQ(village.getSubareaName(13), QStringLiteral("Eastern Fields"));
    const auto atAlmasShop = village.getMarkerAreasInRect(
        dravo::worldmap::TWorldMapCuboid(dravo::worldmap::TWorldMapCoordinate(32030, 32022, 7), 3, 3));
    ASSERT_EQ(atAlmasShop.size(), 1U);
    // Taking a reference with boost::get throws if the marker is of another kind, so this line
    // also checks that the marker is an NPC.
    const auto &alma = boost::get<dravo::worldmap::TNPCMarkerWorldMapAreaData>(atAlmasShop.front().second);
    EXPECT_EQ(alma.name, QStringLiteral("Alma"));
    EXPECT_EQ(alma.areaId, 1);
}

TEST_F(VillageCyclopediaTest, TheTownsHousesAreRentedOrEmpty)
{
    enterAt(OnTheSquare);
    handler.requestHousesOfTown(QStringLiteral("Greenhollow"));
    answerNextRequest();
    // Both houses belong to the one answer, so waiting for 201 to be rented is enough before 202
    // is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pHouses->getHouseInformation(201).state == dravo::cyclopedia::HouseStateRented; }));
    EXPECT_EQ(pHouses->getHouseInformation(201).getRentalInfo().renterName, QStringLiteral("Tomas Ashdown"));
    // Twenty days of rent paid from the world's start.
    const qint64 paidUntil = pHouses->getHouseInformation(201).getRentalInfo().paidUntil;
    // The rent was counted from the world's start, which lies slightly before now, so the end can
    // be at most 20 days ahead, 1728000 seconds. The lower bound of 19 days leaves room for a slow
    // run.
    EXPECT_GT(paidUntil, QDateTime::currentSecsSinceEpoch() + 19 * 24 * 3600);
    EXPECT_LE(paidUntil, QDateTime::currentSecsSinceEpoch() + 20 * 24 * 3600);
    EXPECT_EQ(pHouses->getHouseInformation(201).name, QStringLiteral("Cellar House"));
    EXPECT_EQ(pHouses->getHouseInformation(201).town, QStringLiteral("Greenhollow"));
    EXPECT_EQ(pHouses->getHouseInformation(202).state, dravo::cyclopedia::HouseStateUnoccupied);
}

TEST_F(VillageCyclopediaTest, MarketPricesGiveLootWithoutTraderPricesItsValue)
{
    enterAt(OnTheSquare);
    const quint16 wolfPaw = typeNamed("wolf paw");
    // This read is needed for its side effect: without prices it returns 0 and sends the request
    // that answerNextRequest then answers. Without it there would be no payload to wait for.
    EXPECT_EQ(pPrices->getLootValue(wolfPaw), 0U) << "no prices yet: asks for them";
    answerNextRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPrices->hasMarketPrices(); }));
    // The average of the market's offers: sold at 14, bought at 10.
    EXPECT_EQ(pPrices->getLootValue(wolfPaw), 12U);
    EXPECT_EQ(pPrices->getLootValue(typeNamed("ham")), 9U);
    EXPECT_EQ(
        pPrices->getColoredText(wolfPaw, QStringLiteral("wolf paw")), QStringLiteral("{#aaaaaa|wolf paw}"));
    // An item without an offer falls into the lowest tier even though market prices have arrived,
    // so a missing price is not treated as an error.
    EXPECT_EQ(pPrices->getValueTier(typeNamed("cheese")), 0) << "not on the market";
}

} // namespace
