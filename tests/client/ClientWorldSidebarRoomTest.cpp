// The one sidebar of the demonstration as scripts/run.sh --scripted-world
// starts it, at both window sizes a player uses, played with the mouse and
// the keys: a widget or a window opened into it squeezes the others, each
// down to the least height that shows its first rows whole, and closes none
// that can stand beside it. The spell list opens beside the backpack, the
// store inbox and the quest tracker; Alma's trade beside the backpack and the
// battle list, and what the player buys shows in the backpack; a rat's corpse
// beside the spell list and the backpack, and its loot goes into the
// backpack with Alt and a click and with Loot All; with the backpack closed,
// looting says why it moves nothing. The world and the client agree on what
// stays open and on what the backpack holds.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "WorldObjectTypes.h"

#include <QRectF>
#include <QSize>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

using dravo::testserver::TWorldPosition;

constexpr quint8 BackpackSlot = 3;

quint16 typeNamed(const char *name)
{
    return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
}

class ClientWorldSidebarRoomTest : public clienttest::ClientDemoFixture,
                                   public ::testing::WithParamInterface<QSize> {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    void enterAtTheSize()
    {
        m_world.setRoamInterval(0);
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(GetParam().width()).arg(GetParam().height())));
        measureTheMapWindow();
    }

    // The note of a sidebar that closed widgets for room, which the client
    // also logs.
    bool aSidebarClosedAWidget() const
    {
        return m_output.contains(QLatin1String("The sidebar had no room left and closed"));
    }

    // The titles of the widgets a trade may have to close for room that
    // show, sorted.
    QStringList shownWidgets()
    {
        QStringList titles;
        for (const auto &[name, title] :
            { std::pair { "npcTradeWidget", "NPC Trade" }, std::pair { "battleListWidget0", "Battle List" },
                std::pair { "sidebarWidget3", "VIP" }, std::pair { "sidebarWidget10", "Quest Tracker" } }) {
            if (shown(QLatin1String(name)))
                titles << QLatin1String(title);
        }
        titles.sort();
        return titles;
    }
    static QStringList without(QStringList titles, const QStringList &left)
    {
        for (const QString &title : left)
            titles.removeAll(title);
        return titles;
    }
    // The titles the sidebars named as closed for room since that much
    // output, sorted.
    QStringList namedClosedSince(int seen) const
    {
        const QString said = QStringLiteral("The sidebar had no room left and closed: ");
        QStringList named;
        for (int at = m_output.indexOf(said, seen); at >= 0; at = m_output.indexOf(said, at + 1)) {
            named << m_output.mid(at + said.size())
                         .section(QLatin1Char('\n'), 0, 0)
                         .section(QLatin1Char('.'), 0, 0)
                         .split(QStringLiteral(", "));
        }
        // The status line and the log say it alike.
        named.removeDuplicates();
        named.sort();
        return named;
    }

    // Whether the world shows the backpack the player carries in a window.
    bool theWorldShowsTheBackpack() const
    {
        const auto *pBackpack = m_world.inventoryObject(BackpackSlot);
        const auto &windows = m_world.openContainers();
        return pBackpack && std::any_of(windows.cbegin(), windows.cend(), [&](const auto &window) {
            return window.second.contents == pBackpack->contents;
        });
    }
    // What the backpack holds in the world, by type.
    std::vector<quint16> heldInTheBackpack() const
    {
        std::vector<quint16> types;
        if (const auto *pBackpack = m_world.inventoryObject(BackpackSlot)) {
            for (const auto &object : pBackpack->contents->objects)
                types.push_back(object.typeID);
        }
        return types;
    }

    // The shown container window of that title, as "containerWindow@n"; empty
    // while none shows.
    QString windowTitled(const QString &title)
    {
        for (int window = 0; shown(QStringLiteral("containerWindow@%1").arg(window)); ++window) {
            const QString name = QStringLiteral("containerWindow@%1").arg(window);
            if (property(name + QStringLiteral(" title")) == title)
                return name;
        }
        return {};
    }
    bool showsWindow(const QString &title)
    {
        return waitUntil([&] { return !windowTitled(title).isEmpty(); });
    }
    // The slot of a container window: every window names its slots alike,
    // and a window's is the one of that name that lies inside it.
    QString slotOf(const QRectF &window, int slot)
    {
        for (int shownSlot = 0;; ++shownSlot) {
            const QString name = QStringLiteral("containerSlot%1@%2").arg(slot).arg(shownSlot);
            const QRectF place = itemRect(name);
            if (place.isEmpty())
                return {};
            if (window.contains(place.center()))
                return name;
        }
    }
    // What a window's slots show, first slot first, by type: a container
    // fills its slots from the first on.
    std::vector<quint16> shownIn(const QString &title)
    {
        const QString window = windowTitled(title);
        const QRectF inside = window.isEmpty() ? QRectF() : itemRect(window);
        std::vector<quint16> types;
        for (int slot = 0; !inside.isEmpty(); ++slot) {
            const QString name = slotOf(inside, slot);
            const int type = name.isEmpty()
                ? 0
                : property(name + QStringLiteral(" objectAppearanceInstanceTypeId")).toInt();
            if (type == 0)
                break;
            types.push_back(static_cast<quint16>(type));
        }
        return types;
    }
    static bool holdsAll(std::vector<quint16> held, std::vector<quint16> wanted)
    {
        std::sort(held.begin(), held.end());
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        return std::includes(held.begin(), held.end(), wanted.begin(), wanted.end());
    }

    // Beside the trade, the empty store inbox stands at the larger size and
    // closed at the smaller, named as closed for room.
    void theEmptyStoreInboxStays()
    {
        EXPECT_FALSE(windowTitled(QStringLiteral("Store Inbox")).isEmpty());
        EXPECT_FALSE(namedClosedSince(0).contains(QStringLiteral("Store Inbox"))) << m_output.toStdString();
    }
    // Every widget and window of the sidebar that shows ends inside the window.
    bool everyWidgetEndsInsideTheWindow()
    {
        return waitUntil([&] {
            QStringList widgets { QStringLiteral("npcTradeWidget"), QStringLiteral("battleListWidget0"),
                QStringLiteral("sidebarWidget0"), QStringLiteral("sidebarWidget10") };
            for (int window = 0; shown(QStringLiteral("containerWindow@%1").arg(window)); ++window)
                widgets << QStringLiteral("containerWindow@%1").arg(window);
            return std::all_of(widgets.cbegin(), widgets.cend(), [&](const QString &widget) {
                return !shown(widget) || itemRect(widget).bottom() <= GetParam().height();
            });
        });
    }

    // Greets Alma across her counter and asks her for a trade in her tab.
    void openAlmasTrade()
    {
        say(QStringLiteral("hi"));
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("chatTab2 text")) == "NPCs"; }))
            << texts(QStringLiteral("chatTabs")).toStdString();
        ASSERT_EQ(click(QStringLiteral("chatTab2")), QStringLiteral("ok"));
        say(QStringLiteral("trade"));
        ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeWidget"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeGoods count")) == "10"; }));
    }

    // The widgets a player opens from the bar beside the battle list and the
    // backpack before a trade: the bar's button and the widget it shows.
    struct TBarWidget {
        int button;
        const char *widget;
    };

    // Near Alma with every button of the bar shown, the backpack and the
    // widgets open, in that order, as the player opened them, and her trade
    // asked for. The trade squeezes the others and itself down to their
    // least heights before anything closes, then closes no widget that would
    // have stood beside the others, and the backpack, which the player trades
    // from, only when nothing else is left to close.
    void tradeBeside(const std::vector<TBarWidget> &widgets)
    {
        enterBesideAlmaWithEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        openTheBackpack();
        ASSERT_FALSE(HasFatalFailure());
        openFromTheBar(widgets);
        ASSERT_FALSE(HasFatalFailure());
        tradeKeepingTheBackpack();
    }
    void enterBesideAlmaWithEveryButtonOfTheBar()
    {
        m_playerX = 32030;
        m_playerY = 32023;
        m_world.placePlayer({ m_playerX, m_playerY, 7 });
        enterAtTheSize();
        ASSERT_FALSE(HasFatalFailure());
        showEveryButtonOfTheBar();
    }
    void openFromTheBar(const std::vector<TBarWidget> &widgets)
    {
        for (const TBarWidget &widget : widgets) {
            pressBarButton(widget.button);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(showsSoon(QLatin1String(widget.widget))) << widget.widget;
        }
    }
    // The store inbox from its envelope in the inventory: the village's
    // holds nothing.
    void openTheEmptyStoreInbox()
    {
        ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
        ASSERT_TRUE(showsWindow(QStringLiteral("Store Inbox"))) << m_output.toStdString();
        ASSERT_EQ(
            property(windowTitled(QStringLiteral("Store Inbox")) + QStringLiteral(" holdsNothing")), "true");
    }
    void tradeKeepingTheBackpack()
    {
        ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
        ASSERT_FALSE(aSidebarClosedAWidget()) << "before the trade:\n" << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");

        openAlmasTrade();
        ASSERT_FALSE(HasFatalFailure());
        // Fitted into its sidebar, the trade ends inside the window.
        ASSERT_TRUE(waitUntil([&] {
            return itemRect(QStringLiteral("npcTradeWidget")).bottom() <= GetParam().height();
        })) << rectText(itemRect(QStringLiteral("npcTradeWidget")));
        EXPECT_TRUE(showsWindow(QStringLiteral("Backpack"))) << m_output.toStdString();
        EXPECT_TRUE(theWorldShowsTheBackpack());
        EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
    }

    // The heights of the widgets a trade may squeeze or close and of the
    // backpack's window, by name, of those that show.
    std::map<QString, int> shownHeights()
    {
        std::map<QString, int> heights;
        for (const QString &widget : { QStringLiteral("battleListWidget0"), QStringLiteral("sidebarWidget0"),
                 QStringLiteral("sidebarWidget3"), QStringLiteral("sidebarWidget10"),
                 windowTitled(QStringLiteral("Backpack")) }) {
            if (!widget.isEmpty() && shown(widget))
                heights[widget] = qRound(itemRect(widget).height());
        }
        return heights;
    }
    static std::string heightsText(const std::map<QString, int> &heights)
    {
        std::string text;
        for (const auto &[widget, height] : heights)
            text += widget.toStdString() + " " + std::to_string(height) + "; ";
        return text;
    }

    // Beside the skills, the quest tracker, the VIP list, the battle list and
    // the backpack, Alma's trade opens, then closes as the player bids her
    // farewell; afterwards the sidebar shows what it showed before, each at
    // least at the height it had.
    void tradeEndedGivesBackWhatItTook()
    {
        enterBesideAlmaWithEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        openTheBackpack();
        ASSERT_FALSE(HasFatalFailure());
        openFromTheBar({ { 0, "sidebarWidget0" }, { 7, "sidebarWidget10" }, { 3, "sidebarWidget3" } });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
        std::map<QString, int> before;
        ASSERT_TRUE(waitUntil([&] {
            const std::map<QString, int> now = shownHeights();
            const bool settled = now == before && now.size() == 5;
            before = now;
            return settled;
        })) << heightsText(before);
        tradeKeepingTheBackpack();
        ASSERT_FALSE(HasFatalFailure());
        // The trade squeezed the others, or closed some of them.
        const std::map<QString, int> during = shownHeights();
        EXPECT_NE(during, before) << heightsText(during);

        // The trade window holds the keys; the chat takes them back.
        ASSERT_TRUE(ok(QStringLiteral("click chatInput 10 5")));
        say(QStringLiteral("bye"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("npcTradeWidget")); }));
        // Each at least as high as before, which the room the trade left
        // gives them, and inside the window.
        EXPECT_TRUE(waitUntil([&] {
            const std::map<QString, int> after = shownHeights();
            return std::all_of(after.cbegin(), after.cend(), [&](const auto &widget) {
                const auto found = before.find(widget.first);
                return found != before.end() && widget.second >= found->second;
            });
        })) << "before: "
            << heightsText(before) << "\nafter: " << heightsText(shownHeights());
        EXPECT_TRUE(everyWidgetEndsInsideTheWindow());

        EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
    }

    // The widgets of the sidebar a trade may squeeze or close and the
    // backpack's window, those that show, from the top down, each with its
    // height.
    using TStanding = std::vector<std::pair<QString, int>>;
    TStanding standingFromTheTopDown()
    {
        std::vector<std::pair<double, std::pair<QString, int>>> tops;
        QStringList widgets { windowTitled(QStringLiteral("Backpack")) };
        for (int list = 0; list < 3; ++list)
            widgets << QStringLiteral("battleListWidget%1").arg(list);
        for (const int kind : { 0, 3, 4, 5, 6, 10 })
            widgets << QStringLiteral("sidebarWidget%1").arg(kind);
        for (const QString &widget : widgets) {
            if (widget.isEmpty() || !shown(widget))
                continue;
            const QRectF place = itemRect(widget);
            tops.push_back({ place.top(), { widget, qRound(place.height()) } });
        }
        std::sort(tops.begin(), tops.end());
        TStanding standing;
        for (const auto &top : tops)
            standing.push_back(top.second);
        return standing;
    }
    static std::string standingText(const TStanding &standing)
    {
        std::string text;
        for (const auto &[widget, height] : standing)
            text += widget.toStdString() + " " + std::to_string(height) + "; ";
        return text;
    }
    // How the sidebar stands once it has settled, each widget at its height.
    TStanding settledStanding()
    {
        TStanding standing;
        waitUntil([&] {
            const TStanding now = standingFromTheTopDown();
            const bool settled = !now.empty() && now == standing;
            standing = now;
            return settled;
        });
        return standing;
    }

    // Beside the counter, with every button of the bar shown, the widgets a
    // player keeps there opened from the bar below the battle list: the
    // skills, the spell list and the VIP list, at 1600x1000 also the quest
    // tracker, the unjustified points and the prey. How they stand.
    TStanding enterBesideAlmaWithTheWidgetsAPlayerKeeps()
    {
        enterBesideAlmaWithEveryButtonOfTheBar();
        if (HasFatalFailure())
            return {};
        std::vector<TBarWidget> widgets { { 0, "sidebarWidget0" }, { 4, "sidebarWidget6" },
            { 3, "sidebarWidget3" } };
        if (GetParam().height() > 800)
            widgets.insert(widgets.end(),
                { { 7, "sidebarWidget10" }, { 8, "sidebarWidget4" }, { 10, "sidebarWidget5" } });
        openFromTheBar(widgets);
        if (HasFatalFailure())
            return {};
        const TStanding before = settledStanding();
        EXPECT_EQ(before.size(), widgets.size() + 1) << standingText(before);
        return before;
    }

    // Alma's trade asked for and ended with a farewell, the chat given the
    // keys back first: the trade window holds them.
    void tradeWithAlmaAndBidHerFarewell(const std::function<void()> &duringTheTrade = [] {})
    {
        openAlmasTrade();
        ASSERT_FALSE(HasFatalFailure());
        duringTheTrade();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("click chatInput 10 5")));
        say(QStringLiteral("bye"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("npcTradeWidget")); }));
    }

    // The sidebar stands as before: the same widgets in the same order at the
    // same heights, none closed where it had room.
    void expectStandingAsBefore(const TStanding &before)
    {
        TStanding after;
        EXPECT_TRUE(waitUntil([&] { return (after = standingFromTheTopDown()) == before; }))
            << "before: " << standingText(before) << "\nafter: " << standingText(after) << "\n"
            << m_output.toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
    }

    // In the cellar of the house south-east of the square, at the foot of
    // its stairs, where the rat lives.
    void enterTheCellar()
    {
        m_world.placePlayer({ 32029, 32040, 8 });
        enterAtTheSize();
        m_playerX = 32029;
        m_playerY = 32040;
    }

    // The rat, attacked from its battle list entry's menu until it dies.
    // Where its corpse lies.
    TWorldPosition killTheCellarRat()
    {
        EXPECT_TRUE(waitUntil([this] { return texts(QStringLiteral("battleListRows")).contains("Rat"); }))
            << texts(QStringLiteral("battleListRows")).toStdString();
        EXPECT_TRUE(chooseFromMenu(QStringLiteral("battleListEntryName 10 6"), QStringLiteral("Attack")));
        EXPECT_TRUE(waitUntil([this] { return !texts(QStringLiteral("battleListRows")).contains("Rat"); }))
            << "the rat still stands";
        for (int x = m_playerX - 1; x <= m_playerX + 1; ++x) {
            for (int y = m_playerY - 1; y <= m_playerY + 1; ++y) {
                const auto objects = m_world.objectsAt({ x, y, 8 });
                if (!objects.empty() && objects.back() == typeNamed("dead rat"))
                    return { x, y, 8 };
            }
        }
        ADD_FAILURE() << "no corpse beside the player";
        return {};
    }
};

// The backpack, the store inbox from its envelope in the inventory and the
// quest tracker from the bar stand in the sidebar; the spell list opened
// below them shrinks the quest tracker and itself and closes none of them.
TEST_P(ClientWorldSidebarRoomTest, TheSpellListOpensBesideTheBackpackTheStoreInboxAndTheQuestTracker)
{
    enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsWindow(QStringLiteral("Store Inbox"))) << m_output.toStdString();
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(7);
    ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget10"))) << m_output.toStdString();

    pressBarButton(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget6"))) << m_output.toStdString();
    // The spell list shows a spell whole.
    EXPECT_TRUE(waitUntil([&] {
        return itemRect(QStringLiteral("spellList")).height() >= 36 &&
            itemRect(QStringLiteral("sidebarWidget6")).bottom() <= GetParam().height();
    })) << rectText(itemRect(QStringLiteral("spellList")));
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("sidebarWidget10")));
    EXPECT_FALSE(windowTitled(QStringLiteral("Store Inbox")).isEmpty());
    EXPECT_FALSE(windowTitled(QStringLiteral("Backpack")).isEmpty());
    EXPECT_TRUE(theWorldShowsTheBackpack());
    EXPECT_EQ(m_world.openContainers().size(), 2u);
}

// The spell list opened below the backpack, the battle list and the quest
// tracker (at 1600x1000 also the VIP list and the prey) gives way for itself
// to the room they leave it. The player closes the battle list: the spell
// list grows into the room it leaves, up to the height it opens with where
// there is room, and no room stands empty below it while it is lower.
TEST_P(ClientWorldSidebarRoomTest, TheSpellListGrowsIntoTheRoomTheClosedBattleListLeaves)
{
    enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<TBarWidget> widgets { { 7, "sidebarWidget10" } };
    if (GetParam().height() > 800)
        widgets.insert(widgets.end(), { { 3, "sidebarWidget3" }, { 10, "sidebarWidget5" } });
    widgets.push_back({ 4, "sidebarWidget6" });
    openFromTheBar(widgets);
    ASSERT_FALSE(HasFatalFailure());
    const TStanding squeezed = settledStanding();
    const QString spellList = QStringLiteral("sidebarWidget6");
    const int before = qRound(itemRect(spellList).height());
    const int opening = property(spellList + QStringLiteral(" initialHeight")).toInt();
    ASSERT_LT(before, opening) << standingText(squeezed);
    ASSERT_TRUE(shown(QStringLiteral("battleListWidget0")));

    const int width = qRound(itemRect(QStringLiteral("battleListWidget0")).width());
    ASSERT_EQ(runDriverCommand(QStringLiteral("click battleListWidget0 %1 7").arg(width - 6)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("battleListWidget0")); }));
    int grown = before;
    EXPECT_TRUE(waitUntil([&] {
        grown = qRound(itemRect(spellList).height());
        return grown > before &&
            (grown >= opening || itemRect(QStringLiteral("sidebarFillArea")).height() < 1);
    })) << "the spell list stood "
        << before << " high and stands " << grown << ", opens at " << opening << ", room left "
        << itemRect(QStringLiteral("sidebarFillArea")).height() << ": "
        << standingText(standingFromTheTopDown());
    EXPECT_TRUE(everyWidgetEndsInsideTheWindow());
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
}

// Beside the backpack and the battle list, Alma's trade squeezes itself to
// the room they leave it and shows three of her wares there; an apple bought
// there arrives in the backpack's window as in the world's backpack.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeOpensBesideTheBackpackAndTheBattleList)
{
    m_world.placePlayer({ 32030, 32023, 7 });
    enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("battleListWidget0")));
    ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
    EXPECT_TRUE(theWorldShowsTheBackpack());
    // In the room they leave it, the trade shows three of her wares whole:
    // where its controls took all but a row, each turn of the wheel showed
    // a single other ware, and the player saw no choice.
    EXPECT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("npcTradeGoods")).height() >= 3 * 35; }))
        << "the list is " << itemRect(QStringLiteral("npcTradeGoods")).height() << " high, the trade "
        << rectText(itemRect(QStringLiteral("npcTradeWidget"))) << ", the backpack "
        << rectText(itemRect(windowTitled(QStringLiteral("Backpack")))) << ", the battle list "
        << rectText(itemRect(QStringLiteral("battleListWidget0"))) << ", room left "
        << itemRect(QStringLiteral("sidebarFillArea")).height() << ", least content "
        << property(QStringLiteral("npcTradeWidget minContentHeight")).toStdString();

    ASSERT_TRUE(ok(QStringLiteral("click npcTradeGood_apple 60 10")));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("npcTradeWidget selectedGoodName")) == "apple"; }));
    ASSERT_TRUE(ok(QStringLiteral("click npcTradeOkButton 20 10")));
    const quint16 apple = typeNamed("apple");
    EXPECT_TRUE(waitUntil([&] {
        return holdsAll(heldInTheBackpack(), { apple }) &&
            holdsAll(shownIn(QStringLiteral("Backpack")), { apple });
    })) << "the apple did not arrive in the backpack's window";
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
}

// With the backpack and the spell list open, the rat's corpse opens beside
// them. The backpack closed, Alt and a click on the corpse loots nothing and
// says why; the backpack opened again, Alt and a click on a thing of the
// corpse's window moves it into the backpack, and Loot All in the corpse's
// menu the rest, which the world counts as carried.
TEST_P(ClientWorldSidebarRoomTest, TheCorpseOpensBesideTheSpellListAndItsLootGoesIntoTheBackpack)
{
    enterTheCellar();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget6"))) << m_output.toStdString();
    const TWorldPosition corpse = killTheCellarRat();
    ASSERT_FALSE(HasFailure());
    const QString corpseField = QStringLiteral("mapWindow ") + at(corpse.x, corpse.y);
    ASSERT_TRUE(chooseFromMenu(corpseField, QStringLiteral("Open")));
    ASSERT_TRUE(showsWindow(QStringLiteral("Dead Rat"))) << m_output.toStdString();
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("sidebarWidget6")));
    ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
    const std::vector<quint16> loot = m_world.containerContentsAt(corpse);
    ASSERT_FALSE(loot.empty()) << "a rat leaves coins";
    ASSERT_TRUE(waitUntil([&] { return holdsAll(shownIn(QStringLiteral("Dead Rat")), loot); }));

    // The backpack's window closed with its button.
    const QString backpack = windowTitled(QStringLiteral("Backpack"));
    ASSERT_TRUE(ok(QStringLiteral("click %1 %2 7").arg(backpack).arg(itemRect(backpack).width() - 6)));
    ASSERT_TRUE(waitUntil([&] { return !theWorldShowsTheBackpack(); }));
    ASSERT_TRUE(ok(QStringLiteral("modclick %1 left alt").arg(corpseField)));
    EXPECT_TRUE(theStatusLineSays(QStringLiteral("You have no open container to loot into.")))
        << texts(QStringLiteral("speechBubbleOvelay")).toStdString();
    EXPECT_EQ(m_world.containerContentsAt(corpse), loot);

    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
    const std::vector<quint16> before = heldInTheBackpack();
    const quint64 goldBefore = m_world.carriedGold();
    const QString firstThing = slotOf(itemRect(windowTitled(QStringLiteral("Dead Rat"))), 0);
    ASSERT_FALSE(firstThing.isEmpty());
    ASSERT_TRUE(ok(QStringLiteral("modclick %1 16 16 left alt").arg(firstThing)));
    EXPECT_TRUE(waitUntil([&] { return m_world.containerContentsAt(corpse).size() == loot.size() - 1; }))
        << "the corpse still holds " << m_world.containerContentsAt(corpse).size();
    EXPECT_TRUE(waitUntil([&] { return holdsAll(shownIn(QStringLiteral("Backpack")), { loot.front() }); }));

    ASSERT_TRUE(chooseFromMenu(corpseField, QStringLiteral("Loot All")));
    EXPECT_TRUE(waitUntil([&] { return m_world.containerContentsAt(corpse).empty(); }))
        << "the corpse still holds " << m_world.containerContentsAt(corpse).size();
    EXPECT_TRUE(waitUntil([&] {
        return shownIn(QStringLiteral("Dead Rat")).empty() &&
            holdsAll(shownIn(QStringLiteral("Backpack")), loot);
    })) << "the loot did not arrive in the backpack's window";
    EXPECT_TRUE(holdsAll(heldInTheBackpack(), loot));
    EXPECT_TRUE(holdsAll(heldInTheBackpack(), before));
    EXPECT_GT(m_world.carriedGold(), goldBefore);
    EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
}

// Beside the battle list, the backpack, the quest tracker, the party list
// and the VIP list, or the battle list, the backpack and the VIP list alone,
// Alma's trade finds no room for all at 1280x800, even each squeezed to its
// least height: the sidebar closes what cannot stand beside it, the backpack
// last of all.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeBesideFiveWidgetsKeepsTheBackpack)
{
    tradeBeside({ { 7, "sidebarWidget10" }, { 2, "battleListWidget1" }, { 3, "sidebarWidget3" } });
}

TEST_P(ClientWorldSidebarRoomTest, AlmasTradeBesideTheVipListKeepsTheBackpack)
{
    tradeBeside({ { 3, "sidebarWidget3" } });
}

// Beside the quest tracker, the VIP list, the battle list and the backpack,
// as a player had them, Alma's trade squeezes them all to their least
// heights. At 1600x1000 they all stay; at 1280x800 the backpack and the
// trade at a row of wares leave room for the battle list and the VIP list
// but not for the quest tracker too, which alone closes, in a note that
// names it and nothing else.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeBesideTheQuestTrackerAndTheVipListClosesOnlyWhatItNeeds)
{
    tradeBeside({ { 7, "sidebarWidget10" }, { 3, "sidebarWidget3" } });
    ASSERT_FALSE(HasFatalFailure());
    const QStringList closed =
        without({ QStringLiteral("Battle List"), QStringLiteral("Quest Tracker"), QStringLiteral("VIP") },
            shownWidgets());
    EXPECT_EQ(
        closed, GetParam().height() > 800 ? QStringList() : QStringList { QStringLiteral("Quest Tracker") })
        << closed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(namedClosedSince(0), closed) << m_output.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("npcTradeWidget")));
}

// Beside the skills, the quest tracker, the VIP list, the battle list and
// the backpack, as a player had them, Alma's trade squeezes them and closes
// what cannot stand beside it: the battle list at 1600x1000, all but the
// backpack at 1280x800. Once the trade has closed with a farewell, each
// widget that stayed stands at least at the height it had before: the
// backpack stayed at one row beside the room the trade had left.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeEndedByAFarewellGivesBackWhatItSqueezed)
{
    tradeEndedGivesBackWhatItTook();
}

// With Alma's trade open beside the battle list and the backpack, the store
// inbox opened from its envelope in the inventory keeps the trade, which the
// player buys into the backpack with, at both sizes: at 1600x1000 the trade
// shrinks for it; at 1280x800, where the inbox at its least height finds no
// room beside the three at theirs, the battle list gives way, under a note
// that names it alone. It closed the trade, whose room then stood empty
// below the inbox, under a note that there was no room.
TEST_P(ClientWorldSidebarRoomTest, TheStoreInboxOpenedBesideAlmasTradeKeepsTheTrade)
{
    tradeBeside({});
    ASSERT_FALSE(HasFatalFailure());
    const int seen = m_output.size();

    ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsWindow(QStringLiteral("Store Inbox"))) << m_output.toStdString();
    // Fitted in at its least height at most, a row of slots.
    ASSERT_TRUE(waitUntil([&] {
        const QRectF inbox = itemRect(windowTitled(QStringLiteral("Store Inbox")));
        return inbox.height() >= 66 && (GetParam().height() <= 800 || inbox.bottom() <= GetParam().height());
    })) << rectText(itemRect(windowTitled(QStringLiteral("Store Inbox"))));
    EXPECT_TRUE(shown(QStringLiteral("npcTradeWidget"))) << m_output.mid(seen).toStdString();
    EXPECT_TRUE(showsWindow(QStringLiteral("Backpack")));
    EXPECT_TRUE(theWorldShowsTheBackpack());
    EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
    EXPECT_EQ(namedClosedSince(seen),
        GetParam().height() > 800 ? QStringList() : QStringList { QStringLiteral("Battle List") })
        << m_output.mid(seen).toStdString();
}

// Opened as a player had them, the skills, the empty store inbox and the
// backpack, or the battle list, the quest tracker, the backpack and the
// empty store inbox: Alma's trade keeps the backpack and the inbox and ends
// inside the window, at 1280x800 too, where the trade at a row of wares
// leaves the inbox its least height. The trade had stood cut there.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeBesideTheSkillsTheStoreInboxAndTheBackpackKeepsTheBackpack)
{
    enterBesideAlmaWithEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    openFromTheBar({ { 0, "sidebarWidget0" } });
    ASSERT_FALSE(HasFatalFailure());
    openTheEmptyStoreInbox();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    tradeKeepingTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(everyWidgetEndsInsideTheWindow());
    theEmptyStoreInboxStays();
}

TEST_P(ClientWorldSidebarRoomTest, AlmasTradeBesideTheQuestTrackerTheBackpackAndTheStoreInboxKeepsTheBackpack)
{
    enterBesideAlmaWithEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    openFromTheBar({ { 7, "sidebarWidget10" } });
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    openTheEmptyStoreInbox();
    ASSERT_FALSE(HasFatalFailure());
    tradeKeepingTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(everyWidgetEndsInsideTheWindow());
    theEmptyStoreInboxStays();
}

// Every widget of the bar and every analyser in every sidebar the window
// leaves room for, the battle list a second time, and then the window made
// lower, as the gallery shows them: the sidebars squeeze their widgets and
// close only those that cannot stand beside the others at the least heights
// they declare. On a loaded machine a sidebar decided on heights the layouts
// had not settled yet, and closed the battle list, the party hunt and the
// supply analysers beside 449 pixels of room.
TEST_P(ClientWorldSidebarRoomTest, EveryWidgetOpenInAWindowMadeLowerClosesOnlyWhatCannotStay)
{
    enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(addEverySidebarTheWindowLeavesRoomFor());
    QStringList widgets { QStringLiteral("battleListWidget0") };
    for (const auto &[button, widget] :
        std::vector<std::pair<int, const char *>> { { 0, "sidebarWidget0" }, { 2, "battleListWidget1" },
            { 3, "sidebarWidget3" }, { 4, "sidebarWidget6" }, { 7, "sidebarWidget10" },
            { 8, "sidebarWidget4" }, { 10, "sidebarWidget5" }, { 12, "sidebarWidget21" },
            { 17, "sidebarWidget12" }, { 18, "sidebarWidget11" }, { 19, "sidebarWidget23" } }) {
        pressBarButton(button);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QLatin1String(widget))) << widget;
        widgets << QLatin1String(widget);
    }
    for (const char *analyser : { "HuntingSessionAnalyser", "LootAnalyser", "WasteAnalyser", "ImpactAnalyser",
             "DamageInputAnalyser", "ProgressAnalyser", "LootTracker", "PartyHuntAnalyser", "BossTracker" }) {
        const QString button = QStringLiteral("analyticsSelector") + QLatin1String(analyser);
        ASSERT_EQ(click(button), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" checked")) == "true"; }))
            << analyser;
    }
    ASSERT_EQ(click(QStringLiteral("battleListOpenSecondary")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("battleListWidget2")));
    widgets << QStringLiteral("battleListWidget2");
    EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");

    // Every widget that stays ends inside the window made lower.
    const auto insideBelow = [&](int bottom) {
        return waitUntil([&] {
            return std::all_of(widgets.cbegin(), widgets.cend(),
                [&](const QString &widget) { return !shown(widget) || itemRect(widget).bottom() <= bottom; });
        });
    };
    ASSERT_TRUE(ok(QStringLiteral("resize %1 600").arg(GetParam().width())));
    EXPECT_TRUE(insideBelow(600));
    // Made higher again, after the sidebars were drawn squeezed, which is
    // when the closed widgets are weighed.
    ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(GetParam().width()).arg(GetParam().height())));
    EXPECT_TRUE(insideBelow(GetParam().height()));
    EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
    // Made lower and at once higher again, the widgets closed meanwhile are
    // weighed in the room there was when they closed.
    ASSERT_TRUE(ok(QStringLiteral("resize %1 400").arg(GetParam().width())));
    ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(GetParam().width()).arg(GetParam().height())));
    EXPECT_TRUE(insideBelow(GetParam().height()));
    EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
}

// The widgets a player keeps beside Alma's counter, four at 1280x800 and
// seven at 1600x1000, leave her trade no room at their least heights: it
// closes some of them. Once it has ended with a farewell, they stand again
// as the player had them, in the same order and at the same heights; they
// stayed closed. Then with the backpack open, Tomas come by the counter
// answers an apple offered him: his trade does the same, and once the player has rejected
// it the sidebar stands as before again.
TEST_P(ClientWorldSidebarRoomTest, WidgetsClosedForATradeStandAgainAsTheyStoodOnceItEnds)
{
    const TStanding before = enterBesideAlmaWithTheWidgetsAPlayerKeeps();
    ASSERT_FALSE(HasFatalFailure());
    tradeWithAlmaAndBidHerFarewell([&] {
        EXPECT_FALSE(namedClosedSince(0).isEmpty()) << standingText(standingFromTheTopDown());
        // And says so, where it told her to open them again herself.
        EXPECT_TRUE(m_output.contains(QLatin1String("What it closed opens again when NPC Trade closes.")))
            << m_output.toStdString();
    });
    ASSERT_FALSE(HasFatalFailure());
    expectStandingAsBefore(before);

    // Tomas comes by the counter.
    const quint32 tomas = m_world.creatureNamed(QStringLiteral("Tomas Ashdown"));
    const TWorldPosition from = m_world.creaturePosition(tomas);
    m_world.moveCreature(tomas, 32033 - from.x, 32022 - from.y);
    ASSERT_EQ(m_world.creaturePosition(tomas).x, 32033);
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    const TStanding beside = settledStanding();
    const int seen = m_output.size();
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("containerSlot1 16 16"), QStringLiteral("Trade with")));
    ASSERT_TRUE(ok(QStringLiteral("click mapWindow %1 left").arg(at(32033, 32022))));
    ASSERT_TRUE(showsSoon(QStringLiteral("playerTradeRejectButton"))) << m_output.toStdString();
    EXPECT_FALSE(namedClosedSince(seen).isEmpty()) << standingText(standingFromTheTopDown());
    ASSERT_EQ(click(QStringLiteral("playerTradeRejectButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("playerTradeWidget")); }));
    expectStandingAsBefore(beside);
}

// Fighting a rat that came to Alma's shop, attacked from its menu on the
// map, which the battle list marks: her trade, opened beside the widgets a
// player keeps there, closes as many others as it would have closed and
// keeps the battle list, which it closed first at 1280x800; after the trade
// all stand again as before.
TEST_P(ClientWorldSidebarRoomTest, AlmasTradeKeepsTheBattleListOfAFightByHerShop)
{
    // No blow falls while the trade is open: the rat stays the target.
    m_world.setCombatInterval(600000);
    const TStanding before = enterBesideAlmaWithTheWidgetsAPlayerKeeps();
    ASSERT_FALSE(HasFatalFailure());
    const quint32 rat = m_world.creatureNamed(QStringLiteral("Rat"));
    const TWorldPosition from = m_world.creaturePosition(rat);
    m_world.moveCreature(rat, 32028 - from.x, 32023 - from.y);
    ASSERT_EQ(m_world.creaturePosition(rat).x, 32028);
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(32028, 32023), QStringLiteral("Attack")));
    // The battle list marks the rat as the target: the player fights with it.
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("battleListWidget0 inUse")) == "true"; }));

    tradeWithAlmaAndBidHerFarewell([&] {
        EXPECT_TRUE(shown(QStringLiteral("battleListWidget0")));
        const QStringList closed = namedClosedSince(0);
        EXPECT_FALSE(closed.isEmpty());
        EXPECT_FALSE(closed.contains(QStringLiteral("Battle List"))) << closed.join(", ").toStdString();
        // As many as beside a battle list the player does not use.
        EXPECT_EQ(closed.size(), 2) << closed.join(", ").toStdString();
    });
    ASSERT_FALSE(HasFatalFailure());
    expectStandingAsBefore(before);
}

std::string sizeName(const ::testing::TestParamInfo<QSize> &info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ClientWorldSidebarRoomTest,
    ::testing::Values(QSize(1280, 800), QSize(1600, 1000)), sizeName);

// The larger window, where a sidebar below every button of the bar holds
// more than the least heights of what a player keeps open.
class ClientWorldWideSidebarRoomTest : public ClientWorldSidebarRoomTest { };

// Beside the spell list with the details of its first spell, the backpack
// and the battle list, Alma's trade, and once it has ended the bestiary
// tracker from its button, open as high as the room allows and close
// nothing: at the height they open with, or where the others stand at their
// least heights and give no more, higher than that. They stood a ware or a
// creature high beside the spell list's details.
TEST_P(
    ClientWorldWideSidebarRoomTest, TheTradeAndTheBestiaryTrackerOpenBesideTheSpellListAsHighAsTheRoomAllows)
{
    enterBesideAlmaWithEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget6")));
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsWindow(QStringLiteral("Backpack")));
    const QStringList others { QStringLiteral("battleListWidget0"), QStringLiteral("sidebarWidget6"),
        windowTitled(QStringLiteral("Backpack")) };
    const auto height = [&](const QString &widget, const char *which) {
        return property(widget + QLatin1Char(' ') + QLatin1String(which)).toInt();
    };
    const auto standing = [&](const QString &opened) {
        QStringList widgets = others;
        widgets << opened;
        std::string text;
        for (const QString &widget : widgets) {
            text += widget.toStdString() + " " + std::to_string(height(widget, "currentHeight")) + " of " +
                std::to_string(height(widget, "minHeight")) + ".." +
                std::to_string(height(widget, "initialHeight")) + "; ";
        }
        return text;
    };
    struct TOpener {
        QString widget;
        std::function<void()> open;
    };
    const TOpener openers[] {
        { QStringLiteral("npcTradeWidget"), [&] { openAlmasTrade(); } },
        { QStringLiteral("sidebarWidget11"), [&] { pressBarButton(18); } },
    };
    for (const TOpener &opener : openers) {
        const QString &opened = opener.widget;
        SCOPED_TRACE(opened.toStdString());
        opener.open();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(opened));
        EXPECT_TRUE(waitUntil([&] {
            const int openedHeight = height(opened, "currentHeight");
            const bool othersAtTheirLeast =
                std::all_of(others.cbegin(), others.cend(), [&](const QString &widget) {
                    return height(widget, "currentHeight") == height(widget, "minHeight");
                });
            return openedHeight >= height(opened, "minHeight") &&
                (openedHeight == height(opened, "initialHeight") ||
                    (othersAtTheirLeast && openedHeight > height(opened, "minHeight")));
        })) << standing(opened);
        EXPECT_TRUE(waitUntil([&] { return itemRect(opened).bottom() <= GetParam().height(); }))
            << rectText(itemRect(opened));
        EXPECT_FALSE(aSidebarClosedAWidget()) << m_output.toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("roomclosures")).toStdString(), "none");
        if (opened == QLatin1String("npcTradeWidget")) {
            ASSERT_TRUE(ok(QStringLiteral("click chatInput 10 5")));
            say(QStringLiteral("bye"));
            ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("npcTradeWidget")); }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, ClientWorldWideSidebarRoomTest, ::testing::Values(QSize(1600, 1000)), sizeName);

} // namespace
