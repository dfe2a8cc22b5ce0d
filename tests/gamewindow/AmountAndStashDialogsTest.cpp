/*
 * Drives the amount dialog and the stash confirmation dialog without any view: a test wraps a
 * stow, retrieve or move action in an opening action, hands it to handleGameAction and counts what
 * comes out of publishGameAction through a QSignalSpy. The wrapped action is held by shared
 * pointer on both sides, so a test can read the chosen amount or the confirmed flag from its own
 * pointer afterwards. A maxAmount of 0 stands for a dialog with nothing pending.
 */
#include "config/clientoptions/TClientOptions.h"
#include "container/qml/TQMLItemSlotData.h"
#include "container/view/dialogs/TConfirmMoveObjectToStashDialogController.h"
#include "container/view/dialogs/TSelectObjectAmountDialogController.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::container::TConfirmMoveObjectToStashDialogController;
using dravo::container::TSelectObjectAmountDialogController;
using namespace dravo::input;

// The amount is a std::uint8_t here, so callers that hold an int have to cast.
std::shared_ptr<TGameActionStashStowStack> stow(std::uint8_t amount)
{
    return std::make_shared<TGameActionStashStowStack>(
        nullptr, std::make_shared<TObjectApperanceTypeGameActionContext>(3031), amount);
}

class SelectObjectAmountDialogTest : public ::testing::Test {
protected:
    // Unwraps the first signal argument of each emission. QVariant::value yields a null pointer if
    // the type does not match, so a changed signal signature shows up as null actions.
    std::vector<std::shared_ptr<IGameAction>> published() const
    {
        std::vector<std::shared_ptr<IGameAction>> actions;
        for (const auto &arguments : m_published)
            actions.push_back(arguments.at(0).value<std::shared_ptr<IGameAction>>());
        return actions;
    }

    TSelectObjectAmountDialogController m_dialog { nullptr, nullptr };
    // Declared after m_dialog because members are built in this order and the spy connects to the
    // dialog at once.
    QSignalSpy m_published { &m_dialog, &TSelectObjectAmountDialogController::publishGameAction };
};

TEST_F(SelectObjectAmountDialogTest, OnePieceGoesAtOnceNoneNotAtAllMoreAreAskedFor)
{
    struct TCase {
        int amount;
        bool publishedAtOnce;
        int maxAmount;
    };
    // An amount of 1 leaves no choice, so the action goes out and maxAmount stays 0. With 2
    // nothing is published yet and the maximum becomes 2.
    for (const TCase &stack : { TCase { 0, false, 0 }, TCase { 1, true, 0 }, TCase { 2, false, 2 } }) {
        m_published.clear();
        auto pStow = stow(static_cast<std::uint8_t>(stack.amount));
        m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(pStow));
        EXPECT_EQ(m_published.count(), stack.publishedAtOnce ? 1 : 0) << stack.amount;
        EXPECT_EQ(m_dialog.maxAmount(), stack.maxAmount) << stack.amount;
        // Without closing, the pending stow of 2 would still report a maximum of 2 and hide a
        // retrieve that was ignored.
        m_dialog.closeDialog();

        m_published.clear();
        auto pRetrieve = std::make_shared<TGameActionStashRetrieve>(3031, stack.amount, 0);
        m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenRetrieveDialog>(pRetrieve));
        EXPECT_EQ(m_published.count(), stack.publishedAtOnce ? 1 : 0) << stack.amount;
        EXPECT_EQ(m_dialog.maxAmount(), stack.maxAmount) << stack.amount;
        m_dialog.closeDialog();
    }
    // A negative amount from the stash is no amount.
    m_published.clear();
    m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenRetrieveDialog>(
        std::make_shared<TGameActionStashRetrieve>(1, -4, 0)));
    EXPECT_EQ(m_published.count(), 0);
    EXPECT_EQ(m_dialog.maxAmount(), 0);
}

TEST_F(SelectObjectAmountDialogTest, OkPublishesTheSameActionWithTheAmountKeptInItsRange)
{
    auto pStow = stow(40);
    m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(pStow));
    EXPECT_EQ(m_dialog.objectTypeId(), 3031);
    EXPECT_EQ(m_dialog.caption(), qtTrId("selectamount_stow_caption"));
    // Untouched, the slider stands at the maximum.
    EXPECT_EQ(m_dialog.currentAmount(), 40);
    // The range is 1 to the maximum of 40: 0 and -3 are raised to 1, 41 is lowered to 40, and 12
    // stays.
    for (const auto &[typed, kept] : { std::pair { 12, 12 }, { 0, 1 }, { -3, 1 }, { 41, 40 } }) {
        m_dialog.setCurrentAmount(typed);
        EXPECT_EQ(m_dialog.currentAmount(), kept) << typed;
    }
    // The loop ends at 40, which is also the untouched value. 12 proves that the choice reaches
    // the action.
    m_dialog.setCurrentAmount(12);
    // The dialog's slot shows the object with the amount chosen.
    const auto *pSlot = qobject_cast<const dravo::container::TQMLItemSlotData *>(m_dialog.slotData());
    // Stops the test before the dereference below, as qobject_cast gives null for a missing object
    // or another type.
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(pSlot->displayTypeID(), 3031);
    EXPECT_EQ(pSlot->amount(), 12);
    m_dialog.okButtonClicked();
    EXPECT_EQ(m_dialog.slotData(), nullptr);
    ASSERT_EQ(published().size(), 1u);
    // Comparing shared pointers compares addresses: the very action handed in comes back, its
    // amount changed in place from 40 to 12.
    EXPECT_EQ(published().front(), pStow);
    EXPECT_EQ(pStow->getAmount(), 12);
    EXPECT_EQ(m_dialog.maxAmount(), 0);

    // Nothing pending: nothing to publish.
    m_dialog.okButtonClicked();
    EXPECT_EQ(published().size(), 1u);
}

TEST_F(SelectObjectAmountDialogTest, AMoveOfOnePieceStillAsksAndStaysWhenTheStashGoes)
{
    // A stow of 1 would be published at once, while a move of 1 opens the dialog with a maximum of
    // 1.
    auto pMove = std::make_shared<TGameActionMoveObject>(
        nullptr, std::make_shared<TObjectApperanceTypeGameActionContext>(100), 1, nullptr);
    m_dialog.handleGameAction(std::make_shared<TGameActionShowSplitStackDialog>(pMove));
    EXPECT_EQ(m_dialog.maxAmount(), 1);
    EXPECT_EQ(m_dialog.caption(), qtTrId("selectamount_move_caption"));
    m_dialog.onStashNoLongerAvailable();
    EXPECT_EQ(m_dialog.maxAmount(), 1);

    // Opened over the move that is still pending. The stow takes its place, and this one does
    // depend on the stash.
    m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(stow(5)));
    m_dialog.onStashNoLongerAvailable();
    EXPECT_EQ(m_dialog.maxAmount(), 0);
    m_dialog.okButtonClicked();
    EXPECT_TRUE(published().empty());

    m_dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(stow(5)));
    // Even a null session drops the pending stow, so the OK that follows has nothing to publish.
    m_dialog.connectToGameSession(nullptr);
    m_dialog.okButtonClicked();
    EXPECT_TRUE(published().empty()) << "a new session closes the dialog";
}

TEST(ConfirmMoveObjectToStashDialog, YesStoresTheChoiceAndConfirmsTheAction)
{
    for (const bool askAgain : { true, false }) {
        auto pOptions = std::make_shared<dravo::config::TClientOptions>();
        TConfirmMoveObjectToStashDialogController dialog(nullptr, nullptr, pOptions);
        QSignalSpy published(&dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction);
        auto pStow = std::make_shared<TGameActionStashStowContainerContent>(nullptr, nullptr);
        dialog.handleGameAction(std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
        dialog.onYesClicked(askAgain);
        // Yes writes the box's state to the option in both directions, so true has to be stored as
        // well as false.
        EXPECT_EQ(pOptions->getBoolOption(EClientOption::stashAskBeforeStowContainerContent), askAgain);
        ASSERT_EQ(published.count(), 1);
        // The flag is read from the test's own pointer, which shares the action with the dialog.
        EXPECT_TRUE(pStow->isConfirmed());
        // The dialog is done with it.
        dialog.onYesClicked(true);
        EXPECT_EQ(published.count(), 1);
    }
}

TEST(ConfirmMoveObjectToStashDialog, NoPublishesNothingAndKeepsTheOption)
{
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    // Set before the dialog is built, so that showThisDialogAgain has a value to read from the
    // options and No has one to leave alone.
    pOptions->setBoolOption(EClientOption::stashAskBeforeStowContainerContent, false);
    TConfirmMoveObjectToStashDialogController dialog(nullptr, nullptr, pOptions);
    EXPECT_FALSE(dialog.showThisDialogAgain());
    QSignalSpy published(&dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction);
    auto pMove = std::make_shared<TGameActionMoveObject>(nullptr, nullptr, 3, nullptr);
    dialog.handleGameAction(std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pMove));
    dialog.onNoClicked();
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(pMove->isConfirmed());
    EXPECT_FALSE(pOptions->getBoolOption(EClientOption::stashAskBeforeStowContainerContent));
}

} // namespace
