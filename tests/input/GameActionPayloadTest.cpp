/*
 * Tests what game actions and movement intents carry and what merely constructing them causes.
 * Sending a chat message plays a sound from the constructor, tutorial markers draw ids from a
 * shared counter, and a use-with action gets its target in a second step. Movement intents compare
 * by kind and value and travel inside a player movement action.
 */
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TutorialGameActions.h"
#include "input/gameactions/UserInterfaceSound.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace dravo::input;
using dravo::worldmap::TWorldMapCoordinate;

// Swaps the sound player, which is shared state outside the fixture, for one that records the
// sound ids.
class SentMessageSoundTest : public ::testing::Test {
protected:
    SentMessageSoundTest()
    {
        // The callback captures this, so it must not stay installed after the fixture is gone; the
        // destructor replaces it.
        setUserInterfaceSoundPlayer(
            [this](int soundID, const auto & /*pSource*/) { m_played.push_back(soundID); });
    }
    // Runs before m_played is destroyed, so the recording callback is replaced while its vector
    // still exists.
    ~SentMessageSoundTest() override { setUserInterfaceSoundPlayer({}); }

    std::vector<int> m_played;
};

// Making the action is what plays the sound; no handler needs to send it.
TEST_F(SentMessageSoundTest, EverySendingChatActionPlaysTheSentSoundOnceWhenMade)
{
    // The returned pointers are dropped, so each action dies at the end of its statement. Its
    // sound has to come from making it.
    std::make_shared<TGameActionSendChatMessage>(
        dravo::input::EGameActionType::SendGamemasterBroadcast, QStringLiteral("#b hello"));
    std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1);
    std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("hi"), std::uint16_t(5), true);
    std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi"), QStringLiteral("Ana"));
    std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("trade"), QString());
    // Round brackets matter here: they mean five copies of 2784, one per action above, while
    // braces would mean the two elements 5 and 2784.
    EXPECT_EQ(m_played, std::vector<int>(5, 2784));
}

TEST_F(SentMessageSoundTest, OtherChatActionsAreSilent)
{
    std::make_shared<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), true);
    std::make_shared<TGameActionAddTextMessage>(
        dravo::input::EGameActionType::AddSystemChatMessage, QStringLiteral("hi"), QColor());
    EXPECT_TRUE(m_played.empty());
}

// The checks are relative because the counter is shared and may already have moved. If first gets
// 1, second gets 2, the helper 3 and the last marker 4.
TEST(TutorialMarkerTest, MarkersTakeConsecutiveIdsThatAreNeverReused)
{
    auto pPlace = std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(0), 1);
    const TGameActionAddGUITutorialMarker first(pPlace, nullptr);
    const TGameActionAddGUITutorialMarker second(pPlace, nullptr);
    EXPECT_GE(first.getMarkerID(), 1);
    EXPECT_EQ(second.getMarkerID(), first.getMarkerID() + 1);
    // The QML tutorial helper draws from the same counter.
    const TTutorialMarkerID fromHelper = nextUniqueTutorialMarkerID();
    EXPECT_EQ(fromHelper, second.getMarkerID() + 1);
    // Making this action must neither reset the counter nor take an id, so the next marker still
    // follows fromHelper directly.
    TGameActionRemoveAllTutorialMarkers removeAll;
    EXPECT_EQ(TGameActionAddGUITutorialMarker(pPlace, nullptr).getMarkerID(), fromHelper + 1);
}

TEST(UseWithTest, ATargetDoesNotChangeTheUsedObject)
{
    auto pLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(1), 2);
    auto pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(3003));
    // Location and object are fixed here; the target stays unset until setTarget is called.
    TGameActionUseWith useWith(pLocation, pObject);
    EXPECT_FALSE(useWith.hasTarget());
    auto pTargetLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(1), 5);
    auto pTargetObject = std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(3004));
    useWith.setTarget(pTargetLocation, pTargetObject);
    EXPECT_TRUE(useWith.hasTarget());
    // Comparing shared pointers compares addresses, so the action must hand back the very objects
    // it was given. Slots 2 and 5 and types 3003 and 3004 differ, so a mix-up of source and target
    // would show.
    EXPECT_EQ(useWith.getLocation(), pLocation);
    EXPECT_EQ(useWith.getObject(), pObject);
    EXPECT_EQ(useWith.getTargetLocation(), pTargetLocation);
    EXPECT_EQ(useWith.getTargetObject(), pTargetObject);
}

TEST(MovementIntentTest, IntentsAreEqualByKindAndValue)
{
    const TWorldMapCoordinate field(100, 200, 7);
    const TMovementIntentTargetCoordinate walk(field, true);
    // The coordinate is built anew, so equality has to come from its values. The next two checks
    // change only the flag, then only the floor.
    EXPECT_TRUE(walk == TMovementIntentTargetCoordinate(TWorldMapCoordinate(100, 200, 7), true));
    EXPECT_TRUE(walk != TMovementIntentTargetCoordinate(field, false));
    EXPECT_TRUE(walk != TMovementIntentTargetCoordinate(TWorldMapCoordinate(100, 200, 6), true));
    EXPECT_TRUE(TMovementIntentDirection(2) == TMovementIntentDirection(2));
    // Both hold 2, so the kind alone must make them unequal.
    EXPECT_TRUE(TMovementIntentDirection(2) != TMovementIntentRotate(2));
    EXPECT_TRUE(TMovementIntentRotate(1) != TMovementIntentRotate(3));
    EXPECT_TRUE(TMovementIntentStop() == TMovementIntentStop());
    EXPECT_TRUE(TMovementIntentStop() != TMovementIntentDirection(0));
}

TEST(MovementIntentTest, AWalkToAFieldCarriesItsTargetIntent)
{
    const auto pWalk = makePlayerMovementIntentToCoordinate(TWorldMapCoordinate(100, 200, 7), false);
    EXPECT_EQ(pWalk->getActionType(), EGameActionType::PlayerMovementIntent);
    EXPECT_EQ(pWalk->getIntentKind(), TPlayerMovementIntent::TargetCoordinate);
    const auto pIntent = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pWalk->getIntent());
    // ASSERT ends the test on a failed cast, before the null pointer would be dereferenced below.
    ASSERT_TRUE(pIntent);
    EXPECT_EQ(pIntent->getCoordinate().y, 200);
    EXPECT_FALSE(pIntent->getWalkOntoBlockedTarget());
}

} // namespace
