// What the character's panel options keep, in the demonstration: a player
// chooses the defensive stance, chases and folds the inventory panel, logs
// out to the character list and enters again; she folds the button bar and
// starts the client anew. Each login shows her choices, and the fight modes
// the client tells the world carry them too.
#include "ClientDemoFixture.h"

namespace {

class ClientWorldPanelsAtLoginTest : public clienttest::ClientDemoFixture {
protected:
    static constexpr quint8 SetTacticsOpcode = 160;
    static constexpr char DefensiveChasing[] = "0301";

    bool checked(const QString &button) { return property(button + QStringLiteral(" checked")) == "true"; }

    // The stance and chase mode of the fight-modes messages the world had,
    // as hex digits, the last one last.
    QStringList toldTactics() const
    {
        QStringList tactics;
        for (const QString &message : messagesWithOpcode(SetTacticsOpcode))
            tactics.append(message.mid(2, 4));
        return tactics;
    }

    void choose(const char *button)
    {
        ASSERT_EQ(click(QLatin1String(button)), QStringLiteral("ok")) << button;
        ASSERT_TRUE(waitUntil([&] { return checked(QLatin1String(button)); })) << button;
    }
};

TEST_F(ClientWorldPanelsAtLoginTest, TheStanceChaseAndFoldedInventoryComeBackAtTheNextLogin)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(checked(QStringLiteral("balancedButton"))) << "a new character stands balanced";

    choose("defensiveButton");
    choose("chaseButton");
    ASSERT_EQ(click(QStringLiteral("minimizeInventoryButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("maximizeInventoryButton")));
    ASSERT_TRUE(waitUntil([this] { return toldTactics().endsWith(QLatin1String(DefensiveChasing)); }))
        << toldTactics().join(' ').toStdString();

    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    const int toldBefore = framesWithOpcode(SetTacticsOpcode);
    enterAs(QStringLiteral("Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(waitUntil([this] { return checked(QStringLiteral("defensiveButton")); }))
        << "the stance after the login";
    EXPECT_TRUE(waitUntil([this] { return checked(QStringLiteral("chaseButton")); }))
        << "the chase mode after the login";
    EXPECT_TRUE(showsSoon(QStringLiteral("maximizeInventoryButton"))) << "the folded panel after the login";
    EXPECT_FALSE(shown(QStringLiteral("minimizeInventoryButton")));

    // The world learns her stored modes at the login, and a later change of
    // the secure mode sends them along instead of the defaults.
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(SetTacticsOpcode) > toldBefore; }));
    EXPECT_TRUE(toldTactics().endsWith(QLatin1String(DefensiveChasing)))
        << toldTactics().join(' ').toStdString();
    const int toldAtLogin = framesWithOpcode(SetTacticsOpcode);
    ASSERT_EQ(click(QStringLiteral("secureModeButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(SetTacticsOpcode) > toldAtLogin; }));
    EXPECT_TRUE(toldTactics().endsWith(QLatin1String(DefensiveChasing)))
        << toldTactics().join(' ').toStdString();
}

// Mira folds her bar and the client ends; in the next run Tobin, whose bar
// is unfolded, plays first, and then Mira enters again.
TEST_F(ClientWorldPanelsAtLoginTest, TheButtonBarIsFoldedAsTheCharacterLeftIt)
{
    startClientEnteringTheWorld(true);
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("buttonBarOptions"))) << "a new character's bar is unfolded";
    ASSERT_EQ(click(QStringLiteral("buttonBarDropdown")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("buttonBarOptions")); }));
    endTheRun([this] {
        return characterFileMatching(QRegularExpression(QStringLiteral("\"controlButtonsVisible\": *false")));
    });
    ASSERT_FALSE(HasFatalFailure());

    startClientLoggingIn(false);
    enterAs(QStringLiteral("Tobin Ashwell"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("buttonBarOptions")));
    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    enterAs(QStringLiteral("Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("defensiveButton")));
    EXPECT_TRUE(waitUntil([this] { return !shown(QStringLiteral("buttonBarOptions")); }))
        << "Mira's bar after Tobin's";
    // A change of another panel option leaves the bar as the login showed it.
    choose("defensiveButton");
    EXPECT_FALSE(shown(QStringLiteral("buttonBarOptions"))) << "after a change of stance";
    EXPECT_EQ(property(QStringLiteral("buttonBarDropdown checked")), QStringLiteral("false"));
}

} // namespace
