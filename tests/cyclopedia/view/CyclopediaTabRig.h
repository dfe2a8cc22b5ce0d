/*
 * Supplies the shared ground for the cyclopedia view tests: a mock session that returns real
 * storages and handlers, a translator with predictable texts and a small static table of monsters
 * and bosses. Tests write into the storages, the controller under test reads them through the
 * session, and whatever it sends passes through a handler. The constructor connects the send
 * signals of both handlers to lambdas that turn each message into a short line in sent. Views and
 * handlers work on the same storage objects, so a change made by one side is seen by the other.
 */
#pragma once

#include "assets/staticdata/TStaticContentInformation.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/IGameAction.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Texts with arguments show them; every other id stands for itself.
class TCyclopediaTestTranslator : public QTranslator {
public:
    // Context, disambiguation and plural count are ignored, so an id gives the same text wherever
    // it is used. An id missing from the table comes back unchanged, which is why tests can
    // compare with the bare id; add a pattern once a test has to see the arguments of a text.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString id = QString::fromLatin1(sourceText);
        static const QHash<QString, QString> patterns {
            { "monsters_confirm_assign_charm", "assign %1" },
            { "monsters_confirm_unassign_charm", "unassign %1 for %2" },
            { "monsters_confirm_unlock_charm", "unlock %1 for %2" },
            { "monsters_sensitivity", "%1 %2 %3" },
            { "monsters_difficulty_tooltip", "difficulty %1" },
            { "monsters_rarity_tooltip", "occurrence %1" },
            { "bosscodex_rarity_tooltip", "%1 %2 %3 %4" },
            { "monsters_unlock_state", "%1/%2%3" },
            { "monster_bonus_effects_remaining_unassigned_bonus_effects", "remaining %1" },
        };
        return patterns.value(id, id);
    }

    // No translation file is loaded, and the base class would therefore report this translator as
    // empty.
    bool isEmpty() const override { return false; }
};

// A session with the real bestiary, bonus effect, tracker and boss codex
// storages and the real cyclopedia handlers; what the handlers send is kept.
class TCyclopediaTabRig : public testing::Test {
protected:
    using Handler = dravo::cyclopedia::TCyclopediaProtocolMessageHandler;

    // The members are already built when this body runs, so the storages and handlers exist.
    // Derived fixtures can connect their controllers in their own constructors, which run after
    // this one.
    TCyclopediaTabRig()
    {
        // Lets the shared pointer travel as a signal argument through queued connections and
        // QSignalSpy.
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        QCoreApplication::installTranslator(&m_translator);
        dravo::cyclopedia::registerCyclopediaViewQmlTypes();
        using testing::Return;
        // Return keeps its own copy of the pointer. A test that wants other data should change the
        // storage in place, because assigning a new one to pRaces would not reach the session.
        ON_CALL(*pSession, getMonsterRaceStorage()).WillByDefault(Return(pRaces));
        ON_CALL(*pSession, getMonsterBonusEffectStorage()).WillByDefault(Return(pBonusEffects));
        ON_CALL(*pSession, getCreatureTrackerStorage()).WillByDefault(Return(pTracker));
        ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getBestiaryTrackerProtocolMessageHandler()).WillByDefault(Return(pTrackerHandler));
        ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayerData));
        ON_CALL(*pSession, getBosscodexStorage()).WillByDefault(Return(pBosscodex));
        QObject::connect(pHandler.get(), &Handler::sendOpenMonsterCyclopedia, pHandler.get(),
            [this](const auto &) { sent.push_back("open"); });
        QObject::connect(pHandler.get(), &Handler::sendOpenMonsterCyclopediaMonsters, pHandler.get(),
            [this](const auto &message) {
                // Kind 0 asks for a class by its name, while other kinds are written as a list of
                // races. The ids follow in both cases: a list with 100 and 101 becomes "races 100
                // 101".
                std::string text = message.kind() == 0 ? "class " + message.text_2() : "races";
                for (const std::uint32_t raceId : message.race_ids())
                    text += " " + std::to_string(raceId);
                sent.push_back(text);
            });
        QObject::connect(pHandler.get(), &Handler::sendOpenMonsterCyclopediaRace, pHandler.get(),
            [this](const auto &message) { sent.push_back("race " + std::to_string(message.race_id())); });
        QObject::connect(pHandler.get(), &Handler::sendMonsterBonusEffectAction, pHandler.get(),
            [this](const auto &message) {
                // The order is action, value_1, value_3. Assigning charm 3 to race 2 with action 1
                // reads "charm 1 3 2".
                sent.push_back("charm " + std::to_string(message.action()) + " " +
                    std::to_string(message.value_1()) + " " + std::to_string(message.value_3()));
            });
        QObject::connect(pTrackerHandler.get(),
            &dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
            pTrackerHandler.get(), [this](const auto &message) {
                sent.push_back(
                    "track " + std::to_string(message.race_id()) + " " + std::to_string(message.tracked()));
            });
    }

    // The application holds a bare pointer to the translator, so it is taken out while the member
    // still exists. Controllers of a derived fixture are destroyed before this runs and can still
    // translate until then.
    ~TCyclopediaTabRig() override { QCoreApplication::removeTranslator(&m_translator); }

    // Monsters the search walks: a rat, a cave rat and a bear; one boss.
    static void SetUpTestSuite()
    {
        using namespace dravo::cyclopedia;
        // Runs once per test suite and fills tables that its tests share, so a test should treat
        // them as read-only. Tests rely on these ids and names, for example 900 for the rat king.
        TStaticContentInformation information;
        TStaticMonster rat;
        rat.m_RaceID = 1;
        rat.m_Name = QStringLiteral("rat");
        TStaticMonster caveRat;
        caveRat.m_RaceID = 2;
        caveRat.m_Name = QStringLiteral("cave rat");
        TStaticMonster bear;
        bear.m_RaceID = 3;
        bear.m_Name = QStringLiteral("bear");
        information.m_Monsters = { rat, caveRat, bear };
        TStaticBoss ratKing;
        ratKing.m_RaceID = 900;
        ratKing.m_Name = QStringLiteral("rat king");
        information.m_Bosses = { ratKing };
        installStaticDataTables(std::move(information));
    }

    // Fields not set here keep their defaults, so the race carries no charm. Tests of the fully
    // unlocked list pass 4 as the state.
    static dravo::cyclopedia::TMonsterRace race(std::uint16_t raceId, const char *pName, int unlockState = 1)
    {
        dravo::cyclopedia::TMonsterRace race;
        race.raceId = raceId;
        race.name = QString::fromUtf8(pName);
        race.unlockState = unlockState;
        return race;
    }

    // The defaults describe a charm that sits on no race: race 0 means unassigned, and taking it
    // off costs nothing.
    static dravo::cyclopedia::TMonsterBonusEffect charm(std::uint8_t id, const char *pName, bool unlocked,
        std::uint16_t price, dravo::cyclopedia::TMonsterRaceID assignedRace = 0,
        std::int32_t unassignCost = 0)
    {
        dravo::cyclopedia::TMonsterBonusEffect effect;
        effect.id = id;
        effect.name = QString::fromUtf8(pName);
        effect.unlocked = unlocked;
        effect.price = price;
        effect.assignedRace = assignedRace;
        effect.unassignCost = unassignCost;
        return effect;
    }

    // Classification summaries named "class 0", "class 1", ...
    void setClassifications(int count)
    {
        // The summaries differ in name alone. A count of 0 stores an empty list, which also
        // replaces what an earlier call had set.
        std::vector<dravo::cyclopedia::TMonsterClassificationSummary> summaries;
        for (int index = 0; index < count; ++index)
            summaries.push_back({ QStringLiteral("class %1").arg(index), 10, 1 });
        pRaces->setMonsterClassificationSummary(std::move(summaries));
    }

    // Races 100, 101, ... of one classification.
    void setRaces(const QString &classification, int count)
    {
        std::vector<dravo::cyclopedia::TMonsterRace> races;
        // Starts at 100 to stay clear of the monsters in the static table, whose ids are 1 to 3.
        // All races share one name, so tests have to tell them apart by id. The cast limits ids to
        // 16 bits, and an index of 65436 would wrap round to 0.
        for (int index = 0; index < count; ++index)
            races.push_back(race(static_cast<std::uint16_t>(100 + index), "some race"));
        pRaces->setMonsterClassificationMonsters(classification, std::move(races));
    }

    TCyclopediaTestTranslator m_translator;
    // NiceMock keeps quiet about calls without an expectation, so a controller may ask for a
    // storage that the rig does not provide. A test that needs such a storage adds its own
    // ON_CALL.
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::cyclopedia::TMonsterRaceStorage> pRaces =
        std::make_shared<dravo::cyclopedia::TMonsterRaceStorage>();
    std::shared_ptr<dravo::cyclopedia::TMonsterBonusEffectStorage> pBonusEffects =
        std::make_shared<dravo::cyclopedia::TMonsterBonusEffectStorage>();
    std::shared_ptr<dravo::cyclopedia::TCreatureTrackerStorage> pTracker =
        std::make_shared<dravo::cyclopedia::TCreatureTrackerStorage>();
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::bossbestiary::TBosscodexStorage> pBosscodex =
        std::make_shared<dravo::bossbestiary::TBosscodexStorage>();
    // Has to stay below pRaces and pBonusEffects, since members are initialized in the order of
    // declaration and the handler takes both. The null arguments are collaborators these tests do
    // without.
    std::shared_ptr<Handler> pHandler =
        std::make_shared<Handler>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, pRaces, pBonusEffects, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler> pTrackerHandler =
        std::make_shared<dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler>(pTracker);
    // Grows in sending order, one line per message. Tests that look at several steps clear it in
    // between.
    std::vector<std::string> sent;
};
