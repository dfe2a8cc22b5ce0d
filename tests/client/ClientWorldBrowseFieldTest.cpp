// Browsing a field with the real client in the scripted village: the field's
// context menu opens a "Browse Field" window onto the objects lying there; a
// drag out of it into the backpack takes the object off the field, one
// dropped into it lands on the field, and closing the window leaves the field
// as it is.
#include "ClientWorldMapWindowFixture.h"
#include "WorldObjectTypes.h"

#include <algorithm>

namespace {

using dravo::testserver::TWorldObject;
using dravo::testserver::TWorldPosition;

class ClientWorldBrowseFieldTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldBrowseFieldTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    static constexpr quint8 BrowseFieldOpcode = 203;
    static constexpr quint8 MoveOpcode = 120;
    static constexpr quint8 CloseContainerOpcode = 135;

    static quint16 typeOf(const char *name)
    {
        return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    QString slotType(int slot)
    {
        return property(QStringLiteral("containerSlot%1 objectAppearanceInstanceTypeId").arg(slot));
    }

    bool fieldHolds(const TWorldPosition &field, quint16 type) const
    {
        const std::vector<quint16> objects = m_world.objectsAt(field);
        return std::find(objects.begin(), objects.end(), type) != objects.end();
    }

    bool backpackHolds(quint16 type) const
    {
        const TWorldObject *pBackpack = m_world.inventoryObject(3);
        return pBackpack && pBackpack->contents &&
            std::any_of(pBackpack->contents->objects.begin(), pBackpack->contents->objects.end(),
                [type](const TWorldObject &object) { return object.typeID == type; });
    }
};

// A rope and then a wooden shield lie on the field east of the player; the shield, the
// newer, lies on top and fills the first slot.
TEST_F(ClientWorldBrowseFieldTest, TheWindowShowsTheFieldsObjectsAndWhatIsDraggedOutLeavesTheField)
{
    const quint16 rope = typeOf("rope");
    const quint16 shield = typeOf("wooden shield");
    const TWorldPosition player = m_world.playerPosition();
    const TWorldPosition field { player.x + 1, player.y, player.z };
    m_world.placeObject(field, rope);
    m_world.placeObject(field, shield);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return !property(QStringLiteral("capacityValue text")).isEmpty(); }));
    const int capacityBefore = property(QStringLiteral("capacityValue text")).toInt();

    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(m_playerX + 1, m_playerY))), "ok");
    ASSERT_TRUE(waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_browsefield")), QStringLiteral("ok"))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(BrowseFieldOpcode) == 1; })) << receivedOpcodes();
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("containerWindow title")) == QStringLiteral("Browse Field") &&
            slotType(0) == QString::number(shield) && slotType(1) == QString::number(rope);
    })) << slotType(0).toStdString()
        << " " << slotType(1).toStdString() << "\n"
        << m_output.toStdString();

    // Into the backpack through its slot in the inventory panel.
    dragSlotOnto(QStringLiteral("containerSlot1"), QStringLiteral("inventorySlot3"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(MoveOpcode) == 1; })) << receivedOpcodes();
    EXPECT_TRUE(waitUntil([&] { return backpackHolds(rope) && !fieldHolds(field, rope); }))
        << "the rope left the field for the backpack";
    EXPECT_TRUE(fieldHolds(field, shield));
    EXPECT_TRUE(waitUntil([&] { return slotType(0) == QString::number(shield) && slotType(1) == "0"; }))
        << "the window shows what is left: " << slotType(0).toStdString() << " " << slotType(1).toStdString();
    // The rope's 18 oz weigh on the player, as the world counts them.
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("capacityValue text")).toInt() == capacityBefore - 18 &&
            property(QStringLiteral("capacityValue text")).toInt() ==
            static_cast<int>(m_world.playerValues().capacity / 100);
    })) << property(QStringLiteral("capacityValue text")).toStdString()
        << " after " << capacityBefore;

    // The shield in her left hand dropped into the window lands on the field.
    dragSlotOnto(QStringLiteral("inventorySlot5"), QStringLiteral("containerSlot1"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<quint16> objects = m_world.objectsAt(field);
        return std::count(objects.begin(), objects.end(), shield) == 2 && !m_world.inventoryObject(5);
    })) << "both shields lie on the field";
    EXPECT_TRUE(waitUntil([&] { return slotType(1) == QString::number(shield); }))
        << slotType(1).toStdString();

    // The close button at the right of the window's title bar.
    const QRectF window = itemRect(QStringLiteral("containerWindow"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click containerWindow %1 8").arg(window.width() - 8)), "ok");
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(CloseContainerOpcode) == 1; }))
        << receivedOpcodes();
    EXPECT_TRUE(waitUntil([this] { return itemRect(QStringLiteral("containerWindow")).isNull(); }));
    EXPECT_TRUE(fieldHolds(field, shield)) << "closing the window leaves the field as it is";
    EXPECT_FALSE(fieldHolds(field, rope));
}

} // namespace
