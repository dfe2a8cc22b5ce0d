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
        const QStringList rect =
            runDriverCommand(QStringLiteral("rect inventorySlot%1").arg(slot)).split(QLatin1Char(' '));
        if (rect.size() != 4)
            return {};
        return QPoint(qRound(rect.at(0).toDouble() + rect.at(2).toDouble() / 2),
            qRound(rect.at(1).toDouble() + rect.at(3).toDouble() / 2));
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
