/*
 * Checks how the contexts of a game action, one for the place and one for the object, become the
 * position, object type and stack byte of a client message. The helper first turns them into
 * protobuf messages; the translator then writes those into a memory buffer, whose bytes are
 * compared. Rows hold functions that build contexts rather than the contexts themselves, so a
 * row's contexts are made when its test calls them. Two further checks stop at the protobuf
 * messages: one looks at the identifier's data field, the other at filling the same position
 * several times.
 */
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>

#include <functional>
#include <gtest/gtest.h>

namespace in = dravo::input;
namespace pp = dravo::protobuf::protocol;
using dravo::protocol::TGameActionContextHelper;
using dravo::worldmap::TWorldMapCoordinate;

namespace {

using TContextMaker = std::function<std::shared_ptr<in::IGameActionContext>()>;

// Arguments are taken by value and their types deduced, so a row that needs a std::uint8_t has to
// write it out; a bare 5 stays an int.
template<typename TContext, typename... TArgs>
TContextMaker makeContextMaker(TArgs... args)
{
    // The copies live in the closure, and each call builds a new context from them, so no context
    // is shared between calls.
    return [=] { return std::make_shared<TContext>(args...); };
}

// 0x0BD7 shows up as d70b in the expected bytes. The function has the signature of a
// TContextMaker, so rows pass its name without calling it.
std::shared_ptr<in::IGameActionContext> plainObject()
{
    return std::make_shared<in::TObjectApperanceTypeGameActionContext>(0x0BD7);
}

// The bytes a client message carries for the object of an action: the
// position, the object type and the stack position.
class GameActionContextHelperTest : public ::testing::Test {
protected:
    // The translator already holds this buffer when the constructor body runs; opening it here
    // makes it writable before the first triple is written.
    GameActionContextHelperTest() { m_pBuffer->open(QIODevice::ReadWrite); }

    // Starts from empty protobuf messages, so whatever a context does not fill is written with its
    // default. The return value is the whole buffer: a second call in the same test would return
    // both triples.
    QByteArray objectTriple(const std::shared_ptr<in::IGameActionContext> &pLocation,
        const std::shared_ptr<in::IGameActionContext> &pObject)
    {
        pp::ObjectPosition position;
        pp::ObjectIdentifier identifier;
        m_helper.fillObjectPosition(pLocation, position);
        m_helper.fillObjectIdentifier(pObject, identifier);
        m_translator.writeObjectTriple(position, identifier);
        return m_pBuffer->data();
    }

    TGameActionContextHelper m_helper;
    // Must stay declared before m_translator, whose initializer passes this pointer on; members
    // are initialized in order of declaration.
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    dravo::protocol::TProtobufClientMessageTranslator m_translator {
        std::make_shared<dravo::protocol::TProtocolWriter>(
            std::make_shared<dravo::shared::TIODeviceWriter>(m_pBuffer)),
        nullptr, std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>()
    };
};

struct ContextTripleRow {
    const char *name;
    // May return null, as in the NoContexts row. The position is then written as five zero bytes.
    TContextMaker location;
    // If this gives null or a context that is not an object, the type is written as 0000. The
    // LocationGivenAsObject row still ends in 03, because its stack byte comes from the inventory
    // slot.
    TContextMaker object;
    // Eight bytes: x and y as u16 and z as a byte, the type as u16, then the stack byte. Outside
    // the map x is ffff. A container puts 0x40 plus its id in y and the slot in z, so container 3,
    // slot 5 gives ffff 4300 05, and container 255 gives 0x13F, written 3f01.
    QByteArray triple;
};

// The base fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ContextObjectTripleTest : public GameActionContextHelperTest,
                                public ::testing::WithParamInterface<ContextTripleRow> { };

TEST_P(ContextObjectTripleTest, WritesPositionTypeAndStackPosition)
{
    // Comparing hex text makes a mismatch print as readable digits.
    EXPECT_EQ(objectTriple(GetParam().location(), GetParam().object()).toHex(), GetParam().triple.toHex());
}

// The stack byte depends on the place. Inventory and container slots repeat the slot there, except
// 254 and 255, which give 00. A map position gives its stack position, or 00 without one. An
// unknown place takes the liquid's data, 5 here, and 00 for a plain object. Depot searches put 7
// in z and leave the stack byte 00.
INSTANTIATE_TEST_SUITE_P(Contexts, ContextObjectTripleTest,
    ::testing::Values(ContextTripleRow { "InventorySlot",
                          makeContextMaker<in::TLocationInventoryGameActionContext>(6), plainObject,
                          QByteArray::fromHex("ffff060000"
                                              "d70b"
                                              "06") },
        ContextTripleRow { "ContainerSlot",
            makeContextMaker<in::TLocationContainerWithSlotGameActionContext>(std::uint8_t { 3 }, 5),
            plainObject,
            QByteArray::fromHex("ffff430005"
                                "d70b"
                                "05") },
        ContextTripleRow { "ContainerMoveUp",
            makeContextMaker<in::TLocationContainerWithSlotGameActionContext>(std::uint8_t { 3 }, 254),
            plainObject,
            QByteArray::fromHex("ffff4300fe"
                                "d70b"
                                "00") },
        ContextTripleRow { "ContainerWithoutSlot",
            makeContextMaker<in::TLocationContainerWithSlotGameActionContext>(std::uint8_t { 255 }, 255),
            plainObject,
            QByteArray::fromHex("ffff3f01ff"
                                "d70b"
                                "00") },
        ContextTripleRow { "WorldMapField",
            makeContextMaker<in::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32000, 31000, 7)),
            plainObject,
            QByteArray::fromHex("007d187907"
                                "d70b"
                                "00") },
        ContextTripleRow { "WorldMapStackPosition",
            makeContextMaker<in::TLocationWorldMapCoordinateWithStackPositionContext>(
                TWorldMapCoordinate(32000, 31000, 7), std::uint8_t { 2 }),
            plainObject,
            QByteArray::fromHex("007d187907"
                                "d70b"
                                "02") },
        ContextTripleRow { "UnknownPlaceTakesTheLiquid", makeContextMaker<in::TLocationUnknownContext>(),
            makeContextMaker<in::TLiquidObjectApperanceTypeGameActionContext>(std::uint16_t { 2874 }, 5),
            QByteArray::fromHex("ffff000000"
                                "3a0b"
                                "05") },
        ContextTripleRow { "UnknownPlaceOfAPlainObject", makeContextMaker<in::TLocationUnknownContext>(),
            plainObject,
            QByteArray::fromHex("ffff000000"
                                "d70b"
                                "00") },
        ContextTripleRow { "DepotSearchDepot",
            makeContextMaker<in::TLocationDepotSearchDepotItemGameActionContext>(7), plainObject,
            QByteArray::fromHex("ffff200007"
                                "d70b"
                                "00") },
        ContextTripleRow { "DepotSearchInbox",
            makeContextMaker<in::TLocationDepotSearchInboxItemGameActionContext>(7), plainObject,
            QByteArray::fromHex("ffff210007"
                                "d70b"
                                "00") },
        ContextTripleRow { "BattleListHasNoPlace",
            makeContextMaker<in::TLocationBattleListGameActionContext>(), plainObject,
            QByteArray::fromHex("0000000000"
                                "d70b"
                                "00") },
        ContextTripleRow { "NoContexts", [] { return nullptr; }, [] { return nullptr; },
            QByteArray::fromHex("0000000000"
                                "0000"
                                "00") },
        ContextTripleRow { "LocationGivenAsObject",
            makeContextMaker<in::TLocationInventoryGameActionContext>(3),
            makeContextMaker<in::TLocationInventoryGameActionContext>(3),
            QByteArray::fromHex("ffff030000"
                                "0000"
                                "03") }),
    [](const ::testing::TestParamInfo<ContextTripleRow> &info) { return std::string(info.param.name); });

struct IdentifierRow {
    const char *name;
    TContextMaker object;
    std::uint32_t typeID;
    // Kept apart from the value because an unset data field also reads as 0.
    bool hasData;
    std::uint32_t data;
};

class ContextObjectIdentifierTest : public ::testing::TestWithParam<IdentifierRow> { };

// Works on the identifier alone, without buffer or translator, so a failure here points at the
// helper and not at the writing.
TEST_P(ContextObjectIdentifierTest, TakesTheVariantsDataByte)
{
    pp::ObjectIdentifier identifier;
    TGameActionContextHelper().fillObjectIdentifier(GetParam().object(), identifier);
    EXPECT_EQ(identifier.type_id(), GetParam().typeID);
    EXPECT_EQ(identifier.has_data(), GetParam().hasData);
    EXPECT_EQ(identifier.data(), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Variants, ContextObjectIdentifierTest,
    ::testing::Values(IdentifierRow { "Plain", plainObject, 0x0BD7, false, 0 },
        IdentifierRow { "Liquid",
            makeContextMaker<in::TLiquidObjectApperanceTypeGameActionContext>(std::uint16_t { 2874 }, 5),
            2874, true, 5 },
        IdentifierRow { "Upgradeable",
            makeContextMaker<in::TUpgradeableObjectApperanceTypeGameActionContext>(
                std::uint16_t { 35000 }, std::uint8_t { 2 }),
            35000, true, 2 }),
    [](const ::testing::TestParamInfo<IdentifierRow> &info) { return std::string(info.param.name); });

// Fills one position message repeatedly, which objectTriple does not do, to pin what survives from
// an earlier fill.
TEST(GameActionContextHelper, ANewPlaceReplacesTheOldOneAndAPlacelessContextKeepsIt)
{
    const TGameActionContextHelper helper;
    pp::ObjectPosition position;
    helper.fillObjectPosition(std::make_shared<in::TLocationWorldMapCoordinateWithStackPositionContext>(
                                  TWorldMapCoordinate(100, 200, 7), std::uint8_t { 1 }),
        position);

    // A battle list entry has no place, and the helper leaves the message as it was instead of
    // clearing it. A caller that reuses a position therefore keeps the old map place.
    helper.fillObjectPosition(std::make_shared<in::TLocationBattleListGameActionContext>(), position);
    // Stops the test on another case, since worldmap() would then return a default message and the
    // next check would fail with a misleading y.
    ASSERT_EQ(position.position_case(), pp::ObjectPosition::kWorldmap);
    EXPECT_EQ(position.worldmap().coordinate().y(), 200u);

    // Slot 254 is the one the ContainerMoveUp row uses. Filling it first checks that the next fill
    // replaces the container id as well as the kind of slot, leaving nothing of container 1.
    helper.fillObjectPosition(
        std::make_shared<in::TLocationContainerWithSlotGameActionContext>(std::uint8_t { 1 }, 254), position);
    helper.fillObjectPosition(
        std::make_shared<in::TLocationContainerWithSlotGameActionContext>(std::uint8_t { 2 }, 9), position);
    ASSERT_EQ(position.position_case(), pp::ObjectPosition::kContainer);
    EXPECT_EQ(position.container().container_id(), 2u);
    EXPECT_EQ(position.container().slot_kind_case(), pp::ContainerObjectPosition::kSlot);
    EXPECT_EQ(position.container().slot(), 9u);
}

} // namespace
