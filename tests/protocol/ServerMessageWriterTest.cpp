// The scripted world's message writer against the client's translator: each
// message must come back as its own typed message, read to its last byte, with
// its fields in their places. The expected opcodes come from the protocol's
// opcode table, not from the writer.
#include "TranslatorFixture.h"
#include "gameservertestserver/TServerMessageWriter.h"
#include "proto/GameserverMessageExtensions.pb.h"

#include <QFile>
#include <QTextStream>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::testserver::EFlatMessage;
using dravo::testserver::TServerMessageWriter;
using dravo::testserver::TWorldPosition;

// Gives the opcode the table lists for a server message, or -1 if the name is missing or the table
// could not be opened. The name must match the table's spelling exactly.
int opcodeOf(const QString &typedMessage)
{
    // The table is read on the first call and kept for the whole run, since a static local is
    // initialised once.
    static const std::map<QString, int> opcodes = [] {
        std::map<QString, int> table;
        QFile file(QStringLiteral(DRAVO_OPCODE_TABLE));
        // If the file cannot be opened the map stays empty and each lookup gives -1. The flat
        // message test turns that into a failure.
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            while (!in.atEnd()) {
                // A usable line has five words: "server", the opcode, the name and two more that
                // are not used here. Skipping empty parts lets columns be padded with several
                // spaces. Blank lines and lines of another shape are passed over.
                const QStringList f = in.readLine().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (f.size() == 5 && f[0] == QLatin1String("server"))
                    table[f[2]] = f[1].toInt();
            }
        }
        return table;
    }();
    const auto found = opcodes.find(typedMessage);
    return found == opcodes.end() ? -1 : found->second;
}

// Reads the one message the bytes must hold.
pp::GameserverMessage readOne(const QByteArray &bytes)
{
    // A new fixture means a new translator with its default map position, so this suits messages
    // that do not depend on earlier ones.
    TranslatorFixture f(bytes);
    const auto pMessage = f.pTranslator->readGameserverMessage();
    // A non-fatal check is needed because the fatal ones return without a value and do not compile
    // in a function that returns a message. The caller therefore still gets the message when bytes
    // are left over.
    EXPECT_TRUE(f.pBuffer->atEnd()) << "bytes left after the message";
    // Returned as a copy, so the result stays valid after the fixture is gone.
    return *pMessage;
}

// One message of the flat kind, which is written from nothing more than a list of fields. The
// fields stand in the order in which the writer expects them and may be numbers, texts or
// positions.
struct TFlatRow {
    EFlatMessage message;
    std::vector<TServerMessageWriter::TFlatField> fields;
    // The name in the opcode table, which can differ from the enumerator: TextMessage is listed as
    // "Message".
    QString typedMessage;
    // Fields whose order the reader could mistake; empty where the length
    // says all.
    std::function<void(const pp::GameserverMessage &)> check;
};

// Shared by the tests that need a place on the map. Its three coordinates differ, so swapped ones
// would not go unnoticed where they are checked.
const TWorldPosition Field { 32100, 31900, 7 };

// Rows without a check rely on two facts tested for all of them: the type matches the opcode table
// and no byte is left. Rows with a check use different values for neighbouring fields, because two
// fields of equal width could be swapped without changing the length.
std::vector<TFlatRow> flatRows()
{
    using M = EFlatMessage;
    return {
        { M::Ping, {}, "Ping", {} },
        { M::PingBack, {}, "PingBack", {} },
        { M::PendingStateEntered, {}, "PendingStateEntered", {} },
        { M::WorldEntered, {}, "WorldEntered", {} },
        { M::ReadyForSecondaryConnection, { QStringLiteral("ready") }, "ReadyForSecondaryConnection", {} },
        { M::LoginError, { QStringLiteral("no") }, "LoginError", {} },
        { M::LoginAdvice, { QStringLiteral("rest") }, "LoginAdvice", {} },
        { M::LoginWait, { QStringLiteral("queue"), 12u }, "LoginWait",
            [](const pp::GameserverMessage &m) {
                const auto &wait = m.GetExtension(pp::gameserver_login_wait);
                EXPECT_EQ(wait.text(), "queue");
                EXPECT_EQ(wait.wait_seconds(), 12u);
            } },
        { M::SessionEndInformation, { 3u }, "SessionEndInformation", {} },
        { M::MoveCreature, { Field, 2u, TWorldPosition { 32101, 31900, 7 } }, "MoveCreature", {} },
        { M::SnapBack, { 1u }, "SnapBack", {} },
        { M::Stop, {}, "Stop", {} },
        { M::CreatureHealth, { 0x10000001u, 40u }, "CreatureHealth",
            [](const pp::GameserverMessage &m) {
                const auto &creature = m.GetExtension(pp::gameserver_creature_health).creature();
                EXPECT_EQ(creature.creature_id(), 0x10000001u);
                EXPECT_EQ(creature.health(), 40u);
            } },
        { M::CreatureLight, { 7u, 3u, 215u }, "CreatureLight",
            [](const pp::GameserverMessage &m) {
                // Intensity and colour both fit in one byte, so only their values, 3 and 215, show
                // whether they were taken in the right order.
                const auto &creature = m.GetExtension(pp::gameserver_creature_light).creature();
                EXPECT_EQ(creature.light_intensity(), 3u);
                EXPECT_EQ(creature.light_color(), 215u);
            } },
        { M::CreatureSpeed, { 7u, 110u, 240u }, "CreatureSpeed",
            [](const pp::GameserverMessage &m) {
                // The two speeds end up in different places: the first in the message itself, the
                // second in the nested creature.
                const auto &speed = m.GetExtension(pp::gameserver_creature_speed);
                EXPECT_EQ(speed.first_speed(), 110u);
                EXPECT_EQ(speed.creature().speed(), 240u);
            } },
        { M::CreatureSkull, { 7u, 4u }, "CreatureSkull", {} },
        { M::CreatureParty, { 7u, 2u }, "CreatureParty", {} },
        { M::CreatureUnpass, { 7u, 1u }, "CreatureUnpass", {} },
        { M::CreatureMarks, { 7u, 2u, 180u }, "CreatureMarks",
            [](const pp::GameserverMessage &m) {
                const auto &marks = m.GetExtension(pp::gameserver_creature_marks);
                EXPECT_EQ(marks.creature_id(), 7u);
                EXPECT_EQ(marks.mark_kind(), 2u);
                EXPECT_EQ(marks.mark_value(), 180u);
            } },
        { M::InspectionState, { 7u, 1u }, "InspectionState", {} },
        { M::ClearTarget, { 7u }, "ClearTarget", {} },
        { M::PlayerState, { 0b101u, 0u }, "PlayerState", {} },
        { M::SetTactics, { 2u, 1u, 0u, 3u }, "SetTactics",
            [](const pp::GameserverMessage &m) {
                // Chase mode is sent as 1 and secure mode as 0, so exchanging the two flags would
                // fail both checks.
                const auto &tactics = m.GetExtension(pp::gameserver_set_tactics);
                EXPECT_EQ(tactics.combat_mode(), 2u);
                EXPECT_TRUE(tactics.chase_mode());
                EXPECT_FALSE(tactics.secure_mode());
                EXPECT_EQ(tactics.pvp_mode(), 3u);
            } },
        { M::SpellDelay, { 7u, 2000u }, "SpellDelay",
            [](const pp::GameserverMessage &m) {
                const auto &delay = m.GetExtension(pp::gameserver_spell_delay);
                EXPECT_EQ(delay.spell_id(), 7u);
                EXPECT_EQ(delay.delay(), 2000u);
            } },
        { M::SpellGroupDelay, { 1u, 1000u }, "SpellGroupDelay",
            [](const pp::GameserverMessage &m) {
                const auto &delay = m.GetExtension(pp::gameserver_spell_group_delay);
                EXPECT_EQ(delay.spell_group(), 1u);
                EXPECT_EQ(delay.delay(), 1000u);
            } },
        { M::MultiUseDelay, { 500u }, "MultiUseDelay", {} },
        { M::Blessings, { 0b11u, 2u }, "Blessings",
            [](const pp::GameserverMessage &m) {
                const auto &blessings = m.GetExtension(pp::gameserver_blessings);
                // The first field is a bit mask. Its two set bits in 0b11 come back as two entries
                // of a repeated field.
                EXPECT_EQ(blessings.blessings_size(), 2);
                EXPECT_EQ(blessings.blessing_state(), 2u);
            } },
        { M::SwitchPreset, { 3u }, "SwitchPreset", {} },
        { M::HirelingNameChange, { 5u, 6u }, "HirelingNameChange",
            [](const pp::GameserverMessage &m) {
                const auto &change = m.GetExtension(pp::gameserver_hireling_name_change);
                EXPECT_EQ(change.value_1(), 5u);
                EXPECT_EQ(change.value_2(), 6u);
            } },
        { M::UnjustifiedPoints, { 1u, 2u, 3u, 4u, 5u, 6u, 7u }, "UnjustifiedPoints",
            [](const pp::GameserverMessage &m) {
                const auto &points = m.GetExtension(pp::gameserver_unjustified_points);
                // The first six numbers form three pairs, (1, 2), (3, 4) and (5, 6), and the
                // seventh stands alone. Checking the first, the sixth and the last fixes both ends
                // of the sequence.
                EXPECT_EQ(points.points_1().first_value(), 1u);
                EXPECT_EQ(points.points_3().second_value(), 6u);
                EXPECT_EQ(points.last_value(), 7u);
            } },
        { M::PvpSituations, { 2u }, "PvpSituations", {} },
        { M::CloseChannel, { 9u }, "CloseChannel", {} },
        { M::BuddyStatusChange, { 7u, 1u }, "BuddyStatusChange",
            [](const pp::GameserverMessage &m) {
                const auto &buddy = m.GetExtension(pp::gameserver_buddy_status_change).buddy();
                EXPECT_EQ(buddy.buddy_id(), 7u);
                EXPECT_EQ(buddy.status(), 1u);
            } },
        { M::EditGuildMessage, { QStringLiteral("motd") }, "EditGuildMessage", {} },
        { M::RemoveGraphicalEffect, { Field, 12u }, "RemoveGraphicalEffect",
            [](const pp::GameserverMessage &m) {
                const auto &effect = m.GetExtension(pp::gameserver_remove_graphical_effect).effect();
                EXPECT_EQ(effect.type_id(), 12u);
                // The type id sits on the effect object itself, while the coordinate is held in an
                // extension of it.
                EXPECT_EQ(effect.GetExtension(pp::graphical_effect).coordinate().x(), 32100u);
            } },
        { M::PrivateChannel, { QStringLiteral("Ann") }, "PrivateChannel",
            [](const pp::GameserverMessage &m) {
                EXPECT_EQ(m.GetExtension(pp::gameserver_private_channel).name(), "Ann");
            } },
        { M::CloseContainer, { 3u }, "CloseContainer", {} },
        { M::DeleteInventory, { 6u }, "DeleteInventory", {} },
        { M::CloseNPCTrade, {}, "CloseNPCTrade", {} },
        { M::MarketLeave, {}, "MarketLeave", {} },
        { M::TextMessage, { 17u, QStringLiteral("You are hungry.") }, "Message",
            [](const pp::GameserverMessage &m) {
                const auto &message = m.GetExtension(pp::gameserver_message);
                EXPECT_EQ(message.mode(), 17);
                EXPECT_EQ(message.text(), "You are hungry.");
            } },
    };
}

// Sends each row through the writer and back through the translator. The table, being independent
// of both, decides the opcode, so a writer and a reader that agree on a wrong number would still
// fail.
TEST(ServerMessageWriterTest, EveryFlatMessageReadsBackAsItsTypedMessage)
{
    for (const TFlatRow &row : flatRows()) {
        SCOPED_TRACE(row.typedMessage.toStdString());
        TServerMessageWriter writer;
        writer.flat(row.message, row.fields);
        const pp::GameserverMessage message = readOne(writer.bytes());
        // Stops with a clear cause when the table has no entry for the name, before -1 can appear
        // as a mere opcode mismatch.
        ASSERT_NE(opcodeOf(row.typedMessage), -1);
        EXPECT_EQ(static_cast<int>(message.type()), opcodeOf(row.typedMessage));
        // An empty std::function converts to false, and calling one would throw.
        if (row.check)
            row.check(message);
    }
}

// The writer must refuse a field list that does not match the message's shape in count, kind or
// range, and must leave no partial message behind.
TEST(ServerMessageWriterTest, FieldsThatDoNotFitTheShapeAreRefusedAndNothingIsWritten)
{
    using TFields = std::vector<TServerMessageWriter::TFlatField>;
    // In order: a field too few, a field too many, 256 for an 8-bit field, 0x10000 for a 16-bit
    // field, a number in place of a text, and a number in place of a position.
    const std::vector<std::pair<EFlatMessage, TFields>> refused {
        { EFlatMessage::CreatureHealth, { 7u } },
        { EFlatMessage::CreatureHealth, { 7u, 40u, 1u } },
        { EFlatMessage::CreatureHealth, { 7u, 256u } },
        { EFlatMessage::CloseChannel, { 0x10000u } },
        { EFlatMessage::LoginAdvice, { 1u } },
        { EFlatMessage::MoveCreature, { 1u, 2u, 3u } },
    };
    for (const auto &[message, fields] : refused) {
        TServerMessageWriter writer;
        EXPECT_THROW(writer.flat(message, fields), std::invalid_argument);
        // Not even the opcode may remain. A lone opcode in the buffer would make the reader take
        // the following message for its body.
        EXPECT_TRUE(writer.bytes().isEmpty());
    }
}

TEST(ServerMessageWriterTest, ABalanceThatCanBeNegativeTravelsSigned)
{
    // The first balance does not fit in 32 bits, the second is negative, and the third is a small
    // positive one for another resource type.
    const std::vector<std::tuple<quint8, qint64>> balances { { 0, 12345678901LL }, { 30, -5 }, { 80, 7 } };
    for (const auto &[type, balance] : balances) {
        SCOPED_TRACE(type);
        TServerMessageWriter writer;
        writer.resourceBalance(type, balance);
        const auto message = readOne(writer.bytes()).GetExtension(pp::gameserver_resource_balance);
        EXPECT_EQ(message.resource_type(), type);
        // The message has two balance fields, and which one is filled depends on the resource
        // type. The check takes the signed one if present, so it compares the number whichever way
        // it travelled.
        EXPECT_EQ(
            message.has_signed_balance() ? message.signed_balance() : static_cast<qint64>(message.balance()),
            balance);
    }
}

// Covers messages whose length depends on their content: optional fields, lists and texts.
TEST(ServerMessageWriterTest, TheVariableMessagesReadBackWhole)
{
    // One writer serves all the messages here. Taking the bytes must also empty it, or the next
    // message would follow the old one and readOne would find bytes left over.
    TServerMessageWriter writer;
    writer.dead(0, 9, true);
    auto dead = readOne(writer.takeBytes()).GetExtension(pp::gameserver_dead);
    EXPECT_EQ(dead.death_value(), 9u);
    EXPECT_TRUE(dead.death_flag());
    // The value 9 is passed again, but for death type 1 the writer has to leave it out, as the
    // translator expects no value there.
    writer.dead(1, 9, false);
    dead = readOne(writer.takeBytes()).GetExtension(pp::gameserver_dead);
    EXPECT_FALSE(dead.has_death_value());

    writer.premiumTrigger({ 4, 5 });
    EXPECT_EQ(readOne(writer.takeBytes()).GetExtension(pp::gameserver_premium_trigger).triggers_size(), 2);

    // A single effect still arrives in a list, because the typed message holds a repeated field.
    writer.graphicalEffect(Field, 12);
    const auto effects = readOne(writer.takeBytes()).GetExtension(pp::gameserver_graphical_effects);
    ASSERT_EQ(effects.effects_size(), 1);
    EXPECT_EQ(effects.effects(0).type_id(), 12u);

    TServerMessageWriter::TBuddy buddy;
    buddy.id = 7;
    buddy.name = QStringLiteral("Tobin");
    buddy.status = 1;
    buddy.groups = { 1, 2 };
    writer.buddyData(buddy);
    const auto read = readOne(writer.takeBytes()).GetExtension(pp::gameserver_buddy_data).buddy();
    EXPECT_EQ(read.name(), "Tobin");
    EXPECT_EQ(read.status(), 1u);
    EXPECT_EQ(read.group_ids_size(), 2);

    // The number after the groups, 5, belongs to the whole message and follows the list. It reads
    // back correctly only if the group entry has the right length.
    writer.buddyGroupData({ { 1, QStringLiteral("Friends"), true } }, 5);
    const auto groups = readOne(writer.takeBytes()).GetExtension(pp::gameserver_buddy_group_data);
    ASSERT_EQ(groups.groups_size(), 1);
    EXPECT_EQ(groups.groups(0).name(), "Friends");
    EXPECT_EQ(groups.group_value_2(), 5u);

    writer.objectInfo(
        { { { 3031, 0 }, QStringLiteral("gold coin") }, { { 2874, 7 }, QStringLiteral("vial") } });
    const auto names = readOne(writer.takeBytes()).GetExtension(pp::gameserver_object_info);
    ASSERT_EQ(names.infos_size(), 2);
    // The second entry is the telling one: a byte too many or too few in the first would shift
    // everything read here.
    EXPECT_EQ(names.infos(1).object().type_id(), 2874u);
    EXPECT_EQ(names.infos(1).object().data(), 7u);
    EXPECT_EQ(names.infos(1).name(), "vial");

    writer.playerInventory({ { { 3031, 0 }, 300 }, { { 3264, 2 }, 1 } });
    const auto carried = readOne(writer.takeBytes()).GetExtension(pp::gameserver_player_inventory);
    ASSERT_EQ(carried.items_size(), 2);
    // 300 does not fit in one byte, so a count cut to 8 bits would come back as 44.
    EXPECT_EQ(carried.items(0).count(), 300u);
    EXPECT_EQ(carried.items(1).object().type_id(), 3264u);
    EXPECT_EQ(carried.items(1).object().data(), 2u);
}

// The floors that come into view depend on where the map stood, so the
// translator reads them after the full map, as a session does. Type 200 is
// none of the fixture's special objects.
TEST(ServerMessageWriterTest, TheFloorsThatComeIntoViewReadBackWhole)
{
    // Puts the same single object on any field asked for, so the position is ignored. An object
    // without extra bytes keeps the map data simple.
    const auto ground = [](const TWorldPosition &) {
        return std::vector<dravo::testserver::TFieldThing> { { 200 } };
    };
    TServerMessageWriter writer;
    // The full map must come first, since it sets the position from which the translator works out
    // what the floor messages contain.
    writer.fullMap({ 100, 100, 7 }, ground);
    // The view goes from floor 7 down to 8 and back up. The x and y coordinates rise by one on the
    // way down and return to 100 on the way up.
    writer.bottomFloor({ 101, 101, 8 }, ground);
    writer.topFloor({ 100, 100, 7 }, ground);
    // All three messages go through one translator. Using readOne for each would start again from
    // the default position and lose the state the floor messages need.
    TranslatorFixture f(writer.bytes());
    std::vector<int> types;
    while (!f.pBuffer->atEnd())
        types.push_back(static_cast<int>(f.pTranslator->readGameserverMessage()->type()));
    // The order of types also checks the lengths: if a floor were read too short or too long, the
    // next opcode would be taken from the middle of the data.
    EXPECT_EQ(types,
        (std::vector<int> { opcodeOf(QStringLiteral("FullMap")), opcodeOf(QStringLiteral("BottomFloor")),
            opcodeOf(QStringLiteral("TopFloor")) }));
}

// Talk of every mode carries the place or the channel its mode calls for,
// and nothing else.
TEST(ServerMessageWriterTest, StatementsCarryWhatTheirModeCallsFor)
{
    // States for a talk mode whether a position or a channel must be present. The two never occur
    // together in the cases below.
    struct TCase {
        quint8 mode;
        bool placed;
        bool inChannel;
    };
    // Modes 1, 10 and 53 carry a place, 7 and 14 a channel, and 4 and 11 neither.
    for (const TCase &c : { TCase { 1, true, false }, TCase { 10, true, false }, TCase { 53, true, false },
             TCase { 7, false, true }, TCase { 14, false, true }, TCase { 4, false, false },
             TCase { 11, false, false } }) {
        // The mode is converted to int because a quint8 would be printed as a character.
        SCOPED_TRACE(int { c.mode });
        TServerMessageWriter writer;
        // The place and channel 6 are passed for every mode, so it is the writer that must drop
        // what the mode does not call for. Writing either without need would shift the text behind
        // it.
        writer.talk({ QStringLiteral("Ann"), 20, c.mode, Field, 6, QStringLiteral("hello") });
        const auto talk = readOne(writer.bytes()).GetExtension(pp::gameserver_talk);
        EXPECT_EQ(talk.speaker_name(), "Ann");
        EXPECT_EQ(talk.speaker_value(), 20u);
        EXPECT_EQ(talk.has_position(), c.placed);
        EXPECT_EQ(talk.has_channel_id(), c.inChannel);
        EXPECT_EQ(talk.text(), "hello");
    }
}

TEST(ServerMessageWriterTest, ChannelsAndNumbersOnTheMapReadBackWhole)
{
    TServerMessageWriter writer;
    writer.channels({ { 3, QStringLiteral("World Chat") }, { 6, QStringLiteral("Help") } });
    const auto channels = readOne(writer.takeBytes()).GetExtension(pp::gameserver_channels);
    ASSERT_EQ(channels.channels_size(), 2);
    // The second channel is checked because its position in the data depends on the length of the
    // first one's name.
    EXPECT_EQ(channels.channels(1).channel_id(), 6u);
    EXPECT_EQ(channels.channels(1).name(), "Help");

    // The two name lists have different sizes, 2 and 1, so exchanging them would be noticed.
    writer.openChannel({ 6, QStringLiteral("Help") }, { QStringLiteral("Ann"), QStringLiteral("Bo") },
        { QStringLiteral("Cy") });
    const auto open = readOne(writer.takeBytes()).GetExtension(pp::gameserver_open_channel);
    EXPECT_EQ(open.participant_lists().participants_size(), 2);
    ASSERT_EQ(open.participant_lists().other_participants_size(), 1);
    EXPECT_EQ(open.participant_lists().other_participants(0), "Cy");

    // Two values, one value, a value of 64 bits.
    struct TCase {
        quint8 mode;
        qint64 value;
        bool secondValue;
    };
    // The cases also cover a negative number, -12, and one beyond 32 bits: 5000000000 is more than
    // 4294967295, so mode 26 must use the wide form.
    for (const TCase &c :
        { TCase { 23, -12, true }, TCase { 25, 40, false }, TCase { 26, 5000000000LL, false } }) {
        SCOPED_TRACE(int { c.mode });
        // The same further numbers, 7 and 30, are passed in every case, yet a second value may be
        // present for mode 23 alone. The text comes last and so shows whether the numbers before
        // it had the right length.
        writer.valueMessage({ c.mode, Field, c.value, 180, 7, 30, QStringLiteral("numbers") });
        const auto message = readOne(writer.takeBytes()).GetExtension(pp::gameserver_message);
        EXPECT_EQ(message.value(), c.value);
        EXPECT_EQ(message.value_color(), 180u);
        EXPECT_EQ(message.has_second_value(), c.secondValue);
        EXPECT_EQ(message.position().x(), 32100u);
        EXPECT_EQ(message.text(), "numbers");
    }
    // A mode that carries no numbers is refused by this call.
    EXPECT_THROW(
        writer.valueMessage({ 22, Field, 1, 0, 0, 0, QStringLiteral("no numbers") }), std::invalid_argument);
    // The loop took all earlier bytes, so an empty buffer shows that the refused call wrote
    // nothing.
    EXPECT_TRUE(writer.bytes().isEmpty());
}

// The fixture's type 100 is a pile (and a container, which the pile wins),
// 102 a container, 104 upgradeable: each object carries its extra bytes.
TEST(ServerMessageWriterTest, ContainersAndTheirObjectsReadBackWhole)
{
    // The last member holds the extra bytes that follow the object's type on the wire, given here
    // by hand. They must match what the fixture says about the type: one byte for container 102,
    // and for pile 100 one byte with the count, 7.
    const dravo::testserver::TFieldThing bag { 102, nullptr, false, QByteArray(1, '\0') };
    const dravo::testserver::TFieldThing pile { 100, nullptr, false, QByteArray(1, '\x07') };
    TServerMessageWriter writer;
    // The container describes itself with one object and then lists its contents. The pile comes
    // before the bag so that the pile's count byte has to be consumed correctly for the bag to be
    // found.
    writer.container({ 4, bag, QStringLiteral("bag"), 8, true, 2, 0, { pile, bag } });
    const auto container = readOne(writer.takeBytes()).GetExtension(pp::gameserver_container);
    EXPECT_EQ(container.container_id(), 4u);
    EXPECT_EQ(container.container_object().type_id(), 102u);
    EXPECT_EQ(container.name(), "bag");
    EXPECT_EQ(container.slot_count(), 8u);
    EXPECT_TRUE(container.container_flag_a());
    EXPECT_EQ(container.count_a(), 2u);
    ASSERT_EQ(container.objects_size(), 2);
    EXPECT_EQ(container.objects(0).GetExtension(pp::cumulative_object).count(), 7u);
    EXPECT_EQ(container.objects(1).type_id(), 102u);

    writer.createInContainer(4, 0, pile);
    EXPECT_EQ(
        readOne(writer.takeBytes()).GetExtension(pp::gameserver_create_in_container).thing().type_id(), 100u);
    writer.changeInContainer(4, 1, bag);
    EXPECT_EQ(readOne(writer.takeBytes()).GetExtension(pp::gameserver_change_in_container).slot(), 1u);
    // Without a further object the message says that none moves into view, and the reader must
    // leave the field unset.
    writer.deleteInContainer(4, 1);
    EXPECT_FALSE(readOne(writer.takeBytes()).GetExtension(pp::gameserver_delete_in_container).has_thing());
    // The optional object is passed by pointer. When it is given, the same kind of message carries
    // it as its thing.
    writer.deleteInContainer(4, 1, &pile);
    EXPECT_EQ(
        readOne(writer.takeBytes()).GetExtension(pp::gameserver_delete_in_container).thing().type_id(), 100u);
    writer.changeOnMap(Field, 2, pile);
    const auto changed = readOne(writer.takeBytes()).GetExtension(pp::gameserver_change_on_map);
    EXPECT_EQ(changed.stack_position(), 2u);
    // The count is checked here too, since an object on the map must carry the same extra byte as
    // one in a container.
    EXPECT_EQ(changed.thing().GetExtension(pp::cumulative_object).count(), 7u);
}

// Type 101 is neither pile nor upgradeable: its entries carry no tier; those
// of the upgradeable type 104 carry theirs.
TEST(ServerMessageWriterTest, StashAndDepotSearchMessagesReadBackWhole)
{
    const dravo::testserver::TFieldThing pile { 100, nullptr, false, QByteArray(1, '\x07') };
    TServerMessageWriter writer;
    // The remaining members keep their defaults, so the container is written without contents and
    // the depot search flag is what sets it apart. It comes back as container_flag_b.
    dravo::testserver::TServerMessageWriter::TContainerView locker;
    locker.id = 1;
    locker.object = { 102, nullptr, false, QByteArray(1, '\0') };
    locker.depotSearch = true;
    writer.container(locker);
    EXPECT_TRUE(readOne(writer.takeBytes()).GetExtension(pp::gameserver_container).container_flag_b());

    // 70000 is above 65535, the highest 16-bit number, so a narrower count would not survive.
    writer.stash({ { 101, 70000 }, { 103, 2 } }, 98);
    const auto stash = readOne(writer.takeBytes()).GetExtension(pp::gameserver_stash);
    ASSERT_EQ(stash.objects_size(), 2);
    EXPECT_EQ(stash.objects(0).type_id(), 101u);
    EXPECT_EQ(stash.objects(0).count(), 70000u) << "stash counts are 32 bits wide";
    EXPECT_EQ(stash.objects(1).type_id(), 103u);
    EXPECT_EQ(stash.remaining_stash_slots(), 98u);

    // The same 70000 must stop at 65535 here and not wrap round to 4464. The tiered entry stands
    // between two without a tier, so a tier byte written or left out wrongly would spoil the entry
    // after it.
    writer.depotSearchResult(
        { { { 101, std::nullopt }, 70000 }, { { 104, 2 }, 1 }, { { 103, std::nullopt }, 9 } });
    const auto found = readOne(writer.takeBytes()).GetExtension(pp::gameserver_depot_search_result);
    ASSERT_EQ(found.objects_size(), 3);
    EXPECT_EQ(found.objects(0).object().type_id(), 101u);
    EXPECT_EQ(found.objects(0).count(), 65535u) << "a search counts in 16 bits and stops there";
    EXPECT_EQ(found.objects(1).object().tier(), 2u);
    EXPECT_EQ(found.objects(1).count(), 1u);
    EXPECT_EQ(found.objects(2).count(), 9u);

    // Both the object list and the counts are empty here, which leaves the tier of the requested
    // type as the point under test.
    writer.depotSearchDetailList({ 104, 3 }, {}, 0, 0);
    EXPECT_EQ(readOne(writer.takeBytes())
                  .GetExtension(pp::gameserver_depot_search_detail_list)
                  .object_type()
                  .tier(),
        3u);
    // The total, 14, is larger than the two objects sent, so it is a number of its own and not the
    // length of the list. The last argument, 5, comes back as the count of one type entry.
    writer.depotSearchDetailList({ 101, std::nullopt }, { pile, pile }, 14, 5);
    const auto details = readOne(writer.takeBytes()).GetExtension(pp::gameserver_depot_search_detail_list);
    EXPECT_EQ(details.object_type().type_id(), 101u);
    EXPECT_EQ(details.first_total(), 14u);
    ASSERT_EQ(details.first_objects_size(), 2);
    EXPECT_EQ(details.first_objects(1).GetExtension(pp::cumulative_object).count(), 7u);
    EXPECT_EQ(details.second_objects_size(), 0);
    ASSERT_EQ(details.type_counts_size(), 1);
    EXPECT_EQ(details.type_counts(0).count(), 5u);
    // A last argument of 0 gives no type entry at all, not an entry with count 0.
    writer.depotSearchDetailList({ 101, std::nullopt }, {}, 0, 0);
    EXPECT_EQ(
        readOne(writer.takeBytes()).GetExtension(pp::gameserver_depot_search_detail_list).type_counts_size(),
        0);

    writer.closeDepotSearch();
    // This message has no fields to compare, so the presence of its extension is the check.
    EXPECT_TRUE(readOne(writer.takeBytes()).HasExtension(pp::gameserver_close_depot_search));
}

TEST(ServerMessageWriterTest, TradeAndMarketMessagesReadBackWhole)
{
    TServerMessageWriter writer;
    // After the type, the offer lists the count, the name, the weight, the buying price and the
    // selling price. The last three are 10, 3 and 1 so that none can pass for another.
    writer.npcOffer(QStringLiteral("Alma"), 3031, { { 100, 5, QStringLiteral("coins"), 10, 3, 1 } });
    const auto offer = readOne(writer.takeBytes()).GetExtension(pp::gameserver_npc_offer);
    EXPECT_EQ(offer.text_1(), "Alma");
    EXPECT_EQ(offer.value_3(), 3031u);
    ASSERT_EQ(offer.offers_size(), 1);
    EXPECT_EQ(offer.offers(0).object().GetExtension(pp::cumulative_object).count(), 5u);
    EXPECT_EQ(offer.offers(0).value_3(), 10u) << "weight";
    // The field numbers do not follow the order of the arguments: the buying price is read from
    // value_5 and the selling price from value_4.
    EXPECT_EQ(offer.offers(0).value_5(), 3u) << "buying price";
    EXPECT_EQ(offer.offers(0).value_4(), 1u) << "selling price";

    writer.playerGoods({ { 100, 4 }, { 200, 1 } });
    EXPECT_EQ(readOne(writer.takeBytes()).GetExtension(pp::gameserver_player_goods).goods(1).type_id(), 200u);

    // Type 104 is sent with a tier and type 200 without one. The count of the second item is right
    // only if the tier byte was written for the first alone.
    writer.marketEnter(1, { { { 104, 2 }, 3 }, { { 200, std::nullopt }, 9 } });
    const auto enter = readOne(writer.takeBytes()).GetExtension(pp::gameserver_market_enter);
    ASSERT_EQ(enter.items_size(), 2);
    EXPECT_EQ(enter.items(0).object().tier(), 2u);
    EXPECT_EQ(enter.items(1).count(), 9u);

    // The writer needs the full set of 23 texts, with empty strings for those not used.
    std::vector<QString> texts(23);
    texts[15] = QStringLiteral("sixteenth");
    writer.marketDetail({ 200, std::nullopt }, texts, { { 2, 20, 12, 8 } }, {});
    const auto detail = readOne(writer.takeBytes()).GetExtension(pp::gameserver_market_detail);
    // The numbering is shifted by two: the text at index 15 arrives as text_17. Setting one text
    // in the middle of the list catches an error of one place in either direction.
    EXPECT_EQ(detail.asset_info().text_17(), "sixteenth");
    ASSERT_EQ(detail.statistics_3_size(), 1);
    // The statistics row has four different numbers, and its third, 12, must arrive as value_b.
    EXPECT_EQ(detail.statistics_3(0).value_b(), 12u);
    // An empty list of texts is refused, because the number of texts is fixed and the reader could
    // not tell that some were left out.
    EXPECT_THROW(writer.marketDetail({ 200, std::nullopt }, {}, {}, {}), std::invalid_argument);

    // The player's history carries kind and state, the player's offers the
    // kind, the offers of one kind the trader's name.
    const TServerMessageWriter::TMarketOffer offered { 77, 5, { 104, 1 }, 3, 250, 2,
        QStringLiteral("Tomas") };
    // The same complete offer is written for the three kinds, so the differences read back come
    // from the kind alone. Its state is 2 and its trader is "Tomas"; the writer has to leave out
    // whichever the kind does not carry.
    for (const quint8 kind : { 1, 2, 3 }) {
        SCOPED_TRACE(int { kind });
        // One offer goes into the first list and two into the second, so exchanged lists would
        // show in the sizes.
        writer.marketBrowse(kind, { 104, 1 }, { offered }, { offered, offered });
        const auto browse = readOne(writer.takeBytes()).GetExtension(pp::gameserver_market_browse);
        ASSERT_EQ(browse.offers_3_size(), 1);
        EXPECT_EQ(browse.offers_4_size(), 2);
        const pp::MarketOffer &read = browse.offers_3(0);
        EXPECT_EQ(read.offer_id().value_1(), 77u);
        EXPECT_EQ(read.offer_id().value_2(), 5u);
        EXPECT_EQ(read.type().type_id(), 104u);
        EXPECT_EQ(read.type().tier(), 1u);
        EXPECT_EQ(read.value_3(), 3u);
        EXPECT_EQ(read.value_4(), 250u);
        // The state is present for kind 1 and absent for kinds 2 and 3.
        EXPECT_EQ(read.has_value_5(), kind == 1);
        // The trader's name is present for kind 3 and absent for kinds 1 and 2.
        EXPECT_EQ(read.has_text_6(), kind == 3);
    }
}

} // namespace
