/*
 * Drives the world map's game action handler with hand-built move actions and checks which of them
 * become a client move message. The small builders make the two ends of a move as action contexts,
 * the fixture wraps them in an action and feeds the handler, and the handler's signal fills a list
 * that the tests read. A move is sent when it ends on a bare map field other than the one it
 * starts from. Other input leaves the list empty.
 */
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "proto/ClientSessionMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "worldmap/handler/TWorldMapGameActionHandler.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::input::TGameActionContextPointer;
using dravo::input::TGameActionMoveObject;
using dravo::worldmap::TWorldMapCoordinate;
namespace pp = dravo::protobuf::protocol;

TGameActionContextPointer mapField(int x, int y, int z)
{
    return std::make_shared<dravo::input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(x, y, z));
}

TGameActionContextPointer mapEntry(int x, int y, int z, std::uint8_t stackPosition)
{
    return std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
        TWorldMapCoordinate(x, y, z), stackPosition);
}

// Only container and slot vary between the tests; the last two arguments stay zero.
TGameActionContextPointer containerSlot(std::uint8_t container, std::int32_t slot)
{
    return std::make_shared<dravo::input::TLocationContainerWithSlotGameActionContext>(container, slot, 0, 0);
}

class WorldMapGameActionHandlerTest : public testing::Test {
protected:
    WorldMapGameActionHandlerTest()
    {
        // A lambda connected without a context object runs inside the emit, so the list is already
        // filled when move() returns and no event loop is needed.
        QObject::connect(&m_handler, &dravo::worldmap::TWorldMapGameActionHandler::sendMoveObject,
            [this](const pp::GameclientMessageMoveObject &message) { m_sent.push_back(message); });
    }

    // The object type is fixed at 3031, which the tests expect back as the type id of the sent
    // message.
    void move(TGameActionContextPointer pSource, std::uint8_t count, TGameActionContextPointer pDestination)
    {
        m_handler.handleGameAction(std::make_shared<TGameActionMoveObject>(std::move(pSource),
            std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(std::uint16_t(3031)), count,
            std::move(pDestination)));
    }

    dravo::worldmap::TWorldMapGameActionHandler m_handler {
        std::make_shared<dravo::protocol::TGameActionContextHelper>()
    };
    std::vector<pp::GameclientMessageMoveObject> m_sent;
};

TEST_F(WorldMapGameActionHandlerTest, MovesFromAContainerOntoAField)
{
    move(containerSlot(2, 5), 7, mapField(100, 100, 7));
    ASSERT_EQ(m_sent.size(), 1U);
    const auto &message = m_sent.front();
    ASSERT_TRUE(message.source().has_container());
    EXPECT_EQ(message.source().container().container_id(), 2U);
    ASSERT_TRUE(message.destination().has_worldmap());
    EXPECT_EQ(message.destination().worldmap().coordinate().x(), 100U);
    EXPECT_EQ(message.destination().worldmap().coordinate().z(), 7U);
    EXPECT_EQ(message.object().type_id(), 3031U);
    EXPECT_EQ(message.count(), 7U);
    // The flag has to stay unset, not merely false, when a container is the source.
    EXPECT_FALSE(message.has_source_container_flag());
}

TEST_F(WorldMapGameActionHandlerTest, MovesBetweenFieldsAndSendsCountZero)
{
    move(mapEntry(100, 100, 7, 2), 0, mapField(101, 100, 7));
    ASSERT_EQ(m_sent.size(), 1U);
    // A count of zero must still be written: has_count() tells a sent 0 from a field left out.
    EXPECT_TRUE(m_sent.front().has_count());
    EXPECT_EQ(m_sent.front().count(), 0U);
    EXPECT_EQ(m_sent.front().source().worldmap().stack_position(), 2U);
}

// One list gathers the results of all these calls, so the single check at the end covers them
// together.
TEST_F(WorldMapGameActionHandlerTest, IgnoresWhatIsNotAMoveOntoAnotherField)
{
    // Onto its own field, whatever the stack position and count.
    move(mapEntry(100, 100, 7, 3), 25, mapField(100, 100, 7));
    // Destinations that are no bare map field belong to other handlers.
    move(mapEntry(100, 100, 7, 3), 1, mapEntry(101, 100, 7, 1));
    move(mapEntry(100, 100, 7, 3), 1, containerSlot(1, 0));
    move(mapEntry(100, 100, 7, 3), 1, nullptr);
    // A null action has to be ignored without being dereferenced.
    m_handler.handleGameAction(nullptr);
    m_handler.handleGameAction(
        std::make_shared<dravo::input::TGameActionLook>(mapEntry(1, 1, 7, 0), nullptr));
    EXPECT_TRUE(m_sent.empty());
}

} // namespace
