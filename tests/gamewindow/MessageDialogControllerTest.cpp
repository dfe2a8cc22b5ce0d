/*
 * These tests feed key presses and button clicks to a TMessageDialogController and watch the
 * signals it emits in return. A key is matched against the shortcuts of the buttons given to
 * setupMessageDialog; the button found reports its identifier through buttonClicked, and depending
 * on that identifier acceptClicked or discardClicked follows. A table of key cases covers the
 * matching, and single tests cover closing, unknown identifiers, a new setup in the middle of a
 * press, the text format and copying of buttons.
 */
#include "gamewindow/dialogs/TMessageDialogController.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TMessageDialogButton;
using dravo::gamewindow::TMessageDialogButtons;
using dravo::gamewindow::TMessageDialogController;
using EIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

// Return and Escape have slots of their own in the controller, while the other keys go through the
// general one with key and modifiers. The enum lets one table cover both ways in.
enum class EKey { Return, Escape, KeypadEnter, E, ShiftE };

void press(TMessageDialogController &controller, EKey key)
{
    switch (key) {
    case EKey::Return:
        controller.onDialogReturnKeyPressed();
        break;
    case EKey::Escape:
        controller.onDialogEscapeKeyPressed();
        break;
    case EKey::KeypadEnter:
        // The keypad's Enter is Qt::Key_Enter, a different code from Qt::Key_Return, so it needs
        // its own case to show that it presses the OK button too.
        controller.onDialogKeyPressed(Qt::Key_Enter, 0);
        break;
    case EKey::E:
        controller.onDialogKeyPressed(Qt::Key_E, 0);
        break;
    case EKey::ShiftE:
        controller.onDialogKeyPressed(Qt::Key_E, Qt::ShiftModifier);
        break;
    }
}

struct KeyCase {
    const char *name;
    // The buttons are made by a function when the case runs, so the table holds only the recipe
    // and every run gets its own set.
    std::function<TMessageDialogButtons()> buttons;
    EKey key;
    std::vector<EIdentifier> pressed;
    int accepted;
    int discarded;
};

// GoogleTest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KeyCase &row, std::ostream *out)
{
    *out << row.name;
}

class MessageDialogKeyTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(MessageDialogKeyTest, KeysPressTheButtonsThatHaveThem)
{
    const KeyCase &row = GetParam();
    TMessageDialogController controller(nullptr, nullptr);
    // The spies are connected before the key is pressed, since a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy clicked(&controller, &TMessageDialogController::buttonClicked);
    QSignalSpy accepted(&controller, &TMessageDialogController::acceptClicked);
    QSignalSpy discarded(&controller, &TMessageDialogController::discardClicked);
    controller.setupMessageDialog(QStringLiteral("caption"), QStringLiteral("message"), row.buttons());

    press(controller, row.key);

    // The counts must agree before the loop, because the loop indexes the recorded signals by the
    // expected list and would run past their end otherwise.
    ASSERT_EQ(clicked.count(), static_cast<int>(row.pressed.size()));
    for (std::size_t i = 0; i < row.pressed.size(); ++i)
        EXPECT_EQ(clicked.at(static_cast<int>(i)).at(0).value<EIdentifier>(), row.pressed[i]);
    EXPECT_EQ(accepted.count(), row.accepted);
    EXPECT_EQ(discarded.count(), row.discarded);
}

// Both buttons claim the Return keys, and the user-defined one comes first. The order matters: the
// table expects only the first match to be pressed, so OK must not bring an accept.
TMessageDialogButtons twoButtonsOnReturn()
{
    TMessageDialogButtons buttons;
    buttons.emplace_back(
        EIdentifier::USER_DEFINED, QStringLiteral("store"), TMessageDialogButton::ReturnKeys);
    buttons.emplace_back(EIdentifier::OK, QStringLiteral("ok"), TMessageDialogButton::ReturnKeys);
    return buttons;
}

TMessageDialogButtons quitOnE()
{
    TMessageDialogButtons buttons;
    // The shortcut is the bare E key. Shift+E is another key sequence, and the table expects it to
    // press nothing.
    buttons.emplace_back(
        EIdentifier::OK, QStringLiteral("exit"), std::vector<QKeySequence> { QKeySequence(Qt::Key_E) });
    return buttons;
}

// The two numbers closing each row are the expected accept and discard counts. A lone OK button
// accepts even on Escape, whereas makeOkButtonAsCancel yields the CANCEL identifier and so a
// discard even on Return. NO counts as a discard as well, and USER_DEFINED as neither.
INSTANTIATE_TEST_SUITE_P(Keys, MessageDialogKeyTest,
    ::testing::Values(
        KeyCase { "OkOnReturn", dravo::gamewindow::makeOkButton, EKey::Return, { EIdentifier::OK }, 1, 0 },
        KeyCase { "OkOnEscapeStillAccepts", dravo::gamewindow::makeOkButton, EKey::Escape,
            { EIdentifier::OK }, 1, 0 },
        KeyCase { "OkOnKeypadEnter", dravo::gamewindow::makeOkButton, EKey::KeypadEnter, { EIdentifier::OK },
            1, 0 },
        KeyCase { "OkAsCancelDiscards", dravo::gamewindow::makeOkButtonAsCancel, EKey::Return,
            { EIdentifier::CANCEL }, 0, 1 },
        KeyCase { "OkCancelReturn", dravo::gamewindow::makeOkCancelButtons, EKey::Return, { EIdentifier::OK },
            1, 0 },
        KeyCase { "OkCancelEscape", dravo::gamewindow::makeOkCancelButtons, EKey::Escape,
            { EIdentifier::CANCEL }, 0, 1 },
        KeyCase {
            "YesNoEscape", dravo::gamewindow::makeYesNoButtons, EKey::Escape, { EIdentifier::NO }, 0, 1 },
        KeyCase { "SameShortcutPressesOnlyTheFirst", twoButtonsOnReturn, EKey::Return,
            { EIdentifier::USER_DEFINED }, 0, 0 },
        KeyCase { "PlainKeyShortcut", quitOnE, EKey::E, { EIdentifier::OK }, 1, 0 },
        KeyCase { "ModifiedKeyIsAnotherSequence", quitOnE, EKey::ShiftE, {}, 0, 0 }));

TEST(MessageDialogController, ClosesAfterTheSignalsOnlyWhenAsked)
{
    for (const bool closeOnClick : { false, true }) {
        TMessageDialogController controller(nullptr, nullptr);
        controller.setCloseOnButtonClick(closeOnClick);
        QSignalSpy closed(&controller, &TMessageDialogController::dialogClosed);
        // The start value -1 tells "accept was never signalled" apart from "accept came while
        // nothing had been closed", which is the 0 expected below.
        int closedBeforeAccept = -1;
        // The close count is sampled while acceptClicked is being delivered. If the dialog closed
        // first, this would read 1 in the round with closeOnClick set.
        QObject::connect(&controller, &TMessageDialogController::acceptClicked,
            [&] { closedBeforeAccept = closed.count(); });
        controller.setupMessageDialog(
            QStringLiteral("c"), QStringLiteral("m"), dravo::gamewindow::makeOkButton());

        controller.onDialogReturnKeyPressed();

        EXPECT_EQ(closedBeforeAccept, 0);
        EXPECT_EQ(closed.count(), closeOnClick ? 1 : 0);
    }
}

TEST(MessageDialogController, UserDefinedAndUnknownIdentifiersOnlyReportTheClick)
{
    TMessageDialogController controller(nullptr, nullptr);
    QSignalSpy clicked(&controller, &TMessageDialogController::buttonClicked);
    QSignalSpy accepted(&controller, &TMessageDialogController::acceptClicked);
    QSignalSpy discarded(&controller, &TMessageDialogController::discardClicked);

    controller.onDialogButtonClicked(static_cast<int>(EIdentifier::USER_DEFINED), true);
    // 77 is the unknown identifier here: the click is still reported, without an accept or a
    // discard.
    controller.onDialogButtonClicked(77, false);

    ASSERT_EQ(clicked.count(), 2);
    EXPECT_TRUE(clicked.at(0).at(1).toBool());
    // Counts cannot be negative, so a sum of 0 means that neither signal was emitted.
    EXPECT_EQ(accepted.count() + discarded.count(), 0);
}

TEST(MessageDialogController, ASetUpDuringAPressReplacesTheButtonsSafely)
{
    TMessageDialogController controller(nullptr, nullptr);
    // The handler replaces the button list while the controller is still handling the press of a
    // button from the old list. The controller must therefore not rely on that list after emitting
    // the signal.
    QObject::connect(&controller, &TMessageDialogController::acceptClicked, [&] {
        controller.setupMessageDialog(
            QStringLiteral("next"), QStringLiteral("m"), dravo::gamewindow::makeCancelButton());
    });
    QSignalSpy discarded(&controller, &TMessageDialogController::discardClicked);
    controller.setupMessageDialog(
        QStringLiteral("first"), QStringLiteral("m"), dravo::gamewindow::makeOkButton());

    controller.onDialogReturnKeyPressed();

    EXPECT_EQ(controller.caption(), QStringLiteral("next"));
    ASSERT_EQ(controller.buttons().size(), 1u);
    EXPECT_EQ(controller.buttons().front()->identifier(), EIdentifier::CANCEL);
    // No discard may appear: the press that triggered the new setup must not carry on into the new
    // cancel button.
    EXPECT_EQ(discarded.count(), 0);
}

TEST(MessageDialogController, TextFormatIsPlainAndChangesAreAnnouncedOnce)
{
    TMessageDialogController controller(nullptr, nullptr);
    QSignalSpy changed(&controller, &TMessageDialogController::messageDialogTextFormatChanged);
    EXPECT_EQ(controller.messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);

    // Three calls give one announcement: PLAIN_TEXT is already set, the first RICH_TEXT changes
    // the value and the second repeats it.
    controller.setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    controller.setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    controller.setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);

    EXPECT_EQ(changed.count(), 1);
}

TEST(MessageDialogButton, CopiesKeepIdentifierLabelAndShortcuts)
{
    const TMessageDialogButtons buttons = dravo::gamewindow::makeOkCancelButtons();
    // The CANCEL button at index 1 is copied, and the copy is asked for both keys: it must have
    // kept Escape and must not have picked up Return, which presses the OK button beside it.
    const TMessageDialogButton copy(buttons.at(1));
    EXPECT_EQ(copy.identifier(), EIdentifier::CANCEL);
    EXPECT_EQ(copy.label(), buttons.at(1).label());
    EXPECT_TRUE(copy.hasShortcut(QKeySequence(Qt::Key_Escape)));
    EXPECT_FALSE(copy.hasShortcut(QKeySequence(Qt::Key_Return)));
}

} // namespace
