/*
 * Feeds game actions to the generic handler and checks what comes out of it. Signals for the
 * server run through the real message queue and are compared byte by byte in m_sent, while actions
 * handed on to others are gathered in m_published. Other actions change client options, reset the
 * analysers' storages or save files, and are checked there. File saves go through a writer that a
 * test can hold back, so those tests must let it finish before they look at the result.
 */
#include "ClientMessageWire.h"
#include "config/CharacterConfigurationTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionCatalogue.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "inputhandling/generic/IFreeContainerIDSource.h"
#include "inputhandling/generic/TGenericGameActionHandler.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::EClientOption;
using dravo::protocol::TProtocolMessageQueue;
using dravo::worldmap::TWorldMapCoordinate;

// Containers 0, 1 and 3 are open, unless every id is taken.
class FreeContainerIDs : public IFreeContainerIDSource {
public:
    // An empty optional means that no id is left, which is the case a test sets up to see that no
    // message goes out.
    std::optional<std::uint8_t> nextFreeContainerId() const override { return m_free; }

    // With 0, 1 and 3 open, 2 is the lowest free id. It is also the last byte expected for opening
    // in a new window.
    std::optional<std::uint8_t> m_free = 2;
};

// Each byte pair of the coordinate is swapped on the wire: 0x7D00 becomes 007d and 0x7918 becomes
// 1879, followed by 07 for the floor.
const TWorldMapCoordinate Field(0x7D00, 0x7918, 7);

TGameActionContextPointer onField()
{
    // The stack position 2 is the 02 that follows the object type in the payloads for this field.
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, std::uint8_t(2));
}

TGameActionContextPointer inContainer(std::uint8_t container, std::int32_t slot)
{
    // A slot is written as a position too: x is ffff, y holds the container number plus 0x40, and
    // z is the slot. Container 3 with slot 5 gives ffff 4300 05, and the 5 is repeated as the
    // stack position.
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(container, slot);
}

TGameActionContextPointer sword()
{
    // 0x0BD7 is written with its low byte first, as d70b.
    return std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(0x0BD7));
}

// Joins a handler to the message wire of the base class. The wiring covers only the signals named
// in the constructor, so a message sent through another signal would not show in m_sent, and a
// test expecting silence would not notice it.
class GenericGameActionHandlerTest : public ClientMessageWireTest {
protected:
    GenericGameActionHandlerTest()
    {
        // Gives the indicator a known start, so the toggle test can expect true whatever the
        // default of the option is.
        m_pOptions->setBoolOption(EClientOption::showFpsLagIndicator, false);
        using H = TGenericGameActionHandler;
        using Q = TProtocolMessageQueue;
        // Each signal is tied to the queue method of the same name, so the tests see the encoded
        // message and not merely the arguments of the signal.
        wire(&m_handler, &H::sendToggleWrapState, &Q::sendToggleWrapState);
        wire(&m_handler, &H::sendTurnObject, &Q::sendTurnObject);
        wire(&m_handler, &H::sendUseObject, &Q::sendUseObject);
        wire(&m_handler, &H::sendLook, &Q::sendLook);
        wire(&m_handler, &H::sendBrowseField, &Q::sendBrowseField);
        wire(&m_handler, &H::sendQuitGame, &Q::sendQuitGame);
        wire(&m_handler, &H::sendRequestResourceBalance, &Q::sendRequestResourceBalance);
        wire(&m_handler, &H::sendTeleport, &Q::sendTeleport);
        wire(&m_handler, &H::sendConfigureShowOffSocket, &Q::sendConfigureShowOffSocket);
        // Actions that the handler passes on arrive here in the order they were published. The
        // direct call keeps the pointer itself, so tests can compare identity.
        QObject::connect(&m_handler, &H::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_published.push_back(pAction); });
    }

    QTemporaryDir m_baseDirectory;
    // Saves are only accepted below this directory. It is temporary and removed with the fixture.
    QTemporaryDir m_userDirectory;
    // Notes file accesses and the thread they come from. The file system helper is built on it, so
    // a test can tell whether the disk was touched on the GUI thread.
    std::shared_ptr<dravo::test::TThreadNotingFiles> m_pFiles =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(m_baseDirectory.path()), m_pFiles);
    // Declared before the handler, which takes its writer on construction. Members go in reverse
    // order, so the handler is destroyed first.
    dravo::test::THeldPlayerFileWriter m_Writer;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Holds the storages behind the configuration manager that is built from it below. The hunting
    // session test attaches its spies to these same objects.
    dravo::test::TCharacterConfigurationParts m_parts;
    std::shared_ptr<FreeContainerIDs> m_pFreeContainerIDs = std::make_shared<FreeContainerIDs>();
    // Uses the directories, options, parts and writer above in its initialiser, so it has to stay
    // below all of them.
    TGenericGameActionHandler m_handler { m_pFreeContainerIDs,
        std::make_shared<dravo::protocol::TGameActionContextHelper>(), m_pOptions,
        m_parts.makeManager(m_pFileSystemHelper), m_pFileSystemHelper, QDir(m_userDirectory.path()),
        m_Writer.writer() };
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

struct SentRow {
    const char *name;
    // A function and not a finished action: the rows are made while the test program registers its
    // tests, but the action is built only when its own test runs.
    std::function<std::shared_ptr<IGameAction>()> make;
    // Hex digits with spaces for reading; the test turns them into bytes with hex before
    // comparing.
    const char *payload;
};

class GenericGameActionMessageTest : public GenericGameActionHandlerTest,
                                     public ::testing::WithParamInterface<SentRow> { };

TEST_P(GenericGameActionMessageTest, EachActionSendsItsMessageOnce)
{
    m_handler.handleGameAction(GetParam().make());
    // Comparing the whole list checks the bytes and also that exactly one message was sent.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex(GetParam().payload) });
    EXPECT_TRUE(m_published.empty());
}

// Makes the factory for actions that take a location and an object. Both are functions themselves,
// so each run gets new contexts, and the object is the sword unless a row says otherwise.
template<typename Action>
std::function<std::shared_ptr<IGameAction>()> onObject(std::function<TGameActionContextPointer()> location,
    std::function<TGameActionContextPointer()> object = sword)
{
    // Captures by value, because the factory is called long after this function and its parameters
    // are gone.
    return [=] { return std::make_shared<Action>(location(), object()); };
}

// Use and all the ways of opening share the message 82 and differ in the last byte. It is ff for a
// plain use, the object's own container for Open in a slot, 00 for Open on the map, and the free
// id for a new window. Wrap and unwrap send identical bytes.
INSTANTIATE_TEST_SUITE_P(Objects, GenericGameActionMessageTest,
    ::testing::Values(
        // Position (x, y, z), object type, stack position, then the container index of a use.
        SentRow { "LookOnAField", onObject<TGameActionLook>(onField), "8c 007d 1879 07 d70b 02" },
        SentRow { "UseGivesIndex255", onObject<TGameActionUse>(onField), "82 007d 1879 07 d70b 02 ff" },
        SentRow { "OpenInContainer3ReplacesItsWindow",
            onObject<TGameActionOpen>([] { return inContainer(3, 5); }), "82 ffff 4300 05 d70b 05 03" },
        SentRow {
            "OpenOnTheMapGivesWindow0", onObject<TGameActionOpen>(onField), "82 007d 1879 07 d70b 02 00" },
        SentRow { "OpenInNewWindowTakesTheFirstFreeId", onObject<TGameActionOpenInNewWindow>(onField),
            "82 007d 1879 07 d70b 02 02" },
        SentRow { "Wrap", onObject<TGameActionWrap>(onField), "8b 007d 1879 07 d70b 02" },
        SentRow {
            "UnwrapSendsTheSameToggle", onObject<TGameActionUnwrap>(onField), "8b 007d 1879 07 d70b 02" },
        SentRow { "Rotate", onObject<TGameActionRotate>(onField), "85 007d 1879 07 d70b 02" },
        SentRow { "ConfigureShowOffSocket", onObject<TGameActionConfigureShowOffSocket>(onField),
            "86 007d 1879 07 d70b 02" },
        // A liquid in the inventory: the slot stands for the stack position.
        SentRow { "LookAtALiquidInTheInventory",
            onObject<TGameActionLook>([] { return std::make_shared<TLocationInventoryGameActionContext>(3); },
                [] {
                    // The type 2874 is 0x0B3A and goes out as 3a0b. The liquid's 5 does not appear
                    // in the payload, whose last byte is the inventory slot 3.
                    return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(
                        std::uint16_t(2874), 5);
                }),
            "8c ffff 0300 00 3a0b 03" }),
    [](const auto &info) { return std::string(info.param.name); });

// Messages that need no object. The argument of the quit action leaves no byte behind its 14, and
// resource type 84 is sent as 54, its hexadecimal form.
INSTANTIATE_TEST_SUITE_P(Places, GenericGameActionMessageTest,
    ::testing::Values(SentRow { "BrowseField",
                          [] {
                              return std::make_shared<TGameActionBrowseField>(
                                  std::make_shared<TLocationWorldMapCoordinateContext>(Field));
                          },
                          "cb 007d 1879 07" },
        SentRow { "Teleport", [] { return std::make_shared<TGameActionTeleportToCoordinate>(Field); },
            "73 007d 1879 07" },
        SentRow { "Quit", [] { return std::make_shared<TGameActionQuitGame>(true); }, "14" },
        SentRow { "ResourceBalance84", [] { return std::make_shared<TGameActionRequestResourceBalance>(84); },
            "ed 54" }),
    [](const auto &info) { return std::string(info.param.name); });

// Asks for a free id only where one is needed. Opening on the map uses window 0, so it still works
// while the source has nothing to give.
TEST_F(GenericGameActionHandlerTest, OpeningInANewWindowWithEveryIdOpenSendsNothing)
{
    m_pFreeContainerIDs->m_free = std::nullopt;
    m_handler.handleGameAction(onObject<TGameActionOpenInNewWindow>(onField)());
    EXPECT_TRUE(m_sent.empty());
    m_handler.handleGameAction(onObject<TGameActionOpen>(onField)());
    EXPECT_EQ(m_sent.size(), 1u) << "opening in the object's own window needs no free id";
}

TEST_F(GenericGameActionHandlerTest, BrowsingAnythingButAMapFieldSendsNothing)
{
    // This location does hold a map coordinate, but in the class that also has a stack position.
    // Browsing takes the plain coordinate context, as in the BrowseField row, so the class decides
    // and not the place.
    m_handler.handleGameAction(std::make_shared<TGameActionBrowseField>(onField()));
    EXPECT_TRUE(m_sent.empty());
}

// Checks both ways in. Called directly, the handler's method throws for type 3; called through
// handleGameAction, the same action must not let the exception out, or this test would end with
// it.
TEST_F(GenericGameActionHandlerTest, AResourceTypeOutsideTheTableThrowsAndSendsNothing)
{
    try {
        m_handler.handleRequestResourceBalanceAction(std::make_shared<TGameActionRequestResourceBalance>(3));
        // Reached only if nothing was thrown; without it a missing exception would go unnoticed.
        ADD_FAILURE() << "sent";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    // Through the routed slot the fault stays with the handler.
    m_handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(3));
    EXPECT_TRUE(m_sent.empty());
}

// The handler sends nothing itself but publishes an ordinary move for another handler. It keeps
// the location and object it was given, and uses amount 255 instead of the 3 passed in. The
// destination is slot 254 of the same container 5.
TEST_F(GenericGameActionHandlerTest, MoveUpMovesTheWholeContentToTheParentSlot)
{
    const auto pLocation = inContainer(5, 2);
    const auto pObject = sword();
    m_handler.handleGameAction(std::make_shared<TGameActionMoveUp>(pLocation, pObject, std::uint8_t(3)));
    EXPECT_TRUE(m_sent.empty());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(m_published.front());
    ASSERT_TRUE(pMove);
    EXPECT_EQ(pMove->getLocation(), pLocation);
    EXPECT_EQ(pMove->getObject(), pObject);
    EXPECT_EQ(pMove->getAmount(), 255);
    // The move is published as not yet confirmed, so whoever takes it can still ask.
    EXPECT_FALSE(pMove->isConfirmed());
    const auto pDestination =
        std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMove->getDestination());
    ASSERT_TRUE(pDestination);
    EXPECT_EQ(pDestination->getContainerID(), 5);
    EXPECT_EQ(pDestination->getSlot(), 254);
}

// The inner look is published and not carried out on the spot. If it were handled here as well, a
// look message would be in m_sent.
TEST_F(GenericGameActionHandlerTest, ASmartClickPublishesItsInnerActionOnce)
{
    const auto pLook = std::make_shared<TGameActionLook>(onField(), sword());
    m_handler.handleGameAction(std::make_shared<TGameActionSmartClick>(pLook));
    EXPECT_EQ(m_published, (std::vector<std::shared_ptr<IGameAction>> { pLook }));
    EXPECT_TRUE(m_sent.empty());
}

// The selection is asked for by a signal of its own, so no quit message may go out merely because
// the action was used.
TEST_F(GenericGameActionHandlerTest, ChangingCharacterAsksForTheSelectionAndSendsNothing)
{
    QSignalSpy selection(&m_handler, &TGenericGameActionHandler::showCharacterSelectionDialog);
    m_handler.handleGameAction(std::make_shared<TGameActionChangeCharacter>());
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(m_sent.empty());
}

// Global because Qt takes a plain function as message handler, which cannot capture a test's
// state. The test has to clear it before use.
QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other message types are dropped, so debug output cannot disturb the exact comparison of the
    // warnings.
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The first and the last number that the catalogue leaves unused.
std::pair<int, int> unusedTypes()
{
    std::vector<int> gaps;
    int expected = 1;
    for (const auto &entry : getGameActionCatalogue()) {
        for (; expected < gameActionTypeNumber(entry.type); ++expected)
            gaps.push_back(expected);
        // Continues behind the entry just seen, so only the numbers between two entries count as
        // gaps, not those behind the last.
        expected = gameActionTypeNumber(entry.type) + 1;
    }
    return { gaps.front(), gaps.back() };
}

// Types nobody knows are logged; other handlers' types and actions of the
// wrong class change nothing.
TEST_F(GenericGameActionHandlerTest, ForeignTypesAndClassesAreIgnored)
{
    const auto [firstUnused, lastUnused] = unusedTypes();
    // One past the last entry is unknown as well, provided that the catalogue is in ascending
    // order.
    const int beyond = gameActionTypeNumber(getGameActionCatalogue().back().type) + 1;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    // Numbers outside the enum reach the handler as an int would, by a cast.
    for (const int type : { firstUnused, lastUnused, beyond, gameActionTypeNumber(EGameActionType::Attack),
             gameActionTypeNumber(EGameActionType::LookAtCreature) })
        m_handler.handleGameAction(
            std::make_shared<gameactions::TGameActionSimple>(static_cast<EGameActionType>(type)));
    // The type says Look but the object is not a TGameActionLook. The handler has to notice this
    // from the class and do nothing, without a warning.
    m_handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(TGameActionLook::ActionType));
    // A null pointer is ignored in the same silent way.
    m_handler.handleGameAction(nullptr);
    // Restored before the checks, so that messages from here on go to the usual handler again.
    qInstallMessageHandler(previous);
    // Only the two unused numbers and the one past the end are logged. Attack and LookAtCreature
    // are in the enum and belong to other handlers, so they leave no line.
    EXPECT_EQ(g_warnings,
        (QStringList { QStringLiteral("Unknown Game Action (%1)").arg(firstUnused),
            QStringLiteral("Unknown Game Action (%1)").arg(lastUnused),
            QStringLiteral("Unknown Game Action (%1)").arg(beyond) }));
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(m_published.empty());
}

// The volume goes 40, 0, 40 while the old one becomes 40 and stays there. Muting stores the
// current volume first, and the second toggle reads it back.
TEST_F(GenericGameActionHandlerTest, SoundToggleRemembersTheVolume)
{
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 40);
    m_pOptions->setIntOption(EClientOption::soundMasterVolumeOld, 0);
    const auto toggle =
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::ToggleSound);
    m_handler.handleGameAction(toggle);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 0);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolumeOld), 40);
    m_handler.handleGameAction(toggle);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 40);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolumeOld), 40);

    // With both at 0 there is no volume to return to, so the toggle leaves them at 0 and does not
    // invent one.
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 0);
    m_pOptions->setIntOption(EClientOption::soundMasterVolumeOld, 0);
    m_handler.handleGameAction(toggle);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 0);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolumeOld), 0);
}

// Comparing whole option structs shows that the fullscreen toggle changes borderless and no other
// compared value, and that a second toggle restores the start.
TEST_F(GenericGameActionHandlerTest, FullscreenAndFrameRateTogglesFlipOneValueAndComeBack)
{
    const dravo::config::TClientWindowOptions before = m_pOptions->getClientWindowOptions();
    const auto fullscreen =
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::ToggleFullscreen);
    m_handler.handleGameAction(fullscreen);
    dravo::config::TClientWindowOptions expected = before;
    expected.borderless = !before.borderless;
    EXPECT_EQ(m_pOptions->getClientWindowOptions(), expected);
    m_handler.handleGameAction(fullscreen);
    EXPECT_EQ(m_pOptions->getClientWindowOptions(), before);

    m_handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ToggleFpsLagIndicator));
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::showFpsLagIndicator));
}

// Both switches as one value, so a failed comparison covers the pair and not just one side.
struct HudState {
    bool player;
    bool creature;
    bool operator==(const HudState &other) const
    {
        return player == other.player && creature == other.creature;
    }
};

// Works with two kinds of options: the enabled switches, which the toggle changes, and the show
// options, which say whether a side has something to display.
class HudToggleTest : public GenericGameActionHandlerTest {
protected:
    void setContent(bool player, bool creature)
    {
        // All show options are cleared first, as a default left on would count as content and
        // change which side flips.
        for (const auto option : { EClientOption::playerShowName, EClientOption::playerShowHealth,
                 EClientOption::playerShowMana, EClientOption::playerShowMarks })
            m_pOptions->setBoolOption(option, false);
        for (const auto option : { EClientOption::creatureShowName, EClientOption::creatureShowHealth,
                 EClientOption::creatureShowMarks, EClientOption::creatueShowNpcIcon })
            m_pOptions->setBoolOption(option, false);
        // One option per side is enough to count as content. The last of each group is used, so a
        // check that stops before the end of its group would fail the tests.
        if (player)
            m_pOptions->setBoolOption(EClientOption::playerShowMarks, true);
        if (creature)
            m_pOptions->setBoolOption(EClientOption::creatueShowNpcIcon, true);
    }

    // Reads both switches after the action, so each call in a test starts from the state the call
    // before it left behind.
    HudState toggle()
    {
        m_handler.handleGameAction(std::make_shared<TGameActionToggleCreatureHudsVisible>());
        return { m_pOptions->getBoolOption(EClientOption::playerHudEnabled),
            m_pOptions->getBoolOption(EClientOption::creatureHudEnabled) };
    }
};

// Read player as 1 and creature as 2, and the toggles count down: 3, 2, 1, 0 and back to 3. The
// starting values are set here because the order of the results depends on them.
TEST_F(HudToggleTest, WithBothShowingSomethingFourTogglesGoRound)
{
    setContent(true, true);
    m_pOptions->setBoolOption(EClientOption::playerHudEnabled, true);
    m_pOptions->setBoolOption(EClientOption::creatureHudEnabled, true);
    EXPECT_EQ(toggle(), (HudState { false, true }));
    EXPECT_EQ(toggle(), (HudState { true, false }));
    EXPECT_EQ(toggle(), (HudState { false, false }));
    EXPECT_EQ(toggle(), (HudState { true, true }));
}

// A side without content keeps its switch: the creature switch stays on while the player's flips,
// then the roles change. With no content on either side the toggle does nothing, so the last state
// is the same as the one before.
TEST_F(HudToggleTest, OnlyTheSideWithSomethingToShowFlips)
{
    setContent(true, false);
    m_pOptions->setBoolOption(EClientOption::playerHudEnabled, true);
    m_pOptions->setBoolOption(EClientOption::creatureHudEnabled, true);
    EXPECT_EQ(toggle(), (HudState { false, true }));
    EXPECT_EQ(toggle(), (HudState { true, true }));
    setContent(false, true);
    EXPECT_EQ(toggle(), (HudState { true, false }));
    setContent(false, false);
    EXPECT_EQ(toggle(), (HudState { true, false }));
}

TEST_F(GenericGameActionHandlerTest, ResettingTheHuntingSessionResetsEveryAnalyser)
{
    // The spies have to be in place before the action is handled, since they count only what is
    // emitted after their creation.
    QSignalSpy looted(m_parts.pGainWaste.get(), &dravo::cyclopedia::TGainWasteStorage::lootedItemsChanged);
    QSignalSpy wasted(
        m_parts.pGainWaste.get(), &dravo::cyclopedia::TGainWasteStorage::wastedItemsMetricsChanged);
    QSignalSpy impact(m_parts.pImpact.get(), &dravo::cyclopedia::TImpactStorage::graphValuesChanged);
    QSignalSpy damage(
        m_parts.pDamageInput.get(), &dravo::cyclopedia::TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy session(
        m_parts.pHuntingSession.get(), &dravo::cyclopedia::THuntingSessionStorage::killedMonstersChanged);
    QSignalSpy progress(m_parts.pProgress.get(), &dravo::cyclopedia::TProgressStorage::experienceDataReset);
    QSignalSpy recentDrops(
        m_parts.pItemTracking.get(), &dravo::cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    m_handler.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::ResetHuntingSession));
    // Exactly one signal each: 0 would mean an analyser was left out, and more would mean that it
    // was reset repeatedly.
    for (const QSignalSpy *pSpy : { &looted, &wasted, &impact, &damage, &session, &recentDrops })
        EXPECT_EQ(pSpy->count(), 1);
    // The hunting session resets the experience it shares, and the experience is reset once more.
    EXPECT_EQ(progress.count(), 2);
    EXPECT_TRUE(m_sent.empty());
}

// Adds ways to read a saved file and the status line. Since saving ends on the writer, results are
// looked at after letGoAndWait.
class SaveFileTest : public GenericGameActionHandlerTest {
protected:
    QString userFile(const QString &name) const { return QDir(m_userDirectory.path()).filePath(name); }

    // Picks the status lines out of all published actions and keeps their order; other actions are
    // skipped.
    std::vector<QString> statusLines() const
    {
        std::vector<QString> lines;
        for (const auto &pAction : m_published) {
            if (const auto pLine = std::dynamic_pointer_cast<TGameActionSetStatusLine>(pAction))
                lines.push_back(pLine->getText());
        }
        return lines;
    }

    // A file that cannot be opened gives an empty array, just as an empty file does, so this is
    // only of use against content that is not empty.
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The saves are written on the writer, behind what it was asked before:
// until it gets to them the file is not there and nothing is said, and the
// GUI thread never waits for the disk, for the path's check either.
TEST_F(SaveFileTest, TextsAndDocumentsAreWrittenInsideTheUserDirectoryOnTheWriter)
{
    // Keeps the writer from running, so the check that no file exists yet does not depend on which
    // thread is quicker.
    m_Writer.hold();
    // Starts after the fixture has been built, so file accesses of the set-up are not counted.
    m_pFiles->watch();
    m_handler.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        TTextFile { QStringLiteral("line one\n"), QStringLiteral("chat.txt") }));
    // The text is saved under a bare name and the document under a full path. Both forms must end
    // up in the user directory.
    const QJsonDocument document(QJsonObject { { QStringLiteral("kills"), 3 } });
    m_handler.handleGameAction(std::make_shared<TGameActionSaveJsonDocumentToFile>(
        TJsonDocumentFile { document, userFile(QStringLiteral("hunt.json")) }));
    EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("chat.txt")))) << "written before the writer ran";
    m_Writer.letGoAndWait();
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pFiles->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    // Shows that the watch noted something at all; otherwise the empty list for the GUI thread
    // would prove nothing.
    EXPECT_GE(noted.all, 2);

    EXPECT_EQ(contentOf(userFile(QStringLiteral("chat.txt"))), QByteArray("line one\n"));
    EXPECT_EQ(QJsonDocument::fromJson(contentOf(userFile(QStringLiteral("hunt.json")))), document);
    EXPECT_TRUE(statusLines().empty());
}

// One path is absolute and one climbs out with "..". Both must leave no file and one status line
// each, hence the count of 2.
TEST_F(SaveFileTest, APathOutsideTheUserDirectoryIsRefusedAndShown)
{
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("chat.txt"));
    m_handler.handleGameAction(
        std::make_shared<TGameActionSaveTextToFile>(TTextFile { QStringLiteral("x"), outside }));
    m_handler.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        TTextFile { QStringLiteral("x"), QStringLiteral("../escaped.txt") }));
    // Also needed when nothing was held: the refusals may come from the writer, so the checks have
    // to wait for it.
    m_Writer.letGoAndWait();
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_FALSE(
        QFile::exists(QDir(m_userDirectory.path()).absoluteFilePath(QStringLiteral("../escaped.txt"))));
    EXPECT_EQ(statusLines().size(), 2u);
}

// The path has no ".." and looks as if it lay inside. Only following the link shows where it
// leads, so a check on the text alone would let it pass.
TEST_F(SaveFileTest, ALinkLeadingOutOfTheUserDirectoryIsRefused)
{
    QTemporaryDir elsewhere;
    // Without the link the path would just name a missing directory, so the test stops here if it
    // cannot be created.
    ASSERT_TRUE(QFile::link(elsewhere.path(), userFile(QStringLiteral("link"))));
    m_handler.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        TTextFile { QStringLiteral("x"), QStringLiteral("link/chat.txt") }));
    m_Writer.letGoAndWait();
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("chat.txt"))));
    EXPECT_EQ(statusLines().size(), 1u);
}

TEST_F(SaveFileTest, AFailedWriteIsShownOnTheStatusLineOnceTheWriterTriedIt)
{
    // A directory where the file should go cannot be written as a file.
    ASSERT_TRUE(QDir(m_userDirectory.path()).mkdir(QStringLiteral("taken")));
    m_Writer.hold();
    // The path itself is allowed and fails only when it is written, unlike the refused paths
    // above. The failure is therefore known only after the writer has tried.
    m_handler.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        TTextFile { QStringLiteral("x"), QStringLiteral("taken") }));
    // The second way to fail: the directories above the file do not exist. Each failed save
    // reports its own line, so two are expected, and neither stops the other.
    m_handler.handleGameAction(std::make_shared<TGameActionSaveJsonDocumentToFile>(
        TJsonDocumentFile { QJsonDocument(QJsonObject()), QStringLiteral("missing/dir/hunt.json") }));
    EXPECT_TRUE(statusLines().empty()) << "told before the writer tried";
    m_Writer.letGoAndWait();
    EXPECT_EQ(statusLines(),
        (std::vector<QString> { QStringLiteral("save_file_failed"), QStringLiteral("save_file_failed") }));
}

} // namespace
} // namespace inputhandling
