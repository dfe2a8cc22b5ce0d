/*
 * Shows the options menu's restart message and checks that a click on its one button publishes a
 * restart action, while other button identifiers publish nothing. Published actions are collected
 * through a signal connection, so the test sees what a listener of the menu would receive.
 */
#include "client/optionsmenu/TOptionsMenuDialogController.h"

#include <gtest/gtest.h>

namespace {

using dravo::client::TOptionsMenuDialogController;
using dravo::gamewindow::TMessageDialogButton;
using TButtonId = TMessageDialogButton::EMessageDialogButtonIdentifier;

TEST(OptionsMenuRestartTest, OnlyTheRestartButtonAsksForARestartEachTimeAnew)
{
    TOptionsMenuDialogController menu(nullptr, nullptr);
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
    QObject::connect(&menu, &TOptionsMenuDialogController::publishGameAction,
        [&published](
            const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });

    menu.showRestartMessage(QStringLiteral("caption"), QStringLiteral("text"));
    ASSERT_EQ(menu.restartMessage().buttons().size(), 1u);
    EXPECT_EQ(menu.restartMessage().buttons().front()->identifier(), TButtonId::USER_DEFINED);
    EXPECT_EQ(menu.restartMessage().buttons().front()->label(), qtTrId("restart"));

    // None of these numbers may equal USER_DEFINED, or the list would not stay empty.
    for (const int other : { 0, 1, 2, 3, 5 })
        menu.onResartMessageControllerClicked(static_cast<TButtonId>(other));
    EXPECT_TRUE(published.empty());

    // The first click goes through the message's own signal, which proves it is connected to the
    // menu; the second calls the handler directly.
    emit menu.restartMessage().buttonClicked(TButtonId::USER_DEFINED, false);
    menu.onResartMessageControllerClicked(TButtonId::USER_DEFINED);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]->getActionType(), TOptionsMenuDialogController::RestartClientActionType);
    EXPECT_EQ(published[1]->getActionType(), TOptionsMenuDialogController::RestartClientActionType);
    // Compares the pointers, not the contents. The list keeps both actions alive, so the second
    // cannot reuse the address of the first.
    EXPECT_NE(published[0], published[1]) << "every click is a new request";
}

} // namespace
