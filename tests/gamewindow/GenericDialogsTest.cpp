/*
 * Drives three dialog controllers by calling their slots directly and counting the signals they
 * send back. One parameterised body runs a table of answers through the text dialog, the confirm
 * dialog takes both answers on one object, and the wait dialog counts down on a clock moved by
 * hand. The wait fixture advances that clock and then invokes the countdown slot, so the tests
 * control how much time has passed, except for one that lets the controller's own timer run.
 */
#include "gamewindow/dialogs/TGenericConfirmWithDontShowAgainDialogController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TGenericConfirmWithDontShowAgainDialogController;
using dravo::gamewindow::TGenericEnterTextDialogController;
using dravo::gamewindow::TWaitDialogController;

struct EnterTextCase {
    const char *name;
    QString answer;
    bool cancel;
    bool acceptEmpty;
    int textEntered;
    // Used as a yes or no: it selects the expected closedBeforeAbort, 1 or -1, and is not a count
    // of abort signals.
    int aborted;
    QString enteredText;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const EnterTextCase &row, std::ostream *out)
{
    *out << row.name;
}

class EnterTextDialogTest : public ::testing::TestWithParam<EnterTextCase> { };

TEST_P(EnterTextDialogTest, AnswersCloseTheDialogThenReport)
{
    const EnterTextCase &row = GetParam();
    TGenericEnterTextDialogController controller(
        QStringLiteral("caption"), QStringLiteral("description"), 29, nullptr, nullptr);
    controller.setAcceptEmptyText(row.acceptEmpty);
    QSignalSpy closed(&controller, &TGenericEnterTextDialogController::dialogClosed);
    QSignalSpy entered(&controller, &TGenericEnterTextDialogController::textEntered);
    // Stays -1 when abort does not come. Otherwise it holds the number of dialogClosed signals
    // seen at that moment: 1 proves that closing came first, 0 would mean the reverse order.
    int closedBeforeAbort = -1;
    QObject::connect(
        &controller, &TGenericEnterTextDialogController::abort, [&] { closedBeforeAbort = closed.count(); });
    controller.showDialogWithText(QStringLiteral("start"));

    if (row.cancel)
        controller.onCancelClicked();
    else
        controller.onOkClicked(row.answer);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(entered.count(), row.textEntered);
    EXPECT_EQ(closedBeforeAbort, row.aborted ? 1 : -1);
    EXPECT_EQ(controller.enteredText(), row.enteredText);
}

// The two empty answers differ in acceptEmpty alone, which turns the abort into a textEntered. The
// cancelled row still reads "start", because the text given to showDialogWithText stays until an
// OK replaces it.
INSTANTIATE_TEST_SUITE_P(Answers, EnterTextDialogTest,
    ::testing::Values(
        EnterTextCase { "Text", QStringLiteral("abc"), false, false, 1, 0, QStringLiteral("abc") },
        EnterTextCase { "EmptyTextCancels", QString(), false, false, 0, 1, QString() },
        EnterTextCase { "EmptyTextAccepted", QString(), false, true, 1, 0, QString() },
        EnterTextCase { "Cancel", QString(), true, false, 0, 1, QStringLiteral("start") }));

TEST(ConfirmWithDontShowAgainDialog, ReportsTheAnswerBeforeClosing)
{
    TGenericConfirmWithDontShowAgainDialogController controller(
        nullptr, nullptr, QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("d"));
    QSignalSpy yes(&controller, &TGenericConfirmWithDontShowAgainDialogController::yesClicked);
    QSignalSpy no(&controller, &TGenericConfirmWithDontShowAgainDialogController::noClicked);
    QSignalSpy closed(&controller, &TGenericConfirmWithDontShowAgainDialogController::dialogClosed);

    controller.onYesClicked(false);
    controller.onNoClicked();

    // Fatal on failure, since the next line reads the first recorded signal.
    ASSERT_EQ(yes.count(), 1);
    EXPECT_FALSE(yes.at(0).at(0).toBool());
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(closed.count(), 2);
}

class WaitDialogTest : public ::testing::Test {
protected:
    WaitDialogTest()
    {
        m_Controller.setMonotonicClock([this] { return m_Now; });
    }
    // One tick of the timer after 100 ms of real time.
    void tick(std::int64_t elapsed = 100)
    {
        m_Now += elapsed;
        // Invoked by its name, so the string must follow any renaming of the slot: invokeMethod
        // would just return false and the countdown would stand still. The clock has to move
        // first, because the slot works out the passed time from it.
        QMetaObject::invokeMethod(&m_Controller, "reduceRemainingWaitDurationByOneSecond");
    }

    // Declared before the controller, whose clock reads it, so that it is destroyed after the
    // controller. The start of 5000 shows that differences count, not the clock's absolute value.
    std::int64_t m_Now = 5000;
    TWaitDialogController m_Controller { nullptr, nullptr };
    QSignalSpy m_Elapsed { &m_Controller, &TWaitDialogController::waitTimeElapsed };
    QSignalSpy m_Aborted { &m_Controller, &TWaitDialogController::waitAborted };
};

TEST_F(WaitDialogTest, OneSecondElapsesAfterTenTicks)
{
    m_Controller.startWait(
        QStringLiteral("Please wait"), QStringLiteral("queue"), QStringLiteral("in %1"), 1000);
    // Nine ticks use up 900 of the 1000 ms; after the third, for example, the fill is 300 / 1000 =
    // 0.3.
    for (int i = 1; i < 10; ++i) {
        tick();
        EXPECT_NEAR(m_Controller.fillPercentage(), i / 10.0, 1e-9);
        EXPECT_TRUE(m_Controller.isWaiting());
    }
    EXPECT_EQ(m_Elapsed.count(), 0);
    tick();
    EXPECT_EQ(m_Elapsed.count(), 1);
    EXPECT_FALSE(m_Controller.isWaiting());
}

TEST_F(WaitDialogTest, ALateTickCountsTheTimeThatReallyPassed)
{
    m_Controller.startWait(QString(), QString(), QStringLiteral("%1"), 1000);
    // A fixed step of 100 per tick would leave 900 here instead of 650. The next tick lands
    // exactly on zero, which already counts as elapsed.
    tick(350);
    EXPECT_EQ(m_Controller.remainingDuration(), 650);
    tick(650);
    EXPECT_EQ(m_Elapsed.count(), 1);
}

TEST_F(WaitDialogTest, ElapsesOnItsOwnTimer)
{
    m_Controller.setMonotonicClock([] {
        static QElapsedTimer sinceStart;
        if (!sinceStart.isValid())
            sinceStart.start();
        return sinceStart.elapsed();
    });
    m_Controller.startWait(QString(), QString(), QStringLiteral("%1"), 200);
    // Runs the event loop until the signal arrives; the 5000 ms are an upper limit, not the
    // expected time.
    EXPECT_TRUE(m_Elapsed.wait(5000));
    EXPECT_EQ(m_Aborted.count(), 0);
}

TEST_F(WaitDialogTest, AbortAndCloseEndTheCountdownWithoutElapsing)
{
    m_Controller.startWait(QString(), QString(), QStringLiteral("%1"), 1000);
    m_Controller.abortWait();
    EXPECT_EQ(m_Aborted.count(), 1);
    EXPECT_FALSE(m_Controller.isWaiting());

    m_Controller.startWait(QString(), QString(), QStringLiteral("%1"), 1000);
    // Closing ends the wait silently: the abort count keeps the 1 from the first half.
    m_Controller.closeDialog();
    EXPECT_FALSE(m_Controller.isWaiting());
    EXPECT_EQ(m_Aborted.count(), 1);
    EXPECT_EQ(m_Elapsed.count(), 0);
}

TEST_F(WaitDialogTest, AWaitOfNothingEndsAtTheFirstTick)
{
    m_Controller.startWait(QString(), QString(), QStringLiteral("%1"), 0);
    // A wait of length zero reads as 0.0 rather than as the result of 0 / 0.
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 0.0);
    tick();
    EXPECT_EQ(m_Elapsed.count(), 1);
}

} // namespace
