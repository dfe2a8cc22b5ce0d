// The result dialog's animation, stepped by hand: the input object blinks
// while the arrows fill and empty, then the object left standing, the
// outcome's colours and text, the button, the bonus stage of a fusion, and
// the keys that leave it.
#include "ForgeQmlTypes.h"
#include "config/clientoptions/TClientOptions.h"
#include "exaltation/storage/TExaltationResultInfo.h"
#include "exaltation/view/TExaltationResultDialogController.h"
#include "support/QuickItemSearch.h"

#include <QAnimationDriver>
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantAnimation>

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace dravo::exaltation;

// Moves every animation of the thread on by the time it is told.
class TSteppedAnimationDriver : public QAnimationDriver {
public:
    // The time has to be raised before advance, which makes the animations read elapsed and move
    // to that moment.
    void step(qint64 milliseconds)
    {
        m_Elapsed += milliseconds;
        advance();
    }
    // Replaces the real clock, so an animation moves only when a test steps it and the checks do
    // not depend on the machine's speed.
    qint64 elapsed() const override { return m_Elapsed; }

private:
    qint64 m_Elapsed = 0;
};

const QColor Transparent(Qt::transparent);
const QColor Black2(QStringLiteral("#0c0c0c"));
const QColor White4(QStringLiteral("#f4f4f4"));
const QColor Red3(QStringLiteral("#c41e1e"));
const QString EmptyArrow = QStringLiteral("/images/icon-arrow-rightlarge.png");
const QString FilledArrow = QStringLiteral("/images/icon-arrow-rightlarge-filled.png");

// Shows the dialog and drives its animation to exact moments, then reads the QML items by object
// name. The driver replaces the thread's own one for the length of a test, which is why
// constructor and destructor install and uninstall it.
class ExaltationResultDialogTest : public ::testing::Test {
protected:
    ExaltationResultDialogTest()
    {
        registerForgeQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
        m_Driver.install();
        // While only pauses run, the timer hands them to a real-time timer;
        // an endless animation keeps the stepped driver in charge.
        m_KeepDriverRunning.setStartValue(0);
        // The values mean nothing; the animation only has to run. The loop count of -1 makes it
        // endless.
        m_KeepDriverRunning.setEndValue(1);
        m_KeepDriverRunning.setDuration(1000);
        m_KeepDriverRunning.setLoopCount(-1);
        m_KeepDriverRunning.start();
    }
    // Runs before the members are destroyed, so the thread no longer uses the driver when it goes.
    // As the first member it also outlives the dialog and its animations.
    ~ExaltationResultDialogTest() override { m_Driver.uninstall(); }

    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    void show(const TExaltationResultInfo &result)
    {
        m_Dialog.showDialog(result);
        ASSERT_TRUE(m_Dialog.dialogItem());
    }

    // Steps up to a moment of the animation, counted from its start.
    void at(qint64 millisecond)
    {
        // Steps are at most 10 ms, the last one shorter if needed, so an animation that starts
        // when another ends is registered in time. A moment already passed does nothing, as time
        // cannot run backwards.
        while (m_Now < millisecond) {
            const qint64 step = std::min<qint64>(10, millisecond - m_Now);
            // Animations register with the timer through queued calls.
            QCoreApplication::processEvents();
            m_Driver.step(step);
            m_Now += step;
        }
    }

    QObject *item(const char *objectName) const
    {
        return dravo::test::findQuickItem(m_Dialog.dialogItem(), QString::fromLatin1(objectName));
    }
    // A missing item gives an invalid QVariant, which converts to false, 0 or an empty text
    // instead of crashing.
    QVariant read(const char *objectName, const char *property) const
    {
        QObject *pItem = item(objectName);
        return pItem != nullptr ? pItem->property(property) : QVariant();
    }
    QColor overlay(const char *objectName) const { return read(objectName, "overlayColor").value<QColor>(); }
    // Gives the arrows from left to right. Only the path of the filled picture counts as filled;
    // any other source is reported as empty.
    QStringList arrows() const
    {
        QStringList sources;
        for (const char *arrow :
            { "exaltationResultArrow_0", "exaltationResultArrow_1", "exaltationResultArrow_2" })
            sources.append(read(arrow, "source").toUrl().path() == FilledArrow ? "filled" : "empty");
        return sources;
    }
    // No translator is installed in these tests, so the text is the plain text id, such as close
    // or next.
    QString button() const { return read("exaltationResultButton", "text").toString(); }

    TSteppedAnimationDriver m_Driver;
    QVariantAnimation m_KeepDriverRunning;
    // Counts from the start of the fixture and is not reset by show, so a test that shows a second
    // result has to add to it.
    qint64 m_Now = 0;
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    TExaltationResultDialogController m_Dialog { std::make_shared<dravo::config::TClientOptions>(), &m_Engine,
        &m_Parent };
};

// Input and result share a type and differ in tier, 1 and 2, so the tier tells which is shown. The
// result's tier is 2 for a failure too, which the outcome test relies on.
TExaltationResultInfo outcome(bool fusion, bool successful, EFusionBonusEffect bonus = FusionBonusEffectNone)
{
    TExaltationResultInfo result;
    result.isFusion = fusion;
    result.wasSuccessful = successful;
    result.inputObjectTypeID = 3357;
    result.inputObjectTier = 1;
    result.resultObjectTypeID = 3357;
    result.resultObjectTier = 2;
    result.fusionBonus = bonus;
    return result;
}

TEST_F(ExaltationResultDialogTest, TheInputBlinksWhileTheArrowsFillThenEmptyOneAfterAnother)
{
    show(outcome(true, true));
    // Still within the first second, before the blinking starts.
    at(10);
    EXPECT_EQ(overlay("exaltationResultInput"), Transparent);
    EXPECT_EQ(arrows(), QStringList({ "empty", "empty", "empty" }));
    // The button says at once what it does, and does it once the outcome
    // shows; until then Skip, in the outcome's place, skips to it.
    EXPECT_EQ(button(), QStringLiteral("close"));
    EXPECT_FALSE(read("exaltationResultButton", "enabled").toBool());
    EXPECT_TRUE(read("exaltationResultSkipButton", "visible").toBool());
    EXPECT_EQ(
        read("exaltationResultSkipButton", "text").toString(), QStringLiteral("exaltation_result_skip"));

    // From one second on: clear and white by turns, 200 ms a phase four
    // times, then 100 ms four times; an arrow changes every 400 ms. Each
    // moment below lies in the middle of a phase.
    std::map<qint64, QStringList> arrowsAt;
    // The arrows fill from left to right and then empty in the same direction, so the fourth state
    // has its gap on the left.
    const QStringList steps[] = { { "filled", "empty", "empty" }, { "filled", "filled", "empty" },
        { "filled", "filled", "filled" }, { "empty", "filled", "filled" }, { "empty", "empty", "filled" },
        { "empty", "empty", "empty" } };
    // An arrow changes at 1000, 1400 and so on, so the middles are 1200, 1600 up to 3200.
    for (int step = 0; step < 6; ++step)
        arrowsAt[1200 + step * 400] = steps[step];
    std::map<qint64, QColor> overlayAt;
    // Eight phases of 200 ms run from 1000 to 2600, with middles from 1100 to 2500; eight of 100
    // ms follow until 3400, with middles from 2650 to 3350. Even phases are clear, odd ones white.
    for (int phase = 0; phase < 8; ++phase) {
        overlayAt[1100 + phase * 200] = phase % 2 == 0 ? Transparent : White4;
        overlayAt[2650 + phase * 100] = phase % 2 == 0 ? Transparent : White4;
    }
    // The two tables interleave, 1100, 1200, 1300 and so on. The set sorts their moments into one
    // ascending run, which is needed because at only moves forward.
    std::set<qint64> moments;
    for (const auto &[moment, expected] : arrowsAt)
        moments.insert(moment);
    for (const auto &[moment, expected] : overlayAt)
        moments.insert(moment);
    for (const qint64 moment : moments) {
        at(moment);
        // Checked first, because reading the map with an absent key would insert an empty list and
        // compare against it.
        if (arrowsAt.count(moment) != 0) {
            EXPECT_EQ(arrows(), arrowsAt[moment]) << "at " << moment;
        }
        if (overlayAt.count(moment) != 0) {
            EXPECT_EQ(overlay("exaltationResultInput"), overlayAt[moment]) << "at " << moment;
        }
    }
    // The last moment was 3350, still inside the blinking, so the outcome is not out yet.
    EXPECT_TRUE(read("exaltationResultSkipButton", "visible").toBool());
    EXPECT_FALSE(read("exaltationResultButton", "enabled").toBool());
}

// The expectations for one outcome: cover and startTier describe the result object before the
// blinking, fade its colour right after it, and the last two what stands at the end.
struct TOutcomeRow {
    const char *name;
    bool fusion;
    bool successful;
    EFusionBonusEffect bonus;
    QColor cover;
    int startTier;
    QColor fade;
    bool resultLeftStanding;
    const char *button;
};

// Joins the stepped dialog with the table, so every row gets a fresh dialog with its clock at 0.
class ExaltationResultOutcomeTest : public ExaltationResultDialogTest,
                                    public ::testing::WithParamInterface<TOutcomeRow> { };

TEST_P(ExaltationResultOutcomeTest, TheOutcomeDecidesColoursTierObjectLeftStandingAndButton)
{
    const TOutcomeRow &row = GetParam();
    show(outcome(row.fusion, row.successful, row.bonus));
    // Half a second before the blinking starts, the result object still shows its cover and
    // starting tier.
    at(500);
    EXPECT_EQ(overlay("exaltationResultObject"), row.cover);
    EXPECT_EQ(read("exaltationResultObject", "upgradeTier").toInt(), row.startTier);

    // After the blinking the result takes its colour and its tier.
    at(3450);
    // The blinking ends at 3400, so this moment lies just behind the change, with the overlay not
    // yet faded.
    EXPECT_EQ(overlay("exaltationResultObject"), row.fade);
    // The tier is 2 for every row: the fusions show it from the start, while the transfer changes
    // here from 0.
    EXPECT_EQ(read("exaltationResultObject", "upgradeTier").toInt(), 2);
    // Then the overlays fade out within a second.
    at(3950);
    // Only the open range is checked, as the exact value would depend on the course of the fade.
    const double halfway = read("exaltationResultObject", "overlayOpacity").toDouble();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 1.0);

    // Well past the fade, which takes up to a second from about 3450.
    at(4700);
    EXPECT_EQ(read("exaltationResultObject", "visible").toBool(), row.resultLeftStanding);
    // Exactly one of the two objects remains: the result after a success, the input after a failed
    // fusion.
    EXPECT_EQ(read("exaltationResultInput", "visible").toBool(), !row.resultLeftStanding);
    EXPECT_DOUBLE_EQ(read("exaltationResultText", "opacity").toDouble(), 1.0);
    EXPECT_EQ(button(), QString::fromLatin1(row.button));
    EXPECT_TRUE(read("exaltationResultButton", "enabled").toBool());
}

// Only the successful fusion with a bonus offers next. The transfer carries a bonus as well and
// still ends with close. The function at the end turns each row's name into the test's name, so
// names have to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Outcomes, ExaltationResultOutcomeTest,
    ::testing::Values(
        TOutcomeRow { "fused", true, true, FusionBonusEffectNone, Black2, 2, White4, true, "close" },
        TOutcomeRow { "failed", true, false, FusionBonusEffectNone, Black2, 2, Red3, false, "close" },
        TOutcomeRow {
            "fusedWithABonus", true, true, FusionBonusEffectNoGoldCost, Black2, 2, White4, true, "next" },
        // A transfer never has a bonus stage, whatever the server says.
        TOutcomeRow {
            "transfer", false, true, FusionBonusEffectNoCoreCost, Transparent, 0, White4, true, "close" }),
    [](const auto &info) { return std::string(info.param.name); });

// bonusTier is what the result carries; the shown type and tier are what the second stage makes of
// it, and the two tiers can differ.
struct TBonusRow {
    EFusionBonusEffect bonus;
    int bonusTier;
    int shownTypeId;
    int shownTier;
    const char *text;
};

class ExaltationResultBonusTest : public ExaltationResultDialogTest,
                                  public ::testing::WithParamInterface<TBonusRow> { };

TEST_P(ExaltationResultBonusTest, TheSecondStageShowsTheBonusAsAStackOfAHundred)
{
    const TBonusRow &row = GetParam();
    // A prevented tier loss belongs to a failed fusion, the other bonuses to a successful one.
    TExaltationResultInfo result =
        outcome(true, row.bonus != FusionBonusEffectTierLossPreventionTriggered, row.bonus);
    // An amount of 1 goes with the singular text expected for the cores. The stack of 100 checked
    // below does not follow from it.
    result.amount = 1;
    // Differs from the 3357 of input and result, so the check of the shown type can tell them
    // apart.
    result.bonusObjectTypeID = 3264;
    result.bonusObjectTier = static_cast<std::uint8_t>(row.bonusTier);
    show(result);
    at(4700);
    // Fatal, because with close on the button the click would end the dialog instead of opening
    // the second stage.
    ASSERT_EQ(button(), QStringLiteral("next"));
    // Emits the button's signal by name through the meta-object, so no mouse position or window is
    // needed.
    QMetaObject::invokeMethod(item("exaltationResultButton"), "clicked");

    EXPECT_TRUE(read("exaltationResultBonusObject", "visible").toBool());
    EXPECT_FALSE(read("exaltationResultText", "visible").toBool());
    EXPECT_EQ(read("exaltationResultBonusObject", "typeId").toInt(), row.shownTypeId);
    EXPECT_EQ(read("exaltationResultBonusObject", "cumulativeCount").toInt(), 100);
    EXPECT_EQ(read("exaltationResultBonusObject", "upgradeTier").toInt(), row.shownTier);
    EXPECT_EQ(read("exaltationResultBonusText", "text").toString(), QString::fromLatin1(row.text));
    EXPECT_EQ(button(), QStringLiteral("close"));

    // The same button now closes, as its text has changed to close.
    QMetaObject::invokeMethod(item("exaltationResultButton"), "clicked");
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_EQ(m_Dialog.resultInfo().inputObjectTypeID, 0) << "closing forgets the result";
}

// Dust, cores and gold are shown by objects of their own, whatever bonus object the result names;
// the remaining effects show that object, 3264. The downgraded item keeps its tier of 3, while the
// kept item is shown with tier 0 although the result carries 3.
INSTANTIATE_TEST_SUITE_P(Bonuses, ExaltationResultBonusTest,
    ::testing::Values(
        TBonusRow { FusionBonusEffectNoDustCost, 0, 3700, 0, "exaltation_result_bonus_no_dust_cost" },
        TBonusRow {
            FusionBonusEffectNoCoreCost, 0, 3702, 0, "exaltation_result_bonus_no_core_cost_singular" },
        TBonusRow { FusionBonusEffectNoGoldCost, 0, 3031, 0, "exaltation_result_bonus_no_gold_cost" },
        TBonusRow { FusionBonusEffectDowngradeResourceObject, 3, 3264, 3,
            "exaltation_result_bonus_downgrade_resource_object" },
        TBonusRow {
            FusionBonusEffectKeepResourceObject, 3, 3264, 0, "exaltation_result_bonus_keep_resource_object" },
        TBonusRow { FusionBonusEffectTierLossPreventionTriggered, 0, 3264, 0,
            "exaltation_result_bonus_tier_loss_prevention_triggered_tier0" },
        TBonusRow { FusionBonusEffectBackfillDust, 0, 3700, 0, "exaltation_result_bonus_backfill_dust" }));

// While the arrows still fill, Skip, Return and Escape each skip to the end
// of the animation, the outcome told and the dialog kept open, Skip gone
// from where the outcome now stands; only the next press closes it or,
// after a fusion with a bonus, goes on to the bonus, as the button then says.
struct TSkipRow {
    const char *name;
    // 0 stands for a click of Skip, then of the button.
    int key;
    // Without a bonus the button says close after skipping, with one it says next.
    EFusionBonusEffect bonus;
    const char *buttonAfterSkipping;
    // Kept apart from the button's text because Escape closes even where the button offers next.
    bool nextPressCloses;
};

class ExaltationResultSkipTest : public ExaltationResultDialogTest,
                                 public ::testing::WithParamInterface<TSkipRow> {
protected:
    // Sends the key to the dialog or, for key 0, clicks one of two buttons. The flag picks Skip or
    // the ordinary button and has no effect on keys.
    void press(int key, bool skipping)
    {
        if (key == 0) {
            QMetaObject::invokeMethod(
                item(skipping ? "exaltationResultSkipButton" : "exaltationResultButton"), "clicked");
            return;
        }
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. It goes straight to the dialog item, which therefore needs no focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Dialog.dialogItem(), &event);
    }
};

TEST_P(ExaltationResultSkipTest, APressWhileTheOutcomeIsRevealedShowsItAtOnce)
{
    const TSkipRow &row = GetParam();
    show(outcome(true, false, row.bonus));
    // In the middle of the filling: the blinking began at 1000 and lasts until 3400.
    at(1500);
    EXPECT_TRUE(read("exaltationResultSkipButton", "visible").toBool());
    press(row.key, true);

    ASSERT_TRUE(m_Dialog.dialogItem()) << "skipping closed the outcome unread";
    // Kept as a function because the same picture has to hold twice, right after skipping and
    // again once the whole animation would have run out.
    const auto expectTheOutcome = [&] {
        EXPECT_TRUE(read("exaltationResultText", "visible").toBool());
        EXPECT_DOUBLE_EQ(read("exaltationResultText", "opacity").toDouble(), 1.0);
        EXPECT_EQ(read("exaltationResultText", "text").toString(),
            QStringLiteral("exaltation_result_fusion_result_fail"));
        EXPECT_TRUE(read("exaltationResultInput", "visible").toBool()) << "a failed fusion leaves the input";
        EXPECT_FALSE(read("exaltationResultObject", "visible").toBool());
        EXPECT_EQ(arrows(), QStringList({ "empty", "empty", "empty" }));
        EXPECT_EQ(button(), QString::fromLatin1(row.buttonAfterSkipping));
        EXPECT_TRUE(read("exaltationResultButton", "enabled").toBool());
        EXPECT_FALSE(read("exaltationResultSkipButton", "visible").toBool());
    };
    expectTheOutcome();
    // What was skipped does not play on.
    at(m_Now + 4000);
    // Four more seconds cover the rest of the animation, so an animation left running would have
    // changed arrows, opacity or visibility by now.
    expectTheOutcome();

    // The second press goes to the ordinary button, since Skip is hidden by now.
    press(row.key, false);
    if (row.nextPressCloses) {
        EXPECT_FALSE(m_Dialog.dialogItem());
    } else {
        // The dialog stays open for the bonus, and the button changes from next to close.
        ASSERT_TRUE(m_Dialog.dialogItem());
        EXPECT_TRUE(read("exaltationResultBonusObject", "visible").toBool());
        EXPECT_EQ(button(), QStringLiteral("close"));
    }
}

// Each way of pressing appears once without and once with a bonus. With a bonus, Return and the
// button lead on to it, while Escape leaves the dialog.
INSTANTIATE_TEST_SUITE_P(Presses, ExaltationResultSkipTest,
    ::testing::Values(TSkipRow { "Return", Qt::Key_Return, FusionBonusEffectNone, "close", true },
        TSkipRow { "Escape", Qt::Key_Escape, FusionBonusEffectNone, "close", true },
        TSkipRow { "Button", 0, FusionBonusEffectNone, "close", true },
        TSkipRow { "ReturnBeforeABonus", Qt::Key_Return, FusionBonusEffectTierLossPreventionTriggered, "next",
            false },
        TSkipRow { "EscapeBeforeABonus", Qt::Key_Escape, FusionBonusEffectTierLossPreventionTriggered, "next",
            true },
        TSkipRow { "ButtonBeforeABonus", 0, FusionBonusEffectTierLossPreventionTriggered, "next", false }),
    [](const auto &info) { return std::string(info.param.name); });

// Shows a second result while the first is still open, to check that nothing of the finished
// animation remains.
TEST_F(ExaltationResultDialogTest, ASecondResultStartsTheAnimationAgainWithItsOwnValues)
{
    show(outcome(true, true));
    at(4700);
    ASSERT_EQ(button(), QStringLiteral("close"));

    TExaltationResultInfo failed = outcome(true, false);
    // Another type than the 3357 of the first result, so an input object left over from it would
    // be noticed.
    failed.inputObjectTypeID = 3264;
    show(failed);
    EXPECT_EQ(read("exaltationResultInput", "typeId").toInt(), 3264);
    // The result object is visible again although this fusion failed: it disappears only when the
    // new animation reaches its end.
    EXPECT_TRUE(read("exaltationResultObject", "visible").toBool());
    // The clock runs on from the first result, so the same 4700 ms are counted from now, which
    // ends at 9400.
    at(m_Now + 4700);
    EXPECT_FALSE(read("exaltationResultObject", "visible").toBool());
    EXPECT_EQ(button(), QStringLiteral("close"));
}

} // namespace
