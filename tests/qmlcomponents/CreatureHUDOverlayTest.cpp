/*
 * Puts creatures into a world map storage, lets the overlay build their HUD items over a drawn map
 * and checks the outcome in pixels, item positions and item lifetimes. The storages feed the HUD
 * provider, from which the overlay takes what to show at each refresh. Items are made
 * asynchronously, so a HUD needs a refresh, a finished incubation and another refresh before a
 * frame shows it complete. The last two tests work without a window, on the health colour and on
 * the change signals of the QML render info.
 */
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/hud/TCreatureOtherIconModel.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "network/ManualClock.h"
#include "qmlcomponents/TOnDemandIncubation.h"
#include "qmlcomponents/TWorldMapItemHarness.h"
#include "qmlcomponents/items/TCreatureHUDController.h"
#include "qmlcomponents/items/TCreatureHUDOverlayController.h"
#include "qmlcomponents/items/TCreatureHUDQmlRenderInfo.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QSignalSpy>

namespace {

using namespace dravo;
using worldmap::TCreatureHUDQmlRenderInfo;
using worldmap::TCreatureHUDRenderInfo;
using worldmap::TWorldMapCoordinate;

using dravo::testsupport::TOnDemandIncubation;

// The undimmed bar colour from 95 percent health upwards, as the colour table further down expects
// it.
const QColor FullHealth(0, 192, 0);
const QColor MapBlue(0, 0, 255);

// The world map with the HUD layer over it, both filling the window, and a
// session's storages behind the HUD provider.
class CreatureHUDOverlayTest : public dravo::testsupport::TWorldMapItemHarness {
protected:
    void SetUp() override
    {
        TWorldMapItemHarness::SetUp();
        // A failed assertion in the base leaves that function alone, so without this check the
        // set-up would go on with a half-made harness.
        if (HasFatalFailure())
            return;
        // Item creation now waits until finishAll() is called, which lets a test look at a HUD
        // whose item is still pending. It has to be set before the overlay makes its first item.
        m_Engine.setIncubationController(&m_Incubation);
        QQmlComponent layer(&m_Engine);
        // 480 by 352 pixels are 15 by 11 fields of 32 pixels.
        layer.setData("import QtQuick 2.15\nItem { width: 480; height: 352 }", QUrl());
        m_pLayer.reset(qobject_cast<QQuickItem *>(layer.create()));
        ASSERT_TRUE(m_pLayer);
        m_pLayer->setParentItem(m_Window.contentItem());
        // The volume starts at (80, 80, 0) and spans 40 by 40 fields and 16 floors, so the fields
        // used below, x 101 to 106 on floor 7, lie well inside.
        m_pStorage->setStoredVolume(
            worldmap::TWorldMapCuboid({ 80, 80, 0 }, worldmap::TWorldMapExtent(40, 40, 16)));
        // Creature 1 is the own character; monsters get other ids.
        m_pCreatures->setPlayerCreatureID(1);
        m_pOverlay = std::make_unique<worldmap::TCreatureHUDOverlayController>(m_pLayer.get());
        // The map draws a frame first, which places the session camera.
        frame();
        m_pOverlay->setSession(m_pHUDProvider, m_pViewport, m_pSessionCamera);
    }

    // Makes a creature named "Rat" and puts its placeholder on the field, which is created first
    // if need be. The map's draw list is not touched, so the creature shows through its HUD alone.
    std::shared_ptr<creatures::TCreature> monsterAt(const TWorldMapCoordinate &field, std::uint32_t id)
    {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setType(1);
        pCreature->setName(QStringLiteral("Rat"));
        m_pStorage->fieldOrCreate(field);
        m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), field);
        return pCreature;
    }

    // Refreshes, lets every pending item be made and refreshes again, as the
    // frames after a creature appears do.
    QImage hudFrame()
    {
        m_pOverlay->refreshCreatureHUDs();
        m_Incubation.finishAll();
        m_pOverlay->refreshCreatureHUDs();
        return frame();
    }

    // The top-left pixel of a field as the map draws it.
    QPoint cornerOf(const TWorldMapCoordinate &field) const { return centreOf(field) - QPoint(16, 16); }

    TOnDemandIncubation m_Incubation;
    std::unique_ptr<QQuickItem> m_pLayer;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Uses the clock declared above it, as the provider below uses both storages: members are
    // initialised in the order of their declaration, so these lines must not be swapped.
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pHUDProvider =
        std::make_shared<worldmap::TCreatureHUDRenderProvider>(m_pStorage, m_pCreatures, m_pViewport, nullptr,
            std::make_shared<game::TPlayerData>(), std::make_shared<config::TClientOptions>());
    // Declared last and so destroyed first, while the layer and the provider it was given still
    // exist.
    std::unique_ptr<worldmap::TCreatureHUDOverlayController> m_pOverlay;
};

TEST_F(CreatureHUDOverlayTest, HealthBarHangsOverTheCreaturesFieldAndFollowsItsStep)
{
    const TWorldMapCoordinate field(102, 101, 7);
    // The map is drawn from this list and not from the storage, so the field needs an element of
    // its own to be seen.
    m_pDrawList->push_back(dravo::testsupport::elementAt(field, MapBlue));
    auto pRat = monsterAt(field, 0x40000001);
    ASSERT_TRUE(m_pOverlay->isEnabledOverlay());

    QImage image = hudFrame();
    const QPoint corner = cornerOf(field);
    // The map shows the field; the bar lies on the rows just above it, across its middle.
    EXPECT_EQ(image.pixelColor(centreOf(field)), MapBlue);
    EXPECT_EQ(image.pixelColor(corner + QPoint(16, -2)), FullHealth);
    // One field further east, at x 48 from the corner, the bar must have ended.
    EXPECT_NE(image.pixelColor(corner + QPoint(16 + 32, -2)), FullHealth);

    // Half a step east from the field to the west: the bar is half a field left.
    pRat->startMovement(m_pClock->now, m_pClock->now + 1000, TWorldMapCoordinate(101, 101, 7), 1, 0, 0);
    // 500 of the step's 1000 milliseconds have passed, so the creature is drawn half a field, 16
    // of 32 pixels, west of its target. The time is handed in, so nothing here waits.
    pRat->updateWithTimestamp(m_pClock->now + 500);
    image = hudFrame();
    const auto drawn = pRat->getDrawPosition();
    const QPoint halfway = m_pSessionCamera->subfieldToPixel(drawn);
    EXPECT_EQ(halfway.x(), corner.x() - 16);
    // The item's origin is the top-left pixel of the creature's drawn position; the bar lies above
    // it, at negative y.
    EXPECT_EQ(m_pOverlay->controllerOf(0x40000001)->item()->position(), QPointF(halfway));
    EXPECT_EQ(image.pixelColor(halfway + QPoint(16, -2)), FullHealth);
    EXPECT_NE(image.pixelColor(corner + QPoint(16 + 15, -2)), FullHealth);

    // The name is the creature's own text, never markup.
    pRat->setName(QStringLiteral("<b>Rat</b>"));
    // The new name reaches the item with a refresh; setting it on the creature is not enough for
    // the check below.
    hudFrame();
    const auto *pName =
        m_pOverlay->controllerOf(0x40000001)->item()->findChild<QQuickItem *>("creatureHUDName");
    ASSERT_TRUE(pName);
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("<b>Rat</b>"));
    EXPECT_EQ(pName->property("textFormat").toInt(), 0 /* Text.PlainText */);
}

TEST_F(CreatureHUDOverlayTest, CreatureThatLeavesAndComesBackGetsANewItem)
{
    auto pRat = monsterAt({ 102, 101, 7 }, 0x40000001);
    // Takes the id set as the player's in SetUp(), which makes this the own character.
    auto pPlayer = m_pCreatures->createCreature(1);
    m_pStorage->fieldOrCreate({ 102, 101, 7 });
    m_pStorage->placeCreature(pPlayer->getPlaceholderAppearanceInstance(), { 102, 101, 7 });
    hudFrame();
    ASSERT_EQ(m_pOverlay->controllerCount(), 2U);
    const auto *pRatHUD = m_pOverlay->controllerOf(0x40000001);
    ASSERT_TRUE(pRatHUD->item());
    // On one field the own character's HUD lies above the other.
    EXPECT_GT(m_pOverlay->controllerOf(1)->item()->z(), pRatHUD->item()->z());

    // Becomes null if the item is deleted, so the check below can accept either a deleted or a
    // hidden item without touching freed memory.
    QPointer<QQuickItem> pOldItem = pRatHUD->item();
    // Removing the field takes both creatures off the map; the player alone is put back, so the
    // rat is the one that has left.
    m_pStorage->setField({ 102, 101, 7 }, nullptr);
    m_pStorage->fieldOrCreate({ 102, 101, 7 });
    m_pStorage->placeCreature(pPlayer->getPlaceholderAppearanceInstance(), { 102, 101, 7 });
    // A plain refresh, without hudFrame(): the HUD has to go at once, not after some later frame.
    m_pOverlay->refreshCreatureHUDs();
    EXPECT_EQ(m_pOverlay->controllerOf(0x40000001), nullptr);
    EXPECT_FALSE(pOldItem && pOldItem->isVisible());

    m_pStorage->placeCreature(pRat->getPlaceholderAppearanceInstance(), { 102, 101, 7 });
    m_pOverlay->refreshCreatureHUDs();
    ASSERT_NE(m_pOverlay->controllerOf(0x40000001), nullptr);
    // The controller is there but its item is still pending, as finishAll() has not run since. A
    // reused old item would show up here.
    EXPECT_EQ(m_pOverlay->controllerOf(0x40000001)->item(), nullptr);

    // Without a session every HUD goes.
    m_pOverlay->setSession(nullptr, nullptr, nullptr);
    EXPECT_EQ(m_pOverlay->controllerCount(), 0U);
}

// Two creatures side by side, one name wider than a field: the names
// stack rather than lie on one another, and stand in their places again
// once the creatures are apart.
TEST_F(CreatureHUDOverlayTest, NamesOfCreaturesSideBySideDoNotLieOnOneAnother)
{
    // Neighbouring fields are 32 pixels apart, too little for this name to stay clear of the next
    // one on the same line.
    auto pLeft = monsterAt({ 102, 101, 7 }, 0x40000001);
    pLeft->setName(QStringLiteral("Mira Stonehand"));
    auto pRight = monsterAt({ 103, 101, 7 }, 0x40000002);
    pRight->setName(QStringLiteral("Alma"));
    hudFrame();
    // Gives null for a creature without a controller, so the assertion below stops the test before
    // a missing name is used.
    const auto nameOf = [this](std::uint32_t id) -> const QQuickItem * {
        const auto *pController = m_pOverlay->controllerOf(id);
        return pController ? pController->nameItem() : nullptr;
    };
    // Each name lies in its own HUD item, so the rectangles are brought into the layer's
    // coordinates before they are compared.
    const auto placeOf = [this](const QQuickItem *pName) {
        return pName->mapRectToItem(m_pLayer.get(), QRectF(0, 0, pName->width(), pName->height()));
    };
    const QQuickItem *pLeftName = nameOf(0x40000001);
    const QQuickItem *pRightName = nameOf(0x40000002);
    ASSERT_TRUE(pLeftName && pRightName);
    EXPECT_FALSE(placeOf(pLeftName).intersects(placeOf(pRightName)))
        << "names at " << placeOf(pLeftName).y() << " and " << placeOf(pRightName).y();

    // The right creature moves to x 106, four fields or 128 pixels from the left one, which leaves
    // room for both names on one line.
    m_pStorage->setField({ 103, 101, 7 }, nullptr);
    m_pStorage->fieldOrCreate({ 106, 101, 7 });
    m_pStorage->placeCreature(pRight->getPlaceholderAppearanceInstance(), { 106, 101, 7 });
    hudFrame();
    // Asked for again, because pointers from before the move need not be those of the current
    // items.
    pLeftName = nameOf(0x40000001);
    pRightName = nameOf(0x40000002);
    ASSERT_TRUE(pLeftName && pRightName);
    // y counts from the name's parent, so 0 is its usual place whatever field the creature stands
    // on; a stacked name would be offset.
    EXPECT_EQ(pLeftName->y(), 0.0);
    EXPECT_EQ(pRightName->y(), 0.0);
}

TEST(CreatureHUDQmlRenderInfoTest, HealthColourByWholePercentCoverAndLight)
{
    // Health and light are plain ints so that a failure prints them as numbers; an 8-bit value
    // would be streamed as a character.
    struct Row {
        int health;
        bool covered;
        int light;
        QColor expected;
    };
    // The pairs 3 and 4, 94 and 95 stand on either side of a change of colour. A covered creature
    // is grey whatever its health. Light scales each channel: 192 * 128 / 255 is 96 after rounding
    // down.
    const Row rows[] = {
        { 3, false, 255, QColor(96, 0, 0) },
        { 4, false, 255, QColor(192, 0, 0) },
        { 29, false, 255, QColor(192, 48, 48) },
        { 59, false, 255, QColor(192, 192, 0) },
        { 94, false, 255, QColor(96, 192, 96) },
        { 95, false, 255, QColor(0, 192, 0) },
        { 3, true, 255, QColor(192, 192, 192) },
        { 100, false, 128, QColor(0, 96, 0) },
    };
    for (const Row &row : rows) {
        TCreatureHUDRenderInfo info;
        info.showHealth = true;
        info.healthPercent = static_cast<std::uint8_t>(row.health);
        info.covered = row.covered;
        info.light = static_cast<std::uint8_t>(row.light);
        EXPECT_EQ(worldmap::creatureHUDHealthColor(info), row.expected) << row.health << " " << row.light;
    }
}

TEST(CreatureHUDQmlRenderInfoTest, AnnouncesOnlyWhatChangedAndBuildsTheIconRows)
{
    TCreatureHUDQmlRenderInfo qmlInfo;
    TCreatureHUDRenderInfo info;
    info.name = QStringLiteral("Guard");
    // Marks count from 1 and images from 0, with 0 for no mark: speech 3 is image 2, party 2 is
    // image 1 and guild 1 is image 0.
    info.marks.speech = 3;
    info.marks.party = 2;
    info.marks.guild = 1;
    // {1, 5, 0} is expected as image 4 of the creature set without a value, {0, 2, 0} as image 1
    // of the player set with one. {1, 0, 9} has no icon number and gives no row, which leaves two.
    info.marks.otherIcons = { { 1, 5, 0 }, { 0, 2, 0 }, { 1, 0, 9 } };
    qmlInfo.apply(info);
    // A speaker shows only its speech icon in the row, whatever else it has.
    EXPECT_EQ(qmlInfo.horizontalCreatureIcons(), QStringList { "image://creaturestateflags-speech/2" });
    EXPECT_EQ(qmlInfo.verticalCreatureIcons(), QStringList { "image://creaturestateflags-guild/0" });
    EXPECT_TRUE(qmlInfo.isFiendishMonster());
    const auto &rows = qmlInfo.otherIconModel().elements();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].image, "image://creaturestateflags-othercreatureicons/4");
    EXPECT_FALSE(rows[0].showValue);
    EXPECT_EQ(rows[1].image, "image://creaturestateflags-otherplayericons/1");
    EXPECT_TRUE(rows[1].showValue);

    // The spies start after the first apply(), so the signals of the initial filling are not
    // counted.
    QSignalSpy names(&qmlInfo, &TCreatureHUDQmlRenderInfo::nameChanged);
    QSignalSpy icons(&qmlInfo, &TCreatureHUDQmlRenderInfo::horizontalCreatureIconsChanged);
    QSignalSpy shield(&qmlInfo, &TCreatureHUDQmlRenderInfo::showManaShieldBarChanged);
    QSignalSpy mana(&qmlInfo, &TCreatureHUDQmlRenderInfo::showManaBarChanged);
    // Applying the same values again must stay silent; the next call changes the mana shield
    // alone, so that one signal comes once and the others not at all.
    qmlInfo.apply(info);
    info.showManaShield = true;
    qmlInfo.apply(info);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(icons.count(), 0);
    EXPECT_EQ(shield.count(), 1);
    EXPECT_EQ(mana.count(), 0);
    // With the speech mark gone the party icon it had displaced comes back, and the row announces
    // this single change.
    info.marks.speech = 0;
    qmlInfo.apply(info);
    EXPECT_EQ(icons.count(), 1);
    EXPECT_EQ(qmlInfo.horizontalCreatureIcons(), QStringList { "image://creaturestateflags-party/1" });
}

} // namespace
