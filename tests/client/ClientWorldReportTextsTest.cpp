// The reports as a new player meets them: Ctrl+Z opens the bug report, whose
// kinds read as English and whose comment field shows where to write; the
// context menu of another player reports him for playing with a bot, naming
// and explaining the rule in English. No translation id reaches the player.
#include "ClientWorldNewPlayerFixture.h"

namespace {

using ClientWorldReportTextsTest = clienttest::ClientWorldNewPlayerFixture;

TEST_F(ClientWorldReportTextsTest, TheBugReportNamesItsKindsAndFramesItsCommentAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+Z")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("bugReportComment"))) << m_output.toStdString();

    const QString kinds = texts(QStringLiteral("bugReportClassifications"));
    for (const char *kind : { "A fault of the map", "A typo", "A technical problem", "Something else" })
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kinds.toStdString();
    EXPECT_FALSE(kinds.contains(QStringLiteral("bugreport_"))) << kinds.toStdString();

    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        EXPECT_TRUE(waitUntil([&] { return framedShare(QStringLiteral("bugReportComment")) > 0.9; }))
            << "the comment field has no visible frame: " << framedShare(QStringLiteral("bugReportComment"));
    }
    EXPECT_EQ(untranslatedIds(), "none");
}

TEST_F(ClientWorldReportTextsTest, ABotReportNamesAndExplainsItsRule)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    // Tomas Ashdown stands three fields east and four south of the player.
    ASSERT_TRUE(chooseOnField(3, 4, QStringLiteral("Report Bot/Macro"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("reportViolationReasons"))) << m_output.toStdString();

    const QString rules = texts(QStringLiteral("reportViolationReasons"));
    EXPECT_EQ(rules, QStringLiteral("Using unofficial software to play"));
    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationReasons"), 20, 6));
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("reportViolationDialog")).contains(QStringLiteral("played by a program"));
    })) << texts(QStringLiteral("reportViolationDialog")).toStdString();
    EXPECT_EQ(untranslatedIds(), "none");
}

} // namespace
