// The team finder in the real client against the scripted village: the
// player's own team is listed with two applicants, one of whom is on the
// player's black list. The client rejects that applicant on its own, with
// the assemble-team message the protocol defines, and leaves the other to
// the player. The world's news of teams light the social button. The social
// dialog's join tab lists, filters and sorts the world's teams, applies to
// one and withdraws, saying each in the dialog; its assemble tab refuses bad
// settings with every reason in turn and lists the player's own team, to
// which only those apply whom its levels and vocations take.
#include "ClientWorldFixture.h"

#include <QJsonArray>

namespace {

constexpr quint8 AssembleTeamOpcode = 44;
constexpr int JoinTeamTab = 6;
constexpr int AssembleTeamTab = 7;

class ClientWorldTeamFinderTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldTeamFinderTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The client's messages of one kind as sent, after their opcode.
    QStringList sent(quint8 opcode) const
    {
        QStringList messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                messages.append(QString::fromLatin1(frame.message.mid(1).toHex(' ')));
        }
        return messages;
    }
    QStringList assembleTeamMessages() const { return sent(AssembleTeamOpcode); }
    bool waitForSent(quint8 opcode, const QString &bytes)
    {
        return waitUntil([&] { return sent(opcode).contains(bytes); });
    }

    bool waitForVisible(const QString &item)
    {
        return waitUntil(
            [&] { return property(item + QStringLiteral(" visible")) == QLatin1String("true"); });
    }
    void click(const QString &item)
    {
        ASSERT_TRUE(waitForVisible(item)) << item.toStdString() << "\n" << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(item)), QStringLiteral("ok"))
            << item.toStdString();
    }
    void typeInto(const QString &field, const QString &text)
    {
        click(field);
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Backspace")), QStringLiteral("ok"));
        if (!text.isEmpty()) {
            ASSERT_EQ(runDriverCommand(QStringLiteral("type %1 %2").arg(field, text)), QStringLiteral("ok"));
        }
    }

    // A premium player with the social button in the bar, the social
    // dialog open on a tab.
    void openSocialTab(int tab)
    {
        m_world.setPlayerPremium(true);
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject {
                { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("friendsDialog") } } });
        writeOptions(options);
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1600 1000")), QStringLiteral("ok"));
        click(QStringLiteral("buttonBarButton21"));
        ASSERT_TRUE(waitForVisible(QStringLiteral("socialDialog"))) << m_output.toStdString();
        click(QStringLiteral("socialTab_%1").arg(tab));
    }

    // The join table's rows from the top, each by its shown texts.
    QStringList joinRows()
    {
        QStringList rows;
        for (int row = 0;; ++row) {
            const QString name = QStringLiteral("teamJoinRow_%1").arg(row);
            if (property(name + QStringLiteral(" visible")) != QLatin1String("true"))
                return rows;
            rows << texts(name);
        }
    }
    // The leaders of the listed teams from the top.
    bool waitForLeaders(const QStringList &leaders)
    {
        return waitUntil([&] {
            const QStringList rows = joinRows();
            if (rows.size() != leaders.size())
                return false;
            for (int row = 0; row < rows.size(); ++row) {
                if (!rows.at(row).contains(leaders.at(row)))
                    return false;
            }
            return true;
        });
    }

    // The error message the assemble tab shows, its reasons in their order.
    void expectErrors(const QStringList &errors)
    {
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: "
                                                 "Error: ") +
            errors.join(QStringLiteral("<br>\n")) + QLatin1Char('\n')))
            << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER dialog closed: ")));
    }
};

TEST_F(ClientWorldTeamFinderTest, ABlacklistedApplicantIsRejectedWithoutThePlayersDoing)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("whiteBlacklistOptions"),
        QJsonObject { { QStringLiteral("blacklistedNames"), QJsonArray { QStringLiteral("Skeld Grimm") } } });
    writeOptions(options);
    m_world.listOwnTeam();
    enterTheGameScreen();
    // Action 2, Skeld's character id 0x10000102, status 4 (rejected).
    ASSERT_TRUE(waitUntil([&] { return !assembleTeamMessages().isEmpty(); })) << m_output.toStdString();
    // Each listing that still shows Skeld applying is answered so, Tomas's never.
    for (const QString &message : assembleTeamMessages())
        EXPECT_EQ(message.toStdString(), "02 02 01 00 10 04");
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"));
}

TEST_F(ClientWorldTeamFinderTest, NewsOfTeamsLightTheSocialButton)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject { { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("friendsDialog") } } });
    writeOptions(options);
    enterTheGameScreen();
    const QString lit = QStringLiteral("buttonBarButton21 highlighted");
    ASSERT_EQ(property(lit), QStringLiteral("false")) << m_output.toStdString();
    for (const bool ownTeam : { false, true }) {
        m_world.announceTeamFinderNews(ownTeam);
        EXPECT_TRUE(waitUntil([&] { return property(lit) == QLatin1String("true"); }))
            << "own team " << ownTeam;
        // Opening the social dialog from the button takes the news in; while
        // it is open, news light nothing, so it is closed again.
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton21 5 5")), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] { return property(lit) == QLatin1String("false"); }))
            << "own team " << ownTeam;
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("socialDialog visible")) != QLatin1String("true");
        })) << "own team "
            << ownTeam;
    }
}

TEST_F(ClientWorldTeamFinderTest, TheJoinTabListsFiltersAndSortsTheWorldsTeamsAndAppliesToOne)
{
    openSocialTab(JoinTeamTab);
    ASSERT_FALSE(HasFatalFailure());
    // Showing the tab asks for the list.
    ASSERT_TRUE(waitForSent(JoinTeamOpcode, QStringLiteral("00"))) << m_output.toStdString();
    // The level 8 knight first sees the teams that take him: the one he
    // applied to above the others.
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Edric Thorne"), QStringLiteral("Corin Marrow") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(property(QStringLiteral("teamJoinLevel text")), QStringLiteral("8"));
    EXPECT_EQ(property(QStringLiteral("teamJoinWanted_knight checked")), QStringLiteral("true"));

    // Without the level, the warden's team for knights and druids; without
    // the vocation, the sorcerers' too, sorted by activity, then start time.
    typeInto(QStringLiteral("teamJoinLevel"), QString());
    ASSERT_TRUE(waitForLeaders(
        { QStringLiteral("Edric Thorne"), QStringLiteral("Brenna Ashdown"), QStringLiteral("Corin Marrow") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    click(QStringLiteral("teamJoinWanted_knight"));
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Edric Thorne"), QStringLiteral("Brenna Ashdown"),
        QStringLiteral("Dara Quill"), QStringLiteral("Corin Marrow") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    const QStringList rows = joinRows();
    EXPECT_TRUE(rows.at(1).contains(QStringLiteral("Boss:"))) << rows.at(1).toStdString();
    EXPECT_TRUE(rows.at(1).contains(QStringLiteral("30-60"))) << rows.at(1).toStdString();
    EXPECT_TRUE(rows.at(2).contains(QStringLiteral("> 100"))) << rows.at(2).toStdString();
    EXPECT_TRUE(rows.at(3).contains(QStringLiteral("Other:"))) << rows.at(3).toStdString();

    // Other activities hidden, the search, team sizes.
    click(QStringLiteral("teamJoinShow_showOther"));
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Brenna Ashdown"), QStringLiteral("Dara Quill") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    typeInto(QStringLiteral("teamJoinSearch"), QStringLiteral("dara"));
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Dara Quill") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    typeInto(QStringLiteral("teamJoinSearch"), QString());
    click(QStringLiteral("teamJoinShow_showOther"));
    typeInto(QStringLiteral("teamJoinMinSize"), QStringLiteral("4"));
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Brenna Ashdown"), QStringLiteral("Dara Quill") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    typeInto(QStringLiteral("teamJoinMinSize"), QString());

    // Brenna's team through its row's menu: apply, team 0x10001.
    ASSERT_TRUE(waitForLeaders({ QStringLiteral("Edric Thorne"), QStringLiteral("Brenna Ashdown"),
        QStringLiteral("Dara Quill"), QStringLiteral("Corin Marrow") }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click teamJoinRow_1 40 10")), QStringLiteral("ok"));
    click(QStringLiteral("teamJoinEdit_1"));
    ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("menu")) == QLatin1String("Join"); }))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose temfinder_join")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForSent(JoinTeamOpcode, QStringLiteral("01 01 00 01 00"))) << m_output.toStdString();
    // Applied to, it joins Edric's at the top, a boss before his other activity.
    EXPECT_TRUE(waitForLeaders({ QStringLiteral("Brenna Ashdown"), QStringLiteral("Edric Thorne"),
        QStringLiteral("Dara Quill"), QStringLiteral("Corin Marrow") }))
        << joinRows().join(QLatin1Char('|')).toStdString();
    // The dialog itself says what she did, beside the row's small mark.
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("socialDialog"))
            .contains(QLatin1String("You applied to join the team of Brenna Ashdown."));
    })) << texts(QStringLiteral("socialDialog")).toStdString();

    // Withdrawn from the same team, still chosen at the top, it says so.
    click(QStringLiteral("teamJoinEdit_0"));
    ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("menu")) == QLatin1String("Leave"); }))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose temfinder_leave")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForSent(JoinTeamOpcode, QStringLiteral("02 01 00 01 00"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        const QString shown = texts(QStringLiteral("socialDialog"));
        return shown.contains(QLatin1String("You withdrew from the team of Brenna Ashdown.")) &&
            !shown.contains(QLatin1String("You applied"));
    })) << texts(QStringLiteral("socialDialog")).toStdString();
}

TEST_F(ClientWorldTeamFinderTest, TheAssembleTabRefusesBadSettingsAndListsTheOwnTeam)
{
    openSocialTab(AssembleTeamTab);
    ASSERT_FALSE(HasFatalFailure());
    // Showing the tab asks for the own team.
    ASSERT_TRUE(waitForSent(AssembleTeamOpcode, QStringLiteral("00"))) << m_output.toStdString();
    // Bosses only: the village's one boss is kept out of the team finder,
    // which leaves the boss of the team's own choosing.
    for (const char *kind : { "showHunts", "showQuests", "showOther" })
        click(QStringLiteral("teamAssembleShow_") + QLatin1String(kind));
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("teamAssembleActivity_0")).startsWith(QStringLiteral("Boss:")) &&
            property(QStringLiteral("teamAssembleActivity_1 visible")) != QLatin1String("true");
    })) << texts(QStringLiteral("teamAssembleActivities")).toStdString();
    // The list keeps room for a few rows, and it and the start button stay
    // inside the dialog's height, below the settings.
    const QRectF dialog = itemRect(QStringLiteral("socialDialog"));
    for (const char *item : { "teamAssembleActivities", "teamAssembleStart" }) {
        const QRectF place = itemRect(QLatin1String(item));
        EXPECT_TRUE(dialog.top() <= place.top() && place.bottom() <= dialog.bottom())
            << item << " " << place.top() << " " << place.bottom();
    }
    EXPECT_GE(itemRect(QStringLiteral("teamAssembleActivities")).height(), 60);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click teamAssembleActivity_0 40 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("teamAssembleActivities currentIndex")) == QLatin1String("0");
    })) << "the activity is chosen";

    // Levels the wrong way round, more free slots than the team holds, and
    // no start time chosen: every reason, in turn.
    typeInto(QStringLiteral("teamAssembleMinLevel"), QStringLiteral("50"));
    typeInto(QStringLiteral("teamAssembleMaxLevel"), QStringLiteral("40"));
    typeInto(QStringLiteral("teamAssembleTeamSize"), QStringLiteral("2"));
    typeInto(QStringLiteral("teamAssembleFreeSlots"), QStringLiteral("4"));
    click(QStringLiteral("teamAssembleStartAt"));
    const QStringList beforeStart = sent(AssembleTeamOpcode);
    ASSERT_EQ(property(QStringLiteral("teamAssembleStart enabled")), QStringLiteral("true"))
        << property(QStringLiteral("teamAssembleActivities currentIndex")).toStdString();
    click(QStringLiteral("teamAssembleStart"));
    expectErrors({ QStringLiteral("The maximum level must not be lower than the minimum level."),
        QStringLiteral("The team is too small for its free slots and its members."),
        QStringLiteral("Choose a start time or start immediately.") });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sent(AssembleTeamOpcode), beforeStart) << "nothing is listed";

    // Levels 30 to 80, knights and druids, five with three free slots, at
    // once, for any boss (race 0).
    typeInto(QStringLiteral("teamAssembleMinLevel"), QStringLiteral("30"));
    typeInto(QStringLiteral("teamAssembleMaxLevel"), QStringLiteral("80"));
    typeInto(QStringLiteral("teamAssembleTeamSize"), QStringLiteral("5"));
    typeInto(QStringLiteral("teamAssembleFreeSlots"), QStringLiteral("3"));
    click(QStringLiteral("teamAssembleKnight"));
    click(QStringLiteral("teamAssembleDruid"));
    click(QStringLiteral("teamAssembleStartImmediately"));
    click(QStringLiteral("teamAssembleStart"));
    ASSERT_TRUE(waitForSent(
        AssembleTeamOpcode, QStringLiteral("03 1e 00 50 00 12 05 00 03 00 00 01 00 00 00 01 00 00")))
        << sent(AssembleTeamOpcode).join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitForVisible(QStringLiteral("teamAssembleUnlist"))) << m_output.toStdString();
    EXPECT_TRUE(
        property(QStringLiteral("teamAssembleActivityName text")).startsWith(QStringLiteral("Boss:")));
    // The druid applies; the sorcerer, whom the team does not take, does not.
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("teamAssembleMembers")).contains(QStringLiteral("Skeld Grimm"));
    })) << texts(QStringLiteral("teamAssembleMembers")).toStdString();
    EXPECT_FALSE(texts(QStringLiteral("teamAssembleMembers")).contains(QStringLiteral("Tomas Vell")));
    // The leader, the player, stands at her own level, as everywhere else.
    const QString leader = QStringLiteral("Mira Stonehand|%1|").arg(TScriptedWorld::PlayerLevel);
    EXPECT_TRUE(waitUntil([&] {
        for (int row = 0; property(QStringLiteral("teamAssembleMember_%1 visible").arg(row)) == "true";
             ++row) {
            if (texts(QStringLiteral("teamAssembleMember_%1").arg(row)).contains(leader))
                return true;
        }
        return false;
    })) << texts(QStringLiteral("teamAssembleMembers")).toStdString();

    // Sorcerers taken as well, the sorcerer applies; without druids, the
    // druid's application is gone.
    click(QStringLiteral("teamAssembleSorcerer"));
    click(QStringLiteral("teamAssembleUpdate"));
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("teamAssembleMembers")).contains(QStringLiteral("Tomas Vell"));
    })) << texts(QStringLiteral("teamAssembleMembers")).toStdString();
    click(QStringLiteral("teamAssembleDruid"));
    click(QStringLiteral("teamAssembleUpdate"));
    EXPECT_TRUE(waitUntil([&] {
        const QString members = texts(QStringLiteral("teamAssembleMembers"));
        return members.contains(QStringLiteral("Tomas Vell")) &&
            !members.contains(QStringLiteral("Skeld Grimm"));
    })) << texts(QStringLiteral("teamAssembleMembers")).toStdString();

    // Listed with the leader accepted, a team of none is smaller than its
    // members: all four reasons, in their order.
    typeInto(QStringLiteral("teamAssembleMinLevel"), QStringLiteral("50"));
    typeInto(QStringLiteral("teamAssembleMaxLevel"), QStringLiteral("40"));
    typeInto(QStringLiteral("teamAssembleTeamSize"), QStringLiteral("0"));
    click(QStringLiteral("teamAssembleStartAt"));
    click(QStringLiteral("teamAssembleUpdate"));
    expectErrors({ QStringLiteral("The maximum level must not be lower than the minimum level."),
        QStringLiteral("The team is too small for its free slots and its members."),
        QStringLiteral("Choose a start time or start immediately."),
        QStringLiteral("The team is smaller than its accepted members.") });
}

} // namespace
