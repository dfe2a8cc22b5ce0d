// The newcomer's path through the demonstration, as scripts/run.sh
// --scripted-world starts it, with a first start's options, played with the
// mouse and the keys alone, each step asserting what she sees: she logs in,
// walks to the shop and buys from Alma, tracks a quest, shows the bar's hidden buttons through Options >
// Button Bar and opens each, and reports a bug. Looting a rat's corpse into her backpack, adding Tomas
// Ashdown to her VIP list and opening the skill wheel have tests of their own.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "WorldObjectTypes.h"

#include <QRectF>

#include <vector>

namespace {

// A button of the bar, by its id, with the item it shows or hides and the
// step that closes it again; a widget's button closes it by a second press.
struct TBarButton {
    int id;
    const char *shows;
    const char *closing;
};

// Every button of the bar but the skill wheel's, in the order of their ids.
const std::vector<TBarButton> BarButtons {
    { 0, "sidebarWidget0", "" },
    { 1, "battleListRows", "" },
    { 3, "sidebarWidget3", "" },
    { 4, "sidebarWidget6", "" },
    { 6, "questLogCloseButton", "click questLogCloseButton 5 5" },
    { 7, "sidebarWidget10", "" },
    { 8, "sidebarWidget4", "" },
    { 9, "preyDialogClose", "click preyDialogClose 5 5" },
    { 10, "sidebarWidget5", "" },
    { 11, "rewardWallCloseButton", "click rewardWallCloseButton 5 5" },
    { 12, "sidebarWidget21", "" },
    { 13, "newsCloseButton", "click newsCloseButton 5 5" },
    { 14, "cyclopediaClose", "click cyclopediaClose 5 5" },
    { 15, "cyclopediaClose", "click cyclopediaClose 5 5" },
    { 16, "cyclopediaClose", "click cyclopediaClose 5 5" },
    { 17, "sidebarWidget12", "" },
    { 18, "sidebarWidget11", "" },
    { 19, "sidebarWidget23", "" },
    { 20, "exaltationForgeCloseButton", "click exaltationForgeCloseButton 5 5" },
    { 21, "socialClose", "click socialClose 5 5" },
    { 23, "highscoresClose", "click highscoresClose 6 6" },
};

// A container window's slots a test looks at: more than a corpse or the
// newcomer's backpack holds.
constexpr int ContainerSlotsLookedAt = 8;

class ClientWorldPlayThroughTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    bool showsProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    // From the square down to the lane, along it to the shop's door and in,
    // two fields from Alma behind her counter.
    void walkIntoTheShop()
    {
        ASSERT_TRUE(walk(QStringLiteral("Down"), 5)) << m_output.toStdString();
        ASSERT_TRUE(walk(QStringLiteral("Right"), 11)) << m_output.toStdString();
        ASSERT_TRUE(walk(QStringLiteral("Up"), 5)) << m_output.toStdString();
    }

    bool chooseOnField(int x, int y, const QString &text)
    {
        return chooseFromMenu(QStringLiteral("mapWindow ") + at(x, y), text);
    }

    // Greets Alma and asks her for a trade in her own tab.
    void openAlmasTrade()
    {
        say(QStringLiteral("hi"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsProperty(QStringLiteral("chatTab2 text"), QStringLiteral("NPCs")))
            << texts(QStringLiteral("chatTabs")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("click chatTab2 10 5")));
        say(QStringLiteral("trade"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeWidget"))) << m_output.toStdString();
    }

    // The slot of a container window: both windows name their slots alike,
    // and a window's is the one of that name that lies inside it where a
    // press reaches it. A window squeezed to its first row cuts its other
    // slots away, and they may lie over the window below.
    QString containerSlot(int window, int slot)
    {
        const QRectF inside = itemRect(QStringLiteral("containerWindow@%1").arg(window));
        for (int shown = 0; shown < 2; ++shown) {
            const QString name = QStringLiteral("containerSlot%1@%2").arg(slot).arg(shown);
            const QRectF place = itemRect(name);
            if (!place.isNull() && inside.contains(place.center()) &&
                runDriverCommand(QStringLiteral("pick %1 %2 %3")
                                     .arg(name)
                                     .arg(place.width() / 2)
                                     .arg(place.height() / 2)) == QLatin1String("slotMouseArea"))
                return name;
        }
        return QStringLiteral("containerSlot%1@none").arg(slot);
    }

    // The gold carried and banked as the cyclopedia's map page shows it,
    // opened from the bar and closed again.
    quint64 totalGoldShown()
    {
        pressBarButton(14);
        if (HasFatalFailure())
            return 0;
        EXPECT_TRUE(showsSoon(QStringLiteral("cyclopediaTab_4"))) << m_output.toStdString();
        EXPECT_TRUE(ok(QStringLiteral("click cyclopediaTab_4 5 5")));
        QString total;
        EXPECT_TRUE(waitUntil([&] {
            total = property(QStringLiteral("cyclopediaGoldBalance text"));
            return shown(QStringLiteral("cyclopediaGoldBalance")) && !total.isEmpty();
        })) << total.toStdString();
        EXPECT_TRUE(ok(QStringLiteral("click cyclopediaClose 5 5")));
        EXPECT_TRUE(waitUntil([this] { return !shown(QStringLiteral("cyclopediaClose")); }));
        return total.remove(QLatin1Char(',')).toULongLong();
    }

    // The translation ids the client showed so far without an English text.
    std::string untranslatedIds()
    {
        return runDriverCommand(QStringLiteral("untranslated"))
            .replace(QLatin1Char('|'), QLatin1Char('\n'))
            .toStdString();
    }
};

TEST_F(ClientWorldPlayThroughTest, ANewcomerPlaysTheDemonstrationWithTheMouseAndTheKeys)
{
    // Logs in as the README says, answers the survey and enters the village.
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());

    // Buys an apple, the first of Alma's goods, from her: her window shows
    // the gold carried and banked, and the server log the world's answer.
    walkIntoTheShop();
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(balanceReads(QStringLiteral("1,080")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
    ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeGood_apple")))
        << texts(QStringLiteral("npcTradeGoods")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click npcTradeGood_apple 60 10")));
    ASSERT_TRUE(showsProperty(QStringLiteral("npcTradeWidget selectedGoodName"), QStringLiteral("apple")))
        << property(QStringLiteral("npcTradeWidget selectedGoodName")).toStdString() << ", "
        << texts(QStringLiteral("npcTradeGoods")).toStdString() << ", "
        << runDriverCommand(QStringLiteral("rect npcTradeGood_apple")).toStdString() << " in "
        << runDriverCommand(QStringLiteral("rect npcTradeWidget")).toStdString() << ": "
        << runDriverCommand(QStringLiteral("check npcTradeWidget")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click npcTradeOkButton 20 10")));
    EXPECT_TRUE(balanceReads(QStringLiteral("1,077")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
    EXPECT_TRUE(serverLogShows(QStringLiteral("Bought 1x apple for 3 gold.")))
        << texts(QStringLiteral("mainChatOutput")).toStdString();

    // Ticks the first mission of the cellar's rats in the quest log; the
    // tracker shows it.
    pressBarButton(6);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("questLineRow_1"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("doubleclick questLineRow_1 20 8")));
    ASSERT_TRUE(showsSoon(QStringLiteral("questPartRow_0")));
    ASSERT_TRUE(ok(QStringLiteral("click questPartRow_0 20 8")));
    QString description;
    ASSERT_TRUE(waitUntil(
        [&] { return !(description = property(QStringLiteral("questPartDescription text"))).isEmpty(); }));
    ASSERT_TRUE(showsProperty(QStringLiteral("questTrackCheckBox enabled"), QStringLiteral("true")));
    ASSERT_TRUE(ok(QStringLiteral("click questTrackCheckBox 10 10")));
    ASSERT_TRUE(ok(QStringLiteral("click questLogOpenTracker 5 5")));
    EXPECT_TRUE(showsProperty(QStringLiteral("questTrackerText_0 text"), description))
        << property(QStringLiteral("questTrackerText_0 text")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click questLogCloseButton 5 5")));
    ASSERT_TRUE(ok(QStringLiteral("click questLogCloseButton 5 5")));

    // Shows every hidden button of the bar and opens what each one opens.
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    for (const TBarButton &button : BarButtons) {
        SCOPED_TRACE(button.id);
        const QString item = QLatin1String(button.shows);
        const bool before = shown(item);
        pressBarButton(button.id);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(waitUntil([&] { return shown(item) != before; }))
            << item.toStdString() << (before ? " stays" : " stays hidden");
        if (*button.closing == '\0')
            pressBarButton(button.id);
        else
            ASSERT_TRUE(ok(QLatin1String(button.closing))) << button.closing;
        EXPECT_TRUE(waitUntil([&] { return shown(item) == before; })) << item.toStdString();
    }

    // Reports a bug with the default key: the report reaches the world, the
    // dialog goes and the world thanks her for it.
    constexpr quint8 BugReportOpcode = 230;
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+Z")));
    ASSERT_TRUE(showsSoon(QStringLiteral("bugReportComment"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click bugReportComment 5 5")));
    ASSERT_TRUE(ok(QStringLiteral("type bugReportComment the well is dry")));
    ASSERT_TRUE(showsProperty(QStringLiteral("bugReportSend enabled"), QStringLiteral("true")));
    ASSERT_TRUE(ok(QStringLiteral("click bugReportSend 5 5")));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(BugReportOpcode) == 1; })) << worldsView();
    EXPECT_TRUE(waitUntil([this] { return !shown(QStringLiteral("bugReportComment")); }));
    EXPECT_TRUE(serverLogShows(QStringLiteral("Your bug report has been received. Thank you.")))
        << texts(QStringLiteral("mainChatOutput")).toStdString();

    EXPECT_EQ(untranslatedIds(), "none");
}

// From the square Tomas Ashdown's menu adds him to her VIP list, which the
// VIP widget of the bar shows.
TEST_F(ClientWorldPlayThroughTest, AVipAddedFromAPlayersMenuShowsInTheVipList)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const dravo::testserver::TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    ASSERT_TRUE(chooseOnField(tomas.x, tomas.y, QStringLiteral("VIP"))) << m_output.toStdString();
    if (!shown(QStringLiteral("vipListView")))
        pressBarButton(3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("vipListView")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("vipListView")).toStdString();
}

// The rat in the cellar of the house south-east of the square: attacked
// from its battle list entry's menu, it dies into a corpse, opened from its
// menu beside the backpack, opened from its slot's; each thing the corpse
// holds, dragged onto an empty slot of the backpack's window, shows there,
// the corpse ends empty, and the cyclopedia's gold total counts the coins.
TEST_F(ClientWorldPlayThroughTest, TheLootOfARatsCorpseArrivesInTheBackpack)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const quint64 goldBefore = totalGoldShown();
    ASSERT_FALSE(HasFatalFailure());
    // To the lane, along it to the house's door, in and down its stairs.
    ASSERT_TRUE(walk(QStringLiteral("Down"), 5)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Right"), 10)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Down"), 10)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Left"), 1)) << m_output.toStdString();
    ASSERT_TRUE(stepOnto(QStringLiteral("Left"), 32029, 32040, 8)) << m_output.toStdString();
    measureTheMapWindow();

    // The battle list names the rat; its entry's menu attacks it.
    ASSERT_TRUE(waitUntil([this] { return texts(QStringLiteral("battleListRows")).contains("Rat"); }))
        << texts(QStringLiteral("battleListRows")).toStdString();
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("battleListEntryName 10 6"), QStringLiteral("Attack")));
    ASSERT_TRUE(waitUntil([this] { return !texts(QStringLiteral("battleListRows")).contains("Rat"); }))
        << "the rat still stands";

    // Its corpse, opened from its menu, and the backpack beside it.
    const quint16 deadRat = dravo::worldobjects::findObjectType(QStringLiteral("dead rat"))->id;
    dravo::testserver::TWorldPosition corpse { 0, 0, 8 };
    for (int x = m_playerX - FieldsWestOfThePlayer; x <= m_playerX + FieldsWestOfThePlayer; ++x) {
        for (int y = m_playerY - FieldsNorthOfThePlayer; y <= m_playerY + FieldsNorthOfThePlayer; ++y) {
            const auto objects = m_world.objectsAt({ x, y, 8 });
            if (!objects.empty() && objects.back() == deadRat)
                corpse = { x, y, 8 };
        }
    }
    ASSERT_NE(corpse.x, 0) << "no corpse in view";
    ASSERT_TRUE(chooseOnField(corpse.x, corpse.y, QStringLiteral("Open")));
    ASSERT_TRUE(showsSoon(QStringLiteral("containerWindow"))) << m_output.toStdString();
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("inventorySlot3 16 16"), QStringLiteral("Open in New Window")))
        << m_output.toStdString();
    const int corpseWindow = corpseWindowBesideTheBackpack();
    ASSERT_GE(corpseWindow, 0) << m_output.toStdString();
    const int backpackWindow = 1 - corpseWindow;

    // What a window's slots hold, first slot first, and its first empty slot.
    const auto slotTypes = [&](int window) {
        QStringList types;
        for (int index = 0; index < ContainerSlotsLookedAt; ++index)
            types << property(
                containerSlot(window, index) + QStringLiteral(" objectAppearanceInstanceTypeId"));
        return types;
    };
    const auto held = [&](int window) {
        QStringList types;
        for (const QString &type : slotTypes(window)) {
            if (type != QLatin1String("0") && !type.startsWith(QLatin1String("error")))
                types << type;
        }
        return types;
    };
    QStringList loot;
    ASSERT_TRUE(waitUntil([&] { return !(loot = held(corpseWindow)).isEmpty(); })) << m_output.toStdString();
    const QString gold =
        QString::number(dravo::worldobjects::findObjectType(QStringLiteral("gold coin"))->id);
    ASSERT_TRUE(loot.contains(gold)) << "a rat leaves coins: " << loot.join(' ').toStdString();
    const quint64 carriedBefore = m_world.carriedGold();

    for (int left = loot.size(); left > 0; --left) {
        const int empty = slotTypes(backpackWindow).indexOf(QStringLiteral("0"));
        ASSERT_GE(empty, 0) << "the backpack is full: " << slotTypes(backpackWindow).join(' ').toStdString();
        const QString from = containerSlot(corpseWindow, 0);
        const QRectF source = itemRect(from);
        const QPointF target = itemRect(containerSlot(backpackWindow, empty)).center();
        ASSERT_FALSE(source.isNull() || target.isNull());
        ASSERT_TRUE(ok(QStringLiteral("drag %1 16 16 %2 %3")
                           .arg(from)
                           .arg(target.x() - source.left())
                           .arg(target.y() - source.top())));
        ASSERT_TRUE(waitUntil([&] { return held(corpseWindow).size() == left - 1; }))
            << "left in the corpse: " << held(corpseWindow).join(' ').toStdString();
    }
    const QStringList backpack = held(backpackWindow);
    for (const QString &type : loot)
        EXPECT_TRUE(backpack.contains(type))
            << type.toStdString() << " in " << backpack.join(' ').toStdString();
    ASSERT_TRUE(waitUntil([&] { return m_world.carriedGold() > carriedBefore; }))
        << "the world counts no more carried gold";
    EXPECT_EQ(totalGoldShown(), goldBefore + (m_world.carriedGold() - carriedBefore));
}

// The wheel from the bar's skill wheel button: the knight's wheel becomes her
// default preset without a word, as she made no presets that could have
// changed; opened again, it still tells her nothing.
TEST_F(ClientWorldPlayThroughTest, TheSkillWheelOpensFromTheBarWithoutANoticeOfPresets)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    const QString info = QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: Info");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        pressBarButton(5);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([this] {
            return shown(QStringLiteral("skillWheelDialog")) &&
                property(QStringLiteral("skillWheelCurrentPreset text"))
                    .endsWith(QLatin1String("Default-Preset"));
        })) << m_output.toStdString();
        // A notice would have come with the wheel, and the driver reports the
        // dialogs it sees before it answers a command.
        EXPECT_FALSE(shown(QStringLiteral("messageDialogButton0")));
        EXPECT_FALSE(m_output.contains(info)) << m_output.toStdString();
        EXPECT_FALSE(m_output.contains(QLatin1String("invalid vocation"))) << m_output.toStdString();
        ASSERT_EQ(click(QStringLiteral("skillWheelClose")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("skillWheelDialog")); }))
            << m_output.toStdString();
    }
}

} // namespace
