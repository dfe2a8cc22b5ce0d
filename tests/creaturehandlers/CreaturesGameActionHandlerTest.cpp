/*
 * Hands game actions to the creatures' action handler and checks the effects: bytes sent to the
 * server, follow-up actions published, and changes to targets, highlight and clipboard. The
 * fixture ties the handler's send signals to the protocol queue, so a test compares finished
 * messages in m_sent, while published actions are collected in m_published and not fed back. The
 * creature storage is real and shared with the handler, so tests can prepare a target there and
 * read the result from it. Single tests build a second handler of their own and must connect its
 * signals themselves.
 */
#include "appearances/instances/TAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "creaturehandlers/gameactions/ICreatureHighlight.h"
#include "creaturehandlers/gameactions/TCreaturesGameActionHandler.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "inputhandling/ClientMessageWire.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::creatures::TCreatureID;
using dravo::creatures::TCreaturesGameActionHandler;
using dravo::protocol::TProtocolMessageQueue;
using dravo::worldmap::TWorldMapCoordinate;

// In the expected messages an id appears with its lowest byte first, so 0x10000005 is written as
// 05000010.
constexpr TCreatureID Player = 0x10000001;
constexpr TCreatureID Rat = 0x10000005;

// Keeps null pointers too, since a call with null is how the handler takes the highlight away. The
// number of entries is the number of calls.
class RecordingHighlight : public dravo::creatures::ICreatureHighlight {
public:
    void setHighlightedInstance(std::shared_ptr<dravo::appearances::TAppearanceInstance> pInstance) override
    {
        instances.push_back(std::move(pInstance));
    }

    std::vector<std::shared_ptr<dravo::appearances::TAppearanceInstance>> instances;
};

// Stands in for the system clipboard, so the tests neither depend on it nor overwrite it. Texts
// are appended, which makes a surplus copy visible.
class RecordingClipboard : public ::shared::TClipboardHelper {
public:
    void setTextInClipboard(const QString &text) override { texts << text; }

    QStringList texts;
};

class CreaturesGameActionHandlerTest : public ClientMessageWireTest {
protected:
    CreaturesGameActionHandlerTest()
    {
        dravo::shared::initializeUrlToolsConstants();
        using H = TCreaturesGameActionHandler;
        using Q = TProtocolMessageQueue;
        // Each send signal is tied to the queue method of the same name. A signal left out here
        // would fire without leaving a trace in m_sent, and a test that expects silence would pass
        // for the wrong reason.
        wire(&m_handler, &H::sendAttack, &Q::sendAttack);
        wire(&m_handler, &H::sendFollow, &Q::sendFollow);
        wire(&m_handler, &H::sendLookAtCreature, &Q::sendLookAtCreature);
        wire(&m_handler, &H::sendInspectPlayer, &Q::sendInspectPlayer);
        wire(&m_handler, &H::sendInviteToParty, &Q::sendInviteToParty);
        wire(&m_handler, &H::sendJoinParty, &Q::sendJoinParty);
        wire(&m_handler, &H::sendRevokeInvitation, &Q::sendRevokeInvitation);
        wire(&m_handler, &H::sendPassLeadership, &Q::sendPassLeadership);
        wire(&m_handler, &H::sendLeaveParty, &Q::sendLeaveParty);
        wire(&m_handler, &H::sendShareExperience, &Q::sendShareExperience);
        wire(&m_handler, &H::sendGreet, &Q::sendGreet);
        wire(&m_handler, &H::sendJoinAggression, &Q::sendJoinAggression);
        // Published actions are just stored. A test that wants to see one come back to the handler
        // has to pass it to handle() again.
        QObject::connect(&m_handler, &H::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_published.push_back(pAction); });

        m_pPlayer = m_pStorage->createCreature(Player);
        m_pStorage->setPlayerCreatureID(Player);
        // The greeting tests measure their distances from this field. The rat gets no position
        // here; tests that depend on one set it first.
        m_pPlayer->setPosition(TWorldMapCoordinate(100, 100, 7));
        m_pRat = m_pStorage->createCreature(Rat);
        m_pRat->setName(QStringLiteral("Rat"));
    }

    void handle(std::shared_ptr<IGameAction> pAction) { m_handler.handleGameAction(std::move(pAction)); }

    // The rat is the default target; the test for copying names passes an id that isn't in the
    // storage instead.
    std::shared_ptr<IGameAction> creatureAction(EGameActionType type, TCreatureID id = Rat)
    {
        return std::make_shared<TGameActionCreature>(type, id);
    }

    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pStorage =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<RecordingClipboard> m_pClipboard = std::make_shared<RecordingClipboard>();
    std::shared_ptr<RecordingHighlight> m_pHighlight = std::make_shared<RecordingHighlight>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Built from the storage, clipboard, highlight and options, so it must stay below them:
    // members are initialised in the order of their declaration. The tests keep the same pointers
    // and can change an option or a target while the handler exists.
    TCreaturesGameActionHandler m_handler { m_pStorage,
        std::make_shared<dravo::shared::TDravoClipboardHelper>(
            m_pClipboard, std::make_shared<dravo::shared::TDravoUrlTools>()),
        m_pHighlight, m_pOptions };
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
    std::shared_ptr<dravo::creatures::TCreature> m_pRat;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

struct CreatureMessageRow {
    const char *name;
    // A function and not a finished action, because the rows are set up when the tests are
    // registered. Each test then builds its own action when it runs.
    std::function<std::shared_ptr<IGameAction>()> make;
    // Hex digits, with spaces for reading; hex() turns them into the form that m_sent holds.
    const char *payload;
};

class CreatureMessageTest : public CreaturesGameActionHandlerTest,
                            public ::testing::WithParamInterface<CreatureMessageRow> { };

TEST_P(CreatureMessageTest, EachActionSendsItsMessageOnce)
{
    handle(GetParam().make());
    // Compares the whole list, so a second message or an extra one of another kind fails as well.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex(GetParam().payload) });
}

// Makes the row functions for actions that differ just in their type. The type is a template
// argument, so the lambda needs no capture and the rows stay short.
template<EGameActionType Type>
std::function<std::shared_ptr<IGameAction>()> named()
{
    return [] { return std::make_shared<TGameActionCreatureWithName>(Type, Rat, QStringLiteral("Rat")); };
}

// The first byte names the message and the rat's id follows, as in a3 05000010 for the party
// invitation. The inspection messages share ce and put their kind before the id. Leaving the party
// is a single byte, and sharing experience carries 01 for true in place of an id.
INSTANTIATE_TEST_SUITE_P(Creatures, CreatureMessageTest,
    ::testing::Values(CreatureMessageRow { "LookAtCreature",
                          [] {
                              return std::make_shared<TGameActionCreature>(
                                  dravo::input::EGameActionType::LookAtCreature, Rat);
                          },
                          "8d 05000010" },
        // The inspection kind is the type less 13.
        CreatureMessageRow {
            "InviteToInspect", named<EGameActionType::InviteToInspectPlayer>(), "ce 01 05000010" },
        CreatureMessageRow {
            "AllowToInspect", named<EGameActionType::AllowToInspectPlayer>(), "ce 03 05000010" },
        CreatureMessageRow {
            "RevokeInspection", named<EGameActionType::RevokeInspectPlayer>(), "ce 05 05000010" },
        CreatureMessageRow { "JoinAggression", named<EGameActionType::JoinAggression>(), "8e 05000010" },
        CreatureMessageRow { "InviteToParty", named<EGameActionType::InviteToParty>(), "a3 05000010" },
        CreatureMessageRow { "JoinParty", named<EGameActionType::JoinParty>(), "a4 05000010" },
        CreatureMessageRow {
            "RevokeInvitation", named<EGameActionType::RevokePartyInvitation>(), "a5 05000010" },
        CreatureMessageRow { "PassLeadership", named<EGameActionType::PassPartyLeadership>(), "a6 05000010" },
        CreatureMessageRow { "LeaveParty",
            [] {
                return std::make_shared<gameactions::TGameActionSimple>(
                    dravo::input::EGameActionType::LeaveParty);
            },
            "a7" },
        CreatureMessageRow { "ShareExperience",
            [] { return std::make_shared<TGameActionSetSharedExperience>(true); }, "a8 01" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CreaturesGameActionHandlerTest, AttackNamesTheTargetTwiceAndStoppingClearsItOnce)
{
    // The attack sets the target in the storage and sends a1 with the rat's id two times over.
    handle(creatureAction(EGameActionType::Attack));
    EXPECT_EQ(m_pStorage->getAttackTarget(), Rat);
    handle(creatureAction(EGameActionType::StopAttack));
    EXPECT_EQ(m_pStorage->getAttackTarget(), 0u);
    // The target is already 0 at this point, so stopping again sends nothing. That is why two
    // messages are expected after three actions.
    handle(creatureAction(EGameActionType::StopAttack));
    EXPECT_EQ(
        m_sent, (std::vector<std::string> { hex("a1 05000010 05000010"), hex("a1 00000000 00000000") }));
}

// The storage keeps one of the two targets at a time; stopping the player
// ends whichever it is and sends nothing for the other.
TEST_F(CreaturesGameActionHandlerTest, StopPlayerEndsTheAttackOrTheFollow)
{
    // The start action and the message that must end it. The first bytes differ, a1 for an attack
    // and a2 for a follow, so ending the wrong one would show.
    struct Row {
        EGameActionType start;
        const char *stop;
    };
    for (const Row row : { Row { EGameActionType::Attack, "a1 00000000 00000000" },
             Row { EGameActionType::Follow, "a2 00000000 00000000" } }) {
        handle(creatureAction(row.start));
        // Drops the message of the start action, so that just the reaction to StopAll is compared.
        m_sent.clear();
        handle(std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::StopAll));
        // The start type is added to the failure text, because both rows run in one test and would
        // otherwise look alike.
        EXPECT_EQ(m_sent, std::vector<std::string> { hex(row.stop) }) << row.start;
        EXPECT_EQ(m_pStorage->getAttackTarget(), 0u);
        EXPECT_EQ(m_pStorage->getFollowTarget(), 0u);
    }
}

// A storage that holds both targets at once shows the order of the two stops.
class BothTargetsStorage : public dravo::creatures::TCreatureStorage {
public:
    // Setting one target leaves the other alone, unlike in the real storage. Both start out as the
    // rat, so the handler finds an attack and a follow to stop at the same time.
    void setFollowTarget(TCreatureID id) override { m_follow = id; }
    TCreatureID getFollowTarget() const override { return m_follow; }
    void setAttackTarget(TCreatureID id) override { m_attack = id; }
    TCreatureID getAttackTarget() const override { return m_attack; }

private:
    TCreatureID m_follow = Rat;
    TCreatureID m_attack = Rat;
};

TEST_F(CreaturesGameActionHandlerTest, StopPlayerStopsTheAttackBeforeTheFollow)
{
    // Clipboard and highlight are null, as stopping is driven here without either of them. The
    // constructor of the fixture wired its own handler only, so this one needs its two signals
    // tied to the queue again.
    TCreaturesGameActionHandler handler(std::make_shared<BothTargetsStorage>(), nullptr, nullptr, m_pOptions);
    wire(&handler, &TCreaturesGameActionHandler::sendAttack, &TProtocolMessageQueue::sendAttack);
    wire(&handler, &TCreaturesGameActionHandler::sendFollow, &TProtocolMessageQueue::sendFollow);
    handler.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::StopAll));
    EXPECT_EQ(
        m_sent, (std::vector<std::string> { hex("a1 00000000 00000000"), hex("a2 00000000 00000000") }));
}

// The position is that of the creature to greet; the player stands at (100, 100, 7).
struct GreetRow {
    const char *name;
    TWorldMapCoordinate npc;
    bool greets;
};

class GreetTest : public CreaturesGameActionHandlerTest, public ::testing::WithParamInterface<GreetRow> { };

TEST_P(GreetTest, OnlyANearbyCreatureOnTheSameFloorIsGreeted)
{
    m_pRat->setPosition(GetParam().npc);
    handle(std::make_shared<TGameActionStartTalkingToNPC>(Rat));
    // Exactly one action is published in either case, the opened chat or the status line. The
    // check also guards the access to the first element below.
    ASSERT_EQ(m_published.size(), 1u);
    if (GetParam().greets) {
        // A greeting has two effects: the chat channel of kind 0 is opened by a published action,
        // and the greeting goes out with the creature's id.
        const auto pOpen = std::dynamic_pointer_cast<TGameActionChatChannel>(m_published[0]);
        ASSERT_TRUE(pOpen);
        EXPECT_EQ(pOpen->getActionType(), EGameActionType::OpenChatChannel);
        EXPECT_EQ(pOpen->getIdentifier()->getKind(), 0);
        EXPECT_EQ(m_sent, std::vector<std::string> { hex("ee 05000010") });
    } else {
        const auto pStatus = std::dynamic_pointer_cast<TGameActionSetStatusLine>(m_published[0]);
        ASSERT_TRUE(pStatus);
        EXPECT_EQ(pStatus->getText(), QStringLiteral("you_are_too_far_away"));
        EXPECT_TRUE(m_sent.empty());
    }
}

// Each axis is measured for itself. (103, 97) is 3 fields away in both x and y and still near
// enough, although the sum is 6, while (104, 100) fails with 4 in x alone. On floor 6 the creature
// is refused even at the player's own x and y.
INSTANTIATE_TEST_SUITE_P(Distances, GreetTest,
    ::testing::Values(GreetRow { "ThreeFieldsAway", TWorldMapCoordinate(103, 97, 7), true },
        GreetRow { "FourFieldsAway", TWorldMapCoordinate(104, 100, 7), false },
        GreetRow { "AnotherFloor", TWorldMapCoordinate(100, 100, 6), false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CreaturesGameActionHandlerTest, GreetingAnUnknownCreatureDoesNothing)
{
    // No creature has this id, so there is no distance to judge, and not even the status line
    // about being too far away appears.
    handle(std::make_shared<TGameActionStartTalkingToNPC>(0x20000000));
    EXPECT_TRUE(m_published.empty());
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(CreaturesGameActionHandlerTest, UsingOnTheTargetPicksATargetWhenThereIsNone)
{
    auto pLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(0), 1);
    auto pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(3160));
    // Without an attack target the handler asks for one: it publishes a use-with action that
    // carries the object but no target.
    handle(std::make_shared<TGameActionUseOnTarget>(pLocation, pObject));
    // Set directly in the storage, so no attack message is involved. The same action now becomes a
    // use on the rat.
    m_pStorage->setAttackTarget(Rat);
    handle(std::make_shared<TGameActionUseOnTarget>(pLocation, pObject));
    ASSERT_EQ(m_published.size(), 2u);
    const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(m_published[0]);
    ASSERT_TRUE(pUseWith);
    EXPECT_FALSE(pUseWith->hasTarget());
    // Compares pointers: the object, and the location below, are passed on from the original
    // action and not rebuilt.
    EXPECT_EQ(pUseWith->getObject(), pObject);
    const auto pUseOn = std::dynamic_pointer_cast<TGameActionUseOnCreature>(m_published[1]);
    ASSERT_TRUE(pUseOn);
    EXPECT_EQ(pUseOn->getCreatureID(), Rat);
    EXPECT_EQ(pUseOn->getLocation(), pLocation);
}

TEST_F(CreaturesGameActionHandlerTest, UsingOnYourselfWaitsForThePlayersId)
{
    auto pLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(0), 1);
    auto pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(3160));
    // This handler has an empty storage in which no player id was set. Using something on yourself
    // then has no creature to name, so nothing is published.
    TCreaturesGameActionHandler early(
        std::make_shared<dravo::creatures::TCreatureStorage>(), nullptr, nullptr, m_pOptions);
    std::vector<std::shared_ptr<IGameAction>> earlyPublished;
    QObject::connect(&early, &TCreaturesGameActionHandler::publishGameAction,
        [&](const std::shared_ptr<IGameAction> &pAction) { earlyPublished.push_back(pAction); });
    early.handleGameAction(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));
    EXPECT_TRUE(earlyPublished.empty());

    handle(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionUseOnCreature>(m_published[0])->getCreatureID(), Player);
}

TEST_F(CreaturesGameActionHandlerTest, HighlightSelectsTheCreatureAndShowsItOnlyWhenTheOptionSaysSo)
{
    // The option governs just the display. The rat becomes the temporary selection even while it
    // is off, and the highlight receives null, which also removes an earlier one.
    m_pOptions->setBoolOption(dravo::config::EClientOption::mouseHighlightTarget, false);
    handle(creatureAction(EGameActionType::HighlightCreature));
    EXPECT_EQ(m_pStorage->getTemporarySelection(), Rat);
    m_pOptions->setBoolOption(dravo::config::EClientOption::mouseHighlightTarget, true);
    handle(creatureAction(EGameActionType::HighlightCreature));
    ASSERT_EQ(m_pHighlight->instances.size(), 2u);
    EXPECT_EQ(m_pHighlight->instances[0], nullptr);
    // What gets highlighted is the rat's placeholder, the instance that stands for the creature on
    // the map.
    EXPECT_EQ(m_pHighlight->instances[1], m_pRat->getPlaceholderAppearanceInstance());
}

TEST_F(CreaturesGameActionHandlerTest, CopyingANameCopiesAKnownCreaturesName)
{
    handle(creatureAction(EGameActionType::CopyCreatureName));
    // An unknown id leaves the clipboard alone; it doesn't even put an empty text there, so the
    // list has one entry after two actions.
    handle(creatureAction(EGameActionType::CopyCreatureName, 0x20000000));
    EXPECT_EQ(m_pClipboard->texts, QStringList { "Rat" });
}

TEST_F(CreaturesGameActionHandlerTest, AMarkerOnACreatureMovesToItsFieldAndIsPublishedAgain)
{
    m_pRat->setPosition(TWorldMapCoordinate(101, 102, 7));
    // The marker starts with a world map location that has no coordinate, and with the creature as
    // its object. The handler looks up where the creature stands and puts that field into the
    // marker.
    const auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationWorldMapGameActionContext>(),
        std::make_shared<TObjectCreatureGameActionContext>(Rat));
    handle(pMarker);
    // The pointer is the same, so the marker was changed in place and not copied. Whoever else
    // holds it sees the new location too.
    ASSERT_EQ(m_published, (std::vector<std::shared_ptr<IGameAction>> { pMarker }));
    const auto pField = std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pMarker->getLocation());
    ASSERT_TRUE(pField);
    EXPECT_EQ(pField->getCoordinate(), TWorldMapCoordinate(101, 102, 7));
    // Coming back with a field, it is not moved again.
    handle(pMarker);
    // The count stays at 1 because a marker that already has a field isn't published again.
    // Without this rule, a marker handed back after publishing would go round without end.
    EXPECT_EQ(m_published.size(), 1u);
}

} // namespace
} // namespace inputhandling
