// The real client's prey dialog in the scripted village at both window sizes
// a player is likely to use: a button the player cannot press yet still
// tells, under the pointer, what it would do, on the prey page and on the
// hunting-task page alike; every price on a button says its currency.
#include "ClientWorldMapWindowFixture.h"

namespace {

// A page of the dialog: its tab, a disabled button with the help text it
// gives, somewhere else that gives another, and the page's help text.
struct THelpCase {
    const char *tab;
    const char *disabledButton;
    const char *buttonHelp;
    const char *elsewhere;
    const char *elsewhereHelp;
    const char *helpText;
};
// The second prey slot offers its list and waits for a monster to be
// picked; the second hunting-task slot hunts and has no reward to claim yet.
const THelpCase HelpCases[] {
    { "preyTabPreyCreatures", "preySlotConfirm_1", "as your prey", "preySlotFreeReroll_0",
        "A free list reroll comes back once a day.", "preyHelpText" },
    { "preyTabHuntingTasks", "huntingTaskClaim_1", "Claims the reward of the finished task.",
        "huntingTaskCancel_1", "Cancels the running hunting task.", "preyHuntingTaskHelpText" },
};

class ClientWorldPreyHelpTextTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldPreyHelpTextTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // From the button bar, where the player put its button, on the first slot's Rat.
    void openThePreyDialog()
    {
        m_world.setRoamInterval(0);
        enableButtonBarButtons({ QStringLiteral("preyDialog") });
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(pressButtonBarButton(QStringLiteral("buttonBarButton9"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("preySlotCaption_0 text")) == "Rat"; }))
            << m_output.toStdString();
    }

    bool helpTextShows(const char *helpText, const char *part)
    {
        return waitUntil([&] {
            return property(QStringLiteral("%1 text").arg(QLatin1String(helpText)))
                .contains(QLatin1String(part));
        });
    }
};

TEST_F(ClientWorldPreyHelpTextTest, ADisabledButtonStillTellsWhatItDoes)
{
    openThePreyDialog();
    ASSERT_FALSE(HasFatalFailure());

    for (const QSize &size : PlayersWindowSizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        ASSERT_EQ(runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())),
            QStringLiteral("ok"));
        for (const THelpCase &page : HelpCases) {
            SCOPED_TRACE(page.disabledButton);
            ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(QLatin1String(page.tab))),
                QStringLiteral("ok"));
            const QString button = QLatin1String(page.disabledButton);
            ASSERT_TRUE(waitUntil(
                [&] { return property(button + QStringLiteral(" visible")) == QLatin1String("true"); }));
            EXPECT_EQ(property(button + QStringLiteral(" enabled")), QStringLiteral("false"));
            ASSERT_EQ(runDriverCommand(QStringLiteral("move %1 5 5").arg(QLatin1String(page.elsewhere))),
                QStringLiteral("ok"));
            EXPECT_TRUE(helpTextShows(page.helpText, page.elsewhereHelp))
                << property(QLatin1String(page.helpText) + QStringLiteral(" text")).toStdString();
            ASSERT_EQ(runDriverCommand(QStringLiteral("move %1 5 5").arg(button)), QStringLiteral("ok"));
            EXPECT_TRUE(helpTextShows(page.helpText, page.buttonHelp))
                << property(QLatin1String(page.helpText) + QStringLiteral(" text")).toStdString();
        }
    }
}

// The first prey slot's Rat and the second hunting task's hunt: each button
// that costs something names the price with its currency, gold or prey
// wildcards, not a bare "(5)".
TEST_F(ClientWorldPreyHelpTextTest, EveryPriceOnAButtonSaysItsCurrency)
{
    openThePreyDialog();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char *tab;
        const char *button;
        const char *currency;
    } prices[] { { "preyTabPreyCreatures", "preySlotListReroll_0", " gold)" },
        { "preyTabPreyCreatures", "preySlotChoosePrey_0", " wildcard" },
        { "preyTabPreyCreatures", "preySlotBonusReroll_0", " wildcard" },
        { "preyTabHuntingTasks", "huntingTaskCancel_1", " gold)" },
        { "preyTabHuntingTasks", "huntingTaskRewardReroll_1", " wildcard" } };
    for (const auto &price : prices) {
        SCOPED_TRACE(price.button);
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(QLatin1String(price.tab))),
            QStringLiteral("ok"));
        const QString caption = QLatin1String(price.button) + QStringLiteral(" text");
        ASSERT_TRUE(waitUntil([&] { return !property(caption).startsWith(QLatin1String("error")); }));
        EXPECT_TRUE(property(caption).contains(QLatin1String(price.currency)))
            << property(caption).toStdString();
    }
}

} // namespace
