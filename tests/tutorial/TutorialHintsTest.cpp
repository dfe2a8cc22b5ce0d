/*
 * Feeds small JSON documents to the session dump hint parser and checks what comes out: refusals,
 * time-ordered hints, the markers a condition shows and the player action that fulfils it. Helpers
 * in the anonymous namespaces build either the JSON side or the matching game actions, so a table
 * row can set the two against each other. A condition has to hand out its actions to publish
 * before it accepts a deed, and the processor drives the same cycle through publishing, handling
 * and updating. The last test is separate and sends protobuf hint messages to the protocol
 * handler, collecting the actions it publishes.
 */
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "tutorial/handlers/TTutorialProtocolMessageHandler.h"
#include "tutorial/hints/TSessiondumpHints.h"
#include "tutorial/hints/TSessiondumpHintsProcessor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>

namespace {

using dravo::tutorial::TSessiondumpHints;

// The addons value is a bit mask: 1 is the first add-on, 2 the second, 3 both. The defaults give a
// valid outfit, so a test names only the values it is about.
QJsonObject outfit(int id, int head = 1, int addons = 0)
{
    return QJsonObject { { "id", id }, { "head", head }, { "torso", 2 }, { "legs", 3 }, { "detail", 4 },
        { "addons", addons } };
}

// Both outfits are required by the parser, so the default supplies a valid pair. A case that gives
// only actions can then fail only because of those actions.
QJsonDocument document(const QJsonObject &actions,
    const QJsonObject &outfits = QJsonObject { { "male", outfit(128) }, { "female", outfit(136) } })
{
    return QJsonDocument(QJsonObject { { "outfit", outfits }, { "actions", actions } });
}

// Without a stack position the key is left out altogether instead of being set to 0, because
// conditions treat the two differently: a missing one matches whatever position the action
// carries, a given one has to match exactly. An x of 65535 names no field: with y 3 it means
// inventory slot 3, with y 64 container 0.
QJsonObject place(int x, int y, int z, std::optional<int> stackPosition = {})
{
    QJsonObject object { { "x", x }, { "y", y }, { "z", z } };
    if (stackPosition)
        object.insert("stackposition", *stackPosition);
    return object;
}

// The kind of condition and its data sit beside the outer type, which stays CONDITION. An unknown
// kind such as JUGGLE is therefore still a well-formed hint object, and is dropped instead of
// refused.
QJsonObject condition(const char *type, const QJsonObject &data)
{
    return QJsonObject { { "type", "CONDITION" }, { "conditiontype", type }, { "conditiondata", data } };
}

} // namespace

// Parsing happens in the constructor, so a refusal is an exception and no half-read hints object
// is left behind. The three messages tell apart a bad document shape, a bad time key and a bad
// single hint.
TEST(TutorialHintsTest, ADocumentThatIsNoHintsDocumentIsRefusedWithWhatIsWrong)
{
    struct TCase {
        const char *name;
        QJsonDocument document;
        const char *error;
    };
    // The rows go from the outside in: the document, its outfits, the time keys, the list under a
    // time, then one hint. The time 4294967296 is 2^32, one more than the largest accepted. The
    // two bad times hold empty lists, which shows that the key is checked even when there is no
    // hint under it.
    const TCase cases[] = {
        { "an empty document (a failed download)", QJsonDocument(),
            "Invalid sessiondump hints json document" },
        { "no female outfit", document({}, QJsonObject { { "male", outfit(128) } }),
            "Invalid sessiondump hints json document" },
        { "an outfit colour that is text",
            document(
                {}, QJsonObject { { "male", outfit(128) }, { "female", QJsonObject { { "id", "x" } } } }),
            "Invalid sessiondump hints json document" },
        { "a time with a letter", document({ { "12a", QJsonArray {} } }),
            "Invalid timeststamp in sessiondump hints json document" },
        { "a time beyond 32 bits", document({ { "4294967296", QJsonArray {} } }),
            "Invalid timeststamp in sessiondump hints json document" },
        { "hints that are no list", document({ { "5", QJsonObject {} } }),
            "Invalid sessiondump hints json document" },
        { "a hint that is text", document({ { "5", QJsonArray { "SKIP_TO" } } }),
            "Invalid sessiondump hints json document" },
        { "a hint without a type", document({ { "5", QJsonArray { QJsonObject {} } } }),
            "Invalid sessiondump hint json object" },
        { "a skip without its target",
            document({ { "5", QJsonArray { QJsonObject { { "type", "SKIP_TO" } } } } }),
            "Invalid sessiondump hint json object" },
        { "an attack without its creature", document({ { "5", QJsonArray { condition("ATTACK", {}) } } }),
            "Invalid sessiondump hint json object" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        try {
            // The constructor has to throw here; reaching the next line means that the document
            // was accepted. An exception of another type is not caught below and fails the test as
            // well.
            TSessiondumpHints hints(row.document);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

// Four entries stand under time 20, but only SKIP_TO and GREET become hints. The lower-case
// skip_to is an unknown kind because types are case-sensitive, and it is not refused for its
// missing target either. Together with the progress hint that makes three.
TEST(TutorialHintsTest, HintsAreReadInTimeOrderWithTheirOutfits)
{
    const TSessiondumpHints hints(document(
        {
            { "4294967295",
                QJsonArray { QJsonObject {
                    { "type", "TUTORIAL_PROGRESS" }, { "tutorialprogress", "TutorialEnd" } } } },
            { "20",
                QJsonArray { QJsonObject { { "type", "SKIP_TO" }, { "skiptotimestamp", 900 } },
                    QJsonObject { { "type", "skip_to" } }, condition("JUGGLE", {}),
                    condition("GREET", { { "creatureid", 77 } }) } },
        },
        QJsonObject { { "male", outfit(128, 300, 3) }, { "female", outfit(136, 134, 2) } }));

    // An assertion that ends the test, because the lines below index into this list.
    ASSERT_EQ(hints.getHints().size(), 3u) << "unknown kinds make no hint";
    EXPECT_EQ(hints.getHints()[0]->getTimestamp(), 20);
    ASSERT_EQ(hints.getHints()[0]->getGameActions().size(), 1u);
    // Hints hold their actions through the common interface, so the cast both checks the kind of
    // action and gives access to its target time.
    const auto *pSkip = dynamic_cast<const dravo::input::TGameActionSessiondumpSkipTo *>(
        hints.getHints()[0]->getGameActions()[0].get());
    ASSERT_NE(pSkip, nullptr);
    EXPECT_EQ(pSkip->getValue(), 900);
    // This is 2^32 - 1, the upper end of the accepted range. Kept in a signed 32-bit value it
    // would come back as -1.
    EXPECT_EQ(hints.getHints()[2]->getTimestamp(), 4294967295);

    EXPECT_EQ(hints.getMaleOutfit().m_OutfitID, 128);
    // The cut to 8 bits comes before the palette check: 300 - 256 = 44 lies inside the palette and
    // stays, although 300 itself would not.
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HeadColor, 44) << "300 keeps its low 8 bits";
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HasFirstAddOn, 1);
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HasSecondAddOn, 1);
    // 134 fits into 8 bits unchanged, so here the palette check decides, and the colour falls back
    // to 0 instead of the document being refused.
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HeadColor, 0) << "beyond the palette";
    // An addons value of 2 has only the second bit set, which shows that the add-ons are read as
    // separate bits and not as a count.
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HasFirstAddOn, 0);
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HasSecondAddOn, 1);
}

// One hint runs through its whole life, the second is skipped before it is ever published, and the
// third runs to the end of the list. The order of calls matters: update chooses the hint, publish
// shows it, handling fulfils it, the next publish removes its markers, and only then does update
// move on.
TEST(TutorialHintsTest, TheProcessorFollowsSkipsAndConditions)
{
    // The hints are shared with the processor, so the test can compare the current hint by pointer
    // and read its state directly.
    auto pHints = std::make_shared<TSessiondumpHints>(document({
        { "10", QJsonArray { condition("ATTACK", { { "creatureid", 77 } }) } },
        { "20",
            QJsonArray {
                condition("USE", { { "usetypeid", 3031 }, { "coordinate", place(100, 200, 7) } }) } },
        { "30", QJsonArray { condition("GREET", { { "creatureid", 5 } }) } },
    }));
    dravo::tutorial::TSessiondumpHintsProcessor processor(pHints);
    dravo::input::TGameActionTypes published {};
    // Connected without a receiver object, the lambda runs directly inside the emitting call. The
    // list is therefore complete as soon as a processor call returns.
    QObject::connect(&processor, &dravo::tutorial::TSessiondumpHintsProcessor::publishGameAction,
        [&](std::shared_ptr<dravo::input::IGameAction> pAction) {
            published.push_back(pAction->getActionType());
        });
    // Chooses the first hint that is not completed; it publishes nothing yet.
    processor.updateCurrentHint();
    ASSERT_EQ(processor.getCurrentHint(), pHints->getHints()[0]);

    // Before the replay has reached it, even the right action does not count.
    processor.handleGameAction(
        std::make_shared<dravo::input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 77));
    // From here on the condition waits for its deed. Had the early attack counted, the condition
    // would not be showing its markers and waiting now.
    processor.publishCurrentHint();
    // The document gives no text, yet a hint action is published: it carries an empty text and
    // frames the creature's entry in the battle list.
    EXPECT_EQ(published,
        (dravo::input::TGameActionTypes { dravo::input::TGameActionAddGUITutorialMarker::ActionType,
            dravo::input::TGameActionAddGUITutorialMarker::ActionType,
            dravo::input::TGameActionAddHintAtTutorialMarker::ActionType }))
        << "markers on the map and in the battle list";

    // Waiting: its own action on its own creature, and nothing shown twice.
    processor.handleGameAction(
        std::make_shared<dravo::input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 78));
    // The creature is the right one but the deed is not: talking to 77 must not pass for attacking
    // 77.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(77));
    processor.publishCurrentHint();
    // Still the three actions from the first publish, so neither the wrong deeds nor the repeated
    // publish added anything.
    EXPECT_EQ(published.size(), 3);
    processor.handleGameAction(
        std::make_shared<dravo::input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 77));
    // Fulfilling does not advance by itself. The hint has to stay current for one more publish, or
    // its markers would never be taken away.
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[0]) << "fulfilled, its markers still shown";
    processor.publishCurrentHint();
    EXPECT_EQ(published.back(), dravo::input::TGameActionRemoveAllTutorialMarkers::ActionType)
        << "the markers go";
    // Fulfilled and completed are two steps: the hint counts as completed once the removal of its
    // markers has been published, and the update below can then pass it.
    EXPECT_TRUE(pHints->getHints()[0]->isCompleted());
    processor.updateCurrentHint();
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[1]);

    // A skip completes the hints before its target.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(30));
    // The skip changes the current hint at once, without a call to update. Its value is a
    // timestamp, not an index: 30 picks the hint at time 30, and the one at time 20 is passed over
    // without having shown a marker.
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[2]);
    processor.publishCurrentHint();
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(5));
    processor.publishCurrentHint();
    processor.updateCurrentHint();
    // With the last hint completed there is no current one, which callers see as a null pointer.
    EXPECT_EQ(processor.getCurrentHint(), nullptr);
}

namespace {

using dravo::input::TGameActionAddGUITutorialMarker;
using dravo::input::TGameActionAddHintAtTutorialMarker;
using dravo::input::TGameActionAddMouseTrailHintAtTutorialMarker;

// What a condition shows, with the markers numbered in their order (1, 2)
// so that the hints and trails can be checked against them.
struct TShown {
    dravo::input::TGameActionTypes types {};
    // Shared pointers keep the markers usable after the hints object they came from has been
    // destroyed at the end of shownBy.
    std::vector<std::shared_ptr<TGameActionAddGUITutorialMarker>> markers;
    // Marker number, text, anchor, border.
    std::vector<std::tuple<int, QString, QString, bool>> hints;
    // Source and destination marker number, animation.
    std::vector<std::tuple<int, int, int>> trails;
};

// Parses a document with this one hint at time 7 and sorts the actions it wants published by kind.
// Marker ids differ from run to run, so they are replaced by the marker's position in the
// publishing order, starting at 1.
TShown shownBy(const QJsonObject &hint)
{
    const TSessiondumpHints hints(document({ { "7", QJsonArray { hint } } }));
    EXPECT_EQ(hints.getHints().size(), 1u);
    TShown shown;
    std::map<int, int> numbers;
    // Gives -1 for an id that no earlier marker had. A hint or trail published before its marker,
    // or pointing to a foreign one, thus shows up as a mismatch in the tables.
    const auto number = [&](int markerID) {
        const auto found = numbers.find(markerID);
        return found == numbers.end() ? -1 : found->second;
    };
    for (const auto &pAction : hints.getHints().front()->takeGameActionsToPublish()) {
        shown.types.push_back(pAction->getActionType());
        if (auto pMarker = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pAction)) {
            shown.markers.push_back(pMarker);
            // The size is read after the marker was added, so the first one gets number 1.
            numbers[pMarker->getMarkerID()] = static_cast<int>(shown.markers.size());
        } else if (const auto *pHint =
                       dynamic_cast<const TGameActionAddHintAtTutorialMarker *>(pAction.get())) {
            const auto &value = pHint->getValue();
            shown.hints.emplace_back(number(value.markerID), value.text, value.textAnchor, value.border);
        } else if (const auto *pTrail =
                       dynamic_cast<const TGameActionAddMouseTrailHintAtTutorialMarker *>(pAction.get())) {
            const auto &value = pTrail->getValue();
            shown.trails.emplace_back(
                number(value.sourceMarkerID), number(value.destinationMarkerID), value.animationType);
        }
    }
    return shown;
}

// Leaves out anchor and border, so that the parser's defaults show: topLeft and a border.
QJsonObject textHint(const char *text)
{
    return QJsonObject { { "text", text } };
}

} // namespace

TEST(TutorialHintsTest, AConditionShowsMarkersWithTheirTextHintsAndMouseTrails)
{
    using THints = std::vector<std::tuple<int, QString, QString, bool>>;
    using TTrails = std::vector<std::tuple<int, int, int>>;
    // Short names keep the expected sequences in the table readable; their order is the publishing
    // order and is compared as such.
    constexpr auto Marker = TGameActionAddGUITutorialMarker::ActionType;
    constexpr auto Hint = TGameActionAddHintAtTutorialMarker::ActionType;
    constexpr auto Trail = TGameActionAddMouseTrailHintAtTutorialMarker::ActionType;
    struct TCase {
        const char *name;
        QJsonObject hint;
        dravo::input::TGameActionTypes types;
        THints hints;
        TTrails trails;
    };
    // Markers come first in each row, but what follows differs: a move publishes its trail before
    // the two texts, a use-with after the text, and their trails have animation 1 and 2. For the
    // attack, marker 2 is the battle list entry and gets the empty framing hint, while the given
    // text goes to marker 1. A text hint that is not an object is ignored, not refused.
    const TCase cases[] = {
        { "walk to a field, the text below it without a frame",
            condition("AUTOWALK",
                { { "coordinate", place(100, 200, 7) },
                    { "texthint",
                        QJsonObject { { "text", "walk_here" }, { "textanchor", "bottomCenter" },
                            { "border", false } } } }),
            { Marker, Hint }, THints { { 1, "walk_here", "bottomCenter", false } }, {} },
        { "drag from the map into a container",
            condition("MOVE",
                { { "objecttypeid", 3031 }, { "amount", 5 }, { "destination", place(65535, 64, 3) },
                    { "source", place(100, 200, 7, 1) }, { "texthint", textHint("drag_this") },
                    { "destinationtexthint", textHint("drop_here") } }),
            { Marker, Marker, Trail, Hint, Hint },
            THints { { 1, "drag_this", "topLeft", true }, { 2, "drop_here", "topLeft", true } },
            TTrails { { 1, 2, 1 } } },
        { "attack: framed in the battle list, the text at the creature",
            condition("ATTACK", { { "creatureid", 77 }, { "texthint", textHint("attack_it") } }),
            { Marker, Marker, Hint, Hint },
            THints { { 2, "", "topLeft", true }, { 1, "attack_it", "topLeft", true } }, {} },
        { "use, with a text hint that is no object",
            condition("USE",
                { { "usetypeid", 3031 }, { "coordinate", place(100, 200, 7) }, { "texthint", "use_it" } }),
            { Marker }, {}, {} },
        { "say a word", condition("TALK", { { "text", "hi" }, { "texthint", textHint("say_hi") } }),
            { Marker, Hint }, THints { { 1, "say_hi", "topLeft", true } }, {} },
        { "use one thing with another",
            condition("USE_WITH",
                { { "objecttypeid", 3003 }, { "targettypeid", 3004 },
                    { "multiusetarget", place(101, 200, 7) }, { "coordinate", place(65535, 3, 0) },
                    { "texthint", textHint("use_rope") } }),
            { Marker, Marker, Hint, Trail }, THints { { 1, "use_rope", "topLeft", true } },
            TTrails { { 1, 2, 2 } } },
        { "press an action button",
            condition("ACTION_BUTTON_TRIGGERED", { { "actionbarid", 1 }, { "actionbuttonid", 4 } }),
            { Marker }, {}, {} },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Each row is parsed on its own, so no state is carried from one condition to the next.
        const TShown shown = shownBy(row.hint);
        EXPECT_EQ(shown.types, row.types);
        EXPECT_EQ(shown.hints, row.hints);
        EXPECT_EQ(shown.trails, row.trails);
    }

    // A container destination is the container as a whole, whatever slot the document names.
    const TShown move = shownBy(cases[1].hint);
    // Relies on the move being the second row of the table and on its destination being the second
    // marker; adding a row before it would change what is examined here.
    const auto *pDestination =
        dynamic_cast<const dravo::input::TLocationContainerWithSlotGameActionContext *>(
            move.markers.at(1)->getLocation().get());
    ASSERT_NE(pDestination, nullptr);
    // The document's y of 64 stands for container 0.
    EXPECT_EQ(pDestination->getContainerID(), 0);
    // The document names slot 3 as z, but the marker gets 255, the value for the container as a
    // whole. The same value is what a fulfilling move has to carry.
    EXPECT_EQ(pDestination->getSlot(), 255);
    // The same hint parsed a second time gets other ids, which is why shownBy numbers the markers
    // instead of comparing their ids.
    EXPECT_NE(move.markers.at(0)->getMarkerID(), shownBy(cases[1].hint).markers.at(0)->getMarkerID())
        << "every marker takes a fresh id";

    // Badly formed presentations are refused like any other bad hint.
    for (const QJsonObject &hint : { condition("AUTOWALK", { { "coordinate", place(100, 200, 7, 1) } }),
             condition("TALK", { { "text", "hi" }, { "texthint", QJsonObject { { "border", true } } } }),
             condition("USE", { { "usetypeid", 3031 } }) }) {
        try {
            // Three different faults: a walk target may not carry a stack position, a text hint
            // that is an object needs its text, and a use needs its coordinate. The second
            // contrasts with a text hint that is no object at all, which is merely ignored.
            TSessiondumpHints hints(document({ { "7", QJsonArray { hint } } }));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid sessiondump hint json object");
        }
    }
}

// The server's tutorial hints: ten fixed ones, the mainland's with the
// built-in minimap tiles first.
namespace {

using TActionPointer = std::shared_ptr<dravo::input::IGameAction>;
using TContextPointer = dravo::input::TGameActionContextPointer;

// A field without a stack position, as a destination on the map has it.
TContextPointer field(int x, int y, int z)
{
    return std::make_shared<dravo::input::TLocationWorldMapCoordinateContext>(
        dravo::worldmap::TWorldMapCoordinate(x, y, z));
}

// A field with a stack position, as an object lying on the map has it. It is a different context
// type from the plain field, so a condition has to compare the coordinate across both.
TContextPointer fieldAt(int x, int y, int z, std::uint8_t stackPosition)
{
    return std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
        dravo::worldmap::TWorldMapCoordinate(x, y, z), stackPosition);
}

TContextPointer inventory(int slot)
{
    return std::make_shared<dravo::input::TLocationInventoryGameActionContext>(slot);
}

// The container is fixed at 0, which is what y 64 in a document's place stands for.
TContextPointer containerSlot(int slot)
{
    return std::make_shared<dravo::input::TLocationContainerWithSlotGameActionContext>(0, slot);
}

TContextPointer objectType(std::uint16_t typeID)
{
    return std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(typeID);
}

// The default matches what a walk condition asks for; passing false builds the otherwise equal
// walk that must not fulfil it.
TActionPointer walk(int x, int y, int z, bool ontoBlocked = true)
{
    return dravo::input::makePlayerMovementIntentToCoordinate(
        dravo::worldmap::TWorldMapCoordinate(x, y, z), ontoBlocked);
}

TActionPointer move(
    TContextPointer pSource, TContextPointer pObject, std::uint8_t amount, TContextPointer pDestination)
{
    return std::make_shared<dravo::input::TGameActionMoveObject>(pSource, pObject, amount, pDestination);
}

// Without a target the action stays in the state where the object is chosen but not yet what to
// use it on. The target is set only when one is given, so that this unfinished state can be tested
// too.
TActionPointer useWith(TContextPointer pSource, TContextPointer pObject, TContextPointer pTarget = {},
    TContextPointer pTargetObject = {})
{
    auto pUseWith = std::make_shared<dravo::input::TGameActionUseWith>(pSource, pObject);
    if (pTarget)
        pUseWith->setTarget(pTarget, pTargetObject);
    return pUseWith;
}

TActionPointer creature(dravo::input::EGameActionType actionType, std::uint32_t creatureID)
{
    return std::make_shared<dravo::input::TGameActionCreature>(actionType, creatureID);
}

TActionPointer talk(const char *text)
{
    return std::make_shared<dravo::input::TGameActionSendChatMessageToNpc>(
        QString::fromUtf8(text), QString());
}

TActionPointer button(std::uint8_t bar, std::uint32_t buttonID)
{
    return std::make_shared<dravo::input::TGameActionActionButtonTriggered>(bar, buttonID);
}

} // namespace

// Each row has one action that fulfils the condition and several that differ from it in a single
// respect, so a failing miss points to the comparison that is too loose.
TEST(TutorialHintsTest, AConditionIsFulfilledOnlyByTheDeedItAsksFor)
{
    using dravo::input::TGameActionOpenInNewWindow;
    using dravo::input::TGameActionUse;
    using dravo::tutorial::TSessiondumpHintCondition;
    using TMisses = std::vector<std::pair<const char *, TActionPointer>>;
    struct TCase {
        const char *name;
        QJsonObject hint;
        TActionPointer match;
        TMisses misses;
    };
    // Numbers in the document are cut to the width the actions use before they are compared: 65536
    // + 3031 becomes type 3031, an amount of 256 + 5 becomes 5, and bar 256 + 1 becomes bar 1.
    // Object types are compared with their kind, so a creature with id 3031 or a liquid of type
    // 3003 does not pass for the object of that number.
    const TCase cases[] = {
        { "walk", condition("AUTOWALK", { { "coordinate", place(100, 200, 7) } }), walk(100, 200, 7),
            TMisses { { "a walk that may not step onto blocked fields", walk(100, 200, 7, false) },
                { "another floor", walk(100, 200, 6) }, { "another field", walk(101, 200, 7) },
                { "a step",
                    std::make_shared<dravo::input::TGameActionPlayerMovementIntent>(
                        std::make_shared<dravo::input::TMovementIntentDirection>(1)) } } },
        { "move from a field, whatever the stack position, into a container",
            condition("MOVE",
                { { "objecttypeid", 3031 }, { "amount", 5 }, { "destination", place(65535, 64, 3) },
                    { "source", place(100, 200, 7) } }),
            move(fieldAt(100, 200, 7, 2), objectType(3031), 5, containerSlot(255)),
            TMisses {
                { "another amount", move(fieldAt(100, 200, 7, 2), objectType(3031), 4, containerSlot(255)) },
                { "onto a slot of the container",
                    move(fieldAt(100, 200, 7, 2), objectType(3031), 5, containerSlot(3)) },
                { "another object", move(fieldAt(100, 200, 7, 2), objectType(3032), 5, containerSlot(255)) },
                { "a creature instead of an object",
                    move(fieldAt(100, 200, 7, 2),
                        std::make_shared<dravo::input::TObjectCreatureGameActionContext>(3031), 5,
                        containerSlot(255)) },
                { "from another field",
                    move(field(101, 200, 7), objectType(3031), 5, containerSlot(255)) } } },
        { "type ids beyond 16 bits name the type of their low 16 bits",
            condition("MOVE",
                { { "objecttypeid", 65536 + 3031 }, { "amount", 256 + 5 },
                    { "destination", place(100, 201, 7) }, { "source", place(65535, 3, 0) } }),
            move(inventory(3), objectType(3031), 5, field(100, 201, 7)),
            TMisses {
                { "another inventory slot", move(inventory(4), objectType(3031), 5, field(100, 201, 7)) } } },
        { "attack", condition("ATTACK", { { "creatureid", 77 } }),
            creature(dravo::input::EGameActionType::Attack, 77),
            TMisses { { "another creature", creature(dravo::input::EGameActionType::Attack, 78) },
                { "follow instead", creature(dravo::input::EGameActionType::Follow, 77) } } },
        { "greet", condition("GREET", { { "creatureid", 5 } }),
            std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(5),
            TMisses { { "another creature", std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(6) },
                { "attack instead", creature(dravo::input::EGameActionType::Attack, 5) } } },
        { "use at an exact stack position",
            condition("USE", { { "usetypeid", 3031 }, { "coordinate", place(100, 200, 7, 1) } }),
            std::make_shared<TGameActionUse>(fieldAt(100, 200, 7, 1), objectType(3031)),
            TMisses { { "another stack position",
                          std::make_shared<TGameActionUse>(fieldAt(100, 200, 7, 2), objectType(3031)) },
                { "another object",
                    std::make_shared<TGameActionUse>(fieldAt(100, 200, 7, 1), objectType(3032)) },
                { "opened instead",
                    std::make_shared<TGameActionOpenInNewWindow>(fieldAt(100, 200, 7, 1), objectType(3031)) },
                { "looked at instead",
                    std::make_shared<dravo::input::TGameActionLook>(
                        fieldAt(100, 200, 7, 1), objectType(3031)) } } },
        { "open in a new window",
            condition("OPEN_IN_NEW_WINDOW", { { "usetypeid", 2854 }, { "coordinate", place(65535, 3, 0) } }),
            std::make_shared<TGameActionOpenInNewWindow>(inventory(3), objectType(2854)),
            TMisses { { "used instead", std::make_shared<TGameActionUse>(inventory(3), objectType(2854)) },
                { "another slot",
                    std::make_shared<TGameActionOpenInNewWindow>(inventory(4), objectType(2854)) } } },
        { "say a word", condition("TALK", { { "text", "hi" } }), talk("hi"),
            TMisses { { "with a capital", talk("Hi") }, { "more words", talk("hi there") } } },
        { "use one thing with another on a field, whatever its stack position",
            condition("USE_WITH",
                { { "objecttypeid", 3003 }, { "targettypeid", 3004 },
                    { "multiusetarget", place(101, 200, 7) }, { "coordinate", place(65535, 3, 0) } }),
            useWith(inventory(3), objectType(3003), fieldAt(101, 200, 7, 1), objectType(3004)),
            TMisses { { "no target yet", useWith(inventory(3), objectType(3003)) },
                { "another target object",
                    useWith(inventory(3), objectType(3003), fieldAt(101, 200, 7, 1), objectType(3005)) },
                { "another target field",
                    useWith(inventory(3), objectType(3003), fieldAt(102, 200, 7, 1), objectType(3004)) },
                { "another object used",
                    useWith(inventory(3), objectType(3002), fieldAt(101, 200, 7, 1), objectType(3004)) },
                { "a liquid of the object used",
                    useWith(inventory(3),
                        std::make_shared<dravo::input::TLiquidObjectApperanceTypeGameActionContext>(3003, 1),
                        fieldAt(101, 200, 7, 1), objectType(3004)) } } },
        { "press an action button; bars are 8 bits",
            condition("ACTION_BUTTON_TRIGGERED", { { "actionbarid", 256 + 1 }, { "actionbuttonid", 4 } }),
            button(1, 4), TMisses { { "another button", button(1, 5) }, { "another bar", button(2, 4) } } },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        const TSessiondumpHints hints(document({ { "7", QJsonArray { row.hint } } }));
        ASSERT_EQ(hints.getHints().size(), 1u);
        auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(hints.getHints().front());
        ASSERT_NE(pCondition, nullptr);
        // The returned actions are not needed here, but taking them puts the condition into its
        // waiting state. Without this call the matching deed would not count either.
        pCondition->takeGameActionsToPublish();
        // The misses go first and share one condition with the match, because a fulfilled
        // condition is no longer waiting. Checking the state after each also shows that a wrong
        // deed leaves no trace.
        for (const auto &[miss, pAction] : row.misses) {
            EXPECT_FALSE(pCondition->handleGameAction(pAction)) << miss;
            EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::EState::WAITING) << miss;
        }
        // A null action is turned down like a wrong deed and is not dereferenced.
        EXPECT_FALSE(pCondition->handleGameAction(nullptr));
        EXPECT_TRUE(pCondition->handleGameAction(row.match));
        EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::EState::FULFILLED);
    }
}

// The rows sit on the edges of the ranges: 1 to 6 show only the hint, 7 to 10 load the minimap
// tiles before it, and 0 and 11 just outside publish nothing.
TEST(TutorialProtocolMessageHandlerTest, KnownHintsBecomeShowHintActions)
{
    struct TCase {
        std::uint32_t hintID;
        dravo::input::TGameActionTypes published {};
    };
    const TCase cases[] = {
        { 0, {} },
        { 1, { dravo::input::EGameActionType::ShowTutorialHint } },
        { 6, { dravo::input::EGameActionType::ShowTutorialHint } },
        { 7,
            { dravo::input::EGameActionType::LoadDefaultMinimapTilesFromResources,
                dravo::input::EGameActionType::ShowTutorialHint } },
        { 10,
            { dravo::input::EGameActionType::LoadDefaultMinimapTilesFromResources,
                dravo::input::EGameActionType::ShowTutorialHint } },
        { 11, {} },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.hintID);
        dravo::tutorial::TTutorialProtocolMessageHandler handler;
        std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
        // Connected before the message is handled, since the handler publishes during that call
        // and signals are not kept for later receivers.
        QObject::connect(&handler, &dravo::tutorial::TTutorialProtocolMessageHandler::publishGameAction,
            [&published](
                std::shared_ptr<dravo::input::IGameAction> pAction) { published.push_back(pAction); });
        dravo::protobuf::protocol::GameserverMessageTutorialHint message;
        message.set_hint_id(row.hintID);
        handler.handleTutorialHintMessage(message);
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : published)
            types.push_back(pAction->getActionType());
        EXPECT_EQ(types, row.published);
        // Two actions mean that the tiles were loaded as well. They come first, so the front is
        // the loading action and the back the hint, and the casts rely on this order.
        if (types.size() == 2) {
            EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionLoadDefaultMinimapTilesFromResources>(
                          published.front())
                          ->getValue(),
                QStringLiteral(":/minimap/default"));
        }
        if (!published.empty()) {
            // The id arrives unsigned but the action holds it signed, hence the conversion before
            // comparing.
            EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionShowTutorialHint>(published.back())
                          ->getValue(),
                static_cast<std::int32_t>(row.hintID));
        }
    }
}
