/*
 * Checks how actions of the player turn into messages to the server or into further actions. A
 * real protocol handler stands behind the tested one, and its send signals are recorded, so a test
 * sees what would be sent. Asking for the own wheel leads either to a request with the player's id
 * or to a published action, depending on vocation, level and entitlement. Saving forwards the
 * wheel carried by the action. The handler learns the player's id from the creature announced to
 * it, so tests that expect an own request announce one first.
 */
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "shared/clock/TClockService.h"
#include "shared/valuetypes/EVocation.h"
#include "skillwheel/handlers/TSkillWheelGameActionHandler.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <gtest/gtest.h>
#include <optional>

namespace skillwheel {
namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::input::gameactions::TGameActionSimple;
using ::shared::EVocation;

constexpr std::uint32_t PlayerID = 0x10000001;
constexpr std::uint32_t OtherID = 0x10000002;

class SkillWheelGameActionHandler : public ::testing::Test {
protected:
    SkillWheelGameActionHandler()
    {
        // Connections to a plain lambda run directly inside the emit, so the recorded vectors are
        // complete as soon as handleGameAction returns.
        QObject::connect(m_pProtocol.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillWheel,
            [this](const pp::GameclientMessageRequestSkillWheel &message) {
                m_Requests.push_back(message.value_1());
            });
        QObject::connect(m_pProtocol.get(), &TSkillWheelProtocolMessageHandler::sendApplySkillWheel,
            [this](const pp::GameclientMessageApplySkillWheel &message) { m_Applied.push_back(message); });
        QObject::connect(&m_Handler, &TSkillWheelGameActionHandler::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) {
                m_Published.push_back(pAction->getActionType());
            });
        m_pPlayer->setName(QStringLiteral("Mira"));
    }

    // A player creature of the given id.
    std::shared_ptr<dravo::creatures::TCreature> creature(std::uint32_t id)
    {
        return m_Creatures.createCreature(id);
    }

    // The action carries no creature id, so the handler has to use the player creature it was told
    // about.
    void askForOwnWheel()
    {
        m_Handler.handleGameAction(
            std::make_shared<TGameActionSimple>(dravo::input::EGameActionType::RequestOwnSkillWheel));
    }

    // Gives the handler a new storage on each call, filled beforehand. Until the first call the
    // handler has no premium storage at all, which is a case of its own in the tests.
    void premium(bool isPremium)
    {
        auto pPremium =
            std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>(0));
        pPremium->setPremiumData(isPremium, 0);
        m_Handler.setPremiumTimeStorage(pPremium);
    }

    // Members are built in the order of declaration. The creature storage must come before
    // m_pPlayer, whose initializer calls creature(), and the protocol handler and player data
    // before m_Handler, which takes both.
    dravo::creatures::TCreatureStorage m_Creatures;
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = creature(PlayerID);
    // The tests here use just the sending side, so the creature and character storages are left
    // null.
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pProtocol =
        std::make_shared<TSkillWheelProtocolMessageHandler>(
            std::make_shared<TSkillWheelStorage>(), nullptr, nullptr);
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    TSkillWheelGameActionHandler m_Handler { m_pProtocol, m_pPlayerData };
    std::vector<std::uint32_t> m_Requests;
    std::vector<pp::GameclientMessageApplySkillWheel> m_Applied;
    dravo::input::TGameActionTypes m_Published {};
};

TEST_F(SkillWheelGameActionHandler, NothingHappensBeforeThePlayerIsKnown)
{
    // Level and premium would allow the wheel, and the creature exists in the storage, but it was
    // not announced to the handler. Neither a request nor an action may result.
    m_pPlayerData->setLevel(100);
    premium(true);
    askForOwnWheel();
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(SkillWheelGameActionHandler, TheOwnWheelIsOpenAboveLevelFiftyToEntitledOrPremiumPlayers)
{
    m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    struct Case {
        std::uint16_t level;
        bool entitled;
        std::optional<bool> premium;
        EVocation vocation;
        // None when the wheel is asked for.
        std::optional<dravo::input::EGameActionType> published;
    };
    // The checks run in a fixed order. A player without a vocation gets NoSkillWheel even at level
    // 50, where the level check would give the preview. Then the level must be above 50: 50 is
    // refused although entitled and premium. Last, either entitlement or premium is enough, and a
    // missing premium storage counts as no premium.
    const Case cases[] {
        { 51, false, true, EVocation::Knight, std::nullopt },
        { 51, true, std::nullopt, EVocation::Knight, std::nullopt },
        { 51, true, false, EVocation::Knight, std::nullopt },
        { 51, false, false, EVocation::Knight, dravo::input::EGameActionType::SkillWheelPreviewOffer },
        { 51, false, std::nullopt, EVocation::Paladin,
            dravo::input::EGameActionType::SkillWheelPreviewOffer },
        { 50, true, true, EVocation::Knight, dravo::input::EGameActionType::SkillWheelPreviewOffer },
        { 50, true, true, EVocation::None, dravo::input::EGameActionType::NoSkillWheel },
        { 200, false, false, EVocation::None, dravo::input::EGameActionType::NoSkillWheel },
    };
    for (const auto &c : cases) {
        // The fixture is shared by all cases, so the records must be emptied or an earlier result
        // would be counted again.
        m_Requests.clear();
        m_Published.clear();
        m_pPlayerData->setLevel(c.level);
        m_pPlayerData->setRewardWallAndPreyAccessible(c.entitled);
        m_pPlayerData->setVocation(::shared::vocationByte(c.vocation));
        if (c.premium)
            premium(*c.premium);
        else
            m_Handler.setPremiumTimeStorage(nullptr);
        // Ask only after all four inputs are set. The null storage above matters as well, since
        // the premium storage of an earlier case would otherwise stay in force.
        askForOwnWheel();
        const std::string name = "level " + std::to_string(c.level) + ", entitled " +
            std::to_string(c.entitled) + ", premium " + (c.premium ? std::to_string(*c.premium) : "none");
        // Exactly one of the two outcomes may occur, so each branch also checks that the other
        // record is empty.
        if (!c.published) {
            EXPECT_EQ(m_Requests, std::vector<std::uint32_t> { PlayerID }) << name;
            EXPECT_TRUE(m_Published.empty()) << name;
        } else {
            EXPECT_TRUE(m_Requests.empty()) << name;
            EXPECT_EQ(m_Published, dravo::input::TGameActionTypes { *c.published }) << name;
        }
    }
}

TEST_F(SkillWheelGameActionHandler, InspectingTheOwnCreatureTakesTheOwnChecks)
{
    m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    m_pPlayerData->setLevel(20);
    m_pPlayerData->setVocation(::shared::vocationByte(EVocation::Sorcerer));
    // The id equals the player's own, so level 20 leads to the preview offer and no request. The
    // same action with another id below is requested at once, without regard to the player's
    // level.
    m_Handler.handleGameAction(std::make_shared<dravo::input::TGameActionCreature>(
        dravo::input::EGameActionType::InspectSkillWheel, PlayerID));
    m_Handler.handleGameAction(std::make_shared<dravo::input::TGameActionCreature>(
        dravo::input::EGameActionType::InspectSkillWheel, OtherID));
    EXPECT_EQ(m_Published,
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::SkillWheelPreviewOffer });
    EXPECT_EQ(m_Requests, std::vector<std::uint32_t> { OtherID });
}

TEST_F(SkillWheelGameActionHandler, ThePlayerIdFollowsTheCreatureAndIsGoneWithIt)
{
    m_pPlayerData->setLevel(60);
    premium(true);
    auto pOther = creature(OtherID);
    m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    // A later announcement replaces the earlier one, so the request carries OtherID.
    m_Handler.onPlayerCreatureAddedToCreatureStorage(pOther);
    askForOwnWheel();
    EXPECT_EQ(m_Requests, std::vector<std::uint32_t> { OtherID });
    // Both the local pointer and the storage hold the creature, so both must let go before it can
    // expire. The handler must not keep it alive, nor fall back to m_pPlayer, which still exists.
    pOther.reset();
    m_Creatures.removeCreature(OtherID);
    askForOwnWheel();
    EXPECT_EQ(m_Requests.size(), 1U) << "an expired creature";
}

TEST_F(SkillWheelGameActionHandler, SavingSendsTheCarriedWheel)
{
    TSkillWheelData wheel;
    wheel.slotPoints[14] = 50;
    // Saving needs no announced player creature. An action whose value is a text instead of a
    // wheel, and an action of another type, must pass without a message, so one of these three
    // calls sends something.
    m_Handler.handleGameAction(std::make_shared<dravo::input::TGameActionSaveSkillWheel>(wheel));
    m_Handler.handleGameAction(
        std::make_shared<dravo::input::TGameActionSaveSkillWheel>(QStringLiteral("no wheel")));
    m_Handler.handleGameAction(
        std::make_shared<TGameActionSimple>(dravo::input::EGameActionType::ShowSkillWheel));
    ASSERT_EQ(m_Applied.size(), 1U);
    EXPECT_EQ(m_Applied[0].values_1(14), 50U);
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_TRUE(m_Published.empty());
}

} // namespace
} // namespace skillwheel
