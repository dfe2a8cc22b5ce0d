// What a newcomer sees of the client's views, at the window sizes a player
// uses: dialogs open over the map, clear of the chat and the action bars,
// also after the window changed its size; the trader's list shows her wares
// and scrolls; the reward pick closes without script errors; a container on
// the ground closes once she walks away from it, and so does the trader's
// trade; the imbuing shrine's slots say what they are; the calendar's
// buttons stay put while she pages; a survey she says yes to without a web
// browser tells her where it is; her friends are drawn each in their own
// outfit; two names side by side stand apart.
#include "ClientDemoFixture.h"
#include "ClientWorldNewPlayerFixture.h"
#include "PictureShapes.h"

#include <QDate>
#include <QLocale>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// Whether two places of the window share any pixel.
bool coversPartOf(const QRectF &one, const QRectF &other)
{
    return one.intersected(other).width() > 0.5 && one.intersected(other).height() > 0.5;
}

class ClientWorldNewcomerDialogsTest : public clienttest::ClientDemoFixture {
protected:
    struct TDialog {
        const char *name;
        const char *opener;
    };
    // The dialogs a newcomer opens first, by the buttons that open them.
    static inline const std::vector<TDialog> Dialogs { { "optionsDialog", "buttonBarOptions" },
        { "cyclopediaDialog", "buttonBarButton14" }, { "storeDialog", "storeButton" } };

    bool resizeWindow(const QSize &size)
    {
        return runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())) ==
            QLatin1String("ok");
    }

    void open(const TDialog &dialog)
    {
        if (QLatin1String(dialog.opener).startsWith(QLatin1String("buttonBar")))
            unfoldTheButtonBar();
        ASSERT_EQ(click(QLatin1String(dialog.opener)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return shown(QLatin1String(dialog.name)); })) << m_output.toStdString();
    }

    // The dialog stands centred on the map, inside the window, and covers
    // neither the chat nor an action bar; a dialog taller than the map keeps
    // at least the chat free of it as far as the window allows.
    void expectOverTheMap(const TDialog &dialog)
    {
        SCOPED_TRACE(dialog.name);
        const QRectF map = itemRect(QStringLiteral("mapWindowPane"));
        const QRectF chat = itemRect(QStringLiteral("consolePane"));
        const QRectF window = itemRect(QStringLiteral("dialogPlaceholder"));
        ASSERT_FALSE(map.isEmpty());
        ASSERT_FALSE(chat.isEmpty());
        QRectF shown;
        // The dialog settles once its contents have their sizes.
        EXPECT_TRUE(waitUntil([&] {
            shown = itemRect(QLatin1String(dialog.name));
            return !shown.isEmpty() && std::abs(shown.center().x() - map.center().x()) <= 1.0 &&
                (shown.height() > map.height() || std::abs(shown.center().y() - map.center().y()) <= 1.0);
        })) << "dialog at "
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << ", map at "
            << map.x() << "," << map.y() << " " << map.width() << "x" << map.height();
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        if (shown.height() <= map.height()) {
            EXPECT_FALSE(coversPartOf(shown, chat)) << "the dialog covers the chat";
            for (const char *bars : { "bottomActionBars", "leftActionBars", "rightActionBars" }) {
                const QRectF bar = itemRect(QLatin1String(bars));
                EXPECT_TRUE(bar.isEmpty() || !coversPartOf(shown, bar)) << "the dialog covers the " << bars;
            }
        }
    }

    void close(const TDialog &dialog)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.name)); })) << dialog.name;
    }
};

TEST_F(ClientWorldNewcomerDialogsTest, DialogsOpenOverTheMapAtEveryWindowSize)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    // The larger size last: a window made larger again is the case the
    // newcomer met first.
    for (const QSize size : { QSize(1280, 800), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const TDialog &dialog : Dialogs) {
            open(dialog);
            ASSERT_FALSE(HasFatalFailure());
            expectOverTheMap(dialog);
            close(dialog);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
}

// An open dialog follows the window when its size changes, both ways.
TEST_F(ClientWorldNewcomerDialogsTest, AnOpenDialogStaysOverTheMapWhenTheWindowIsResized)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(resizeWindow({ 1600, 1000 }));
    const TDialog &cyclopedia = Dialogs[1];
    open(cyclopedia);
    ASSERT_FALSE(HasFatalFailure());
    for (const QSize size : { QSize(1280, 800), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        expectOverTheMap(cyclopedia);
    }
}

// The account search marks a found account's main character, Tomas on his
// free account, with a picture the newcomer does not take for the star that
// the character list shows beside "Premium Account", and names the mark
// when she rests the pointer on it.
TEST_F(ClientWorldNewcomerDialogsTest, TheAccountSearchsMainCharacterMarkIsNoPremiumStar)
{
    showHoverEffects();
    startClientLoggingIn(false);
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("characterSelectionAccountStatusIcon"))) << m_output.toStdString();
    ASSERT_TRUE(texts(QStringLiteral("characterRow0")).contains(QLatin1String("|Mira Stonehand|")));
    const auto pictureOf = [this](const QString &item) {
        return grabWindow().copy(itemRect(item).toRect()).scaled(16, 16);
    };
    const QImage premiumStar = pictureOf(QStringLiteral("characterSelectionAccountStatusIcon"));
    ASSERT_TRUE(ok(QStringLiteral("click characterRow0 40 10")));
    ASSERT_EQ(click(QStringLiteral("characterSelectionOk")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton21")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("socialTab_3"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("socialTab_3")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("accountSearchField")));
    ASSERT_TRUE(ok(QStringLiteral("type accountSearchField Tomas Ashdown")));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));

    const QString mark = QStringLiteral("accountMainCharacter_3006");
    // Tomas Ashdown's only character.
    ASSERT_TRUE(showsSoon(mark)) << texts(QStringLiteral("accountSearchResult")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("accountSearchAccountInfo")).contains(QLatin1String("Free Account")));
    // Two pictograms of this size share some 0.6 of their pixels; the star
    // drawn twice shares nearly all of them.
    EXPECT_LT(clienttest::shapeOverlap(premiumStar, pictureOf(mark)), 0.8)
        << "the main character's mark is drawn as the premium star";
    const QString tooltip = QStringLiteral("accountMainCharacterTooltip_3006");
    int moves = 0;
    EXPECT_TRUE(waitUntil([&] {
        ok(QStringLiteral("move %1 %2 8").arg(mark).arg(7 + moves++ % 2));
        return shown(tooltip);
    })) << "no tooltip over the mark";
    EXPECT_EQ(property(tooltip + QStringLiteral(" text")), QStringLiteral("Main character of the account"));
}

// The friend list draws each friend in the colours of their own outfit, as
// the world gives them: no two friends alike.
TEST_F(ClientWorldNewcomerDialogsTest, EachFriendIsDrawnInTheColoursOfTheirOwnOutfit)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton21")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("socialTab_1"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("socialTab_1")), QStringLiteral("ok"));
    const QStringList friends { QStringLiteral("Ansgar"), QStringLiteral("bertram"), QStringLiteral("Mira"),
        QStringLiteral("Odo") };
    for (const QString &name : friends)
        ASSERT_TRUE(showsSoon(QStringLiteral("friendOutfit_") + name)) << name.toStdString();
    // What each outfit's box shows but the row's ground, which most of it is.
    const auto drawingOf = [this](const QImage &shown, const QString &name) {
        const QRect box = itemRect(QStringLiteral("friendOutfit_") + name).toRect();
        std::map<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                ++counts[shown.pixel(x, y) | 0xff000000u];
        }
        const auto ground = std::max_element(
            counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
        if (ground != counts.end())
            counts.erase(ground);
        return counts;
    };
    const QImage shown = grabWindow();
    ASSERT_FALSE(shown.isNull());
    for (int i = 0; i < friends.size(); ++i) {
        EXPECT_GT(drawingOf(shown, friends.at(i)).size(), 3u)
            << friends.at(i).toStdString() << " is not drawn";
        for (int j = i + 1; j < friends.size(); ++j) {
            EXPECT_NE(drawingOf(shown, friends.at(i)), drawingOf(shown, friends.at(j)))
                << friends.at(i).toStdString() << " and " << friends.at(j).toStdString()
                << " are drawn alike";
        }
    }
}

// Yes to the survey on a desktop that starts no web browser (the tests'
// offscreen screen opens none): the client says so and where the survey
// is, and OK leads on to the character list.
TEST_F(ClientWorldNewcomerDialogsTest, SurveyYesWithoutABrowserSaysWhereTheSurveyIs)
{
    startClientLoggingIn(false);
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyYesButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyYesButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("messageText"))) << m_output.toStdString();
    const QString told = property(QStringLiteral("messageText text"));
    EXPECT_TRUE(told.contains(QLatin1String("No web browser"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("/1/lang-en?token=demonstration"))) << told.toStdString();
    ASSERT_EQ(click(QStringLiteral("messageDialogButton0")), QStringLiteral("ok"));
    EXPECT_TRUE(showsSoon(QStringLiteral("characterRow0"))) << m_output.toStdString();
    EXPECT_FALSE(shown(QStringLiteral("messageText")));
}

// The skill wheel from the bar, where the player put its button: its board
// and its four corners stand whole in the dialog as it opens, none cut off
// at the buttons below them, also over the lower map of the smaller window.
TEST_F(ClientWorldNewcomerDialogsTest, TheSkillWheelShowsItsWholeBoardAtBothSizes)
{
    enableButtonBarButtons({ QStringLiteral("skillWheelDialog") });
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressButtonBarButton(QStringLiteral("buttonBarButton5"))) << m_output.toStdString();
    ASSERT_TRUE(showsSoon(QStringLiteral("skillWheelTile_35"))) << m_output.toStdString();
    QStringList parts { QStringLiteral("skillWheelTile_0"), QStringLiteral("skillWheelTile_35") };
    for (int corner = 0; corner < 4; ++corner)
        parts << QStringLiteral("skillWheelCorner_%1").arg(corner);
    for (const QSize size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const QString &part : parts) {
            EXPECT_TRUE(waitUntil([&] { return standsInSightUnscrolled(part); }))
                << part.toStdString() << " is cut off at " << rectText(itemRect(part)) << " in "
                << rectText(itemRect(QStringLiteral("dialogContentScroller@0")));
        }
    }
}

class ClientWorldNewcomerViewsTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // Steps from the village's start as a route of arrow keys: "U", "D",
    // "L" and "R", each with the number of steps.
    bool follow(const std::vector<std::pair<const char *, int>> &route)
    {
        static const std::map<QString, QString> keys { { "U", "Up" }, { "D", "Down" }, { "L", "Left" },
            { "R", "Right" } };
        for (const auto &[direction, steps] : route) {
            if (!walk(keys.at(QLatin1String(direction)), steps))
                return false;
        }
        return true;
    }

    // The calendar of the login screen, opened from its button.
    void openTheLoginScreensCalendar()
    {
        startClient({}, {},
            { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
                { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();
        ASSERT_TRUE(clickOn(QStringLiteral("startScreenCalendarButton"))) << m_output.toStdString();
        ASSERT_TRUE(shows(QStringLiteral("calendarGrid"))) << m_output.toStdString();
    }

    // Before Alma's counter in her shop, two fields south-east of her.
    bool walkToAlmasCounter()
    {
        return follow({ { "D", 2 }, { "R", 2 }, { "D", 1 }, { "R", 2 }, { "D", 1 }, { "R", 7 }, { "U", 4 } });
    }

    // At her counter, the newcomer greets Alma and asks her for a trade in
    // the channel her greeting opens.
    void openAlmasTrade()
    {
        ASSERT_TRUE(walkToAlmasCounter()) << m_output.toStdString();
        say(QStringLiteral("hi"));
        ASSERT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("chatTabs")).split(QLatin1Char('|')).size() == 3;
        })) << texts(QStringLiteral("chatTabs")).toStdString();
        ASSERT_TRUE(clickOn(QStringLiteral("chatTab2"), 10, 5));
        say(QStringLiteral("trade"));
        ASSERT_TRUE(shows(QStringLiteral("npcTradeWidget"))) << m_output.toStdString();
    }

    // Every button the bar hides at first, shown through its options page.
    void showEveryHiddenButton()
    {
        ASSERT_TRUE(clickOn(QStringLiteral("buttonBarOptions"))) << m_output.toStdString();
        ASSERT_TRUE(shows(QStringLiteral("optionsCategory17")));
        ASSERT_TRUE(clickOn(QStringLiteral("optionsCategory17")));
        ASSERT_TRUE(shows(QStringLiteral("optionsDisabledButton0")));
        ASSERT_TRUE(clickOn(QStringLiteral("optionsDisabledButton0")));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_TRUE(clickOn(QStringLiteral("optionsEnableButton")));
        ASSERT_TRUE(showsProperty(QStringLiteral("optionsDisabledButtons count"), "0"));
        ASSERT_TRUE(clickOn(QStringLiteral("optionsOkButton")));
    }

    void say(const QString &line)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type chatInput ") + line), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    // The pick of today's reward from the reward wall, beside the temple's
    // shrine, opened from the bar.
    void openTheRewardPick()
    {
        m_world.setRoamInterval(0);
        enterTheWorld();
        ASSERT_FALSE(HasFatalFailure());
        showEveryHiddenButton();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(walk(QStringLiteral("Up"), 14)) << m_output.toStdString();
        ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton11"))) << m_output.toStdString();
        ASSERT_TRUE(showsProperty(QStringLiteral("rewardWallReward_1 enabled"), "true"))
            << m_output.toStdString();
        ASSERT_TRUE(clickOn(QStringLiteral("rewardWallReward_1"), 30, 30));
        ASSERT_TRUE(shows(QStringLiteral("pickItemsCloseButton")));
    }
};

// In Alma's shop, before her counter, the newcomer asks for a trade and makes
// the widget as low as it goes by its bottom edge: the list shows one of her
// ten wares whole, says with its scroll bar that there are more and scrolls
// with the wheel; the widget keeps its controls inside.
TEST_F(ClientWorldNewcomerViewsTest, TheTradersListSqueezedShowsAWareWholeAndScrollsWithTheWheel)
{
    m_world.setRoamInterval(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsProperty(QStringLiteral("npcTradeGoods count"), "10"));
    const QRectF trade = itemRect(QStringLiteral("npcTradeWidget"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag npcTradeWidget 88 %1 88 0").arg(trade.height() - 2)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return itemRect(QStringLiteral("npcTradeGoods")).height() <
            property(QStringLiteral("npcTradeGoods contentHeight")).toDouble();
    })) << itemRect(QStringLiteral("npcTradeGoods")).height();

    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        EXPECT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("npcTradeGoods")).height() >= 35; }))
            << itemRect(QStringLiteral("npcTradeGoods")).height();
        for (const char *control :
            { "npcTradeGoods", "npcTradeAmountField", "npcTradeBalance", "npcTradeOkButton" })
            EXPECT_TRUE(liesWithin(QLatin1String(control), QStringLiteral("npcTradeWidget"))) << control;
        // ScrollBar.AlwaysOn: it stands, not only while the list moves.
        EXPECT_TRUE(showsProperty(QStringLiteral("npcTradeGoodsScrollBar policy"), "2"))
            << "nothing tells of more wares";
        EXPECT_EQ(property(QStringLiteral("npcTradeGoods contentY")).toDouble(), 0.0);
        ASSERT_EQ(runDriverCommand(QStringLiteral("wheel npcTradeGoods 40 20 down")), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("npcTradeGoods contentY")).toDouble() > 0;
        })) << "the wheel does not scroll the list";
        ASSERT_EQ(runDriverCommand(QStringLiteral("wheel npcTradeGoods 40 20 up")), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([&] { return property(QStringLiteral("npcTradeGoods contentY")).toDouble() == 0; }));
    }
}

// Beside Alma at her counter the newcomer reads both names over the map, at
// either window size: "Mira Stonehand" is wider than a field, and the two
// names stand apart instead of lying on each other.
TEST_F(ClientWorldNewcomerViewsTest, TwoNamesSideBySideStandApart)
{
    m_world.setRoamInterval(0);
    m_world.placePlayer({ 32030, 32023, 7 });
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    const auto shownNames = [this] {
        std::vector<QRectF> names;
        for (QRectF name;
             !(name = itemRect(QStringLiteral("creatureHUDName@%1").arg(names.size()))).isEmpty();)
            names.push_back(name);
        return names;
    };
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        std::string overlapping;
        EXPECT_TRUE(waitUntil([&] {
            const std::vector<QRectF> names = shownNames();
            overlapping.clear();
            for (std::size_t i = 0; i < names.size(); ++i) {
                for (std::size_t j = i + 1; j < names.size(); ++j) {
                    if (coversPartOf(names[i], names[j]))
                        overlapping += rectText(names[i]) + " and " + rectText(names[j]) + "; ";
                }
            }
            return names.size() >= 2 && overlapping.empty();
        })) << "names lie on each other: "
            << overlapping;
    }
}

// The trader's widget stands in the sidebar at the window's right edge: the
// tooltips of its OK button and of its buy and sell buttons stand wholly
// inside the window, at both sizes.
TEST_F(ClientWorldNewcomerViewsTest, TheTradersTooltipsStayInsideTheWindow)
{
    showHoverEffects();
    m_world.setRoamInterval(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    // A ware chosen: the OK button's tooltip names it and its price.
    ASSERT_TRUE(clickOn(QStringLiteral("npcTradeGoods"), 40, 10));

    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const char *control : { "npcTradeOkButton", "npcTradeBuyButton", "npcTradeSellButton" }) {
            SCOPED_TRACE(control);
            const QRectF button = itemRect(QLatin1String(control));
            ASSERT_FALSE(button.isEmpty());
            // The pointer rests on the button's right half, where a tooltip
            // that follows it would reach furthest out.
            ASSERT_EQ(runDriverCommand(QStringLiteral("move %1 %2 %3")
                                           .arg(QLatin1String(control))
                                           .arg(button.width() - 3)
                                           .arg(button.height() / 2)),
                QStringLiteral("ok"));
            QStringList shown;
            ASSERT_TRUE(waitUntil([&] {
                shown = runDriverCommand(QStringLiteral("tooltip")).split(QLatin1Char(' '));
                return shown.size() == 6;
            })) << shown.join(QLatin1Char(' ')).toStdString();
            const QRectF tooltip(shown.at(0).toDouble(), shown.at(1).toDouble(), shown.at(2).toDouble(),
                shown.at(3).toDouble());
            const QRectF window(0, 0, shown.at(4).toDouble(), shown.at(5).toDouble());
            EXPECT_TRUE(window.contains(tooltip))
                << "the tooltip at " << tooltip.x() << "," << tooltip.y() << " " << tooltip.width() << "x"
                << tooltip.height() << " leaves the window of " << window.width() << "x" << window.height();
            // Away again, so that the next one is a tooltip of its own.
            ASSERT_EQ(runDriverCommand(QStringLiteral("move mapWindowPane 40 40")), QStringLiteral("ok"));
            ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("tooltip")) == "none"; }));
        }
    }
}

// The pick of today's reward, opened at the temple's shrine and closed
// unchosen, leaves no script error behind: its rows are gone with their
// objects.
TEST_F(ClientWorldNewcomerViewsTest, TheRewardPickClosesWithoutScriptErrors)
{
    openTheRewardPick();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsAll_0")));
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsCloseButton")));
    ASSERT_TRUE(waitUntil([&] { return !shows(QStringLiteral("pickItemsCloseButton")); }));
    // What the closing left to do has been done once the wall answers again.
    ASSERT_TRUE(shows(QStringLiteral("rewardWallReward_1")));
    expectNoScriptErrors();
}

// Each row of the pick has buttons that set its amount: those that take
// none or all that is left say so in a word, beside the amount the player
// reads; a bare "0" there read as a second amount.
TEST_F(ClientWorldNewcomerViewsTest, TheRewardPicksAmountButtonsSayWhatTheyDo)
{
    openTheRewardPick();
    ASSERT_FALSE(HasFatalFailure());
    const QRegularExpression word(QStringLiteral("\\p{L}"));
    for (const char *button : { "pickItemsNone_0", "pickItemsAll_0" }) {
        const QString caption = property(QLatin1String(button) + QStringLiteral(" text"));
        EXPECT_TRUE(caption.contains(word)) << button << " reads \"" << caption.toStdString() << "\"";
    }
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsAll_0")));
    const QString all = property(QStringLiteral("pickItemsAmount_0 text"));
    EXPECT_GT(all.toInt(), 0) << all.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsNone_0")));
    EXPECT_TRUE(showsProperty(QStringLiteral("pickItemsAmount_0 text"), "0"));
}

// The backpack on the floor of the house south of the fountain opens beside
// it and closes when the newcomer steps out of its reach.
TEST_F(ClientWorldNewcomerViewsTest, AContainerOnTheGroundClosesWhenThePlayerWalksAway)
{
    m_world.setRoamInterval(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(follow({ { "D", 8 }, { "R", 10 }, { "D", 3 }, { "R", 1 } })) << m_output.toStdString();
    // The backpack lies one field east and one south.
    ASSERT_TRUE(chooseOnField(1, 1, QStringLiteral("Open in New Window"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("containerWindow"))) << m_output.toStdString();
    // A step along it keeps it in reach.
    ASSERT_TRUE(walk(QStringLiteral("Right")));
    EXPECT_EQ(property(QStringLiteral("containerWindow visible")), QStringLiteral("true"));
    ASSERT_TRUE(walk(QStringLiteral("Up")));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("containerWindow visible")) != "true"; }))
        << "the container stays open out of reach";
}

// Walking away from Alma ends the talk as in any shop: out of her earshot
// she bids farewell and the world ends her trade, and her window goes instead
// of offering wares nobody sells any more. Back at her counter she hears no
// "trade" until greeted again.
TEST_F(ClientWorldNewcomerViewsTest, WalkingAwayFromTheTraderEndsHerTrade)
{
    m_world.setRoamInterval(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    const auto npcTab = [&] { return texts(QStringLiteral("mainChatOutput")); };
    // The trade window holds the keys; back on the map they walk again.
    ASSERT_TRUE(clickOn(QStringLiteral("chatInput"), 10, 5));
    // Three fields south of her she still hears the newcomer.
    ASSERT_TRUE(walk(QStringLiteral("Down"))) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("npcTradeWidget visible")), QStringLiteral("true"));
    EXPECT_FALSE(npcTab().contains(QLatin1String("Come back soon")));

    ASSERT_TRUE(walk(QStringLiteral("Down"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("npcTradeWidget visible")).startsWith("error");
    })) << "the window of a trade the world ended stays";
    EXPECT_TRUE(waitUntil([&] {
        return npcTab().contains(QLatin1String("Come back soon, Mira Stonehand."));
    })) << npcTab().toStdString();

    ASSERT_TRUE(walk(QStringLiteral("Up"), 2)) << m_output.toStdString();
    say(QStringLiteral("trade"));
    say(QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] { return npcTab().count(QLatin1String("Welcome to my shop")) == 2; }))
        << npcTab().toStdString();
    EXPECT_EQ(npcTab().count(QLatin1String("Have a look at my wares.")), 1)
        << "the world still counted her as Alma's customer";
    EXPECT_TRUE(property(QStringLiteral("npcTradeWidget visible")).startsWith("error"));
}

// At the village's imbuing shrine the newcomer reads under each of the
// armour's slots what it is: its two slots empty, the third locked.
TEST_F(ClientWorldNewcomerViewsTest, TheImbuingSlotsSayWhetherTheyAreEmptyOrLocked)
{
    m_world.setRoamInterval(0);
    // North of the shrine from the start, where no step leaves the map
    // gliding under the click.
    m_playerX = 32025;
    m_playerY = 32026;
    m_world.placePlayer({ m_playerX, m_playerY, 7 });
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseOnField(0, 1, QStringLiteral("Use"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("imbuingDialog"))) << m_output.toStdString();

    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        const char *const captions[] = { "Empty", "Empty", "Locked" };
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            const QString caption = QStringLiteral("imbuingSlotCaption_%1").arg(slot);
            EXPECT_TRUE(showsProperty(caption + QStringLiteral(" text"), QLatin1String(captions[slot])))
                << property(caption + QStringLiteral(" text")).toStdString();
            // Under its own slot, whole and inside the dialog.
            const QRectF picture = itemRect(QStringLiteral("imbuingSlot_%1").arg(slot));
            const QRectF text = itemRect(caption);
            ASSERT_FALSE(picture.isEmpty());
            ASSERT_FALSE(text.isEmpty());
            EXPECT_GE(text.top(), picture.bottom());
            EXPECT_LE(std::abs(text.center().x() - picture.center().x()), 1.0);
            EXPECT_LE(property(caption + QStringLiteral(" implicitWidth")).toDouble(), text.width());
            EXPECT_TRUE(liesWithin(caption, QStringLiteral("imbuingDialog")));
        }
    }
    EXPECT_EQ(untranslatedIds(), "none");
}

// The calendar on the login screen pages through its twelve months, forth
// in the larger window and back in the smaller one: its "<" and ">" stay
// where they are whatever the month's name, so that the newcomer clicks on
// without following them.
TEST_F(ClientWorldNewcomerViewsTest, TheCalendarsButtonsStayPutWhileItPages)
{
    openTheLoginScreensCalendar();
    ASSERT_FALSE(HasFatalFailure());

    const std::pair<QSize, const char *> pagings[] { { WindowSizes.at(0), "calendarNextMonth" },
        { WindowSizes.at(1), "calendarPreviousMonth" } };
    for (const auto &[size, button] : pagings) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        // The dialog is centred anew in the resized window.
        QRectF next;
        ASSERT_TRUE(waitUntil([&] {
            const QRectF before = itemRect(QStringLiteral("calendarNextMonth"));
            const bool settled = !before.isEmpty() && before == next;
            next = before;
            return settled;
        }));
        const QRectF previous = itemRect(QStringLiteral("calendarPreviousMonth"));
        for (int page = 0; page < 11; ++page) {
            const QString month = property(QStringLiteral("calendarMonth text"));
            ASSERT_TRUE(clickOn(QLatin1String(button)));
            ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("calendarMonth text")) != month; }))
                << "the calendar stays on " << month.toStdString();
            const QString shown = property(QStringLiteral("calendarMonth text"));
            EXPECT_EQ(itemRect(QStringLiteral("calendarNextMonth")).x(), next.x())
                << "\">\" moved on to " << shown.toStdString();
            EXPECT_EQ(itemRect(QStringLiteral("calendarPreviousMonth")).x(), previous.x())
                << "\"<\" moved on to " << shown.toStdString();
            EXPECT_LE(property(QStringLiteral("calendarMonth implicitWidth")).toDouble(),
                itemRect(QStringLiteral("calendarMonth")).width())
                << shown.toStdString() << " is cut";
        }
    }
}

// A quick second click on "<" or ">" is a click of its own: two clicks
// in a row page two months, however fast they come.
TEST_F(ClientWorldNewcomerViewsTest, EveryQuickClickOnTheCalendarsButtonsPagesAMonth)
{
    openTheLoginScreensCalendar();
    ASSERT_FALSE(HasFatalFailure());
    const QLocale english(QLocale::English);
    const auto shownMonth = [&] {
        return english.toDate(property(QStringLiteral("calendarMonth text")), QStringLiteral("MMMM yyyy"));
    };
    const QDate opened = shownMonth();
    ASSERT_TRUE(opened.isValid()) << property(QStringLiteral("calendarMonth text")).toStdString();
    const std::pair<const char *, QDate> pagings[] { { "calendarNextMonth", opened.addMonths(2) },
        { "calendarPreviousMonth", opened } };
    for (const auto &[button, month] : pagings) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick %1 5 5").arg(QLatin1String(button))),
            QStringLiteral("ok"));
        // A lambda may not name a structured binding before C++20 (clang holds to it).
        EXPECT_TRUE(waitUntil([&, &expected = month] { return shownMonth() == expected; }))
            << button << " shows " << property(QStringLiteral("calendarMonth text")).toStdString();
    }
}

} // namespace
