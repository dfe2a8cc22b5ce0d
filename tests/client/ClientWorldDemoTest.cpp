// The demonstration as a newcomer plays it, from what scripts/run.sh
// --scripted-world starts and the options a first start has: the stand-in
// services bring the news, the calendar and the survey the README promises;
// the button bar's page shows every hidden button in one go, and each button
// of the bar shows a picture of its own with its caption as the tooltip;
// the store gives coins to Tomas Ashdown; the player leads a party with
// Tomas, as the README says, shares its experience from her menu and hands
// him the lead from his; the key a player binds to "Take screenshot" saves
// one under the character's name.
#include "ClientDemoFixture.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QJsonArray>

#include <tuple>
#include <utility>

namespace {

class ClientWorldDemoTest : public clienttest::ClientDemoFixture {
protected:
    // In the village with every button of the bar, the party list open from it.
    void openThePartyList()
    {
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        showEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        pressBarButton(2);
    }

    // The menu of a right click on the place once it holds the mark: right
    // after a step the map may still glide under the click.
    QString menuHolding(const QString &place, const QString &mark)
    {
        QString menu;
        waitUntil([&] {
            if (!ok(QStringLiteral("click %1 right").arg(place)))
                return false;
            menu = runDriverCommand(QStringLiteral("menu"));
            runDriverCommand(QStringLiteral("key Escape"));
            return menu.contains(mark);
        });
        return menu;
    }

    // The party list shows the shield of the party flag beside Tomas.
    bool tomasShows(int partyFlag)
    {
        const QString tomasInTheParty = QStringLiteral("battleListEntry%1 statusIcons")
                                            .arg(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
        return waitUntil([&] {
            return property(tomasInTheParty)
                .contains(QStringLiteral("creaturestateflags-party/%1").arg(partyFlag - 1));
        });
    }

    QStringList enabledButtonsStored() const
    {
        QStringList names;
        for (const QJsonValue &name : readOptions()
                                          .value(QStringLiteral("controlButtonsOptions"))
                                          .toObject()
                                          .value(QStringLiteral("enabledButtons"))
                                          .toArray())
            names << name.toString();
        return names;
    }
};

TEST_F(ClientWorldDemoTest, TheStandInServicesBringTheCalendarTheSurveyAndTheNews)
{
    // The player looks at the calendar before logging in.
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1") },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    // The start screen's calendar marks today with the village's fair, once
    // the schedule is in.
    ASSERT_TRUE(waitUntil([this] { return m_web.requestsOfType("eventschedule").size() >= 1; }))
        << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        QFile file(baseDirectory() + QStringLiteral("/cache/eventschedule.json"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Harvest Fair");
    }));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("startScreenCalendarButton")); }));
    ASSERT_EQ(click(QStringLiteral("startScreenCalendarButton")), QStringLiteral("ok"));
    const QString today = clienttest::calendarTodaysCell();
    EXPECT_TRUE(waitUntil([&] {
        return property(today + QStringLiteral(" tooltip")).contains("Harvest Fair");
    })) << property(today + QStringLiteral(" tooltip")).toStdString();
    ASSERT_EQ(click(QStringLiteral("calendarCloseButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("loginEmailField")); }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginEmailField ") + m_service.account().eMailAddress),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginPasswordField ") + m_service.account().password),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));

    // The login invites to the survey before the characters show, and before
    // any walk: it asks nothing of one.
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("surveyNoButton")); }))
        << m_output.toStdString();
    EXPECT_TRUE(
        texts(QStringLiteral("dialogPlaceholder"))
            .contains(QLatin1String("Tell us what you make of Greenhollow, now or after a walk through it.")))
        << texts(QStringLiteral("dialogPlaceholder")).toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("mapWindowPane")); }))
        << m_output.toStdString();

    // The bar's news button shows the service's news, newest first.
    unfoldTheButtonBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton13")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("newsEntryList")); }))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("newsPageText text")) == "1 / 1"; }))
        << property(QStringLiteral("newsPageText text")).toStdString();
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("newsEntry1")).contains(QLatin1String("|Wolves across the bridge|"));
    })) << texts(QStringLiteral("newsEntryList")).toStdString();
}

// Beside the login form the start screen tells the service's hint, today's
// fair with its description under the pointer, the players online and the
// boosted creature and boss by the names of the static data; the game screen
// shows none of it.
TEST_F(ClientWorldDemoTest, TheStartScreenTellsTheHintTodaysEventTheLiveNumbersAndTheBoostedCreature)
{
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1") },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    const QString hint = QStringLiteral("startScreenHintArea");
    const QString information = QStringLiteral("startScreenInformation");
    EXPECT_TRUE(waitUntil([&] {
        return texts(hint) ==
            QLatin1String("Hint|Alma in the shop east of the square buys the paws of the wolves; see the "
                          "game's pages for more.");
    })) << texts(hint).toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("startScreenCurrentEvent0Text text")) == QLatin1String("Harvest Fair");
    })) << texts(information).toStdString();
    // The only upcoming event is seasonal: its leaf tells it, and the list
    // says that it holds nothing else rather than stand as a bare caption.
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("startScreenUpcomingEventSeasonalIcon")); }))
        << texts(information).toStdString();
    EXPECT_TRUE(shown(QStringLiteral("startScreenUpcomingEventSeasonalOnly")));
    EXPECT_EQ(property(QStringLiteral("startScreenUpcomingEventSeasonalOnly text")),
        QLatin1String("Only seasonal events (point at the leaf)"));
    EXPECT_FALSE(shown(QStringLiteral("startScreenCurrentEventSeasonalOnly")));
    ASSERT_TRUE(ok(QStringLiteral("move startScreenCurrentEvent0 10 5")));
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("textTooltip"))
            .contains(QLatin1String("Harvest Fair: / Stalls in the village square"));
    })) << texts(QStringLiteral("textTooltip")).toStdString();
    // The players online are the world's own, not a number of a crowded world.
    const QStringList toldLines { QStringLiteral("|Players online:|%1|").arg(m_world.playersOnline()),
        QStringLiteral("|Twitch:|3 streams, 41 viewers|"), QStringLiteral("|Boosted creature:|Rat|"),
        QStringLiteral("|Boosted boss:|The Old Warden") };
    for (const QString &told : toldLines) {
        EXPECT_TRUE(waitUntil([&] { return texts(information).contains(told); }))
            << told.toStdString() << " in " << texts(information).toStdString();
    }

    // Beside the login form, the logo and the buttons at the foot, in the
    // window sizes a player is likely to use.
    for (const QSize &size : { QSize(1280, 800), QSize(1600, 1000) }) {
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        for (const QString &panel : { hint, information }) {
            for (const char *kept : { "loginForm", "startScreenLogo", "startScreenButtons" }) {
                EXPECT_TRUE(waitUntil([&] {
                    const QRectF shown = itemRect(panel);
                    return shown.isValid() && QRectF(QPointF(0, 0), size).contains(shown) &&
                        !shown.intersects(itemRect(QLatin1String(kept)));
                })) << panel.toStdString()
                    << " over " << kept << " at " << size.width() << "x" << size.height();
            }
        }
    }

    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginEmailField ") + m_service.account().eMailAddress),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginPasswordField ") + m_service.account().password),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    EXPECT_FALSE(shown(hint));
    EXPECT_FALSE(shown(information));
    const QString gameScreen = texts(QStringLiteral("placeholder"));
    for (const QString &told : toldLines)
        EXPECT_FALSE(gameScreen.contains(told)) << told.toStdString() << " in " << gameScreen.toStdString();
}

// The hint's link stands out from its text in the colour links have, with no
// line through its letters, and a click on it opens its page: without a
// browser, the client tells the page's address.
TEST_F(ClientWorldDemoTest, TheHintsLinkReadsAsALinkAndOpensItsPage)
{
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    const QString hintText = QStringLiteral("startScreenHintText");
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("startScreenHintArea")).contains(QLatin1String("game's pages"));
    })) << texts(QStringLiteral("startScreenHintArea")).toStdString();

    QRect link;
    ASSERT_TRUE(waitUntil([&] {
        link = linkColouredArea(hintText);
        return link.width() > 20;
    })) << "no text of the hint in the link colour";

    EXPECT_TRUE(clickOnLinkOpens(hintText, link, QStringLiteral("https://www.dravo.example/")))
        << texts(QStringLiteral("dialogPlaceholder")).toStdString();
}

// A click, Shift and a click, Ctrl and a click choose the rows; "+" shows
// them all, in the list's order, after the buttons the bar showed; Ctrl+A
// takes every row left.
TEST_F(ClientWorldDemoTest, TheButtonBarPageShowsSeveralHiddenButtonsWithOnePress)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheButtonBarPage();
    ASSERT_FALSE(HasFatalFailure());
    // Party, skill wheel and quest tracker lead the hidden list; the skill
    // wheel is taken out again.
    ASSERT_EQ(click(QStringLiteral("optionsDisabledButton0")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("modclick optionsDisabledButton2 5 5 left shift")),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("modclick optionsDisabledButton1 5 5 left ctrl")),
        QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsEnableButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("optionsDisabledButtons count")) == "13";
    })) << property(QStringLiteral("optionsDisabledButtons count")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("optionsDisabledButton0")).contains(QLatin1String("Skill Wheel")))
        << texts(QStringLiteral("optionsDisabledButton0")).toStdString();

    ASSERT_EQ(click(QStringLiteral("optionsDisabledButton0")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsEnableButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("optionsDisabledButtons count")) == "0"; }))
        << property(QStringLiteral("optionsDisabledButtons count")).toStdString();
    EXPECT_EQ(property(QStringLiteral("optionsEnableButton enabled")), QStringLiteral("false"));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));

    // The nine buttons a first start shows, then the chosen ones.
    const QStringList expected { "skillsWidget", "battleListWidget", "spellListWidget", "vipWidget",
        "lenshelpFunction", "questDialog", "compendiumDialog", "cyclopediaDialog", "highscoresDialog",
        "partyWidget", "questTrackerWidget", "skillWheelDialog", "unjustifiedPoinsWidget", "preyDialog",
        "preyWidget", "rewardWallDialog", "analyticsSelectorWidget", "bosscodexDialog", "bossslotsDialog",
        "bosscodexTrackerWidget", "bestiaryTrackerWidget", "imbuementTrackerWidget", "exaltationForgeDialog",
        "friendsDialog" };
    EXPECT_TRUE(waitUntil([&] { return enabledButtonsStored() == expected; }))
        << enabledButtonsStored().join(QLatin1Char(' ')).toStdString();
    for (int button = 0; button < 24; ++button)
        EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("buttonBarButton%1").arg(button)); }))
            << button;
}

// Each button shows its picture, loaded, and no text; hovered, it names
// what it opens. No two of them look alike, so that a player tells them
// apart without hovering.
TEST_F(ClientWorldDemoTest, EveryButtonOfTheBarShowsAPictureOfItsOwnWithItsCaptionAsTooltip)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    // The news button (13) is the news' own, with its own picture and tooltip.
    const char *const captions[24] = { "Skills", "Battle List", "Party", "VIP List", "Spell List",
        "Skill Wheel", "Quest Log", "Quest Tracker", "Unjustified Points", "Prey Dialog", "Prey Widget",
        "Daily Reward", "Analytics", "Open the news", "Cyclopedia", "Bosstiary", "Boss Slots",
        "Bosstiary Tracker", "Bestiary Tracker", "Imbuement Tracker", "Exaltation Forge", "Social",
        "Lens Help", "Highscores" };
    runDriverCommand(QStringLiteral("move mapWindow 1 1"));
    for (int button = 0; button < 24; ++button) {
        SCOPED_TRACE(captions[button]);
        const QString name = QStringLiteral("buttonBarButton%1").arg(button);
        const QString picture = button == 13 ? QStringLiteral("newsButtonFace")
                                             : QStringLiteral("buttonBarButtonPicture%1").arg(button);
        const QString tooltip = button == 13 ? QStringLiteral("newsButtonTooltip")
                                             : QStringLiteral("buttonBarButtonTooltip%1").arg(button);
        // Image.Ready
        EXPECT_TRUE(waitUntil([&] { return property(picture + QStringLiteral(" status")) == "1"; }))
            << property(picture + QStringLiteral(" source")).toStdString();
        EXPECT_EQ(texts(name).toStdString(), "") << "a caption instead of a picture";
        ASSERT_EQ(runDriverCommand(QStringLiteral("move %1 15 11").arg(name)), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] { return shown(tooltip); }));
        EXPECT_EQ(property(tooltip + QStringLiteral(" text")).toStdString(), captions[button]);
    }
    runDriverCommand(QStringLiteral("move mapWindow 1 1"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("buttonBarButtonTooltip23")); }));

    const QImage window = grabWindow();
    ASSERT_FALSE(window.isNull());
    std::vector<QImage> faces;
    for (int button = 0; button < 24; ++button) {
        const QRect place = itemRect(QStringLiteral("buttonBarButton%1").arg(button)).toRect();
        ASSERT_FALSE(place.isEmpty()) << button;
        faces.push_back(window.copy(
            QRect(place.topLeft() * window.devicePixelRatio(), place.size() * window.devicePixelRatio())));
    }
    for (std::size_t one = 0; one < faces.size(); ++one) {
        for (std::size_t other = one + 1; other < faces.size(); ++other)
            EXPECT_NE(faces[one], faces[other]) << "buttons " << one << " and " << other << " look alike";
    }
}

// The player gives coins to Tomas Ashdown by the name the village shows him
// by; the store names him back and counts the coins off.
TEST_F(ClientWorldDemoTest, TheStoreGivesCoinsToTomasAshdownByHisName)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("storeButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("storeTransferCoinsButton")); }))
        << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("storeTransferCoinsButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("storeTransferTransferable text")) == "100";
    })) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type storeTransferRecipient Tomas Ashdown")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("storeTransferSendButton enabled")) == "true"; }));
    ASSERT_EQ(click(QStringLiteral("storeTransferSendButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("messageText text")) ==
            QLatin1String("You have transferred 25 coins to Tomas Ashdown.");
    })) << property(QStringLiteral("messageText text")).toStdString();
    EXPECT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("balanceView_DravoCoinLongTransferable text")) == "75"; }));
}

// The player's own team, as the README tells it: on the assemble tab of the
// social dialog, with its settings chosen and Start Team pressed, Skeld
// Grimm, a druid, applies to the team for knights and druids; the client
// turns down by itself an applicant whose name the chat's ignore list holds.
TEST_F(ClientWorldDemoTest, TheOwnTeamsApplicantOnTheIgnoreListIsTurnedDownAsTheReadmeTells)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    // Skeld on the chat's ignore list first: its "!" button, Add, the new
    // row's "new entry" taken by Ctrl+A and typed over, Return to keep the
    // name and Return to keep the list.
    ASSERT_EQ(click(QStringLiteral("chatIgnoreListButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("blacklistAddButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("blacklistAddButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("blacklistEditor0"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("type blacklistEditor0")));
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+A")));
    ASSERT_TRUE(ok(QStringLiteral("type blacklistEditor0 Skeld Grimm")));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("blacklistEditor0")); }));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("whiteBlacklistOkButton")); }));

    pressBarButton(21);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("socialTab_7"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("socialTab_7")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("teamAssembleActivity_0"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click teamAssembleActivity_0 40 10")));
    // Levels 30 to 80, five with three free slots, knights and druids, at once.
    for (const auto &[field, value] :
        { std::pair<const char *, const char *> { "teamAssembleMinLevel", "30" },
            { "teamAssembleMaxLevel", "80" }, { "teamAssembleTeamSize", "5" },
            { "teamAssembleFreeSlots", "3" } }) {
        ASSERT_EQ(click(QLatin1String(field)), QStringLiteral("ok")) << field;
        ASSERT_TRUE(ok(QStringLiteral("key Ctrl+A")));
        ASSERT_TRUE(ok(QStringLiteral("key Backspace")));
        ASSERT_TRUE(ok(QStringLiteral("type %1 %2").arg(QLatin1String(field), QLatin1String(value))));
    }
    for (const char *choice : { "teamAssembleKnight", "teamAssembleDruid", "teamAssembleStartImmediately" })
        ASSERT_EQ(click(QLatin1String(choice)), QStringLiteral("ok")) << choice;
    ASSERT_EQ(click(QStringLiteral("teamAssembleStart")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("teamAssembleMembers")).contains(QLatin1String("Skeld Grimm"));
    })) << texts(QStringLiteral("teamAssembleMembers")).toStdString();

    // Action 2 of the assemble-team message for Skeld's character, status 4:
    // turned down, and nobody else.
    constexpr quint8 AssembleTeamOpcode = 44;
    const auto sent = [this] { return messagesWithOpcode(AssembleTeamOpcode, ' '); };
    EXPECT_TRUE(waitUntil([&] { return sent().contains(QStringLiteral("2c 02 02 01 00 10 04")); }))
        << sent().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(sent().contains(QStringLiteral("2c 02 01 01 00 10 04")));
}

// "Take screenshot" has no key at first; bound on the hotkeys page, as the
// README tells, its key saves the window under the character's name.
// The party list names Tomas, and his menu offers her leadership rather
// than an invitation to the party he is in.
TEST_F(ClientWorldDemoTest, ThePlayerLeadsAPartyWithTomas)
{
    openThePartyList();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("battleListWidget1")));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("battleListWidget1")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("battleListWidget1")).toStdString();

    const QString tomas = QStringLiteral("mapWindow ") + at(32024, 32029);
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        if (!ok(QStringLiteral("click %1 right").arg(tomas)))
            return false;
        menu = runDriverCommand(QStringLiteral("menu"));
        runDriverCommand(QStringLiteral("key Escape"));
        return menu.contains(QLatin1String("Tomas Ashdown"));
    })) << menu.toStdString();
    EXPECT_FALSE(menu.contains(QLatin1String("Invite Tomas Ashdown to Party"))) << menu.toStdString();
    EXPECT_TRUE(menu.contains(QLatin1String("Pass Leadership to Tomas Ashdown"))) << menu.toStdString();
}

// "Enable Shared Experience" in her own menu: the world answers as a server
// does, with the party's new shields and a word in the party's channel, so
// that the server log says it, the party list shows Tomas's shield of shared
// experience, and her menu offers to disable it; disabled, all is as before.
TEST_F(ClientWorldDemoTest, SharedExperienceIsEnabledAndDisabledFromHerOwnMenu)
{
    openThePartyList();
    ASSERT_FALSE(HasFatalFailure());
    // Party flags 3 and 5, a member's shield without and with shared experience.
    ASSERT_TRUE(tomasShows(3));
    const QString herself = QStringLiteral("mapWindow ") + at(m_playerX, m_playerY);
    const auto menuOffers = [&](const QString &entry) {
        return menuHolding(herself, QStringLiteral("Leave Party")).contains(entry);
    };

    for (const auto &[choice, said, shield, offered] :
        { std::tuple { "Enable Shared Experience", "Shared Experience has been activated.", 5,
              "Disable Shared Experience" },
            std::tuple { "Disable Shared Experience", "Shared Experience has been deactivated.", 3,
                "Enable Shared Experience" } }) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(chooseFromMenu(herself, QLatin1String(choice)));
        EXPECT_TRUE(serverLogShows(QLatin1String(said)))
            << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
        EXPECT_TRUE(tomasShows(shield));
        EXPECT_TRUE(menuOffers(QLatin1String(offered)));
    }
}

// "Pass Leadership to Tomas Ashdown" in his menu: the world makes him the
// leader and says so in the party's channel; the shields swap, his menu no
// longer offers the lead and hers keeps only what a member may do.
TEST_F(ClientWorldDemoTest, SheHandsTheLeadToTomasFromHisMenu)
{
    openThePartyList();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tomasShows(3));
    const quint32 tomasID = m_world.creatureNamed(QStringLiteral("Tomas Ashdown"));
    const QString tomas = QStringLiteral("mapWindow ") + at(32024, 32029);
    ASSERT_TRUE(chooseFromMenu(tomas, QStringLiteral("Pass Leadership to Tomas Ashdown")))
        << m_seen.toStdString();

    EXPECT_TRUE(serverLogShows(QStringLiteral("Tomas Ashdown is now the leader of your party.")))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    // Party flags 4 and 3: he leads, she is a member.
    EXPECT_TRUE(tomasShows(4));
    EXPECT_EQ(m_world.creature(tomasID).partyFlag, 4);
    EXPECT_EQ(m_world.creature(m_world.playerID()).partyFlag, 3);
    const QString his = menuHolding(tomas, QStringLiteral("Tomas Ashdown"));
    EXPECT_TRUE(his.contains(QLatin1String("Join Tomas Ashdown's Aggression"))) << his.toStdString();
    EXPECT_FALSE(his.contains(QLatin1String("Pass Leadership"))) << his.toStdString();
    const QString hers =
        menuHolding(QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Leave Party"));
    EXPECT_TRUE(hers.contains(QLatin1String("Leave Party"))) << hers.toStdString();
    EXPECT_FALSE(hers.contains(QLatin1String("Shared Experience"))) << hers.toStdString();
}

TEST_F(ClientWorldDemoTest, AKeyBoundToTakeScreenshotSavesOneUnderTheCharactersName)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+K")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("hotkeysSearchField")); }))
        << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type hotkeysSearchField Take screenshot")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("hotkeysList count")) == "1"; }))
        << property(QStringLiteral("hotkeysList count")).toStdString();
    ASSERT_EQ(click(QStringLiteral("hotkeyEditKey0")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("recordShortcutOkButton")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Print")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("recordedKeySequence text")) == "Print"; }))
        << property(QStringLiteral("recordedKeySequence text")).toStdString();
    ASSERT_EQ(click(QStringLiteral("recordShortcutOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Print"));
    })) << texts(QStringLiteral("hotkeyRow0")).toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsOkButton")); }));

    ASSERT_EQ(runDriverCommand(QStringLiteral("key Print")), QStringLiteral("ok"));
    const QDir screenshots(baseDirectory() + QStringLiteral("/screenshots"));
    EXPECT_TRUE(waitUntil([&] {
        const QStringList saved =
            screenshots.entryList({ QStringLiteral("*_Mira Stonehand_Hotkey*.png") }, QDir::Files);
        return !saved.isEmpty() && !QImage(screenshots.filePath(saved.first())).isNull();
    })) << screenshots.entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
}

} // namespace
