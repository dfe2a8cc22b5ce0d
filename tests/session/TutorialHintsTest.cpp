/*
 * Checks how a JSON hints document becomes a list of timed hints and how a processor walks through
 * that list. Small builders put together documents that are valid by default, so a test spells out
 * just the part it is about. The first test feeds in broken documents and compares the error
 * texts, the second reads back times, actions and outfits, and the third sends game actions to the
 * processor and watches which hint is current. No clock or event loop is involved: the processor
 * moves on within the call that hands it an action.
 */
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "session/tutorial/TSessiondumpHints.h"
#include "session/tutorial/TSessiondumpHintsProcessor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::tutorial::TSessiondumpHints;

// Torso, legs and detail are fixed, since the tests vary the head colour and the add-on bits
// alone.
QJsonObject outfit(int id, int head = 1, int addons = 0)
{
    return QJsonObject { { "id", id }, { "head", head }, { "torso", 2 }, { "legs", 3 }, { "detail", 4 },
        { "addons", addons } };
}

// Both outfits default to valid ones, so a case that passes actions alone can be refused for its
// actions alone.
QJsonDocument document(const QJsonObject &actions,
    const QJsonObject &outfits = QJsonObject { { "male", outfit(128) }, { "female", outfit(136) } })
{
    return QJsonDocument(QJsonObject { { "outfit", outfits }, { "actions", actions } });
}

QJsonObject condition(const char *type, const QJsonObject &data)
{
    return QJsonObject { { "type", "CONDITION" }, { "conditiontype", type }, { "conditiondata", data } };
}

} // namespace

TEST(TutorialHintsTest, ADocumentThatIsNoHintsDocumentIsRefusedWithWhatIsWrong)
{
    struct TCase {
        const char *name;
        QJsonDocument document;
        const char *error;
    };
    // The rows go from the whole document inwards: outfits, time keys, the list under a time, then
    // a single hint. The time 4294967296 is 2 to the power of 32, one more than the largest time
    // accepted in the next test.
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
            TSessiondumpHints hints(row.document);
            // Reached when the constructor did not throw. The failure is not fatal, so the
            // remaining rows still run. An exception of another type passes the handler below and
            // fails the whole test.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

TEST(TutorialHintsTest, HintsAreReadInTimeOrderWithTheirOutfits)
{
    // Of the four entries at time 20 two become hints, the skip and the greeting: the lower-case
    // skip_to and JUGGLE are unknown kinds and are passed over without an error. With the one at
    // 4294967295 that makes three.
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

    // Fatal, because the lines below index into the list.
    ASSERT_EQ(hints.getHints().size(), 3u) << "unknown kinds make no hint";
    EXPECT_EQ(hints.getHints()[0]->getTimestamp(), 20);
    ASSERT_EQ(hints.getHints()[0]->getGameActions().size(), 1u);
    // The cast gives null for an action of another class, so the check after it must come before
    // the value is read.
    const auto *pSkip = dynamic_cast<const dravo::input::TGameActionSessiondumpSkipTo *>(
        hints.getHints()[0]->getGameActions()[0].get());
    ASSERT_NE(pSkip, nullptr);
    EXPECT_EQ(pSkip->getValue(), 900);
    EXPECT_EQ(hints.getHints()[2]->getTimestamp(), 4294967295);

    EXPECT_EQ(hints.getMaleOutfit().m_OutfitID, 128);
    // 300 is 256 + 44. The cut to 8 bits comes before the palette check: checked at full size, 300
    // would end as 0 like the 134 of the female outfit.
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HeadColor, 44) << "300 keeps its low 8 bits";
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HasFirstAddOn, 1);
    // The add-ons are bits: 3 sets both, while the 2 of the female outfit sets the second alone.
    EXPECT_EQ(hints.getMaleOutfit().m_Configuration.m_HasSecondAddOn, 1);
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HeadColor, 0) << "beyond the palette";
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HasFirstAddOn, 0);
    EXPECT_EQ(hints.getFemaleOutfit().m_Configuration.m_HasSecondAddOn, 1);
}

TEST(TutorialHintsTest, TheProcessorFollowsSkipsAndConditions)
{
    auto pHints = std::make_shared<TSessiondumpHints>(document({
        { "10", QJsonArray { condition("ATTACK", { { "creatureid", 77 } }) } },
        { "20", QJsonArray { condition("USE", {}) } },
        { "30", QJsonArray { condition("GREET", { { "creatureid", 5 } }) } },
    }));
    dravo::tutorial::TSessiondumpHintsProcessor processor(pHints);
    processor.selectCurrentHint();
    // The same hint objects are compared by pointer, so this holds for the very entry of the list
    // and not for an equal one.
    ASSERT_EQ(processor.getCurrentHint(), pHints->getHints()[0]);

    // A condition waits for its own action on its own creature.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionCreature>(34, 78));
    // The creature is the right one here but the action is of the wrong kind; the call before has
    // the right kind with creature 78 instead of 77. Neither may complete the hint.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(77));
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[0]);
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionCreature>(34, 77));
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[1]);

    // A skip completes the hints before its target.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(30));
    // The hint at the target time 30 itself stays open and becomes current; the one at 20 is
    // completed without its action.
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[2]);
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionStartTalkingToNPC>(5));
    // With the last hint completed there is no current one, which shows as null.
    EXPECT_EQ(processor.getCurrentHint(), nullptr);
}
