// The real client program in the scripted village opens the social dialog
// from its button: the friend list shows the world's friends by name and by
// group on the world the login names, a friend moves to another group and another is unfriended through
// the row's menu, each with the client message the world reads. A received
// invitation, announced by the lit button, is accepted; the account search
// finds a friend's account with its badges and characters and nothing for
// an unknown name, and a player of the village with the level the player
// sees when she looks at him; a badge and a visibility box go to the world and back.
#include "ClientWorldMapWindowFixture.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

constexpr quint8 FriendSystemActionOpcode = 129;

class ClientWorldSocialTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldSocialTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForShown(const QString &item, const QStringList &parts, const QStringList &absent = {})
    {
        return waitUntil([&] {
            const QString shown = texts(item);
            return std::all_of(parts.begin(), parts.end(),
                       [&shown](const QString &part) { return shown.contains(part); }) &&
                std::none_of(absent.begin(), absent.end(),
                    [&shown](const QString &part) { return shown.contains(part); });
        });
    }

    bool waitForVisible(const QString &item)
    {
        return waitUntil(
            [&] { return property(item + QStringLiteral(" visible")) == QLatin1String("true"); });
    }

    void click(const QString &item)
    {
        ASSERT_TRUE(waitForVisible(item)) << item.toStdString() << "\n" << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(item)), QStringLiteral("ok"));
    }

    // The account search's name erased key by key, the next one typed and sent.
    void searchAgainFor(const QString &name)
    {
        const QString field = QStringLiteral("accountSearchField");
        click(field);
        ASSERT_EQ(runDriverCommand(QStringLiteral("key End")), QStringLiteral("ok"));
        for (int typed = property(field + QStringLiteral(" length")).toInt(); typed > 0; --typed)
            ASSERT_EQ(runDriverCommand(QStringLiteral("key Backspace")), QStringLiteral("ok"));
        ASSERT_EQ(property(field + QStringLiteral(" text")), QString());
        ASSERT_EQ(runDriverCommand(QStringLiteral("type %1 %2").arg(field, name)), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    // The friend-system actions the world read, as hex after the opcode.
    std::vector<std::string> friendActions() const
    {
        std::vector<std::string> actions;
        for (const QByteArray &action : m_world.friendSystemActions())
            actions.push_back(action.toHex().toStdString());
        return actions;
    }

    bool waitForAction(const std::string &hex)
    {
        return waitUntil([&] {
            const auto actions = friendActions();
            return std::find(actions.begin(), actions.end(), hex) != actions.end();
        });
    }

    // The friends' rows from top to bottom, by their names.
    QStringList rowsTopToBottom(const QStringList &names)
    {
        std::vector<std::pair<double, QString>> rows;
        for (const QString &name : names) {
            const QRectF row = itemRect(QStringLiteral("friendRow_") + name);
            if (!row.isEmpty())
                rows.emplace_back(row.top(), name);
        }
        std::sort(rows.begin(), rows.end());
        QStringList ordered;
        for (const auto &row : rows)
            ordered << row.second;
        return ordered;
    }

    // The world the login service lists the characters on.
    QString loginWorld() const
    {
        return m_service.account().worlds.first().toObject().value(QStringLiteral("name")).toString();
    }

    // The level the player reads when she looks at a creature of the map.
    QString levelSeenOf(const QString &name)
    {
        const auto place = m_world.creaturePosition(m_world.creatureNamed(name));
        if (runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(place.x, place.y))) != "ok" ||
            !waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }) ||
            runDriverCommand(QStringLiteral("choose context_look")) != "ok" ||
            runDriverCommand(QStringLiteral("click chatTab1 10 5")) != "ok")
            return QString();
        const QRegularExpression seen(
            QStringLiteral("You see %1 \\(Level (\\d+)\\)").arg(QRegularExpression::escape(name)));
        QString level;
        waitUntil([&] {
            level = seen.match(texts(QStringLiteral("mainChatOutput"))).captured(1);
            return !level.isEmpty();
        });
        return level;
    }

    // The social button in the bar, the world entered.
    void enterWithTheSocialButton()
    {
        m_playerX = m_world.playerPosition().x;
        m_playerY = m_world.playerPosition().y;
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject {
                { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("friendsDialog") } } });
        writeOptions(options);
        enterTheWorld();
    }

    void openTab(int tab) { click(QStringLiteral("socialTab_%1").arg(tab)); }

    // Selects a row by a click on one of its plain texts (the outfit and the
    // name would search the account) and opens its menu.
    void openTheRowMenu(const QString &row, const QString &editButton, int rowEntries)
    {
        ASSERT_TRUE(waitForVisible(row));
        const QRectF place = itemRect(row);
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 %2 %3")
                                       .arg(row)
                                       .arg(int(place.width() * 0.6))
                                       .arg(int(place.height()) / 2)),
            QStringLiteral("ok"));
        click(editButton);
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("menu")).count(QLatin1Char('|')) == rowEntries - 1;
        })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    }

    void openTheFriendList()
    {
        enterWithTheSocialButton();
        ASSERT_FALSE(HasFatalFailure());
        click(QStringLiteral("buttonBarButton21"));
        ASSERT_TRUE(waitForVisible(QStringLiteral("socialDialog"))) << m_output.toStdString();
        openTab(1);
        ASSERT_TRUE(waitForAction("00")) << "the tab asks for the list";
        ASSERT_TRUE(waitForVisible(QStringLiteral("friendRow_Odo"))) << m_output.toStdString();
    }

    // Opens a friend's menu through the edit button of its row: the three
    // groups, a separator and the unfriend entry.
    void openTheMenuOf(const QString &name)
    {
        openTheRowMenu(QStringLiteral("friendRow_") + name, QStringLiteral("friendEdit_") + name, 5);
    }
};

const QStringList VillageFriends { QStringLiteral("Ansgar"), QStringLiteral("bertram"),
    QStringLiteral("Mira"), QStringLiteral("Odo") };

TEST_F(ClientWorldSocialTest, TheFriendListShowsTheWorldsFriendsByNameAndGroup)
{
    openTheFriendList();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rowsTopToBottom(VillageFriends), VillageFriends) << "names sort regardless of case";
    EXPECT_TRUE(waitForShown(QStringLiteral("friendRow_Mira"),
        { QStringLiteral("Mira"), QStringLiteral("Herbalist"), QStringLiteral("61"), QStringLiteral("Druid"),
            loginWorld() }));

    // The friend's outfit is drawn in its box in the outfit's own colours.
    const QRectF outfit = itemRect(QStringLiteral("friendOutfit_Mira"));
    ASSERT_FALSE(outfit.isEmpty());
    const std::set<QRgb> outfitColours = this->outfitColours(m_world.friends().front().character.outfitID);
    const QImage shown = grabWindow();
    int outfitPixels = 0;
    for (int y = int(outfit.top()); y < int(outfit.bottom()); ++y) {
        for (int x = int(outfit.left()); x < int(outfit.right()); ++x)
            outfitPixels += outfitColours.count(shown.pixel(x, y) | 0xff000000u) > 0;
    }
    EXPECT_GT(outfitPixels, 100) << "the friend's outfit is drawn in its box";

    click(QStringLiteral("friendListFilter_2"));
    EXPECT_TRUE(waitUntil([&] {
        return rowsTopToBottom(VillageFriends) ==
            QStringList({ QStringLiteral("bertram"), QStringLiteral("Odo") });
    })) << "only friends under the friends filter";
    click(QStringLiteral("friendListFilter_3"));
    EXPECT_TRUE(waitUntil(
        [&] { return rowsTopToBottom(VillageFriends) == QStringList { QStringLiteral("Ansgar") }; }));
    click(QStringLiteral("friendListFilter_0"));
    EXPECT_TRUE(waitUntil([&] { return rowsTopToBottom(VillageFriends) == VillageFriends; }));
}

TEST_F(ClientWorldSocialTest, AFriendMovesToAnotherGroupAndAnotherIsUnfriendedThroughTheMenu)
{
    openTheFriendList();
    ASSERT_FALSE(HasFatalFailure());

    openTheMenuOf(QStringLiteral("Ansgar"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose friends_changefriendgroup_close_friends")),
        QStringLiteral("ok"));
    // Action 10, Ansgar's account 2003, group 3.
    EXPECT_TRUE(waitForAction("0ad307000003")) << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitUntil([&] {
        const auto &friends = m_world.friends();
        return std::any_of(friends.begin(), friends.end(), [](const auto &entry) {
            return entry.character.accountID == TScriptedWorld::AnsgarAccountID && entry.group == 3;
        });
    }));

    openTheMenuOf(QStringLiteral("Odo"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose friends_unfriend")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForVisible(QStringLiteral("messageText")));
    EXPECT_TRUE(property(QStringLiteral("messageText text")).contains(QStringLiteral("Odo")));
    const auto beforeYes = friendActions();
    EXPECT_TRUE(std::none_of(beforeYes.begin(), beforeYes.end(), [](const std::string &hex) {
        return hex.rfind("09", 0) == 0;
    })) << "nothing is removed before the player agrees";
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    // Action 9, Odo's account 2004.
    EXPECT_TRUE(waitForAction("09d4070000")) << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitUntil([&] {
        return rowsTopToBottom(VillageFriends) ==
            QStringList({ QStringLiteral("Ansgar"), QStringLiteral("bertram"), QStringLiteral("Mira") });
    }));
    EXPECT_EQ(framesWithOpcode(FriendSystemActionOpcode), int(friendActions().size()));
}

TEST_F(ClientWorldSocialTest, AnAnnouncedInvitationLightsTheButtonAndIsAccepted)
{
    enterWithTheSocialButton();
    ASSERT_FALSE(HasFatalFailure());
    m_world.announceFriendInvitation();
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("buttonBarButton21 highlighted")) == "true"; }));
    click(QStringLiteral("buttonBarButton21"));
    ASSERT_TRUE(waitForVisible(QStringLiteral("friendsInvitesPage"))) << "the invitation opens its tab";
    EXPECT_EQ(property(QStringLiteral("buttonBarButton21 highlighted")), QStringLiteral("false"));
    EXPECT_TRUE(waitForAction("01") && waitForAction("02")) << "the tab asks for both lists";
    ASSERT_TRUE(waitForShown(QStringLiteral("invitesTable"), { QStringLiteral("Hella") }));

    openTheRowMenu(QStringLiteral("inviteRow_Hella"), QStringLiteral("inviteEdit_Hella"), 6);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose friends_accept_invite_friend")), QStringLiteral("ok"));
    // Action 4, Hella's account 2010, group 2.
    EXPECT_TRUE(waitForAction("04da07000002")) << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitForShown(QStringLiteral("invitesTable"), {}, { QStringLiteral("Hella") }))
        << "the world's new lists no longer hold the invitation";
    click(QStringLiteral("invitesList_1"));
    EXPECT_TRUE(
        waitForShown(QStringLiteral("invitesTable"), { QStringLiteral("Rurik"), QStringLiteral("Alma") }));

    openTab(1);
    EXPECT_TRUE(waitForVisible(QStringLiteral("friendRow_Hella"))) << "the new friend is listed";
}

TEST_F(ClientWorldSocialTest, TheAccountSearchShowsTheFoundAccountOrNoResults)
{
    enterWithTheSocialButton();
    ASSERT_FALSE(HasFatalFailure());
    // What the player reads when she looks at Tomas Ashdown on the square.
    const QString level = levelSeenOf(QStringLiteral("Tomas Ashdown"));
    ASSERT_FALSE(level.isEmpty()) << texts(QStringLiteral("mainChatOutput")).toStdString();
    click(QStringLiteral("buttonBarButton21"));
    openTab(3);
    ASSERT_TRUE(waitForVisible(QStringLiteral("accountSearchField")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type accountSearchField Mira Alt")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    // Action 11 and the name.
    EXPECT_TRUE(waitForAction("0b08004d69726120416c74")) << ::testing::PrintToString(friendActions());
    // Mira's characters: Mira the main one, and Mira Alt.
    ASSERT_TRUE(waitForVisible(QStringLiteral("accountCharacter_3001")));
    EXPECT_TRUE(waitForShown(QStringLiteral("accountSearchResult"),
        { QStringLiteral("Online"), QStringLiteral("Premium Account"),
            QStringLiteral("Guardian of the Village"), QStringLiteral("Mira Alt"), QStringLiteral("61"),
            QStringLiteral("Druid"), loginWorld() }));
    EXPECT_EQ(property(QStringLiteral("accountSearchBadge_1 visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("accountSearchBadge_4 visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("accountMainCharacter_3001 visible")), QStringLiteral("true"));
    EXPECT_LT(itemRect(QStringLiteral("accountCharacter_3001")).top(),
        itemRect(QStringLiteral("accountCharacter_3002")).top())
        << "the main character comes first";
    EXPECT_EQ(property(QStringLiteral("accountSearchInvite enabled")), QStringLiteral("false"))
        << "Mira is a friend already";

    // A player who stands in the village is found too, at the level she saw
    // on him, as the druid his inspection names, and may be invited.
    searchAgainFor(QStringLiteral("Tomas Ashdown"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForVisible(QStringLiteral("accountCharacter_3006")))
        << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitForShown(QStringLiteral("accountCharacter_3006"),
        { QStringLiteral("Tomas Ashdown"), level, QStringLiteral("Druid"), loginWorld() }))
        << texts(QStringLiteral("accountCharacter_3006")).toStdString();
    EXPECT_TRUE(waitForShown(QStringLiteral("accountSearchResult"), { QStringLiteral("Online") }));
    EXPECT_EQ(property(QStringLiteral("accountSearchInvite enabled")), QStringLiteral("true"));

    searchAgainFor(QStringLiteral("Nobody"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("accountSearchExplanation text")) == QStringLiteral("No results");
    })) << property(QStringLiteral("accountSearchExplanation text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("accountSearchResult visible")), QStringLiteral("false"));
}

TEST_F(ClientWorldSocialTest, AVisibilityChangeGoesToTheWorldAndComesBack)
{
    enterWithTheSocialButton();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("buttonBarButton21"));
    openTab(5);
    EXPECT_TRUE(waitForAction("0f"));
    // Contacts may see nothing yet; the first box is their character information.
    const QString contactsCharacterBox = QStringLiteral("friendSetting_1_0");
    ASSERT_TRUE(waitForVisible(contactsCharacterBox));
    EXPECT_EQ(property(contactsCharacterBox + QStringLiteral(" checked")), QStringLiteral("false"));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("friendSetting_3_2 checked")) == "true"; }))
        << "close friends may inspect, as the world stores it";
    EXPECT_EQ(property(QStringLiteral("friendSetting_2_1 checked")), QStringLiteral("false"));
    click(contactsCharacterBox);
    // Action 16: group 1, character information, no account information, no inspection.
    EXPECT_TRUE(waitForAction("1001010000")) << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitUntil([&] {
        return property(contactsCharacterBox + QStringLiteral(" checked")) == "true";
    })) << "the box shows the world's answer";
    const auto &stored = m_world.friendVisibility();
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(),
        [](const auto &setting) { return setting.group == 1 && setting.showCharacterInfo; }));
}

TEST_F(ClientWorldSocialTest, ABadgeIsShownToOthersOnceTheWorldAgrees)
{
    enterWithTheSocialButton();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("buttonBarButton21"));
    openTab(4);
    EXPECT_TRUE(waitForAction("0c")) << "the tab asks for the badges";
    ASSERT_TRUE(waitForShown(QStringLiteral("badgeTable"),
        { QStringLiteral("Founder"), QStringLiteral("Explorer"), QStringLiteral("Dragon Slayer"),
            QStringLiteral("Not earned yet") }));
    EXPECT_EQ(property(QStringLiteral("badgeVisible_3 visible")), QStringLiteral("false"))
        << "a badge not earned has no box";

    // The explorer's badge, earned but hidden.
    const QString explorerBox = QStringLiteral("badgeVisible_2");
    EXPECT_EQ(property(explorerBox + QStringLiteral(" checked")), QStringLiteral("false"));
    click(explorerBox);
    // Action 13, badge 2, shown to others.
    EXPECT_TRUE(waitForAction("0d0200000001")) << ::testing::PrintToString(friendActions());
    EXPECT_TRUE(waitUntil([&] { return property(explorerBox + QStringLiteral(" checked")) == "true"; }));

    click(QStringLiteral("badgeFilter_1"));
    EXPECT_TRUE(waitForShown(QStringLiteral("badgeTable"), { QStringLiteral("Dragon Slayer") },
        { QStringLiteral("Founder"), QStringLiteral("Explorer") }))
        << "the locked filter shows the badge not earned only";
}

} // namespace
