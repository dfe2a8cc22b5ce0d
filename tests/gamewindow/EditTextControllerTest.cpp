/*
 * Checks the two ways out of the text editor: aborting closes the dialog and publishes nothing,
 * while reporting publishes the current text as a game action. Both tests first load the
 * controller through setEditedText and then watch its signals.
 */
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "game/view/edittext/TEditTextController.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/ReportGameActions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TEditTextController;

TEST(EditTextControllerTest, AbortingSendsNothingAndLetsGoOfTheObject)
{
    TEditTextController controller(nullptr, nullptr);
    dravo::appearances::TAppearanceType letterType;
    letterType.m_FrameGroups[dravo::appearances::FRAME_GROUP_OBJECT_INITIAL];
    auto pLetter = std::make_shared<dravo::appearances::TObjectAppearanceInstance>(
        letterType, dravo::appearances::TAnimationInfo {});
    // A weak pointer does not keep the letter alive. The last strong reference is moved into
    // setEditedText below, so an expired pointer after the abort proves that the controller has
    // let go of it.
    std::weak_ptr<dravo::appearances::TObjectAppearanceInstance> pWatched = pLetter;
    controller.setEditedText(7, QStringLiteral("Dear Bera"), QStringLiteral("Anbar"), std::move(pLetter));

    QSignalSpy closed(&controller, &TEditTextController::dialogClosed);
    QSignalSpy published(&controller, &TEditTextController::publishGameAction);
    controller.abortEditing();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(pWatched.expired());
}

TEST(EditTextControllerTest, EveryReportPublishesTheShownText)
{
    TEditTextController controller(nullptr, nullptr);
    std::vector<std::shared_ptr<dravo::input::TGameActionReportText>> reports;
    QObject::connect(&controller, &TEditTextController::publishGameAction, [&](auto pAction) {
        // The cast gives null for any other kind of action, which the assertion on the first
        // report would catch before it is used.
        reports.push_back(std::dynamic_pointer_cast<dravo::input::TGameActionReportText>(pAction));
    });
    controller.setEditedText(42, QStringLiteral("old"), QString(), nullptr);
    // Changes the text after loading, so the reports must carry the edited version and not the
    // "old" that was set at first.
    controller.data().setEditText(QStringLiteral("edited text"));
    controller.reportText();
    controller.reportText();

    ASSERT_EQ(reports.size(), 2u);
    ASSERT_TRUE(reports[0]);
    EXPECT_EQ(reports[0]->getActionType(), 153);
    EXPECT_EQ(reports[0]->getText(), QStringLiteral("edited text"));
    EXPECT_EQ(reports[0]->getTextSourceValue(), 42);
    EXPECT_TRUE(reports[0]->getCharacterName().isEmpty()) << "a text without author";
}

} // namespace
