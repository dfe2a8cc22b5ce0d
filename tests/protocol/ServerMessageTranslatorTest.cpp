/*
 * Pins how the translator turns raw server bytes into protobuf messages, with hand-written hex as
 * input. The parameterised rows pair a body with a function that builds the wanted message, and
 * the two are compared in serialised form along with the number of bytes consumed. The plain tests
 * below them cover opcodes without a typed message, bodies cut short, stored protobuf records and
 * the starting map view position. A fresh fixture is built for each row, so no reader position or
 * map state passes from one row to the next.
 */
#include "TranslatorFixture.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

namespace pp = dravo::protobuf::protocol;

// The label doubles as the test name suffix, so it must be unique within the suite and hold only
// letters, digits and underscores. The function receives an empty message and must set everything
// the translator is expected to set, the type included.
struct MessageRow {
    const char *label;
    const char *hex;
    std::function<void(pp::GameserverMessage &)> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageRow. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const MessageRow &row, std::ostream *os)
{
    *os << row.label;
}

class ServerMessageReadTest : public ::testing::TestWithParam<MessageRow> { };

// Each body is read completely, nothing beyond it: a trailing marker byte
// stays in the stream.
TEST_P(ServerMessageReadTest, ReadsTheWholeBodyIntoItsTypedMessage)
{
    const MessageRow &row = GetParam();
    const QByteArray body = hexBytes(row.hex);
    // With a further byte present, reading too far does not fail for lack of data; it shows up as
    // a position one or more past the body.
    TranslatorFixture f(body + '\x5a');
    const auto pMessage = f.pTranslator->readGameserverMessage();
    pp::GameserverMessage expected;
    row.expected(expected);
    // Comparing the serialised bytes covers field presence as well as values: a field set without
    // need, or left unset, fails the row even if its value equals the default.
    EXPECT_EQ(pMessage->SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(body.size()));
}

// Adjacent literals join into one hex string, split here by field. The first byte is the opcode
// and numbers of several bytes are little-endian.
INSTANTIATE_TEST_SUITE_P(SessionAndLogin, ServerMessageReadTest,
    ::testing::Values(MessageRow { "LoginChallenge",
                          "1f"
                          "01020304"
                          "05",
                          [](pp::GameserverMessage &m) {
                              m.set_type(31);
                              auto *p = m.MutableExtension(pp::gameserver_login_challenge);
                              // The bytes 01 02 03 04 have the lowest first, which gives
                              // 0x04030201. Four different bytes make a wrong byte order visible.
                              p->set_challenge_timestamp(0x04030201);
                              p->set_challenge_random_number(5);
                          } },
        MessageRow { "LoginErrorEmptyText",
            "14"
            "0000",
            [](pp::GameserverMessage &m) {
                m.set_type(20);
                // A zero length still sets the field. Leaving the text unset would serialise
                // differently.
                m.MutableExtension(pp::gameserver_login_error)->set_text("");
            } },
        MessageRow { "LoginAdviceLatin1BecomesUtf8",
            "15"
            "0400"
            "4772fcdf",
            [](pp::GameserverMessage &m) {
                m.set_type(21);
                // The length 4 counts Latin-1 bytes on the wire. The bytes fc and df each grow to
                // two in UTF-8, so the stored text has six bytes.
                m.MutableExtension(pp::gameserver_login_advice)->set_text("Gr\xc3\xbc\xc3\x9f");
            } },
        MessageRow { "ReadyForSecondaryConnection",
            "0b"
            "0200"
            "6162",
            [](pp::GameserverMessage &m) {
                m.set_type(11);
                m.MutableExtension(pp::gameserver_ready_for_secondary_connection)
                    ->set_secondary_login_text("ab");
            } },
        MessageRow { "LoginWait",
            "16"
            "0100"
            "78"
            "ff",
            [](pp::GameserverMessage &m) {
                m.set_type(22);
                auto *p = m.MutableExtension(pp::gameserver_login_wait);
                p->set_text("x");
                p->set_wait_seconds(255);
            } },
        // The text is cut at its zero byte but all four bytes are consumed;
        // world type 5 lies outside its range and is kept as read.
        MessageRow { "LoginSuccess",
            "17"
            "78563412"
            "3412"
            "02"
            "95000080"
            "00"
            "ffffff7f"
            "00"
            "00000000"
            "01"
            "00"
            "0400"
            "61620063"
            "ffff"
            "05",
            [](pp::GameserverMessage &m) {
                m.set_type(23);
                auto *p = m.MutableExtension(pp::gameserver_login_success);
                p->set_first_value(0x12345678);
                p->set_speed_parameter(0x1234);
                // A fixed-point value is one byte of decimal places and a 32-bit number offset by
                // 0x7fffffff. Here 0x80000095 less 0x7fffffff is 150, and two places make it 1.5.
                p->set_speed_coefficient_a(1.5);
                p->set_speed_coefficient_b(0.0);
                // The lowest raw number, 0, gives the most negative value: 0 less 2147483647, with
                // no decimal places.
                p->set_speed_coefficient_c(-2147483647.0);
                p->set_setting_hints(true);
                p->set_second_flag(false);
                p->set_text("ab");
                p->set_last_value(0xFFFF);
                p->set_world_type(5);
            } },
        MessageRow { "SessionDumpStart",
            "04"
            "01000000"
            "0a00"
            "00"
            "00000080"
            "01"
            "0a000080"
            "00"
            "ffffff7f",
            [](pp::GameserverMessage &m) {
                m.set_type(4);
                auto *p = m.MutableExtension(pp::gameserver_session_dump_start);
                p->set_start_value(1);
                p->set_speed_parameter(10);
                p->set_speed_coefficient_a(1.0);
                // One place and 0x8000000a give 11 / 10. Since serialised bytes are compared, the
                // result must be exactly the same floating-point value as the literal, not merely
                // close to it.
                p->set_speed_coefficient_b(1.1);
                p->set_speed_coefficient_c(0.0);
            } },
        MessageRow { "SessionEndReasonOutOfRange",
            "18"
            "ff",
            [](pp::GameserverMessage &m) {
                m.set_type(24);
                m.MutableExtension(pp::gameserver_session_end_information)->set_session_end_reason(255);
            } },
        MessageRow { "BugReportsAllowedOutOfRange",
            "1a"
            "07",
            [](pp::GameserverMessage &m) {
                m.set_type(26);
                m.MutableExtension(pp::gameserver_bug_reports_allowed)->set_bug_report_state(7);
            } },
        MessageRow { "DeadOrdinaryHasAValue",
            "28"
            "00"
            "63"
            "01",
            [](pp::GameserverMessage &m) {
                m.set_type(40);
                auto *p = m.MutableExtension(pp::gameserver_dead);
                p->set_death_type(0);
                // Death type 0 is followed by a value byte, 0x63 or 99, and then by the flag.
                p->set_death_value(99);
                p->set_death_flag(true);
            } },
        MessageRow { "DeadOtherKindHasNone",
            "28"
            "02"
            "00",
            [](pp::GameserverMessage &m) {
                m.set_type(40);
                auto *p = m.MutableExtension(pp::gameserver_dead);
                // For type 2 the byte after the type is already the flag. Reading a value here
                // would take the flag's byte and then the marker.
                p->set_death_type(2);
                p->set_death_flag(false);
            } },
        MessageRow { "Wait",
            "b6"
            "e803",
            [](pp::GameserverMessage &m) {
                m.set_type(182);
                m.MutableExtension(pp::gameserver_wait)->set_delay(1000);
            } },
        MessageRow { "DravoTime",
            "ef"
            "17"
            "3b",
            [](pp::GameserverMessage &m) {
                m.set_type(239);
                auto *p = m.MutableExtension(pp::gameserver_dravo_time);
                p->set_hour(23);
                p->set_minute(59);
            } },
        MessageRow { "WorldEnteredHasNoBody", "0f",
            [](pp::GameserverMessage &m) {
                m.set_type(15);
                // The call matters for its side effect: it makes the empty extension present.
                // Without it the expected message would hold the type alone.
                m.MutableExtension(pp::gameserver_world_entered);
            } },
        MessageRow { "MarketLeaveHasNoBody", "f7",
            [](pp::GameserverMessage &m) {
                m.set_type(247);
                m.MutableExtension(pp::gameserver_market_leave);
            } }),
    [](const ::testing::TestParamInfo<MessageRow> &info) { return std::string(info.param.label); });

// The type is what the message must report, which for some opcodes is 0 and not the opcode itself.
struct UnknownRow {
    int opcode;
    int type;
};

// Opcodes without a typed message consume only their own byte; the reserved
// message-type values keep their number.
TEST(ServerMessageTranslatorTest, OpcodesWithoutTypedMessageGiveTheUnknownExtension)
{
    // Opcodes 0, 1, 2 and 99 keep their number as type, while 5, 193, 196 and 255 fall back to 0.
    const UnknownRow rows[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 5, 0 }, { 99, 99 }, { 193, 0 }, { 196, 0 },
        { 255, 0 } };
    for (const UnknownRow &row : rows) {
        QByteArray bytes;
        bytes.append(static_cast<char>(row.opcode));
        // 0x0f is the opcode of the world-entered message, which has no body. It serves as the
        // next message in the stream.
        bytes.append('\x0f');
        TranslatorFixture f(bytes);
        const auto pMessage = f.pTranslator->readGameserverMessage();
        EXPECT_EQ(pMessage->type(), row.type) << row.opcode;
        ASSERT_TRUE(pMessage->HasExtension(pp::gameserver_unknown)) << row.opcode;
        // The opcode survives in the extension even where the type became 0, so 193 and 196 can
        // still be told apart.
        EXPECT_EQ(pMessage->GetExtension(pp::gameserver_unknown).opcode(), static_cast<unsigned>(row.opcode));
        EXPECT_FALSE(pMessage->GetExtension(pp::gameserver_unknown).has_raw_data());
        // A second read that gives world-entered proves that the unknown opcode took one byte and
        // left the reader at the start of the next message.
        EXPECT_TRUE(f.pTranslator->readGameserverMessage()->HasExtension(pp::gameserver_world_entered));
    }
}

// The error is the complete exception text, so a change of wording in the reader breaks these
// rows.
struct CutRow {
    const char *label;
    const char *hex;
    const char *error;
};

TEST(ServerMessageTranslatorTest, CutBodiesThrowTheReadersErrorAndReturnNothing)
{
    // The texts name the size of the failed read and the position where it began. A string is
    // requested together with its two-byte length: length 5 asks for 7 bytes at position 1. In the
    // cut login success, 1 + 4 + 2 + 1 bytes are read before the number, hence position 8.
    const CutRow rows[] = {
        { "challenge without timestamp",
            "1f"
            "0102",
            "not enough bytes (4) available at position 1" },
        { "challenge without number",
            "1f"
            "01020304",
            "not enough bytes (1) available at position 5" },
        { "string shorter than its length",
            "14"
            "0500"
            "6162",
            "not enough bytes (7) available at position 1" },
        { "success cut in a fixed-point value",
            "17"
            "78563412"
            "3412"
            "02"
            "9500",
            "not enough bytes (4) available at position 8" },
        { "ordinary death without value",
            "28"
            "00",
            "not enough bytes (1) available at position 2" },
        { "time without minute",
            "ef"
            "17",
            "not enough bytes (1) available at position 2" },
        { "no opcode at all", "", "not enough bytes (1) available at position 0" },
    };
    for (const CutRow &row : rows) {
        TranslatorFixture f(hexBytes(row.hex));
        try {
            f.pTranslator->readGameserverMessage();
            // This records a failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << row.label << ": no exception";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), row.error) << row.label;
        }
    }
}

TEST(ServerMessageTranslatorTest, ParsesStoredRecordsAndKeepsWhatADamagedOneHolds)
{
    pp::GameserverMessage stored;
    stored.set_type(239);
    stored.MutableExtension(pp::gameserver_dravo_time)->set_hour(7);
    const std::string bytes = stored.SerializeAsString();

    // Two records lie back to back, the second lacking its last byte. They carry no length of
    // their own, so the caller passes it, and the first parse must consume exactly that many bytes
    // for the second to start in the right place.
    TranslatorFixture f(QByteArray::fromStdString(bytes + bytes.substr(0, bytes.size() - 1)));
    const auto pWhole = f.pTranslator->parseGameserverMessage(static_cast<quint32>(bytes.size()));
    EXPECT_EQ(pWhole->SerializeAsString(), bytes);
    // A damaged record must still give a message, not an exception, and the type in front of the
    // damage must be kept.
    const auto pCut = f.pTranslator->parseGameserverMessage(static_cast<quint32>(bytes.size() - 1));
    EXPECT_EQ(pCut->type(), 239);
}

TEST(ServerMessageTranslatorTest, MapViewPositionStartsAtTheDefault)
{
    // Nothing is read before the check, because the position is state of the translator that
    // messages can move.
    TranslatorFixture f;
    EXPECT_EQ(xyz(f.pTranslator->mapViewPosition()), std::make_tuple(10, 8, 7));
}

} // namespace
