// The inventory slots of the real client in the scripted world: the objects
// the world puts into the character's slots are drawn there, the empty slots
// show their own picture, and clicks on a slot reach the world as the
// player's use and look.
#include "AppearancesWriter.h"
#include "ClientWorldMapWindowFixture.h"
#include "SpritesheetImage.h"

#include <QColor>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::assetgenerator::colorForSpriteID;

// The client's use and look messages.
constexpr quint8 InventoryUseOpcode = 130;
constexpr quint8 InventoryLookOpcode = 140;

// Each generated object is one solid sprite: rope and sword in the hands, a
// bag on the back. Sprite ids start at 1.
const QColor InventoryRopeColour = QColor::fromRgb(colorForSpriteID(1 + 21));
const QColor InventorySwordColour = QColor::fromRgb(colorForSpriteID(1 + 22));
const QColor InventoryBagColour = QColor::fromRgb(colorForSpriteID(1 + 9));
// The empty head slot's picture (the graphics generator's first slot hue).
const QColor InventoryEmptyHeadColour = QColor::fromHsv(0, 90, 110);

class ClientWorldInventoryTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        // Kinds with details carry them after the type id: a tier, a
        // container's flags (none), a pile's count.
        m_world.placeInInventory(6, ids::Sword, QByteArray(1, '\x01'));
        m_world.placeInInventory(3, ids::Bag, QByteArray(1, '\x00'));
        m_world.placeInInventory(5, ids::Rope);
        m_world.placeInInventory(10, ids::GoldCoin, QByteArray(1, '\x39'));
    }

    // The middle of a slot in window coordinates.
    QPoint slotCentre(int slot)
    {
        const QRectF rect = itemRect(QStringLiteral("inventorySlot%1").arg(slot));
        return rect.isNull() ? QPoint() : rect.center().toPoint();
    }
    QString slotText(int slot)
    {
        return runDriverCommand(QStringLiteral("property inventorySlot%1 slotText").arg(slot));
    }
};

TEST_F(ClientWorldInventoryTest, TheSlotsShowTheWornObjectsAndTheEmptySlotsTheirPicture)
{
    enterTheWorld();
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property inventorySlot6 objectAppearanceInstanceTypeId")) ==
            QString::number(ids::Sword);
    })) << m_output.toStdString();
    EXPECT_EQ(slotText(10), QStringLiteral("57")) << "a pile shows its count";

    struct Sample {
        int slot;
        QColor colour;
    };
    const Sample samples[] = { { 5, InventoryRopeColour }, { 6, InventorySwordColour },
        { 3, InventoryBagColour }, { 1, InventoryEmptyHeadColour } };
    bool allShown = false;
    QImage grab;
    for (int attempt = 0; attempt < 20 && !allShown; ++attempt) {
        grab = grabWindow();
        allShown = !grab.isNull();
        for (const Sample &sample : samples)
            allShown = allShown && grab.pixelColor(slotCentre(sample.slot)) == sample.colour;
    }
    for (const Sample &sample : samples) {
        EXPECT_EQ(grab.pixelColor(slotCentre(sample.slot)).name(), sample.colour.name())
            << "slot " << sample.slot;
    }

    // Left neck, left hand, finger and the soul points; in the middle head,
    // torso, legs and feet; right back, right hand, hip and the capacity.
    // Each column top to bottom, none overlapping the next; the store inbox
    // has no slot of its own.
    const std::vector<std::vector<const char *>> columns { { "inventorySlot2", "inventorySlot6",
                                                               "inventorySlot9", "soulpointsBox" },
        { "inventorySlot1", "inventorySlot4", "inventorySlot7", "inventorySlot8" },
        { "inventorySlot3", "inventorySlot5", "inventorySlot10", "capacityBox" } };
    double previousColumnRight = 0;
    for (const std::vector<const char *> &column : columns) {
        const QRectF top = itemRect(QString::fromLatin1(column.front()));
        EXPECT_GE(top.left(), previousColumnRight) << column.front();
        double previousBottom = 0;
        for (const char *name : column) {
            const QRectF rect = itemRect(QString::fromLatin1(name));
            EXPECT_EQ(rect.left(), top.left()) << name;
            EXPECT_GE(rect.top(), previousBottom) << name;
            previousBottom = rect.bottom();
        }
        previousColumnRight = top.right();
    }
    EXPECT_EQ(runDriverCommand(QStringLiteral("rect inventorySlot11")), QStringLiteral("error: no item"));
}

TEST_F(ClientWorldInventoryTest, ClicksOnASlotUseAndLookAtItsObject)
{
    // In the classic scheme a right click uses and a shift click looks.
    useControlScheme(0);
    enterTheWorld();
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property inventorySlot5 objectAppearanceInstanceTypeId")) ==
            QString::number(ids::Rope);
    })) << m_output.toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot6 16 16 right")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(InventoryUseOpcode) == 1; }))
        << "the sword is used: " << receivedOpcodes();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("modclick inventorySlot6 16 16 left shift")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(InventoryLookOpcode) == 1; }))
        << "the sword is looked at: " << receivedOpcodes();

    // An empty slot offers nothing to do.
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("modclick inventorySlot1 16 16 left shift")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot6 16 16 right")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(InventoryUseOpcode) == 2; })) << receivedOpcodes();
    EXPECT_EQ(framesWithOpcode(InventoryLookOpcode), 1);
}

} // namespace
