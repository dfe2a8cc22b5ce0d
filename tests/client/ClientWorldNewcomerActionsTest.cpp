// What a newcomer does in the demonstration and sees answered: the skill
// wheel's button opens the wheel for a character of every vocation, premium
// or not; the forge and a locker out of reach are walked to and used; the
// player's own inspection, a VIP added from Tomas's menu and loot dragged
// from a corpse into the backpack come back from the world as the player
// sees them; a tabbed dialog closes with Escape after a click on a tab, also
// while a tooltip of its page shows; an outfit colour shows in the preview
// and in the world; a free account's party button answers, and the skills
// button opens the skills at their initial height, also with a full sidebar.
// Grounds and things looked at are named as a player would say them.
#include "ClientDemoFixture.h"
#include "WorldObjectTypes.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace {

using dravo::testserver::TWorldPosition;

constexpr quint8 UseObjectOpcode = 130;
constexpr quint8 MoveObjectOpcode = 120;

class ClientWorldNewcomerActionsTest : public clienttest::ClientDemoFixture {
protected:
    // The map window shows 15 x 11 fields with the player on the centre one.
    // A point of a field of the player's floor in the driver's words, in the
    // map window's own coordinates.
    QString fieldOnTheMap(const TWorldPosition &field)
    {
        const QRectF window = itemRect(QStringLiteral("mapWindow"));
        const qreal scale = window.height() / 352.0;
        const TWorldPosition player = m_world.playerPosition();
        const QPointF centre(
            (32 * (field.x - player.x + 7) + 16) * scale, (32 * (field.y - player.y + 5) + 16) * scale);
        return QStringLiteral("%1 %2").arg(qRound(centre.x())).arg(qRound(centre.y()));
    }

    // The field's menu, opened with a right click as the default controls
    // do, and one of its entries chosen.
    void chooseFromTheMenuOf(const TWorldPosition &field, const QString &entry)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(fieldOnTheMap(field))),
            QStringLiteral("ok"));
        QString menu;
        ASSERT_TRUE(waitUntil([&] {
            menu = runDriverCommand(QStringLiteral("menu"));
            return !menu.startsWith(QLatin1String("error"));
        })) << menu.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose ") + entry), QStringLiteral("ok"))
            << menu.toStdString();
    }

    // Lets the client run on for a while, as a player's hand rests.
    void restFor(int milliseconds)
    {
        QElapsedTimer rest;
        rest.start();
        waitUntil([&] { return rest.hasExpired(milliseconds); });
    }

    bool isBesideThePlayer(const TWorldPosition &field) const
    {
        const TWorldPosition player = m_world.playerPosition();
        return player.z == field.z &&
            std::max(std::abs(player.x - field.x), std::abs(player.y - field.y)) == 1;
    }

    // Pixels of a place of the window in the magenta of an outfit part
    // coloured so; nothing of the village is drawn in it.
    static int magentaPixels(const QImage &grab, const QRectF &place)
    {
        int count = 0;
        for (int y = qRound(place.top()); y < qRound(place.bottom()); ++y) {
            for (int x = qRound(place.left()); x < qRound(place.right()); ++x) {
                if (!grab.valid(x, y))
                    continue;
                const QColor colour = grab.pixelColor(x, y);
                count += colour.red() > 150 && colour.blue() > 150 && colour.green() < 100 &&
                    std::abs(colour.red() - colour.blue()) < 60;
            }
        }
        return count;
    }

    static quint16 typeOf(const char *name)
    {
        return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
    }
};

struct TWheelCase {
    const char *name;
    quint8 vocation;
    bool premium;
};

class ClientWorldNewcomerSkillWheelTest : public ClientWorldNewcomerActionsTest,
                                          public testing::WithParamInterface<TWheelCase> { };

// The demonstration's character is a premium knight above level 50: the
// bar's button asks the world for her wheel. A free character is offered an
// empty wheel of its own vocation to look at. Neither has made presets, and
// neither is told of presets adjusted.
TEST_P(ClientWorldNewcomerSkillWheelTest, TheBarsButtonOpensTheWheel)
{
    const TWheelCase &wheel = GetParam();
    m_world.setPlayerVocation(wheel.vocation);
    m_world.setPlayerPremium(wheel.premium);
    m_service.setPremium(wheel.premium);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(click(QStringLiteral("buttonBarButton5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("skillWheelDialog")); }))
        << m_output.toStdString() << worldsView();
    EXPECT_FALSE(shown(QStringLiteral("messageDialogButton0")));
    EXPECT_FALSE(m_output.contains(QLatin1String("invalid vocation"))) << m_output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vocations, ClientWorldNewcomerSkillWheelTest,
    testing::Values(TWheelCase { "PremiumKnight", 1, true }, TWheelCase { "FreeKnight", 1, false },
        TWheelCase { "FreePaladin", 2, false }, TWheelCase { "FreeSorcerer", 3, false },
        TWheelCase { "FreeDruid", 4, false }, TWheelCase { "PremiumPaladin", 2, true },
        TWheelCase { "PremiumSorcerer", 3, true }, TWheelCase { "PremiumDruid", 4, true }),
    [](const testing::TestParamInfo<TWheelCase> &info) { return std::string(info.param.name); });

// What Mira's wheel grants is in her values from the moment she enters,
// before the wheel was ever opened: the hit points and mana the status bar
// shows and the capacity of the inventory and the skills are her own, as the
// village's file gives them, and what the wheel's full summary lists. She
// enters with the hit points and mana she had missing of her own.
TEST_F(ClientWorldNewcomerActionsTest, TheValuesShownHoldWhatTheWheelsSummaryGrants)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton0")), QStringLiteral("ok"));
    QString skillsCapacity;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList rows = texts(QStringLiteral("skillColumn")).split(QLatin1Char('|'));
        skillsCapacity = rows.value(rows.indexOf(QStringLiteral("Capacity")) + 1);
        return rows.contains(QStringLiteral("Capacity"));
    })) << texts(QStringLiteral("skillColumn")).toStdString();
    const QString hitpoints = property(QStringLiteral("statusBarHitpoints text"));
    const QString mana = property(QStringLiteral("statusBarMana text"));
    const QString capacity = property(QStringLiteral("capacityValue text"));

    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton5")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("skillWheelDialog"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("skillWheelShowFullSummary")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("skillWheelFullSummary")));
    // A row's value, "+1,830" with its shorter forms after it.
    QStringList rows;
    const auto granted = [&rows](const char *label) {
        const QString value = rows.value(rows.indexOf(QLatin1String(label)) + 1).section(QChar(0x9c), 0, 0);
        return QString(value).remove(QLatin1Char('+')).remove(QLatin1Char(',')).toInt();
    };
    ASSERT_TRUE(waitUntil([&] {
        rows = texts(QStringLiteral("skillWheelFullSummary")).split(QLatin1Char('|'));
        return granted("Hit Points") > 0;
    })) << rows.join(QLatin1Char('|')).toStdString();

    const auto own = dravo::testserver::readWorldFile(TScriptedWorld::villageFile()).player;
    const int hitpointsGranted = granted("Hit Points"), manaGranted = granted("Mana");
    // Free capacity: all she may carry less what she carries.
    const QString capacityHeld =
        QString::number((own.skills.totalCapacity - TScriptedWorld::carriedWeight(own.inventory)) / 100 +
            granted("Capacity"));
    const QStringList expected { QStringLiteral("%1/%2")
                                     .arg(own.hitpoints + hitpointsGranted)
                                     .arg(own.maxHitpoints + hitpointsGranted),
        QStringLiteral("%1/%2").arg(own.mana + manaGranted).arg(own.maxMana + manaGranted), capacityHeld,
        capacityHeld };
    EXPECT_EQ(QStringList({ hitpoints, mana, capacity, skillsCapacity }).join(QLatin1Char(' ')).toStdString(),
        expected.join(QLatin1Char(' ')).toStdString())
        << rows.join(QLatin1Char('|')).toStdString();
}

struct TOutOfReachCase {
    const char *name;
    TWorldPosition player;
    TWorldPosition object;
    const char *entry;
    // What shows once the world has walked the player there and used it.
    const char *shownItem;
};

class ClientWorldNewcomerOutOfReachTest : public ClientWorldNewcomerActionsTest,
                                          public testing::WithParamInterface<TOutOfReachCase> { };

// The world walks the player up to an object used from afar, then uses it.
TEST_P(ClientWorldNewcomerOutOfReachTest, TheWorldWalksThePlayerThereAndUsesIt)
{
    const TOutOfReachCase &reach = GetParam();
    m_world.placePlayer(reach.player);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());

    chooseFromTheMenuOf(reach.object, QString::fromLatin1(reach.entry));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return shown(QString::fromLatin1(reach.shownItem)); }))
        << m_output.toStdString() << worldsView();
    EXPECT_TRUE(isBesideThePlayer(reach.object));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"));
}

INSTANTIATE_TEST_SUITE_P(Objects, ClientWorldNewcomerOutOfReachTest,
    testing::Values(TOutOfReachCase { "TheForgeThreeFieldsAway", { 32008, 32034, 7 }, { 32011, 32034, 7 },
                        "context_use", "exaltationForgeDialog" },
        TOutOfReachCase { "ALockerSixFieldsAwayInANewWindow", { 32010, 32028, 7 }, { 32004, 32028, 7 },
            "context_open_new_window", "searchButton" }),
    [](const testing::TestParamInfo<TOutOfReachCase> &info) { return std::string(info.param.name); });

struct TTabbedDialogCase {
    const char *name;
    // What shows while the dialog is open.
    const char *dialog;
    // The bar's button that opens it, or the entry of the menu of the field
    // east of the player that does.
    const char *barButton;
    const char *menuEntry;
    const char *tab;
    // What the tab's page is asked, "<field> <text>", sent with Return.
    const char *search = nullptr;
    // A control of the page whose own tooltip shows while Escape is
    // pressed, and that tooltip; without one the pointer rests on the tab.
    const char *hovered = nullptr;
    const char *tooltip = nullptr;
};

class ClientWorldNewcomerTabsTest : public ClientWorldNewcomerActionsTest,
                                    public testing::WithParamInterface<TTabbedDialogCase> {
protected:
    // The pointer rests on the middle of the control until its tooltip
    // shows, and moves there again now and then, should the control have
    // come under it only after the first move.
    bool restOnUntilItsTooltipShows(const QString &control, const QString &tooltip)
    {
        QElapsedTimer sinceMoved;
        int moves = 0;
        return waitUntil([&] {
            if (!sinceMoved.isValid() || sinceMoved.hasExpired(1500)) {
                const QRectF place = itemRect(control);
                runDriverCommand(QStringLiteral("move %1 %2 %3")
                                     .arg(control)
                                     .arg(qRound(place.width() / 2) + moves++ % 2)
                                     .arg(qRound(place.height() / 2)));
                sinceMoved.start();
            }
            return property(tooltip + QStringLiteral(" visible")) == QLatin1String("true");
        });
    }
};

// A tabbed dialog closes with the first Escape after one of its tabs was
// clicked, the pointer still resting on the tab, or on a control of the page
// while the control's own tooltip shows.
TEST_P(ClientWorldNewcomerTabsTest, EscapeClosesTheDialogAfterATabWasClicked)
{
    const TTabbedDialogCase &tabbed = GetParam();
    showHoverEffects();
    // West of the forge, in the depot's corner.
    m_world.placePlayer({ 32010, 32034, 7 });
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    if (tabbed.barButton) {
        showEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QLatin1String(tabbed.barButton)), QStringLiteral("ok"));
    } else {
        TWorldPosition east = m_world.playerPosition();
        if (QLatin1String(tabbed.menuEntry) != QLatin1String("context_select_outfit"))
            ++east.x;
        chooseFromTheMenuOf(east, QLatin1String(tabbed.menuEntry));
        ASSERT_FALSE(HasFatalFailure());
    }
    const QString dialog = QLatin1String(tabbed.dialog);
    // The own skill wheel may first tell that the stored presets were adjusted to it.
    ASSERT_TRUE(waitUntil([&] {
        if (shown(QStringLiteral("messageDialogButton0")))
            click(QStringLiteral("messageDialogButton0"));
        return shown(dialog) && shown(QLatin1String(tabbed.tab));
    })) << m_output.toStdString();

    ASSERT_EQ(click(QLatin1String(tabbed.tab)), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(
        [&] { return property(QLatin1String(tabbed.tab) + QStringLiteral(" checked")) == "true"; }));
    if (tabbed.search) {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("type ") + QLatin1String(tabbed.search)), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
    if (tabbed.hovered) {
        const QString hovered = QLatin1String(tabbed.hovered);
        ASSERT_TRUE(waitUntil([&] { return shown(hovered); })) << m_output.toStdString();
        ASSERT_TRUE(restOnUntilItsTooltipShows(hovered, QLatin1String(tabbed.tooltip)))
            << "no tooltip over " << runDriverCommand(QStringLiteral("rect ") + hovered).toStdString();
    } else {
        // The pointer rests on the tab as long as its tooltip takes to come.
        restFor(1000);
    }
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return !shown(dialog); })) << "Escape left the dialog open";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClientWorldNewcomerTabsTest,
    testing::Values(TTabbedDialogCase { "Forge", "exaltationForgeDialog", nullptr, "context_use",
                        "exaltationForgeTab_2" },
        TTabbedDialogCase {
            "Cyclopedia", "cyclopediaDialog", "buttonBarButton14", nullptr, "cyclopediaTab_5" },
        TTabbedDialogCase { "Social", "socialDialog", "buttonBarButton21", nullptr, "socialTab_2" },
        TTabbedDialogCase { "News", "newsTabBar", "buttonBarButton13", nullptr, "newsTab1" },
        TTabbedDialogCase {
            "SkillWheel", "skillWheelDialog", "buttonBarButton5", nullptr, "skillWheelTab_2" },
        TTabbedDialogCase { "Outfit", "outfitDialog", nullptr, "context_select_outfit", "outfitColorTab1" },
        // A badge of the account found, which shows its name.
        TTabbedDialogCase { "AccountSearchBadge", "socialDialog", "buttonBarButton21", nullptr, "socialTab_3",
            "accountSearchField Mira Alt", "accountSearchBadge_1", "accountSearchBadgeTooltip_1" }),
    [](const testing::TestParamInfo<TTabbedDialogCase> &info) { return std::string(info.param.name); });

// The newcomer dresses in magenta: the torso colour she picks in the outfit
// dialog shows in its preview at once, and on her character in the world
// once she has pressed OK.
TEST_F(ClientWorldNewcomerActionsTest, AnOutfitColourShowsInThePreviewAndInTheWorld)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const QRectF map = itemRect(QStringLiteral("mapWindow"));
    const qreal scale = map.height() / 352.0;
    // The player's field and the fields north and west of it, where her
    // outfit reaches.
    const QRectF aroundThePlayer(
        map.left() + 32 * 6 * scale, map.top() + 32 * 4 * scale, 64 * scale, 64 * scale);
    const int magentaBefore = magentaPixels(grabWindow(), aroundThePlayer);

    chooseFromTheMenuOf(m_world.playerPosition(), QStringLiteral("context_select_outfit"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("outfitDialog initialised")) == "true"; }))
        << m_output.toStdString();
    const auto preview = [this] { return itemRect(QStringLiteral("outfitDialogPreview")); };
    EXPECT_EQ(magentaPixels(grabWindow(), preview()), 0);
    // The torso ("primary") colour of the fifth row's sixteenth cell: full
    // magenta; each cell is 14 pixels with one between them.
    ASSERT_EQ(click(QStringLiteral("outfitColorTab1")), QStringLiteral("ok"));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click outfitColorGrid %1 %2").arg(15 * 15 + 7).arg(4 * 15 + 7)),
        QStringLiteral("ok"));
    // In a low window the grid lies below the preview's sight: the pointer
    // goes back up to the preview, the wheel bringing it into sight.
    const QRectF shownPreview = preview();
    ASSERT_EQ(runDriverCommand(QStringLiteral("move outfitDialogPreview %1 %2")
                                   .arg(shownPreview.width() / 2)
                                   .arg(shownPreview.height() / 2)),
        QStringLiteral("ok"));
    int inThePreview = 0;
    EXPECT_TRUE(waitUntil([&] { return (inThePreview = magentaPixels(grabWindow(), preview())) > 30; }))
        << inThePreview << " magenta pixels in the preview";

    ASSERT_EQ(click(QStringLiteral("outfitDialogOk")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("outfitDialog")); }));
    int inTheWorld = 0;
    EXPECT_TRUE(waitUntil([&] {
        return (inTheWorld = magentaPixels(grabWindow(), aroundThePlayer)) > magentaBefore + 30;
    })) << inTheWorld
        << " magenta pixels around the player, " << magentaBefore << " before";
}

// "Inspect" on the player's own character shows her equipment as the world
// reports it.
// Looked at, grounds and things are named as a player would say them: no
// "a" before a mass or a plural, one before a thing counted.
TEST_F(ClientWorldNewcomerActionsTest, LookingAtTheVillageNamesWhatItSees)
{
    // In the temple, north of its door.
    m_world.placePlayer({ 32021, 32019, 7 });
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        TWorldPosition field;
        const char *seen;
    } looks[] = {
        { { 32020, 32018, 7 }, "You see stone tiles." },
        { { 32018, 32024, 7 }, "You see green grass." },
        { { 32020, 32022, 7 }, "You see dirt." },
        { { 32016, 32022, 7 }, "You see flowers." },
        { { 32018, 32023, 7 }, "You see a bush." },
    };
    for (const auto &look : looks) {
        chooseFromTheMenuOf(look.field, QStringLiteral("context_look"));
        EXPECT_TRUE(serverLogShows(QLatin1String(look.seen)))
            << look.seen << "\n"
            << texts(QStringLiteral("mainChatOutput")).toStdString();
    }
}

TEST_F(ClientWorldNewcomerActionsTest, InspectingThePlayerShowsTheInspection)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    chooseFromTheMenuOf(m_world.playerPosition(), QStringLiteral("Inspect Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("inspectPlayerDialog")); }))
        << m_output.toStdString() << worldsView();
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("inspectPlayerDialog")).contains(QLatin1String("Mira Stonehand"));
    })) << texts(QStringLiteral("inspectPlayerDialog")).toStdString();
}

// Tomas added from his menu shows in the VIP list.
TEST_F(ClientWorldNewcomerActionsTest, TomasAddedToTheVipListShowsThere)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    if (!shown(QStringLiteral("vipListView"))) {
        unfoldTheButtonBar();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("buttonBarButton3")), QStringLiteral("ok"));
    }
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("vipListView")); })) << m_output.toStdString();
    const TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));

    chooseFromTheMenuOf(tomas, QStringLiteral("Add Tomas Ashdown to VIP List"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("vipListView")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("vipListView")).toStdString()
        << worldsView();
}

// A free account's party button offers what the party list needs, premium
// time: the store opens.
TEST_F(ClientWorldNewcomerActionsTest, AFreeAccountsPartyButtonOpensTheStore)
{
    m_world.setPlayerPremium(false);
    m_service.setPremium(false);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(click(QStringLiteral("buttonBarButton2")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("storeDialog")); }))
        << m_output.toStdString() << worldsView();
}

// The skills button of a first start opens the skills widget at its initial
// height, the sidebar having room for it, not squeezed to its least height.
TEST_F(ClientWorldNewcomerActionsTest, TheSkillsButtonOpensTheSkillsAtTheirInitialHeight)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(shown(QStringLiteral("sidebarWidget0"))) << "a first start shows the battle list alone";
    if (!shown(QStringLiteral("buttonBarButton0"))) {
        unfoldTheButtonBar();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(click(QStringLiteral("buttonBarButton0")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("sidebarWidget0")); }))
        << m_output.toStdString();
    const auto height = [this](const char *name) {
        return qRound(property(QStringLiteral("sidebarWidget0 ") + QLatin1String(name)).toDouble());
    };
    const int initialHeight = height("initialHeight");
    ASSERT_GT(initialHeight, height("minHeight"));
    EXPECT_TRUE(waitUntil([&] { return height("height") == initialHeight; }))
        << height("height") << " pixels high, not " << initialHeight;
    restFor(300);
    EXPECT_EQ(height("height"), initialHeight);
}

// At the smaller window the newcomer opens the bar's widgets one after
// another until the sidebar is full; the skills button then still shows the
// skills widget, the sidebar making room for it.
TEST_F(ClientWorldNewcomerActionsTest, TheSkillsButtonWithAFullSidebarShowsTheSkills)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1280 800")), QStringLiteral("ok"));
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    for (const int button : { 4, 7, 8, 10, 12, 17, 18, 19 }) {
        ASSERT_EQ(click(QStringLiteral("buttonBarButton%1").arg(button)), QStringLiteral("ok"));
        restFor(300);
    }
    ASSERT_EQ(click(QStringLiteral("buttonBarButton0")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("sidebarWidget0")); }))
        << m_output.toStdString();
}

// The player kills a rat across the bridge, opens its corpse in a window of
// its own and drags each thing it holds onto the backpack's first empty slot:
// everything arrives in the backpack, the coins add to the gold the player
// carries, and the corpse is empty.
TEST_F(ClientWorldNewcomerActionsTest, LootDraggedFromACorpseIntoTheBackpackArrives)
{
    const TWorldPosition rat { 32052, 32020, 7 };
    m_world.placePlayer({ 32051, 32020, 7 });
    m_world.setRoamInterval(0);
    m_world.setCombatInterval(50);
    m_world.setRespawnDelay(0);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
    chooseFromTheMenuOf(rat, QStringLiteral("context_attack"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();

    // The corpse in a new window, then the backpack from its slot's menu.
    chooseFromTheMenuOf(rat, QStringLiteral("context_open_new_window"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("containerWindow")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot3 16 16 right")), QStringLiteral("ok"));
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << menu.toStdString();
    ASSERT_EQ(runDriverCommand(menu.contains(QLatin1String("Open in New Window"))
                      ? QStringLiteral("choose context_open_new_window")
                      : QStringLiteral("choose context_open")),
        QStringLiteral("ok"))
        << menu.toStdString();
    const int corpseWindow = corpseWindowBesideTheBackpack();
    ASSERT_GE(corpseWindow, 0) << m_output.toStdString();
    const int backpackWindow = 1 - corpseWindow;
    // Both windows name their slots alike: a slot of a window is the one of
    // that name that lies inside it.
    const auto slot = [this](int window, int slot) {
        const QRectF inside = itemRect(QStringLiteral("containerWindow@%1").arg(window));
        for (int shown = 0; shown < 2; ++shown) {
            const QString name = QStringLiteral("containerSlot%1@%2").arg(slot).arg(shown);
            const QRectF place = itemRect(name);
            if (!place.isNull() && inside.contains(place.center()))
                return name;
        }
        return QStringLiteral("containerSlot%1@none").arg(slot);
    };
    const auto slotType = [&](int window, int index) {
        return property(slot(window, index) + QStringLiteral(" objectAppearanceInstanceTypeId"));
    };
    ASSERT_TRUE(waitUntil([&] {
        const QString type = slotType(corpseWindow, 0);
        return type != QLatin1String("0") && !type.startsWith(QLatin1String("error"));
    })) << slotType(corpseWindow, 0).toStdString();
    const quint64 goldBefore = m_world.carriedGold();

    // What the corpse holds, first slot first.
    const auto shownTypes = [&](int window) {
        QStringList types;
        for (int index = 0; index < 8; ++index) {
            const QString type = slotType(window, index);
            if (type != QLatin1String("0") && !type.startsWith(QLatin1String("error")))
                types << type;
        }
        return types;
    };
    const QStringList loot = shownTypes(corpseWindow);
    ASSERT_TRUE(loot.contains(QString::number(typeOf("gold coin")))) << "a rat leaves coins";
    // The backpack holds coins and apples: its third slot is empty.
    for (int left = loot.size(); left > 0; --left) {
        const QRectF source = itemRect(slot(corpseWindow, 0));
        const QPointF target = itemRect(slot(backpackWindow, 2)).center();
        ASSERT_FALSE(source.isNull() || target.isNull());
        ASSERT_EQ(runDriverCommand(QStringLiteral("drag %1 16 16 %2 %3")
                                       .arg(slot(corpseWindow, 0))
                                       .arg(target.x() - source.left())
                                       .arg(target.y() - source.top())),
            QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return shownTypes(corpseWindow).size() == left - 1; }))
            << shownTypes(corpseWindow).join(QLatin1Char(' ')).toStdString() << m_output.toStdString();
    }
    EXPECT_TRUE(waitUntil([&] { return m_world.carriedGold() > goldBefore; }))
        << "the coins count among the carried gold: " << m_world.carriedGold()
        << "; the moves: " << messagesWithOpcode(MoveObjectOpcode, ' ').join(QLatin1Char('|')).toStdString()
        << "; the uses: " << messagesWithOpcode(UseObjectOpcode, ' ').join(QLatin1Char('|')).toStdString();
    const QStringList backpack = shownTypes(backpackWindow);
    for (const QString &type : loot)
        EXPECT_TRUE(backpack.contains(type))
            << type.toStdString() << " in " << backpack.join(' ').toStdString();
}

// What she carries weighs on her capacity: the sword dropped from the
// backpack where she stands frees its own weight, picked up onto the
// backpack again takes it; the panel and the world agree.
TEST_F(ClientWorldNewcomerActionsTest, TheSwordDroppedAndPickedUpMovesTheCapacityByItsWeight)
{
    const dravo::worldobjects::TObjectType *pSword =
        dravo::worldobjects::findObjectType(QStringLiteral("sword"));
    ASSERT_NE(pSword, nullptr);
    ASSERT_GT(pSword->weight, 0u) << "a sword weighs something";
    const QString sword = QString::number(pSword->id);
    const auto capacityIs = [&](quint32 hundredths) {
        return waitUntil([&] {
            return m_world.playerValues().capacity == hundredths &&
                property(QStringLiteral("capacityValue text")) == QString::number(hundredths / 100);
        });
    };
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    QString slot;
    ASSERT_TRUE(waitUntil([&] {
        for (int index = 0; index < 8 && slot.isEmpty(); ++index) {
            const QString name = QStringLiteral("containerSlot%1").arg(index);
            if (property(name + QStringLiteral(" objectAppearanceInstanceTypeId")) == sword)
                slot = name;
        }
        return !slot.isEmpty();
    })) << texts(QStringLiteral("containerWindow@0")).toStdString();
    const quint32 carrying = m_world.playerValues().capacity;
    ASSERT_TRUE(capacityIs(carrying));

    const QRectF map = itemRect(QStringLiteral("mapWindow"));
    const QPointF field = map.topLeft() + fieldCentre(m_playerX, m_playerY);
    const QRectF from = itemRect(slot);
    ASSERT_TRUE(ok(
        QStringLiteral("drag %1 16 16 %2 %3").arg(slot).arg(field.x() - from.x()).arg(field.y() - from.y())));
    EXPECT_TRUE(capacityIs(carrying + pSword->weight))
        << property(QStringLiteral("capacityValue text")).toStdString() << " " << worldsView();

    const QRectF backpack = itemRect(QStringLiteral("inventorySlot3"));
    ASSERT_TRUE(ok(QStringLiteral("drag mapWindow %1 %2")
                       .arg(at(m_playerX, m_playerY))
                       .arg(QStringLiteral("%1 %2")
                                .arg(backpack.center().x() - map.x())
                                .arg(backpack.center().y() - map.y()))));
    EXPECT_TRUE(capacityIs(carrying))
        << property(QStringLiteral("capacityValue text")).toStdString() << " " << worldsView();
}

} // namespace
