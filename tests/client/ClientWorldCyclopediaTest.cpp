// The real client program in the scripted village fights a rat: the kill
// reveals the rat in the bestiary, which lights the cyclopedia button, and
// the village's trader prices the loot, so that the market is not asked. The
// lit button opens the cyclopedia at the rat, whose loot the world revealed;
// the bestiary lists the world's mammals, and back returns to them; a charm
// is unlocked only after the player agrees. The bosscodex lists the boss the
// player has fought, and back returns from it to the bestiary; the boss
// slots show the boss in the first slot, which the player may clear. Going
// through several tabs, back walks them in reverse.
#include "ClientWorldMapWindowFixture.h"

#include <QImage>
#include <QResource>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using dravo::testserver::TWorldPosition;

// These four opcodes name messages from the client, which the tests count with framesWithOpcode.
// The counts add up over a whole test, so a second request of the same kind is expected as 2, not
// as 1 again.
constexpr quint8 MarketStatisticsOpcode = 209;
constexpr quint8 MonsterBonusEffectActionOpcode = 228;
constexpr quint8 OpenBosscodexOpcode = 174;
constexpr quint8 EditBossSlotOpcode = 176;

// Drives the client through text commands and reads its state back as text, while m_world gives
// the server's view of the same game. The two sides run apart, so a change on one is awaited with
// waitUntil before the other is judged.
class ClientWorldCyclopediaTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldCyclopediaTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        // The fixture's own set-up comes first; the world's timing is then settled before a test
        // calls enterTheWorld.
        ClientWorldMapWindowFixture::SetUp();
        // With roaming off the rat keeps to the field the tests have written down, so the click on
        // that field still meets it.
        m_world.setRoamInterval(0);
        // A short combat interval lets the fight end while waitUntil is still polling.
        m_world.setCombatInterval(50);
        m_world.setRespawnDelay(0);
    }

    // Gives the driver's reply as text, so callers compare it with "true" or "false" and must not
    // treat a non-empty string as lit.
    QString cyclopediaButtonLit()
    {
        return runDriverCommand(QStringLiteral("property buttonBarButton14 highlighted"));
    }

    // Fights the rat beside the player until it is dead.
    void killTheRat()
    {
        const TWorldPosition rat { 32052, 32020, 7 };
        const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
        // The click below goes to a fixed field. Checking the rat's place first makes a changed
        // village map fail here, and not later as a fight that does not end.
        ASSERT_TRUE(m_world.creaturePosition(ratID) == rat);
        // The player stands one field west of the rat, 32051 against 32052 on the same row and
        // floor, and so within reach at once. The fixture's m_playerX and m_playerY must name the
        // same field as the world does; change all three together.
        m_world.placePlayer({ 32051, 32020, 7 });
        m_playerX = 32051;
        m_playerY = 32020;
        useControlScheme(0);
        enterTheWorld();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))), "ok");
        // This waits for the death in the world, not for the client to hear of it. A caller that
        // needs the client's reaction has to wait for that as well, as the tests do with the lit
        // button.
        ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();
    }

    // The bestiary's cell of a race's loot.
    static QString lootCell(const char *typeName)
    {
        // The item's name ends in the object type's id, so the type is looked up by name here. The
        // result is used without a check, which makes a name the object types hold a precondition.
        return QStringLiteral("monstersLootCell_%1")
            .arg(dravo::worldobjects::findObjectType(QLatin1String(typeName))->id);
    }

    void openTheBestiary()
    {
        openTheCyclopediaTab(2);
        // A failed ASSERT in a helper returns from that helper alone. This check stops the method
        // here, and tests calling openTheBestiary repeat it for the same reason.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property monstersDialog visible")) ==
                QLatin1String("true");
        })) << runDriverCommand(QStringLiteral("texts cyclopediaDialog")).toStdString();
    }

    // True once every part occurs in the item's texts, in any order and ignoring case. Parts match
    // inside words too: "Rat" would also be found in "Pirate", so choose parts that the item's
    // other texts do not contain. An empty list is met at the first look.
    bool waitForTexts(const QString &item, const QStringList &parts)
    {
        return waitUntil([&] {
            // The texts are read once for each attempt, so all parts must stand there at the same
            // moment and not one after the other.
            const QString shown = runDriverCommand(QStringLiteral("texts ") + item);
            return std::all_of(parts.begin(), parts.end(),
                [&shown](const QString &part) { return shown.contains(part, Qt::CaseInsensitive); });
        });
    }
};

TEST_F(ClientWorldCyclopediaTest, KillingARatRevealsItInTheBestiaryAndTheVillagesTraderPricesItsLoot)
{
    // The steps of killTheRat are written out here because the test has to look between entering
    // and attacking: the unlit button and the zero count below are the state the kill is measured
    // against.
    const TWorldPosition rat { 32052, 32020, 7 };
    const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
    ASSERT_TRUE(m_world.creaturePosition(ratID) == rat);
    m_world.placePlayer({ 32051, 32020, 7 });
    m_playerX = 32051;
    m_playerY = 32020;
    useControlScheme(0);
    enterTheWorld();
    EXPECT_EQ(cyclopediaButtonLit(), QStringLiteral("false")) << "nothing new before the fight";
    EXPECT_EQ(framesWithOpcode(MarketStatisticsOpcode), 0) << receivedOpcodes();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))), "ok");
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();

    // The light is awaited, since the news of the kill reaches the client after the rat has died
    // in the world. It also places the next count after that news, when a request for prices would
    // have had its cause.
    EXPECT_TRUE(waitUntil([&] { return cyclopediaButtonLit() == QLatin1String("true"); }))
        << "the world told the client of the rat's new bestiary details";
    // Alma buys and sells the rat's cheese: its value needs no market prices.
    EXPECT_EQ(framesWithOpcode(MarketStatisticsOpcode), 0) << receivedOpcodes();
    // A client that had dropped out of the world could also have sent no market request; the
    // visible map rules that reading out.
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"))
        << "the client stays in the world with the world's answers\n"
        << m_output.toStdString();
}

// Each tab of the bar shows its own picture beside its caption.
TEST_F(ClientWorldCyclopediaTest, EachTabShowsItsPicture)
{
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    // The tabs' rectangles are taken further down, so the dialog must be showing first.
    ASSERT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("cyclopediaDialog visible")) == QLatin1String("true"); }));
    // The client is a program of its own, so its pictures are not in this process. Registering its
    // resource file makes them readable here under the ":/images/" paths.
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    // The number ends the tab's item name and the word ends the picture's file name: tab 3 pairs
    // cyclopediaTab_3 with icon-cyclopedia-monsterbonusinfo.png.
    const std::pair<int, const char *> tabs[] = { { 1, "iteminfo" }, { 2, "monsterinfo" },
        { 3, "monsterbonusinfo" }, { 4, "map" }, { 5, "characterinfo" }, { 6, "houses" }, { 7, "bosscodex" },
        { 8, "bossslots" } };
    // A picture's own colour: its fill beside the letter in the middle.
    std::vector<std::pair<QRect, QRgb>> expected;
    for (const auto &[tab, picture] : tabs) {
        const QImage shipped(QStringLiteral(":/images/icon-cyclopedia-%1.png").arg(QLatin1String(picture)));
        ASSERT_FALSE(shipped.isNull()) << picture;
        // Stores where the tab lies in the window and the colour to look for there, taken from the
        // fourth column of the middle row. Both are plain values, so they outlast the
        // unregistering of the resource.
        expected.emplace_back(itemRect(QStringLiteral("cyclopediaTab_%1").arg(tab)).toRect(),
            shipped.pixel(3, shipped.height() / 2));
    }
    QResource::unregisterResource(graphics);
    // Looks for one pixel of exactly this colour. QRect's bottom and right are the last row and
    // column inside the area, hence the <= in both loops.
    const auto showsColour = [](const QImage &grab, const QRect &area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Points outside the image are skipped, which also makes a failed, null grab count
                // as "not shown yet", so that the wait goes on.
                if (grab.valid(x, y) && grab.pixel(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    QImage grab;
    // Each attempt checks all tabs against one grab, so the pictures have to be visible together.
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return std::all_of(expected.begin(), expected.end(),
            [&](const auto &tab) { return showsColour(grab, tab.first, tab.second); });
    })) << "a tab lacks its picture";
}

TEST_F(ClientWorldCyclopediaTest, TheLitButtonOpensTheBestiaryAtTheRatAndBackReturnsToItsClassification)
{
    killTheRat();
    ASSERT_TRUE(waitUntil([&] { return cyclopediaButtonLit() == QLatin1String("true"); }));

    // The click is the same as for an unlit button, which opens the item information; here the
    // revealed rat decides what the dialog shows first.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(QStringLiteral("monstersRaceDetails"), { QStringLiteral("Rat") }))
        << runDriverCommand(QStringLiteral("texts cyclopediaDialog")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return property(lootCell("cheese") + " visible") == QLatin1String("true"); }))
        << "the rat's page shows the loot one kill revealed";
    // The page counts the kill against the stages it unlocks.
    EXPECT_TRUE(waitForShown(QStringLiteral("monstersKillProgress")));
    // The kill is the rat's first, so the counter reads 1, and the stage text below follows from
    // that same kill.
    EXPECT_EQ(property(QStringLiteral("monstersKillProgress currentKills")), QStringLiteral("1"));
    // One kill unlocked the first of three stages; the numbers say they count stages.
    EXPECT_EQ(property(QStringLiteral("monstersUnlockState text")), QStringLiteral("Stages: 1 / 3"));

    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click monstersBackToClassifications 5 5")), QStringLiteral("ok"));
    // The same grid serves classifications and their races, so the rat's name is what tells that
    // the mammals' page is showing.
    EXPECT_TRUE(waitForTexts(QStringLiteral("monstersPageGrid"), { QStringLiteral("Rat") }))
        << "the world's mammals, one page of them\n"
        << runDriverCommand(QStringLiteral("texts monstersPageGrid")).toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property monstersPageText text")), QStringLiteral("1 / 1"));
    EXPECT_TRUE(
        runDriverCommand(QStringLiteral("texts monstersPageGrid")).contains(QLatin1String("Stages: 1 / 3")))
        << runDriverCommand(QStringLiteral("texts monstersPageGrid")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaTab_3 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property monsterBonusEffectsDialog visible")) ==
            QLatin1String("true");
    })) << "the charms tab";
    // Changing the tab has left a step to return to. It is read without waiting because the charms
    // dialog is already known to be visible.
    EXPECT_EQ(runDriverCommand(QStringLiteral("property cyclopediaBack enabled")), QStringLiteral("true"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaBack 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(QStringLiteral("monstersPageGrid"), { QStringLiteral("Rat") }))
        << "back shows the mammals again\n"
        << runDriverCommand(QStringLiteral("texts monstersPageGrid")).toStdString();
    // One step back empties the history. The earlier move from the rat's page to the mammals, made
    // with the bestiary's own button, therefore left no entry in it.
    EXPECT_EQ(runDriverCommand(QStringLiteral("property cyclopediaBack enabled")), QStringLiteral("false"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaTab_3 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("charmGrid"), { QStringLiteral("Dodge"), QStringLiteral("Wound") }))
        << runDriverCommand(QStringLiteral("texts charmGrid")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click charmCell_1 5 5")), QStringLiteral("ok"));
    // The button becomes enabled when the selected charm can be bought, so waiting for it keeps
    // the next click from landing on a disabled button.
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property charmAction enabled")) == QLatin1String("true");
    })) << "the village's 150 bonus points buy the locked Wound";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click charmAction 5 5")), QStringLiteral("ok"));
    EXPECT_EQ(framesWithOpcode(MonsterBonusEffectActionOpcode), 0)
        << "nothing leaves before the player agrees";
    // Return answers the question the click has opened. The count was 0 just before, so the one
    // frame awaited next comes from the agreement and not from the click.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(MonsterBonusEffectActionOpcode) == 1; }))
        << receivedOpcodes();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaClose 5 5")), QStringLiteral("ok"));
    // The driver answers with an error for an item it cannot find. That reply, rather than
    // "false", shows that the dialog is gone and not merely hidden.
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property cyclopediaDialog visible"))
            .startsWith(QLatin1String("error"));
    })) << "closing takes the dialog away";
}

// The player hunted wolves before: the wolf's page shows its values, its
// loot as pictures and, below, the gold the player has in the bank and
// carries, as every gold balance of the cyclopedia does.
TEST_F(ClientWorldCyclopediaTest, TheWolfsPageShowsItsValuesItsLootPicturesAndThePlayersGold)
{
    enterTheWorld();
    openTheBestiary();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("cyclopediaGoldBalance text")) == "1,080"; }))
        << "1,000 in the bank and 80 in the backpack: "
        << property(QStringLiteral("cyclopediaGoldBalance text")).toStdString();
    // Without a fresh kill the bestiary opens at its classifications, so the way to the wolf leads
    // through two grids.
    ASSERT_TRUE(waitForTexts(QStringLiteral("monstersPageGrid"), { QStringLiteral("Mammal") }));
    EXPECT_EQ(property(QStringLiteral("monstersClassificationPicture source")),
        QStringLiteral("image://monster-classifications/15"))
        << "the mammals' own picture";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click monstersCell_0 5 5")), QStringLiteral("ok"));
    // Classifications and races share the cell names monstersCell_0, monstersCell_1 and so on.
    // Waiting for the wolf's name makes sure the grid has changed over before the cell is clicked.
    ASSERT_TRUE(waitForTexts(QStringLiteral("monstersCell_1"), { QStringLiteral("Wolf") }))
        << runDriverCommand(QStringLiteral("texts monstersPageGrid")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click monstersCell_1 5 5")), QStringLiteral("ok"));

    EXPECT_TRUE(waitForTexts(QStringLiteral("monstersRaceDetails"),
        { QStringLiteral("Wolf"), QStringLiteral("35 HP"), QStringLiteral("15 XP"),
            QStringLiteral("Eastern Fields") }))
        << runDriverCommand(QStringLiteral("texts monstersRaceDetails")).toStdString();
    // An unknown value is written as a question mark, so this makes sure no such placeholder
    // stands beside the real hitpoints.
    EXPECT_FALSE(texts(QStringLiteral("monstersRaceDetails")).contains(QLatin1String("? HP")));

    // Beside the charm to assign, the gold its removal costs (none known
    // while none is assigned) stands behind a gold coin, as every gold
    // amount does: a bare "?" there read as a help mark.
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("monstersBonusEffectChoice currentText")) == "Dodge";
    })) << property(QStringLiteral("monstersBonusEffectChoice currentText")).toStdString();
    EXPECT_EQ(property(QStringLiteral("monstersUnassignCost text")), QStringLiteral("?"));
    const QRectF coin = itemRect(QStringLiteral("monstersUnassignCostPicture"));
    const QRectF cost = itemRect(QStringLiteral("monstersUnassignCost"));
    EXPECT_EQ(property(QStringLiteral("monstersUnassignCostPicture visible")), QStringLiteral("true"));
    // Status 1 is Ready for a Qt Quick image. Visibility alone would not do, as an image whose
    // source failed to load can be visible too.
    EXPECT_EQ(property(QStringLiteral("monstersUnassignCostPicture status")), QStringLiteral("1"))
        << "the coin's picture is not shown";
    EXPECT_FALSE(coin.isEmpty());
    // Half a pixel of overlap is allowed for positions that are not whole numbers.
    EXPECT_LE(coin.right(), cost.left() + 0.5) << "the coin stands before the amount";
    // Two vertical spans overlap when each begins above the other's end: a coin from 10 to 22 and
    // a text from 12 to 26 pass, as 10 < 26 and 12 < 22.
    EXPECT_TRUE(coin.top() < cost.bottom() && cost.top() < coin.bottom())
        << "the coin stands beside the amount";

    // Each loot cell draws its item's own sprite, no name in its place.
    const std::pair<const char *, const char *> lootAndDropCount[] = { { "gold coin", "1+" },
        { "wolf paw", "1+" }, { "ham", "1" } };
    // Plain names, not a structured binding: the lambdas below capture the
    // item's name, and C++17 lets no lambda capture a structured binding.
    for (const auto &lootCellAndDropCount : lootAndDropCount) {
        const char *const loot = lootCellAndDropCount.first;
        const char *const dropCount = lootCellAndDropCount.second;
        SCOPED_TRACE(loot);
        QRect cell;
        // The cell's rectangle is needed for the pixel search, so the loop waits until the cell
        // has a size.
        ASSERT_TRUE(waitUntil([&] {
            cell = itemRect(lootCell(loot)).toRect();
            return !cell.isEmpty();
        })) << runDriverCommand(QStringLiteral("texts monstersRaceDetails")).toStdString();
        const std::set<QRgb> colours = objectColours(loot);
        EXPECT_TRUE(waitUntil([&] {
            const QImage grab = grabWindow();
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    // Setting the top byte makes the grabbed pixel fully opaque before the lookup:
                    // 0x00a05020 becomes 0xffa05020. Otherwise a differing alpha would hide a
                    // match in red, green and blue.
                    if (grab.valid(x, y) && colours.count(grab.pixel(x, y) | 0xff000000u) != 0)
                        return true;
                }
            }
            return false;
        })) << "the cell shows no picture of its item";
        // The cell's whole text is compared, not searched, so an item name written beside "1+"
        // would fail here.
        EXPECT_EQ(texts(lootCell(loot)), QLatin1String(dropCount)) << "only the drop count is written";
    }
}

TEST_F(ClientWorldCyclopediaTest, TheBosscodexListsTheWorldsBossAndBackReturnsToTheBestiary)
{
    useControlScheme(0);
    enterTheWorld();
    openTheBestiary();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaTab_7 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(
        QStringLiteral("bosscodexGrid"), { QStringLiteral("The Old Warden"), QStringLiteral("12") }))
        << "the warden the player fought twelve times\n"
        << runDriverCommand(QStringLiteral("texts bosscodexDialog")).toStdString();
    // Opening the tab asks the world once. Visiting the bestiary before it has sent no such
    // request.
    EXPECT_EQ(framesWithOpcode(OpenBosscodexOpcode), 1) << receivedOpcodes();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property bosscodexPageText text")), QStringLiteral("1 / 1"));

    // The filter starts switched on, as the warden was listed a moment ago, so this click switches
    // the archfoes off.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click bosscodexFilter_showArchfoeBosses 5 5")),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return !runDriverCommand(QStringLiteral("texts bosscodexGrid")).contains(QLatin1String("Warden"));
    })) << "without archfoes the warden, an archfoe, is hidden";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaBack 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property monstersDialog visible")) == QLatin1String("true");
    })) << "back returns to the bestiary";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaTab_7 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(QStringLiteral("bosscodexGrid"), { QStringLiteral("The Old Warden") }))
        << "the tab opens again with every category shown\n"
        << runDriverCommand(QStringLiteral("texts bosscodexDialog")).toStdString();
    // The second opening asks again, while filtering and going back in between added nothing to
    // the count.
    EXPECT_EQ(framesWithOpcode(OpenBosscodexOpcode), 2) << receivedOpcodes();
}

TEST_F(ClientWorldCyclopediaTest, BackReturnsThroughEveryTabVisitedInTurn)
{
    useControlScheme(0);
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    // Waits for a dialog by its item name and reports whether it appeared, leaving it to the
    // caller to stop the test or go on.
    const auto shows = [this](const char *dialog) {
        return waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 visible").arg(QLatin1String(dialog))) ==
                QLatin1String("true");
        });
    };
    ASSERT_TRUE(shows("itemInfoDialog")) << "the unlit button opens the item information";
    // Bestiary, charms, bosscodex, boss slots.
    for (const auto &[tab, dialog] : { std::pair { "cyclopediaTab_2", "monstersDialog" },
             std::pair { "cyclopediaTab_3", "monsterBonusEffectsDialog" },
             std::pair { "cyclopediaTab_7", "bosscodexDialog" },
             std::pair { "cyclopediaTab_8", "bossSlotsDialog" } }) {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click %1 5 5").arg(QLatin1String(tab))), QStringLiteral("ok"));
        // Each dialog must have appeared before the next tab is clicked, so that the tabs are
        // visited one by one in this order.
        ASSERT_TRUE(shows(dialog)) << tab;
    }
    // The visited dialogs in reverse, ending with the one the button opened. The boss slots are
    // left out because they are showing when the walk begins: five dialogs seen make four steps
    // back.
    for (const char *dialog :
        { "bosscodexDialog", "monsterBonusEffectsDialog", "monstersDialog", "itemInfoDialog" }) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("property cyclopediaBack enabled")), QStringLiteral("true"))
            << dialog;
        ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaBack 5 5")), QStringLiteral("ok"));
        EXPECT_TRUE(shows(dialog)) << "back returns to " << dialog;
    }
    // Four steps use up the history, which also shows that going back adds no entries of its own.
    EXPECT_EQ(runDriverCommand(QStringLiteral("property cyclopediaBack enabled")), QStringLiteral("false"))
        << "nothing before the first tab";
}

TEST_F(ClientWorldCyclopediaTest, TheBossSlotsShowTheWorldsSlotsAndClearingAsksTheWorld)
{
    useControlScheme(0);
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property cyclopediaTab_8 visible")) == QLatin1String("true");
    }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaTab_8 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(QStringLiteral("configuredBossSlot_1"), { QStringLiteral("The Old Warden") }))
        << runDriverCommand(QStringLiteral("texts bossSlotsDialog")).toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property bossPointsText text")), QStringLiteral("300/1000"));
    EXPECT_TRUE(waitForTexts(QStringLiteral("bossSlotNotActive_2"), { QStringLiteral("1500") }))
        << "the second slot is locked behind 1500 points";
    EXPECT_TRUE(waitForTexts(QStringLiteral("boostedBoss"), { QStringLiteral("The Old Warden") }));
    // Under Remove its price, which the gold coin before it says is gold.
    const QRectF price = itemRect(QStringLiteral("bossSlotResetPrice_1"));
    // The coin and the price are separate items, so their places are compared below to show that
    // they read as one amount.
    const QRectF coin = itemRect(QStringLiteral("bossSlotResetPriceCoin_1"));
    // QQuickImageBase::Ready
    EXPECT_EQ(property(QStringLiteral("bossSlotResetPriceCoin_1 status")).toStdString(), "1");
    // The coin must end left of the price with less than 8 between them, and share some height
    // with it. A coin ending at 112 before a price starting at 115 leaves 3 and passes; a price
    // starting at 124 leaves 12 and fails.
    EXPECT_TRUE(!coin.isEmpty() && coin.right() <= price.left() && price.left() - coin.right() < 8 &&
        coin.bottom() > price.top() && coin.top() < price.bottom())
        << "coin at " << rectText(coin) << ", price at " << rectText(price);

    ASSERT_EQ(runDriverCommand(QStringLiteral("click bossSlotClear_1 5 5")), QStringLiteral("ok"));
    // The proof is the request reaching the world, exactly once for one click; what the slot shows
    // afterwards is not part of this test.
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(EditBossSlotOpcode) == 1; })) << receivedOpcodes();
}

} // namespace
