// The reports as a new player meets them: Ctrl+Z opens the bug report, whose
// kinds read as English and whose comment field shows where to write; the
// context menu of another player reports him for playing with a bot, naming
// and explaining the rule in English, and the report goes out only with the
// rule the player chose, which its check names; the world's receipt is told.
// No translation id reaches the player.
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

// Step 1 shows the bot report's one rule; nothing counts as chosen before
// the player picks it. Picked, it is the reason the check names and the
// report carries, and the world's receipt is told where the player looks.
TEST_F(ClientWorldReportTextsTest, ABotReportGoesOutWithTheChosenRuleAndItsReceiptIsTold)
{
    constexpr quint8 RuleViolationReportOpcode = 242;
    const QString rule = QStringLiteral("Using unofficial software to play");
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    // Tomas Ashdown stands three fields east and four south of the player.
    ASSERT_TRUE(chooseOnField(3, 4, QStringLiteral("Report Bot/Macro"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("reportViolationReasons"))) << m_output.toStdString();
    EXPECT_EQ(texts(QStringLiteral("reportViolationReasons")), rule);
    EXPECT_EQ(property(QStringLiteral("reportViolationNext enabled")).toStdString(), "false")
        << "no rule is chosen yet";
    EXPECT_EQ(property(QStringLiteral("reportViolationSelectReason visible")).toStdString(), "true")
        << "the dialog asks for the rule";

    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationReasons"), 20, 6));
    ASSERT_TRUE(showsProperty(QStringLiteral("reportViolationNext enabled"), QStringLiteral("true")));
    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationNext")));
    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationComment")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("keys never speaks")), QStringLiteral("ok"));
    ASSERT_TRUE(showsProperty(QStringLiteral("reportViolationNext enabled"), QStringLiteral("true")));
    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationNext")));
    ASSERT_TRUE(shows(QStringLiteral("reportViolationSend")));
    EXPECT_TRUE(texts(QStringLiteral("reportViolationDialog")).contains(QStringLiteral("Reason:|") + rule))
        << texts(QStringLiteral("reportViolationDialog")).toStdString();

    ASSERT_TRUE(clickOn(QStringLiteral("reportViolationSend")));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(RuleViolationReportOpcode) == 1; }))
        << worldsView();
    // Kind 2, the bot; rule 13, the one chosen.
    EXPECT_TRUE(lastFrameWithOpcode(RuleViolationReportOpcode).startsWith(QByteArray::fromHex("f2020d")))
        << lastFrameWithOpcode(RuleViolationReportOpcode).toHex().toStdString();
    const QString receipt = QStringLiteral("Your report has been received.");
    EXPECT_TRUE(waitUntil([&] { return texts(QStringLiteral("speechBubbleOvelay")).contains(receipt); }))
        << "the receipt under the map's middle";
    EXPECT_TRUE(clickOn(QStringLiteral("chatTab1"), 10, 5));
    EXPECT_TRUE(waitUntil([&] { return texts(QStringLiteral("mainChatOutput")).contains(receipt); }))
        << "the receipt in the server log: " << texts(QStringLiteral("mainChatOutput")).toStdString();
}

} // namespace
