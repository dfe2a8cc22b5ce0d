/*
 * Prepares what the page tests have in common: the constructor fills the static data tables, tells
 * the mock session what to return and records the messages leaving the handler. A derived fixture
 * connects its page to m_pSession in its own constructor, which runs after this one. The tables
 * outlive a single test, so the destructor replaces them with empty ones.
 */
#pragma once

// A session with a real team-finder storage and handler, the player's
// character and data, and the static data the pages name activities by: two
// bosses (one flagged), a quest, no map areas.
#include "assets/staticdata/TStaticContentInformation.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/player/TPlayerData.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "support/TMockGameSession.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/storage/TTeamFinderStorage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace teamfindertest {

namespace pp = dravo::protobuf::protocol;

constexpr std::uint16_t WardenRace = 1200;
constexpr std::uint16_t RatKingRace = 1300;
constexpr std::uint16_t FlaggedRace = 1400;
constexpr std::uint32_t LostRingQuest = 7;

class TeamFinderPageFixture : public testing::Test {
protected:
    TeamFinderPageFixture()
    {
        dravo::cyclopedia::TStaticContentInformation staticData;
        // The first row names the tuple and thereby sets the type for the other two.
        for (const auto &[race, name, flag] : { std::tuple { WardenRace, "old warden", false },
                 { RatKingRace, "rat king", false }, { FlaggedRace, "hidden boss", true } }) {
            dravo::cyclopedia::TStaticBoss boss;
            boss.m_RaceID = race;
            boss.m_Name = QString::fromLatin1(name);
            boss.m_Flag = flag;
            staticData.m_Bosses.push_back(boss);
        }
        staticData.m_Quests.push_back({ LostRingQuest, QStringLiteral("The Lost Ring") });
        // Has to happen before a page names its activities, because the names come from these
        // tables.
        dravo::cyclopedia::installStaticDataTables(std::move(staticData));
        QCoreApplication::processEvents();

        m_pCreature->setName(QStringLiteral("Mira Stonehand"));
        m_pPlayer->setLevel(48);
        m_pPlayer->setVocation(1);
        using testing::Return;
        // ON_CALL allows any number of calls, and NiceMock stays quiet about getters without a
        // prepared answer. Return keeps its own copy of each pointer, so session and test share
        // the same objects.
        ON_CALL(*m_pSession, getTeamFinderStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getTeamFinderProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerCreature()).WillByDefault(Return(m_pCreature));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer));
        // Connected without a receiver object, so the lambda runs directly when the signal is sent
        // and the entry is there once the click returns.
        QObject::connect(m_pHandler.get(),
            &dravo::teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
            [this](const pp::GameclientMessageTeamFinderJoinTeam &message) {
                // A message without a team id is recorded with 0.
                m_JoinMessages.push_back({ message.action(), message.has_value_2() ? message.value_2() : 0 });
            });
        QObject::connect(m_pHandler.get(),
            &dravo::teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
            [this](const pp::GameclientMessageTeamFinderAssembleTeam &message) {
                // Copies the whole message, because the reference is only good during the signal.
                m_AssembleMessages.push_back(message);
            });
    }

    // Runs after the members of a derived fixture are destroyed, so a page held there is gone
    // before the tables are emptied.
    ~TeamFinderPageFixture() override { dravo::cyclopedia::installStaticDataTables({}); }

    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::teamfinder::TTeamFinderStorage> m_pStorage =
        std::make_shared<dravo::teamfinder::TTeamFinderStorage>();
    // Declared after the storage, which it takes in its constructor; both sides then work on the
    // same object.
    std::shared_ptr<dravo::teamfinder::TTeamFinderProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::teamfinder::TTeamFinderProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<dravo::creatures::TCreature> m_pCreature =
        std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    // Starts without areas; a test about hunting places loads a map into it before it shows the
    // tab.
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapData =
        std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();
    // Action and team id of each join message sent.
    std::vector<std::pair<int, std::uint32_t>> m_JoinMessages;
    std::vector<pp::GameclientMessageTeamFinderAssembleTeam> m_AssembleMessages;
};

} // namespace teamfindertest
