/*
 * Puts a table of answers through the controller of the e-mail code dialog. Each row opens the
 * dialog with an old text, calls one handler and then compares how often four signals were raised
 * and which text remains. Only an accepted code or an abort closes the dialog; asking for a new
 * code leaves it open.
 */
#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TTwoFactorEMailCodeEnterTextDialogController;

// The answer is a plain function pointer. The table's lambdas capture nothing and therefore
// convert to it, and the pointer's type settles their auto parameter.
struct AnswerCase {
    const char *name;
    void (*answer)(TTwoFactorEMailCodeEnterTextDialogController &);
    int textEntered;
    int aborted;
    int buttonClicked;
    int closed;
    QString enteredText;
};

void PrintTo(const AnswerCase &row, std::ostream *out)
{
    *out << row.name;
}

class TwoFactorEMailCodeDialogTest : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(TwoFactorEMailCodeDialogTest, AnswersRaiseTheirSignal)
{
    const AnswerCase &row = GetParam();
    TTwoFactorEMailCodeEnterTextDialogController controller(
        nullptr, nullptr, QStringLiteral("caption"), QStringLiteral("description"), QStringLiteral("button"));
    QSignalSpy textEntered(&controller, &TTwoFactorEMailCodeEnterTextDialogController::textEntered);
    QSignalSpy aborted(&controller, &TTwoFactorEMailCodeEnterTextDialogController::abort);
    QSignalSpy buttonClicked(&controller, &TTwoFactorEMailCodeEnterTextDialogController::buttonClicked);
    QSignalSpy closed(&controller, &TTwoFactorEMailCodeEnterTextDialogController::dialogClosed);

    // The old text shows whether an answer touched the field: cancelling and asking for a new code
    // keep it, while OK replaces it, even with an empty text.
    controller.showWithText(QStringLiteral("old"));
    row.answer(controller);

    EXPECT_EQ(textEntered.count(), row.textEntered);
    EXPECT_EQ(aborted.count(), row.aborted);
    EXPECT_EQ(buttonClicked.count(), row.buttonClicked);
    EXPECT_EQ(closed.count(), row.closed);
    EXPECT_EQ(controller.enteredText(), row.enteredText);
    // Only a row that expects the signal has an argument to compare.
    if (row.textEntered == 1) {
        EXPECT_EQ(textEntered.at(0).at(0).toString(), row.enteredText);
    }
}

// The four numbers count textEntered, abort, buttonClicked and dialogClosed. An entered code gives
// 1, 0, 0, 1; OK on an empty field gives 0, 1, 0, 1, the same as Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, TwoFactorEMailCodeDialogTest,
    ::testing::Values(AnswerCase { "OkWithCode", [](auto &c) { c.onOkClicked(QStringLiteral("123456")); }, 1,
                          0, 0, 1, QStringLiteral("123456") },
        AnswerCase {
            "OkWithEmptyFieldAborts", [](auto &c) { c.onOkClicked(QString()); }, 0, 1, 0, 1, QString() },
        AnswerCase { "Cancel", [](auto &c) { c.onCancelClicked(); }, 0, 1, 0, 1, QStringLiteral("old") },
        AnswerCase { "NewCodeKeepsTheDialogOpen", [](auto &c) { c.onButtonClicked(); }, 0, 0, 1, 0,
            QStringLiteral("old") }));

} // namespace
