/*
 * Runs the whole dialog controller against a rigged session: game actions go in through
 * handleGameAction, and what the dialog asks of the client comes out through publishGameAction
 * into `published`. The storage in the rig is shared state, so a test first places the server's
 * wheel there and then sends ShowSkillWheel, which opens the dialog on it. The tests follow the
 * dialog through opening, switching tabs, selecting, saving and closing, and check that closing
 * leaves neither wheels nor page filters behind.
 */
#include "SkillWheelViewRig.h"
#include "creatures/creature/TCreature.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/ModListModels.h"
#include "skillwheel/view/TFragmentWorkshopPageController.h"
#include "skillwheel/view/TGemAtelierPageController.h"
#include "skillwheel/view/TSkillWheelDialogController.h"
#include "skillwheel/view/TSkillWheelPageController.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using Dialog = TSkillWheelDialogController;
using test::wheelWith;

// Wraps an action type that carries no value; actions with a gem or mod selection are built in the
// tests themselves.
std::shared_ptr<dravo::input::IGameAction> action(dravo::input::EGameActionType type)
{
    return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
}

class SkillWheelDialogControllerTest : public ::testing::Test {
protected:
    SkillWheelDialogControllerTest()
    {
        // Collects the published actions in order, because some tests compare the sequence and not
        // just the content.
        QObject::connect(&dialog, &Dialog::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
        dialog.connectToGameSession(rig.pSession);
    }

    test::TSkillWheelSessionRig rig;
    Dialog dialog { QStringLiteral("https://planner/?code="), nullptr, nullptr };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

TEST_F(SkillWheelDialogControllerTest, TheWheelsMessageOpensOnTheServersWheel)
{
    // Stands in for the server's message: the storage must hold a server wheel before the action
    // that opens the dialog arrives.
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    QSignalSpy tabChanged(&dialog, &Dialog::dialogTabChanged);
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    EXPECT_EQ(dialog.dialogTab(), Dialog::Wheel);
    // Going from the initial state without a tab to the wheel is itself one tab change, hence 1
    // here and 2 after the switch to the atelier.
    EXPECT_EQ(tabChanged.count(), 1);
    ASSERT_TRUE(rig.pStorage->getCurrentSkillWheel());
    // Opening also fills the current wheel, the one the player edits, with the server's points.
    EXPECT_EQ(rig.pStorage->getCurrentSkillWheel()->slotPoints[14], 50);

    dialog.requestTabSwitch(Dialog::Wheel);
    EXPECT_EQ(tabChanged.count(), 1) << "the tab shown already";
    dialog.requestTabSwitch(Dialog::GemAtelier);
    EXPECT_EQ(dialog.dialogTab(), Dialog::GemAtelier);
    EXPECT_EQ(tabChanged.count(), 2);
}

// A revealed gem and a mod of a gem bring their tab to the front with the
// gem or mod selected; leaving the dialog forgets the pages' filters.
TEST_F(SkillWheelDialogControllerTest, TheAtelierAndWorkshopActionsSelectTheirGemAndMod)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    rig.pStorage->setGemInventory({ test::inventoryGem(4, 2, 1), test::inventoryGem(5, 3, 1, 2) });
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    auto *pAtelier = dialog.gemAtelierPage();
    // Gem 5 has affinity 3, so selecting it must also move the affinity filter to 3; otherwise a
    // filter on another affinity could hide the selected gem.
    dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TSelectAtelierGemGameAction>(5));
    EXPECT_EQ(dialog.dialogTab(), Dialog::GemAtelier);
    // The selected index belongs to the pagination model, so the gem id has to be read through
    // that model and not through the inventory model.
    EXPECT_EQ(
        pAtelier->gemPaginationModel()->data(pAtelier->selectedGemIndex(), TInventoryGemListModel::GemIdRole),
        QVariant(5));
    EXPECT_EQ(pAtelier->gemFilterModel()->filterDomainAffinity(), 3);

    // Gem 4 has affinity 2, so its place is socket 2, the one inspected after the reset.
    pAtelier->socketOrUnsocketGem(4);
    dialog.onResetClicked();
    EXPECT_FALSE(rig.pStorage->getCurrentSkillWheel()->socketedGems[2]) << "reset on the atelier's tab";

    dravo::input::TFragmentWorkshopModSelection selection;
    selection.modID = 2;
    selection.flag = true;
    dialog.handleGameAction(
        std::make_shared<dravo::input::gameactions::TSelectFragmentWorkshopModGameAction>(selection));
    EXPECT_EQ(dialog.dialogTab(), Dialog::FragmentWorkshop);
    auto *pWorkshop = dialog.fragmentWorkshopPage();
    EXPECT_EQ(pWorkshop->modPaginationModel()->data(pWorkshop->selectedModIndex(), TModListModel::ModIdRole),
        QVariant(2));
    // Gives closeDialog a mod filter to forget, next to the affinity filter and the two selections
    // that the actions have set.
    pWorkshop->setFilterMods(TSkillWheelEnums::SupremeMods);

    dialog.closeDialog();
    // -1 is the affinity filter's value for no filter, just as 0 is for the workshop's filterMods.
    EXPECT_EQ(pAtelier->gemFilterModel()->filterDomainAffinity(), -1);
    EXPECT_FALSE(pAtelier->selectedGemIndex().isValid());
    EXPECT_EQ(pWorkshop->filterMods(), 0);
    EXPECT_EQ(pWorkshop->modFilterModel()->modFilter(), TSkillWheelEnums::All);
    EXPECT_FALSE(pWorkshop->selectedModIndex().isValid());
}

TEST_F(SkillWheelDialogControllerTest, ClosingEmptiesTheStoragesWheels)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    dialog.closeDialog();
    EXPECT_EQ(dialog.dialogTab(), Dialog::NoTabInitialState);
    // Both wheels are gone after closing, which is why a later open needs setServerSkillWheel
    // first.
    EXPECT_FALSE(rig.pStorage->getServerSkillWheel());
    EXPECT_FALSE(rig.pStorage->getCurrentSkillWheel());
}

TEST_F(SkillWheelDialogControllerTest, OkSavesTheOwnWheelAndTheAnswerDoesNotReopen)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    // Makes the current wheel differ from the server's, so OK has a change to save.
    dialog.wheelPage()->fillSkill(13);
    dialog.onOkClicked();
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0]->getActionType(), dravo::input::EGameActionType::SaveSkillWheel);
    // OK closes the dialog, but the server replies to the save with another wheel message. The
    // flag makes the dialog swallow that one open, so it does not pop up again in front of the
    // player.
    EXPECT_TRUE(dialog.isSkippingNextOpen());
    EXPECT_EQ(dialog.dialogTab(), Dialog::NoTabInitialState);

    // The server's answer within the window: steps after the open still run and end the window.
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    // The swallowed open uses up the flag, so the next request to show the wheel opens the dialog
    // again.
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    EXPECT_FALSE(dialog.isSkippingNextOpen());
}

TEST_F(SkillWheelDialogControllerTest, TheSkipWindowEndsByItself)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    dialog.wheelPage()->fillSkill(13);
    // Apply starts the same skip window as OK, but here no answer follows. The flag has to clear
    // by itself, or it would swallow an open the player asks for later.
    dialog.onApplyClicked();
    ASSERT_TRUE(dialog.isSkippingNextOpen());
    EXPECT_EVENTUALLY(!dialog.isSkippingNextOpen());
}

TEST_F(SkillWheelDialogControllerTest, NoWheelNoticeClosesTheDialogWithItsOnlyButton)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    dialog.handleGameAction(action(dravo::input::EGameActionType::NoSkillWheel));
    ASSERT_EQ(dialog.messageDialog()->buttons().size(), 1U);
    EXPECT_EQ(dialog.messageDialog()->message(), QStringLiteral("skill_wheel_warning_no_skill_wheel"));
    // The only button reports through discardClicked, so that signal has to close the dialog here.
    emit dialog.messageDialog()->discardClicked(false);
    EXPECT_EQ(dialog.dialogTab(), Dialog::NoTabInitialState);
}

TEST_F(SkillWheelDialogControllerTest, PreviewOfferShowsAnEmptyWheelOnOk)
{
    dialog.handleGameAction(action(dravo::input::EGameActionType::SkillWheelPreviewOffer));
    ASSERT_EQ(dialog.messageDialog()->buttons().size(), 2U);
    emit dialog.messageDialog()->discardClicked(false);
    EXPECT_TRUE(published.empty()) << "cancel changes nothing";

    // The first offer was used up by the cancel, so it is made again before accepting.
    dialog.handleGameAction(action(dravo::input::EGameActionType::SkillWheelPreviewOffer));
    emit dialog.messageDialog()->acceptClicked(false);
    // Accepting publishes five actions: the one that shows the wheel, then four requests for
    // resource balances.
    ASSERT_EQ(published.size(), 5U);
    EXPECT_EQ(published[0]->getActionType(), dravo::input::EGameActionType::ShowSkillWheel);
    std::vector<std::int32_t> resources;
    for (std::size_t i = 1; i < published.size(); ++i) {
        // The list holds base pointers, so the cast both checks the kind of action and gives
        // access to its value; the assertion stops the test before a null pointer is used.
        const auto pRequest =
            std::dynamic_pointer_cast<dravo::input::TGameActionRequestResourceBalance>(published[i]);
        ASSERT_TRUE(pRequest);
        resources.push_back(pRequest->getValue());
    }
    EXPECT_EQ(resources, (std::vector<std::int32_t> { 1, 0, 84, 85 }));
    EXPECT_EQ(rig.pStorage->getPlayerName(), QStringLiteral("skill_wheel_dialog_name_dummy"));
    // The preview is a knight wheel under a placeholder name, in a mode in which no points can be
    // changed.
    EXPECT_EQ(rig.pStorage->getChangeMode(), NothingChangeable);
    ASSERT_TRUE(rig.pStorage->getServerSkillWheel());
    EXPECT_EQ(rig.pStorage->getServerSkillWheel()->vocation, WheelKnight);
}

TEST_F(SkillWheelDialogControllerTest, ClosingAChangedWheelAsksFirst)
{
    rig.pStorage->setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Knight"), true, 100, 0, {}, wheelWith({ { 14, 50 } }));
    dialog.handleGameAction(action(dravo::input::EGameActionType::ShowSkillWheel));
    dialog.wheelPage()->fillSkill(13);
    // requestClose, unlike closeDialog, asks first when the wheel has changes, so the tab stays on
    // the wheel until the question is answered.
    dialog.requestClose();
    EXPECT_EQ(dialog.dialogTab(), Dialog::Wheel);
    EXPECT_EQ(dialog.wheelPage()->questionPurpose(), ClosingQuestion);
    // Discarding closes the dialog without publishing a save.
    emit dialog.wheelPage()->questionDialog()->discardClicked(false);
    EXPECT_EQ(dialog.dialogTab(), Dialog::NoTabInitialState);
    EXPECT_TRUE(published.empty());
}

} // namespace
} // namespace skillwheel
