/*
 * Gives each test a cyclopedia handler with new storages between the two directions of a protocol
 * queue. The constructor connects the queue's received signals to the handler's slots and the
 * handler's send signals back to the queue. A test delivers bytes through m_Rig and reads the
 * storages, or calls a request on the handler and compares the written bytes with expectSent().
 * The static data tables are installed once for each suite, before its first fixture object
 * exists, so the storages find them when they are built.
 */
#pragma once

#include "ManualClock.h"
#include "ProtocolRig.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "support/Eventually.h"
#include "support/GeneratedAppearances.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The cyclopedia handler of a session over its storages, wired to the real
// queue as the session wires it: server messages arrive as wire bytes, client
// messages leave as written bytes.
class CyclopediaHandlerFixture : public testing::Test {
protected:
    using Handler = dravo::cyclopedia::TCyclopediaProtocolMessageHandler;
    using Queue = dravo::protocol::TProtocolMessageQueue;

    // The members are complete when this body runs, so both ends of each connection exist. A
    // message whose signal is not connected here does not reach the handler, and a test that
    // delivers it would see unchanged storages.
    CyclopediaHandlerFixture()
    {
        connect(&Queue::receivedMonsterCyclopediaMessage, &Handler::handleMonsterCyclopediaMessage);
        connect(&Queue::receivedMonsterCyclopediaMonstersMessage,
            &Handler::handleMonsterCyclopediaMonstersMessage);
        connect(&Queue::receivedMonsterCyclopediaRaceMessage, &Handler::handleMonsterCyclopediaRaceMessage);
        connect(&Queue::receivedMonsterCyclopediaNewDetailsMessage,
            &Handler::handleMonsterCyclopediaNewDetailsMessage);
        connect(&Queue::receivedMonsterCyclopediaBonusEffectsMessage,
            &Handler::handleMonsterCyclopediaBonusEffectsMessage);
        connect(&Queue::receivedResourceBalanceMessage, &Handler::handleResourceBalanceMessage);
        connect(&Queue::receivedCyclopediaMapDataMessage, &Handler::handleCyclopediaMapMessage);
        connect(
            &Queue::receivedCyclopediaCharacterInfoMessage, &Handler::handleCyclopediaCharacterInfoMessage);
        connect(&Queue::receivedDeadMessage, &Handler::handleDeadMessage);
        connect(&Queue::receivedCyclopediaStaticHouseDataMessage,
            &Handler::handleCyclopediaStaticHouseDataMessage);
        connect(&Queue::receivedCyclopediaCurrentHouseDataMessage,
            &Handler::handleCyclopediaCurrentHouseDataMessage);
        connect(&Queue::receivedCyclopediaHouseActionResultMessage,
            &Handler::handleCyclopediaHouseActionResulMessage);
        connect(&Queue::receivedMarketStatisticsMessage, &Handler::handleMarketStatisticsMessage);

        // The other direction is written out in full, since the connect() helper below takes pairs
        // of a queue signal and a handler slot with one message argument.
        Queue *pQueue = &m_Rig.queue;
        QObject::connect(&handler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
        QObject::connect(&handler, &Handler::sendMarketStatistics, pQueue, &Queue::sendMarketStatistics);
        QObject::connect(
            &handler, &Handler::sendOpenMonsterCyclopedia, pQueue, &Queue::sendOpenMonsterCyclopedia);
        QObject::connect(&handler, &Handler::sendOpenMonsterCyclopediaMonsters, pQueue,
            &Queue::sendOpenMonsterCyclopediaMonsters);
        QObject::connect(
            &handler, &Handler::sendOpenMonsterCyclopediaRace, pQueue, &Queue::sendOpenMonsterCyclopediaRace);
        QObject::connect(
            &handler, &Handler::sendMonsterBonusEffectAction, pQueue, &Queue::sendMonsterBonusEffectAction);
        QObject::connect(
            &handler, &Handler::sendCyclopediaMapAction, pQueue, &Queue::sendCyclopediaMapAction);
        QObject::connect(&handler, &Handler::sendOpenCyclopediaCharacterInfo, pQueue,
            &Queue::sendOpenCyclopediaCharacterInfo);
        QObject::connect(
            &handler, &Handler::sendCyclopediaHouseAction, pQueue, &Queue::sendCyclopediaHouseAction);
        QObject::connect(&handler, &Handler::sendPartyHuntAnalyser, pQueue, &Queue::sendPartyHuntAnalyser);
    }

    // The static data of the tests: two monsters, a boss, an achievement and
    // three houses in two towns.
    static void SetUpTestSuite()
    {
        using namespace dravo::cyclopedia;
        TStaticContentInformation information;
        TStaticMonster rat;
        rat.m_RaceID = 1;
        rat.m_Name = QStringLiteral("rat");
        TStaticMonster bear;
        bear.m_RaceID = 2;
        bear.m_Name = QStringLiteral("cave bear");
        bear.m_LookType = dravo::assetgenerator::generatedappearances::Citizen;
        // The monsters, and the houses below, are listed out of id order. A test that finds them
        // sorted therefore knows that the order was made and not just taken over.
        information.m_Monsters = { bear, rat };
        TStaticBoss king;
        king.m_RaceID = 900;
        king.m_Name = QStringLiteral("old king");
        information.m_Bosses = { king };
        information.m_Achievements = { { 5, 2, QStringLiteral("Explorer"), QStringLiteral("Walked far") } };
        information.m_Houses = { house(12, "Quay Loft", "Portby"), house(10, "Harbour Cottage", "Portby"),
            house(11, "Mill House", "Ashford") };
        // Installs the tables for the whole process, not for one fixture object. Each suite built
        // on this fixture installs them again; information is moved from and must not be used
        // afterwards.
        installStaticDataTables(std::move(information));
    }

    // The houses differ in id, name and town. Rent and position are the same for all of them, so a
    // test cannot tell houses apart by these.
    static dravo::cyclopedia::TStaticHouse house(std::uint32_t id, const char *pName, const char *pTown)
    {
        dravo::cyclopedia::TStaticHouse house;
        house.m_HouseID = id;
        house.m_Name = QString::fromUtf8(pName);
        house.m_Town = QString::fromUtf8(pTown);
        house.m_Rent = 500;
        house.m_Position = dravo::worldmap::TWorldMapCoordinate(1000, 1000, 7);
        return house;
    }

    // The message type is deduced from both pointers, so a signal and a slot for different
    // messages do not compile together. Because this member hides the name, the calls to Qt's
    // function have to be written as QObject::connect.
    template<typename TMessage>
    void connect(void (Queue::*pSignal)(const TMessage &), void (Handler::*pSlot)(const TMessage &))
    {
        QObject::connect(&m_Rig.queue, pSignal, &handler, pSlot);
    }

    // Waits for the queue to write as many client messages; the expected
    // hex digits may be grouped by blanks.
    void expectSent(std::vector<std::string> payloads)
    {
        // The list is a copy, so the blanks can be removed in place: "db 00 0700" becomes
        // "db000700", the form in which the rig records its payloads.
        for (std::string &payload : payloads)
            payload.erase(std::remove(payload.begin(), payload.end(), ' '), payload.end());
        // Waits for the number first, then compares contents and order. The list must name
        // everything the rig has recorded, not just the latest messages.
        EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), payloads.size());
        EXPECT_EQ(m_Rig.sentPayloads, payloads);
    }

    // The order of the members matters. They are built from top to bottom and destroyed in
    // reverse, so the rig with its queue outlives the handler connected to it.
    TProtocolRig m_Rig;
    TGeneratedAppearances appearances = makeGeneratedAppearances();
    // Shared by the houses storage and the handler. A test that sets now moves the time for both,
    // as the remaining time of an auction needs.
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::cyclopedia::TItemPriceStorage> pPrices =
        std::make_shared<dravo::cyclopedia::TItemPriceStorage>(appearances.pManager);
    std::shared_ptr<dravo::cyclopedia::TMonsterRaceStorage> pRaces =
        std::make_shared<dravo::cyclopedia::TMonsterRaceStorage>();
    std::shared_ptr<dravo::cyclopedia::TMonsterBonusEffectStorage> pBonusEffects =
        std::make_shared<dravo::cyclopedia::TMonsterBonusEffectStorage>();
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStorage> pMap =
        std::make_shared<dravo::cyclopedia::TCyclopediaMapStorage>();
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> pCharacterInfo =
        std::make_shared<dravo::cyclopedia::TCharacterInfoStorage>();
    std::shared_ptr<dravo::cyclopedia::THousesStorage> pHouses =
        std::make_shared<dravo::cyclopedia::THousesStorage>(pClock);
    // Comes last because it takes the storages above. The null arguments stand for collaborators
    // that these tests do without. The static map data storage is not passed either; a test that
    // needs house markers hands it over with setStaticDataStorage().
    Handler handler { appearances.pFactory, pClock, nullptr, pPrices, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, pRaces, pBonusEffects, pMap, pCharacterInfo, pHouses, appearances.pManager };
};
