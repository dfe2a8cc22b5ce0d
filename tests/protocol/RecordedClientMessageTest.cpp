// Client messages recorded in their wire form read back into the typed
// messages the client wrote them from.
#include "ClientWriterFixture.h"
#include "TranslatorFixture.h"
#include "proto/ClientChatMessages.pb.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/GameclientMessage.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/TradeMessages.pb.h"

#include <stdexcept>

namespace {

using namespace clientwriter;

// The upgradeable type of the reading translator's fixture.
constexpr quint16 kUpgradeable = 104;

// What reading changes: the byte after a position's object is kept in the
// object's data, since the position alone does not say what it means.
using TReadBack = std::function<void(pp::GameclientMessage &)>;

// make builds the message to write; readBack then edits a copy of it into what the reader must
// return.
struct RecordedRow {
    const char *name;
    TMake make;
    TReadBack readBack;
};

// GoogleTest finds this through the row's namespace and prints the name for a failing row;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const RecordedRow &row, std::ostream *os)
{
    *os << row.name;
}

// The coordinate is fixed at (32000, 31000, 7); only the stack position differs between rows.
void mapPosition(pp::ObjectPosition *position, quint32 stack)
{
    auto *worldmap = position->mutable_worldmap();
    setCoordinate(worldmap->mutable_coordinate(), 0x7d00, 0x7918, 7);
    worldmap->set_stack_position(stack);
}

// The map position as read back: the stack position moves to the object.
void mapPositionReadBack(pp::ObjectPosition *position, pp::ObjectIdentifier *object)
{
    // Copy first, clear second: after the clear the stack position would read as 0.
    object->set_data(position->worldmap().stack_position());
    // Cleared and not set to 0, because a present 0 would still be serialized and the comparison
    // would fail.
    position->mutable_worldmap()->clear_stack_position();
}

// Meant for types that carry a tier. A plain type sets type_id alone, so that tier stays absent.
void upgradeable(pp::AppearanceTypeUpgradeable *type, quint32 typeId, quint32 tier)
{
    type->set_type_id(typeId);
    type->set_tier(tier);
}

// The test calls readBack for every row, and an empty std::function would throw, so rows without a
// change use this no-op.
const TReadBack kUnchanged = [](pp::GameclientMessage &) {};

// Sets up the writing side; the reading side is a TranslatorFixture made in the test. Both must
// agree that type 104 is upgradeable, because the tier belongs to the wire form only for such a
// type, and a mismatch would shift the bytes after it.
class RecordedClientMessageTest : public ClientWriterTest, public ::testing::WithParamInterface<RecordedRow> {
protected:
    RecordedClientMessageTest()
    {
        dravo::protocol::TSpecialAppearancesForProtocolParsing specialAppearances;
        specialAppearances.upgradeable = { kUpgradeable };
        m_pTranslator->setSpecialAppearances(specialAppearances);
    }
};

TEST_P(RecordedClientMessageTest, WrittenBytesReadBackToTheSameMessage)
{
    const RecordedRow &row = GetParam();
    const auto pWritten = row.make();
    const auto packet = process(pWritten);
    // Without a packet the test has to stop here, as packet->data is used next.
    ASSERT_TRUE(packet);

    // The extra byte 5a lies past the end of the record. A reader that takes one byte too many
    // gets no error from it, but the position check below then fails.
    TranslatorFixture f(packet->data + '\x5a');
    const auto pRead = f.pTranslator->readGameclientMessage();
    pp::GameclientMessage expected = *pWritten;
    row.readBack(expected);
    // Comparing serialized bytes covers the type, the extension and which fields are present.
    EXPECT_EQ(pRead->SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(packet->data.size()));
}

INSTANTIATE_TEST_SUITE_P(
    RecordedClientMessages, RecordedClientMessageTest,
    ::testing::Values(
        RecordedRow{"GoPath", make(pp::gameclient_go_path, [](auto *p) {
                        // The directions are out of numeric order, so sorting or reversing the
                        // list would show.
                        for (int direction : {1, 8, 3}) {
                            p->add_directions(direction);
                        }
                    }),
                    kUnchanged},
        RecordedRow{"EmptyGoPath", make(pp::gameclient_go_path), kUnchanged},
        RecordedRow{"GoNorth", make(pp::gameclient_go_north), kUnchanged},
        RecordedRow{"Stop", make(pp::gameclient_stop), kUnchanged},
        RecordedRow{"GoNorthWest", make(pp::gameclient_go_north_west), kUnchanged},
        RecordedRow{"RotateNorth", make(pp::gameclient_rotate_north), kUnchanged},
        RecordedRow{"RotateWest", make(pp::gameclient_rotate_west), kUnchanged},
        RecordedRow{"MoveObjectFromTheMapIntoAContainer", make(pp::gameclient_move_object, [](auto *p) {
                        // Stack position 2 is written as the byte after the object, so it returns
                        // as the object's data.
                        mapPosition(p->mutable_source(), 2);
                        p->mutable_object()->set_type_id(100);
                        p->mutable_destination()->mutable_container()->set_container_id(2);
                        p->mutable_destination()->mutable_container()->set_slot(4);
                        p->set_count(30);
                        p->set_source_container_flag(true);
                    }),
                    [](pp::GameclientMessage &m) {
                        auto *p = m.MutableExtension(pp::gameclient_move_object);
                        // Only the source changes: the destination is a container, and its slot 4
                        // is read back as a slot.
                        mapPositionReadBack(p->mutable_source(), p->mutable_object());
                    }},
        RecordedRow{"UseObjectInAnInventorySlot", make(pp::gameclient_use_object, [](auto *p) {
                        p->mutable_position()->mutable_inventory()->set_slot(6);
                        p->mutable_object()->set_type_id(100);
                        // The data is given from the start, so nothing has to move and the row can
                        // use kUnchanged.
                        p->mutable_object()->set_data(6);
                        p->set_index(1);
                    }),
                    kUnchanged},
        RecordedRow{"CloseContainer", make(pp::gameclient_close_container, [](auto *p) { p->set_container_id(3); }),
                    kUnchanged},
        RecordedRow{"UpContainer", make(pp::gameclient_up_container, [](auto *p) { p->set_container_id(4); }),
                    kUnchanged},
        RecordedRow{"LookAtTheMap", make(pp::gameclient_look, [](auto *p) {
                        mapPosition(p->mutable_position(), 1);
                        p->mutable_object()->set_type_id(200);
                    }),
                    [](pp::GameclientMessage &m) {
                        auto *p = m.MutableExtension(pp::gameclient_look);
                        mapPositionReadBack(p->mutable_position(), p->mutable_object());
                    }},
        RecordedRow{"TalkSayHasOnlyTheText", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(1);
                        // c3 a4 is one letter in UTF-8; both bytes must come back as they are.
                        p->set_text("hi \xc3\xa4");
                    }),
                    kUnchanged},
        RecordedRow{"TalkInAChannel", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(7);
                        // The mode decides what goes with the text: mode 7 has a channel id, modes
                        // 5 and 16 a receiver, and mode 1 nothing.
                        p->set_channel_id(9);
                        p->set_text("x");
                    }),
                    kUnchanged},
        RecordedRow{"TalkToAPlayer", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(5);
                        p->set_receiver("Ann");
                        p->set_text("y");
                    }),
                    kUnchanged},
        RecordedRow{"TalkToAnNpc", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(16);
                        p->set_receiver("Bo");
                        p->set_text("trade");
                    }),
                    kUnchanged},
        // Written whole by the client, so read whole, unlike server texts.
        RecordedRow{"TalkKeepsZeroBytesOfReceiverAndText", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(5);
                        // The length is given because a string built from the bare literal would
                        // end at the first zero byte.
                        p->set_receiver(std::string("A\0n", 3));
                        p->set_text(std::string("hi\0\0", 4));
                    }),
                    kUnchanged},
        RecordedRow{"MarketBrowseOfAKindWithoutType", make(pp::gameclient_market_browse, [](auto *p) { p->set_kind(1); }),
                    kUnchanged},
        RecordedRow{"MarketBrowseOfAnUpgradeableType", make(pp::gameclient_market_browse, [](auto *p) {
                        p->set_kind(3);
                        // 104 is in the upgradeable set, so its tier 2 is part of the record.
                        upgradeable(p->mutable_type(), kUpgradeable, 2);
                    }),
                    kUnchanged},
        RecordedRow{"MarketBrowseOfAPlainType", make(pp::gameclient_market_browse, [](auto *p) {
                        p->set_kind(3);
                        // 200 is not in the upgradeable set, so no tier is set and none may appear
                        // in the result.
                        p->mutable_type()->set_type_id(200);
                    }),
                    kUnchanged},
        RecordedRow{"MarketCreate", make(pp::gameclient_market_create, [](auto *p) {
                        p->set_offer_kind(1);
                        upgradeable(p->mutable_type(), kUpgradeable, 1);
                        p->set_count(5);
                        // This price needs more than 32 bits: cut to 32, it would come back as 2.
                        p->set_price(0x100000002ULL);
                        p->set_flag_5(true);
                    }),
                    kUnchanged},
        RecordedRow{"MarketCancel", make(pp::gameclient_market_cancel, [](auto *p) {
                        // The value has four different bytes, so a wrong byte order would show.
                        p->mutable_offer_id()->set_value_1(0x12345678);
                        p->mutable_offer_id()->set_value_2(7);
                    }),
                    kUnchanged},
        RecordedRow{"MarketAccept", make(pp::gameclient_market_accept, [](auto *p) {
                        p->mutable_offer_id()->set_value_1(1);
                        p->mutable_offer_id()->set_value_2(2);
                        p->set_count(3);
                    }),
                    kUnchanged}),
    [](const auto &info) { return std::string(info.param.name); });

// An opcode that is not read back is its byte alone; the next byte stays.
TEST(RecordedClientMessageReaderTest, OtherOpcodesGiveTheUnknownMessage)
{
    for (const int opcode : { 110, 0, 141, 255 }) {
        // 255 does not fit a signed char, yet the opcode must still be read as 255 and not as -1.
        TranslatorFixture f(QByteArray(1, static_cast<char>(opcode)) + '\x5a');
        const auto pMessage = f.pTranslator->readGameclientMessage();
        pp::GameclientMessage expected;
        expected.set_type(opcode);
        expected.MutableExtension(pp::gameclient_unknown)->set_opcode(opcode);
        EXPECT_EQ(pMessage->SerializeAsString(), expected.SerializeAsString()) << opcode;
        EXPECT_EQ(f.pDeviceReader->pos(), 1u) << opcode;
    }
}

TEST(RecordedClientMessageReaderTest, ARecordCutInItsBodyThrowsTheReadersError)
{
    // 0x96 is 150, the talk opcode, 07 is a mode with a channel and 0900 is channel 9. The record
    // ends at position 4, where the two-byte length of the text would begin.
    TranslatorFixture f(QByteArray::fromHex("96070900"));
    try {
        f.pTranslator->readGameclientMessage();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "not enough bytes (2) available at position 4");
    }
}

} // namespace
