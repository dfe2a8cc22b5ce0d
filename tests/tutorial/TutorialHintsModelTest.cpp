/*
 * Checks tutorial hints from parsing to playback, and where tutorial progress may be uploaded.
 * Hints are built from JSON or by hand, kept in a TSessiondumpHints list ordered by timestamp, and
 * stepped through by a TSessiondumpHintsProcessor that reacts to game actions. A hint is open
 * until it is completed, either by taking its actions to publish or by being passed over. The
 * uploader test stands apart and shares no state with the others.
 */
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "tutorial/hints/TSessiondumpHints.h"
#include "tutorial/hints/TSessiondumpHintsProcessor.h"
#include "tutorial/upload/TTutorialProgressUploader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::tutorial::ESessiondumpHintType;
using dravo::tutorial::TSessiondumpHintBase;
using dravo::tutorial::TSessiondumpHints;
using dravo::tutorial::TSessiondumpHintSkipTo;
using dravo::tutorial::TSessiondumpHintsProcessor;
using dravo::tutorial::TSessiondumpHintTutorialProgress;

QJsonObject outfitObject()
{
    return QJsonObject { { "id", 128 }, { "head", 1 }, { "torso", 2 }, { "legs", 3 }, { "detail", 4 },
        { "addons", 0 } };
}

// Wraps the actions in a document that also has both outfits, so a test needs to spell out just
// the hints. The actions map a number written as text to an array of hint objects. Exceptions from
// parsing pass through to the caller.
TSessiondumpHints hintsOf(const QJsonObject &actions)
{
    return TSessiondumpHints(QJsonDocument(
        QJsonObject { { "outfit", QJsonObject { { "male", outfitObject() }, { "female", outfitObject() } } },
            { "actions", actions } }));
}

std::shared_ptr<TSessiondumpHintBase> progressAt(std::int64_t timestamp, const QString &progress)
{
    auto pHint = std::make_shared<TSessiondumpHintTutorialProgress>(progress);
    pHint->setTimestamp(timestamp);
    return pHint;
}

// The cast is unchecked, so the hint must not be null and its first action must be a tutorial
// progress action. Reading through getGameActions leaves the hint open, whereas
// takeGameActionsToPublish would complete it.
QString progressOf(const std::shared_ptr<TSessiondumpHintBase> &pHint)
{
    return static_cast<const dravo::input::TGameActionTutorialProgress &>(*pHint->getGameActions().front())
        .getValue();
}

} // namespace

TEST(TutorialHintsModelTest, AChannelSwitchGoesToTheServerLogOrTheLocalChat)
{
    const struct {
        int channelID;
        bool serverLog;
    } cases[] = { { 131070, true }, { 0, false }, { 7, false } };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.channelID);
        const TSessiondumpHints hints = hintsOf({ { "100",
            QJsonArray { QJsonObject { { "type", "SWITCH_CHANNEL" }, { "channelid", row.channelID } } } } });
        ASSERT_EQ(hints.getHints().size(), 1u);
        const auto pHint = hints.getHints().front();
        EXPECT_EQ(pHint->getType(), ESessiondumpHintType::SWITCH_CHANNEL);
        // Taking the actions is what completes the hint, as the next check shows, so this is more
        // than a getter.
        const auto actions = pHint->takeGameActionsToPublish();
        EXPECT_TRUE(pHint->isCompleted());
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions.front()->getActionType(), dravo::input::EGameActionType::OpenChatChannel);
        const auto &pIdentifier =
            static_cast<const dravo::input::TGameActionChatChannel &>(*actions.front()).getIdentifier();
        // The dynamic cast gives null for any other kind of identifier, so the comparison tells
        // the server log from the rest.
        EXPECT_EQ(std::dynamic_pointer_cast<dravo::chat::TServerLogChannelIdentifier>(pIdentifier) != nullptr,
            row.serverLog);
    }
    // A switch without a channel id is refused while the list is being built, rather than
    // defaulting to some channel.
    EXPECT_THROW(hintsOf({ { "1", QJsonArray { QJsonObject { { "type", "SWITCH_CHANNEL" } } } } }),
        std::invalid_argument);
}

TEST(TutorialHintsModelTest, HintsStayInTimeOrderAndAreCompletedUpToATime)
{
    TSessiondumpHints hints;
    EXPECT_EQ(hints.findNextOpenHint(), nullptr) << "an empty list has no open hint";
    // Added out of order on purpose: 200, 200, 100, 300. Sorting must be by timestamp, with equal
    // times kept in the order they were added.
    hints.addHint(progressAt(200, QStringLiteral("first at 200")));
    hints.addHint(progressAt(200, QStringLiteral("second at 200")));
    hints.addHint(progressAt(100, QStringLiteral("at 100")));
    hints.addHint(progressAt(300, QStringLiteral("at 300")));
    QStringList order;
    for (const auto &pHint : hints.getHints())
        order << progressOf(pHint);
    EXPECT_EQ(order, (QStringList { "at 100", "first at 200", "second at 200", "at 300" }));

    // The limit itself is excluded. A limit of 100 completes nothing, 200 completes just the hint
    // at 100, and 1000 completes the remaining three.
    hints.completeOpenHintsBefore(100);
    EXPECT_EQ(progressOf(hints.findNextOpenHint()), QStringLiteral("at 100")) << "nothing lies before 100";
    hints.completeOpenHintsBefore(200);
    EXPECT_EQ(progressOf(hints.findNextOpenHint()), QStringLiteral("first at 200"))
        << "hints at 200 stay open";
    hints.completeOpenHintsBefore(1000);
    EXPECT_EQ(hints.findNextOpenHint(), nullptr);

    TSessiondumpHintSkipTo skip(60000);
    EXPECT_EQ(skip.getType(), ESessiondumpHintType::SKIP_TO);
    const auto actions = skip.takeGameActionsToPublish();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(
        static_cast<const dravo::input::TGameActionSessiondumpSkipTo &>(*actions.front()).getValue(), 60000);
    EXPECT_TRUE(skip.isCompleted());
}

TEST(TutorialHintsModelTest, TheProcessorSkipsForwardOnlyAndLeavesPublishingHintsToTheSession)
{
    auto pHints = std::make_shared<TSessiondumpHints>();
    for (const std::int64_t timestamp : { 1000, 2000, 30000, 60000 })
        pHints->addHint(progressAt(timestamp, QString::number(timestamp)));
    TSessiondumpHintsProcessor processor(pHints);
    QSignalSpy published(&processor, &TSessiondumpHintsProcessor::publishGameAction);
    // Makes the hint at 1000 the current one, which the skips below are measured against.
    processor.updateCurrentHint();

    // 500 lies before the current hint at 1000, so the processor must not move back.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(500));
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[0])
        << "a skip behind the current hint changes nothing";
    processor.handleGameAction(
        std::make_shared<dravo::input::TGameActionTutorialProgress>(QStringLiteral("x")));
    EXPECT_FALSE(processor.getCurrentHint()->isCompleted()) << "a publishing hint takes no player action";

    // The hints at 1000, 2000 and 30000 lie before the target and are completed. The one at
    // exactly 60000 becomes current, in keeping with the excluded limit of
    // completeOpenHintsBefore.
    processor.handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(60000));
    EXPECT_EQ(processor.getCurrentHint(), pHints->getHints()[3]);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(pHints->getHints()[static_cast<std::size_t>(index)]->isCompleted());
    // Completing a hint by skipping differs from taking its actions: its progress must not be
    // announced as if the player had reached it.
    EXPECT_EQ(published.count(), 0) << "the skipped hints publish nothing";

    TSessiondumpHintsProcessor empty(std::make_shared<TSessiondumpHints>());
    empty.updateCurrentHint();
    EXPECT_EQ(empty.getCurrentHint(), nullptr);
}

TEST(TutorialProgressUploaderTest, ProgressGoesOnlyOverHttpsOrToThisMachine)
{
    // The second row shows that a local host is not enough when the scheme is wrong. The third
    // shows that plain HTTP is accepted for the loopback address.
    const struct {
        const char *url;
        bool refused;
    } cases[] = {
        { "http://progress.example.org/report", true },
        { "ftp://127.0.0.1/report", true },
        { "http://127.0.0.1:9/report", false },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.url);
        dravo::tutorial::TTutorialProgressUploader uploader(
            std::make_shared<::shared::TJsonDocumentHttpPostSender>(), QUrl(QLatin1String(row.url)),
            QStringLiteral("session-1"), QStringLiteral("Knight Zed"));
        QSignalSpy error(&uploader, &dravo::tutorial::TTutorialProgressUploader::onTutorialProgressError);
        uploader.uploadTutorialProgress(QStringLiteral("TutorialEnd"));
        // The count is read straight after the call, with no event loop run in between. A refusal
        // must therefore be signalled within uploadTutorialProgress itself, and a connection that
        // fails later does not disturb the accepted row.
        EXPECT_EQ(error.count(), row.refused ? 1 : 0) << "refused at once, never sent";
    }
}
