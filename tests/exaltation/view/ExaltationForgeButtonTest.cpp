// The button bar's forge button: lit while the dust reaches its limit, for
// the session it was last handed, and opening the forge from the bar.
#include "config/clientoptions/TClientOptions.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/TExaltationForgeButtonController.h"
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::exaltation::TExaltationForgeButtonController;
using dravo::exaltation::TExaltationStorage;
using dravo::gamewindow::TButtonBarController;
using testing::NiceMock;
using testing::Return;

// Builds a session whose only scripted answer is the storage. Return keeps the pointer, so every
// call hands out the same storage, and NiceMock silences warnings about other calls the bar may
// make.
std::shared_ptr<dravo::game::IGameSession> sessionWith(std::shared_ptr<TExaltationStorage> pStorage)
{
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getExaltationStorage()).WillByDefault(Return(std::move(pStorage)));
    return pSession;
}

TEST(ExaltationForgeButton, TheBarLightsTheForgeWhileTheDustReachesItsLimit)
{
    TButtonBarController bar(std::make_shared<dravo::config::TClientOptions>(), nullptr, nullptr);
    // The bar takes ownership of the controller, which has to be in place before the session is
    // connected below.
    bar.setHighlightButton(
        TButtonBarController::EXALTATION_FORGE_DIALOG, std::make_unique<TExaltationForgeButtonController>());
    auto pStorage = std::make_shared<TExaltationStorage>();
    QSignalSpy changes(&bar, &TButtonBarController::highlightExaltationForgeDialogButtonChanged);
    bar.connectToGameSession(sessionWith(pStorage));
    // A fresh storage has no dust against a limit of 100, so the light starts off, and the count
    // of changes below starts from there.
    EXPECT_FALSE(bar.property("highlightExaltationForgeDialogButton").toBool());

    // The rows build on each other, as the storage keeps its values between them. The light goes
    // on at 100 of 100, stays on at 120, goes off when the limit rises to 150, and comes on again
    // when it falls to 0: three changes for five rows.
    const struct {
        std::uint16_t dust;
        std::uint16_t limit;
        bool lit;
    } cases[] = {
        { 99, 100, false },
        { 100, 100, true },
        { 120, 100, true },
        { 120, 150, false },
        { 0, 0, true },
    };
    for (const auto &c : cases) {
        pStorage->setCurrentDustLimit(c.limit);
        pStorage->setDustBalance(c.dust);
        EXPECT_EQ(bar.highlightExaltationForgeDialogButton(), c.lit)
            << c.dust << " dust of at most " << c.limit;
    }
    EXPECT_EQ(changes.count(), 3) << "only a change of the light is announced";

    // A session handed over no longer lights the bar, nor does the one before.
    bar.connectToGameSession(nullptr);
    EXPECT_FALSE(bar.highlightExaltationForgeDialogButton());
    // The last row left the limit at 0, so 200 dust would light the forge if the bar still
    // listened to this storage.
    pStorage->setDustBalance(200);
    EXPECT_FALSE(bar.highlightExaltationForgeDialogButton());

    QSignalSpy published(&bar, &TButtonBarController::publishGameAction);
    bar.onButtonClicked(TButtonBarController::EXALTATION_FORGE_DIALOG);
    // A fatal check, because the next statement reads the first recorded signal and needs it to
    // exist.
    ASSERT_EQ(published.count(), 1);
    // The first index picks the emission, the second its argument, which holds the action as a
    // shared pointer inside a QVariant.
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::OpenExaltationForge);
}

} // namespace
