// The action-bars page of the options: a working copy of the bar and button
// options that reaches the options only when written back.
#include "config/clientoptions/TClientOptions.h"
#include "config/optionspages/TActionBarsQMLOptionsPage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::config::TActionBarsQMLOptionsPage;
using dravo::config::TClientOptions;

// Ties a property, looked up by its name at run time, to the option it shows. A misspelt name
// still compiles; property() then gives an invalid QVariant, which reads as false.
struct TPageOption {
    const char *property;
    EClientOption option;
};

// Every shown value of the page and the option behind it.
const TPageOption PageOptions[] {
    { "showBottomActionBar1", EClientOption::actionBarShowBottom1 },
    { "showBottomActionBar2", EClientOption::actionBarShowBottom2 },
    { "showBottomActionBar3", EClientOption::actionBarShowBottom3 },
    { "showBottomActionBars", EClientOption::actionBarsShowBottom },
    { "showLeftActionBar1", EClientOption::actionBarShowLeft1 },
    { "showLeftActionBar2", EClientOption::actionBarShowLeft2 },
    { "showLeftActionBar3", EClientOption::actionBarShowLeft3 },
    { "showLeftActionBars", EClientOption::actionBarsShowLeft },
    { "showRightActionBar1", EClientOption::actionBarShowRight1 },
    { "showRightActionBar2", EClientOption::actionBarShowRight2 },
    { "showRightActionBar3", EClientOption::actionBarShowRight3 },
    { "showRightActionBars", EClientOption::actionBarsShowRight },
    { "showHotkey", EClientOption::actionButtonShowHotkey },
    { "showAmount", EClientOption::actionButtonShowAmount },
    { "showSpellParameters", EClientOption::actionButtonShowSpellParameters },
    { "showCooldown", EClientOption::actionButtonShowGraphicalCooldown },
    { "showCooldownNumber", EClientOption::actionButtonShowCooldownNumbers },
    { "allowTooltip", EClientOption::actionButtonAllowTooltip },
};

TEST(ActionBarsOptionsPageTest, ReadingShowsEachOptionUnderItsOwnPropertyAndAnnouncesOnce)
{
    // Stays untouched through the loop and serves as the source of the defaults that each round
    // inverts.
    TClientOptions options;
    TActionBarsQMLOptionsPage page;
    // Each option in turn is the one that differs from its default.
    for (const TPageOption &row : PageOptions) {
        SCOPED_TRACE(row.property);
        // Built anew in each round, so exactly one option differs from the defaults. A property
        // wired to the wrong option then fails in the round of either of the two.
        TClientOptions flipped;
        flipped.setBoolOption(row.option, !options.getBoolOption(row.option));
        QSignalSpy changed(&page, &TActionBarsQMLOptionsPage::changed);
        page.readOptions(flipped);
        // From the second round on two shown values move, the previous row's back to its default
        // and this row's away from it, and still one signal covers the whole read.
        EXPECT_EQ(changed.count(), 1);
        for (const TPageOption &other : PageOptions)
            EXPECT_EQ(page.property(other.property).toBool(), flipped.getBoolOption(other.option))
                << other.property;
    }
}

TEST(ActionBarsOptionsPageTest, EditsReachTheOptionsOnlyWhenWrittenAndTheLocksComeBackAsRead)
{
    TClientOptions options;
    // Set before the page reads, so the page takes in a left lock that differs from the bottom
    // lock, which stays at its default.
    options.setBoolOption(EClientOption::actionBarLeftLocked, true);
    TActionBarsQMLOptionsPage page;
    page.readOptions(options);

    QSignalSpy changed(&page, &TActionBarsQMLOptionsPage::changed);
    // The first call has to be a real change for the count to reach 1, so the test relies on the
    // cooldown being shown by default.
    page.setProperty("showCooldown", false);
    page.setProperty("showCooldown", false);
    EXPECT_EQ(changed.count(), 1) << "an equal value changes nothing";
    EXPECT_TRUE(options.getBoolOption(EClientOption::actionButtonShowGraphicalCooldown));

    // Changes the option behind the page's back. The write below puts true back, the value from
    // the read, which shows that the page carries the locks along although this table of shown
    // properties has none for them.
    options.setBoolOption(EClientOption::actionBarLeftLocked, false);
    page.writeOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::actionButtonShowGraphicalCooldown));
    EXPECT_TRUE(options.getBoolOption(EClientOption::actionBarLeftLocked));
    EXPECT_FALSE(options.getBoolOption(EClientOption::actionBarBottomLocked));
}

TEST(ActionBarsOptionsPageTest, WritingAnUnchangedPageSignalsNothing)
{
    TClientOptions options;
    TActionBarsQMLOptionsPage page;
    page.readOptions(options);
    // Listens from after the read, so what it counts can come from the write alone. Writing equal
    // values must not look like a change to those who listen to the options.
    QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
    page.writeOptions(options);
    EXPECT_EQ(optionChanged.count(), 0);
}

// Each clear request belongs to one bar, toggles with each click, is never an
// option and is withdrawn by the next reading of the options.
TEST(ActionBarsOptionsPageTest, ClearRequestsToggleByBarAndAreDroppedByTheNextRead)
{
    struct TRequest {
        const char *slot;
        const char *property;
        std::uint8_t actionBarId;
    };
    // The ids run through the sides in the order bottom, left, right, three bars each: bottom 1 to
    // 3, left 4 to 6, right 7 to 9. The second left bar is therefore 3 + 2 = 5.
    const TRequest requests[] {
        { "onClearBottomActionBar1Clicked", "clearBottomActionBar1", 1 },
        { "onClearBottomActionBar2Clicked", "clearBottomActionBar2", 2 },
        { "onClearBottomActionBar3Clicked", "clearBottomActionBar3", 3 },
        { "onClearLeftActionBar1Clicked", "clearLeftActionBar1", 4 },
        { "onClearLeftActionBar2Clicked", "clearLeftActionBar2", 5 },
        { "onClearLeftActionBar3Clicked", "clearLeftActionBar3", 6 },
        { "onClearRightActionBar1Clicked", "clearRightActionBar1", 7 },
        { "onClearRightActionBar2Clicked", "clearRightActionBar2", 8 },
        { "onClearRightActionBar3Clicked", "clearRightActionBar3", 9 },
    };
    TClientOptions options;
    TActionBarsQMLOptionsPage page;
    for (const TRequest &request : requests) {
        SCOPED_TRACE(request.slot);
        QSignalSpy changed(&page, &TActionBarsQMLOptionsPage::changed);
        // Called by name, as QML would, so the slot must be known to the meta-object. The
        // assertion stops the test here, since the checks below mean nothing if no slot ran.
        ASSERT_TRUE(QMetaObject::invokeMethod(&page, request.slot));
        EXPECT_EQ(changed.count(), 1);
        // Comparing addresses makes the expectation true for the clicked row and false for the
        // other eight. This holds because each round ends with its own request withdrawn again.
        for (const TRequest &other : requests) {
            EXPECT_EQ(page.property(other.property).toBool(), &other == &request) << other.property;
            EXPECT_EQ(page.isClearRequested(other.actionBarId), &other == &request) << other.property;
        }
        // setProperty returns false for a property without a write function. That the property
        // exists at all was shown by the loop above, where it read true.
        EXPECT_FALSE(page.setProperty(request.property, false)) << "only the slot changes it";
        // The second click takes the request back and leaves the page without requests for the
        // next round.
        QMetaObject::invokeMethod(&page, request.slot);
        EXPECT_FALSE(page.property(request.property).toBool());
    }

    // Two requests stand at once here, bars 5 and 9, so the read further down has to drop more
    // than the latest one.
    page.onClearLeftActionBar2Clicked();
    page.onClearRightActionBar3Clicked();
    QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
    page.writeOptions(options);
    EXPECT_EQ(optionChanged.count(), 0);
    // Writing the options leaves the request standing, so whoever carries out the clearing can
    // still ask for it after the write.
    EXPECT_TRUE(page.isClearRequested(5));
    page.readOptions(options);
    EXPECT_FALSE(page.isClearRequested(5));
    EXPECT_FALSE(page.isClearRequested(9));
    // 0 and 10 lie just outside the ids 1 to 9 and must be answered with false rather than matched
    // to a neighbouring bar.
    EXPECT_FALSE(page.isClearRequested(0));
    EXPECT_FALSE(page.isClearRequested(10));
}

} // namespace
