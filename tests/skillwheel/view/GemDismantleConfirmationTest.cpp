/*
 * Drives the yes/no question about dismantling a gem through a real message dialog controller and
 * records what reaches the server side. A test asks about a gem id, plays a button click into the
 * dialog, then reads `sent`, which gathers value_2 of the atelier messages emitted by the protocol
 * handler. The order of asks and answers is what matters: a yes counts for the gem asked about
 * last, and it counts once.
 */
#include "SkillWheelViewRig.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/view/TGemDismantleConfirmation.h"

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using EButton = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

class GemDismantleConfirmationTest : public ::testing::Test {
protected:
    GemDismantleConfirmationTest()
    {
        // ask() is given only a session, so the mocked session has to return the very handler this
        // fixture listens to.
        ON_CALL(*rig.pSession, getSkillWheelProtocolMessageHandler())
            .WillByDefault(::testing::Return(pHandler));
        QObject::connect(pHandler.get(), &TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const auto &message) { sent.push_back(message.value_2()); });
    }

    void answer(EButton button) { dialog.onDialogButtonClicked(QVariant(static_cast<int>(button)), false); }

    test::TSkillWheelSessionRig rig;
    // Declaration order matters: this initializer reads rig.pStorage, and the confirmation further
    // down is built on the dialog.
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pHandler =
        std::make_shared<TSkillWheelProtocolMessageHandler>(rig.pStorage, nullptr, nullptr);
    dravo::gamewindow::TMessageDialogController dialog { nullptr, nullptr };
    TGemDismantleConfirmation confirmation { dialog };
    std::vector<std::uint32_t> sent;
};

TEST_F(GemDismantleConfirmationTest, NoForOneGemThenYesForAnotherDismantlesOnlyTheOther)
{
    confirmation.ask(1, rig.pSession);
    answer(EButton::NO);
    EXPECT_FALSE(confirmation.pendingGem());
    confirmation.ask(2, rig.pSession);
    answer(EButton::YES);
    EXPECT_EQ(sent, (std::vector<std::uint32_t> { 2 }));
}

TEST_F(GemDismantleConfirmationTest, EachYesDismantlesItsOwnGemInTurn)
{
    confirmation.ask(1, rig.pSession);
    answer(EButton::YES);
    confirmation.ask(2, rig.pSession);
    answer(EButton::YES);
    answer(EButton::YES);
    EXPECT_EQ(sent, (std::vector<std::uint32_t> { 1, 2 })) << "a third yes has no question";
}

TEST_F(GemDismantleConfirmationTest, ASecondQuestionReplacesTheFirst)
{
    confirmation.ask(1, rig.pSession);
    confirmation.ask(2, rig.pSession);
    answer(EButton::YES);
    EXPECT_EQ(sent, (std::vector<std::uint32_t> { 2 }));
}

TEST_F(GemDismantleConfirmationTest, ClosingTheQuestionOrEndingTheSessionForgetsTheGem)
{
    confirmation.ask(1, rig.pSession);
    // Closed without an answer: the late yes must not find gem 1 still pending.
    dialog.closeDialog();
    answer(EButton::YES);
    confirmation.ask(2, nullptr);
    EXPECT_FALSE(confirmation.pendingGem()) << "no session, no question";
    auto pSession = dravo::test::makeQuietGameSession();
    confirmation.ask(3, pSession);
    // Dropping the test's reference while the question is open plays a session that ends before
    // the answer.
    pSession.reset();
    answer(EButton::YES);
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace skillwheel
