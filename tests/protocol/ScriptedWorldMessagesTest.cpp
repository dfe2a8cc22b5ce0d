// The scripted world writes its server messages without the client's code;
// here the client's translator reads them back, so that a fault on either
// side shows as a field out of place.
#include "ServerMessageStream.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::testserver::TScriptedWorld;
using dravo::testserver::TWorldPosition;

constexpr auto Endpoint = dravo::testserver::TGameserverTestServer::Protected;

class ScriptedWorldMessagesTest : public ::testing::Test {
protected:
    std::vector<pp::GameserverMessage> read(const QByteArray &bytes) { return m_Stream.read(bytes); }

    std::vector<pp::GameserverMessage> send(quint8 opcode, const QByteArray &body = {})
    {
        return read(m_World.answer(Endpoint, QByteArray(1, static_cast<char>(opcode)) + body));
    }

    std::vector<pp::GameserverMessage> enterWorld()
    {
        send(10);
        return send(15);
    }

    TScriptedWorld m_World;
    // The world's objects carry no extra bytes on the wire.
    TServerMessageStream m_Stream;
    std::shared_ptr<dravo::protocol::TProtobufServerMessageTranslator> m_pTranslator = m_Stream.pTranslator;
};

TWorldPosition positionOf(const pp::MapField &field)
{
    const pp::Coordinate &c = field.GetExtension(pp::map_field_extra_data).coordinate();
    return { static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()) };
}

// What the world holds at every field of an area, as (type id or creature id).
std::map<TWorldPosition, std::vector<quint32>> thingsOf(const pp::MapArea &area)
{
    std::map<TWorldPosition, std::vector<quint32>> things;
    for (const pp::MapField &field : area.field_data().fields().fields()) {
        std::vector<quint32> &stack = things[positionOf(field)];
        for (const pp::AppearanceInstance &thing : field.things()) {
            stack.push_back(thing.HasExtension(pp::creature_data)
                    ? thing.GetExtension(pp::creature_data).creature_id()
                    : thing.type_id());
        }
    }
    return things;
}

// The fields of the volume around a position above ground, in the order the
// client reads a full map: floors from the ground up, each column by column;
// a floor higher up is seen one field further south-east.
std::vector<TWorldPosition> volumeAboveGround(const TWorldPosition &position)
{
    std::vector<TWorldPosition> fields;
    for (int floor = 7; floor >= 0; --floor) {
        const int shift = position.z - floor;
        for (int column = 0; column < 18; ++column) {
            for (int row = 0; row < 14; ++row)
                fields.push_back({ position.x - 8 + column + shift, position.y - 6 + row + shift, floor });
        }
    }
    return fields;
}

std::vector<quint32> expectedThings(const TScriptedWorld &world, const TWorldPosition &position)
{
    std::vector<quint32> stack;
    for (const quint16 object : world.objectsAt(position))
        stack.push_back(object);
    for (const quint32 id :
        { TScriptedWorld::PlayerID, TScriptedWorld::NonPlayerID, TScriptedWorld::MonsterID }) {
        if (world.creaturePosition(id) == position)
            stack.push_back(id);
    }
    std::sort(stack.begin() + static_cast<long>(world.objectsAt(position).size()), stack.end());
    return stack;
}

TEST_F(ScriptedWorldMessagesTest, LoginAnswersWithTheSuccessAndThePendingState)
{
    const auto messages = send(10);
    ASSERT_EQ(messages.size(), 2u);
    const auto &success = messages[0].GetExtension(pp::gameserver_login_success);
    EXPECT_EQ(success.first_value(), TScriptedWorld::PlayerID);
    EXPECT_EQ(success.speed_parameter(), 50u);
    EXPECT_DOUBLE_EQ(success.speed_coefficient_a(), 100.0);
    EXPECT_DOUBLE_EQ(success.speed_coefficient_b(), 10.0);
    EXPECT_DOUBLE_EQ(success.speed_coefficient_c(), -300.0);
    EXPECT_EQ(messages[1].type(), 10);
}

// A world that lets the character in at login announces no pending state,
// which the client would answer by asking to enter once more.
TEST_F(ScriptedWorldMessagesTest, AWorldEnteredAtLoginSendsTheWorldInsteadOfThePendingState)
{
    m_World.setEnterWorldAtLogin(true);
    const auto messages = send(10);
    const auto entered = enterWorld().size();
    ASSERT_EQ(messages.size(), 1 + entered);
    EXPECT_TRUE(messages[0].HasExtension(pp::gameserver_login_success));
    std::vector<int> types;
    for (const auto &message : messages)
        types.push_back(message.type());
    EXPECT_EQ(std::count(types.begin(), types.end(), 15), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), 10), 0);
    EXPECT_EQ(types[1], 15);
}

TEST_F(ScriptedWorldMessagesTest, EnteringTheWorldSendsTheWholeVolumeAroundThePlayer)
{
    const auto messages = enterWorld();
    ASSERT_EQ(messages.size(), 12u);
    // After the skills what the player carries (on the meadow, nothing),
    // the gold in the bank and the gold carried, then that the player may
    // report bugs, and last the forge's base data, which the depot search
    // filters by.
    ASSERT_TRUE(messages[7].HasExtension(pp::gameserver_player_inventory));
    EXPECT_EQ(messages[7].GetExtension(pp::gameserver_player_inventory).items_size(), 0);
    for (const auto &[index, kind] : { std::pair { 8, 0 }, std::pair { 9, 1 } }) {
        ASSERT_TRUE(messages[static_cast<std::size_t>(index)].HasExtension(pp::gameserver_resource_balance));
        EXPECT_EQ(messages[static_cast<std::size_t>(index)]
                      .GetExtension(pp::gameserver_resource_balance)
                      .resource_type(),
            kind);
    }
    EXPECT_EQ(messages[10].GetExtension(pp::gameserver_bug_reports_allowed).bug_report_state(), 0);
    EXPECT_EQ(messages[11].type(), 134);
    EXPECT_EQ(messages[0].type(), 15);
    const auto &fullMap = messages[1].GetExtension(pp::gameserver_full_map);
    EXPECT_EQ(fullMap.position().x(), 100u);
    EXPECT_EQ(fullMap.position().y(), 100u);
    EXPECT_EQ(fullMap.position().z(), 7u);

    // Every field of the volume that holds something arrives once, with the
    // world's things in stacking order; no other field is described.
    const auto things = thingsOf(fullMap.area());
    int described = 0;
    for (const TWorldPosition &position : volumeAboveGround({ 100, 100, 7 })) {
        const auto expected = expectedThings(m_World, position);
        if (expected.empty())
            continue;
        ++described;
        const auto found = things.find(position);
        ASSERT_NE(found, things.end()) << position.x << "," << position.y << "," << position.z;
        auto sorted = found->second;
        std::sort(sorted.begin() + static_cast<long>(m_World.objectsAt(position).size()), sorted.end());
        EXPECT_EQ(sorted, expected);
    }
    // Runs of empty fields longer than one skip count start with an empty field.
    const auto nonEmpty =
        std::count_if(things.begin(), things.end(), [](const auto &entry) { return !entry.second.empty(); });
    EXPECT_EQ(static_cast<int>(nonEmpty), described);
    // The roof tile a floor up lies inside the volume, shifted one field.
    EXPECT_EQ(things.count({ 104, 104, 6 }), 1u);

    EXPECT_EQ(messages[2].GetExtension(pp::gameserver_ambient_light).light_intensity(), 215u);
    EXPECT_EQ(messages[3].GetExtension(pp::gameserver_dravo_time).hour(), 12u);
    const auto &current = messages[5].GetExtension(pp::gameserver_player_data_current);
    // Her own 180 hit points and 50 mana at most: below level 51 she has no
    // skill wheel to grant more.
    EXPECT_EQ(current.hitpoints(), 180u);
    EXPECT_EQ(current.max_mana(), 50u);
    EXPECT_EQ(current.level(), 8u);
    EXPECT_EQ(messages[6].type(), 161) << "the player's skills";
}

TEST_F(ScriptedWorldMessagesTest, CreaturesAreNewOnceThenKnown)
{
    const auto messages = enterWorld();
    std::set<quint32> named;
    for (const pp::MapField &field :
        messages[1].GetExtension(pp::gameserver_full_map).area().field_data().fields().fields()) {
        for (const pp::AppearanceInstance &thing : field.things()) {
            if (thing.type_id() == 97)
                named.insert(thing.GetExtension(pp::creature_data).creature_id());
        }
    }
    EXPECT_EQ(named,
        (std::set<quint32> {
            TScriptedWorld::PlayerID, TScriptedWorld::MonsterID, TScriptedWorld::NonPlayerID }));
}

struct StepCase {
    const char *name;
    quint8 opcode;
    TWorldPosition destination;
    // The slices that follow the move, by opcode.
    std::vector<int> slices;
};

class ScriptedWorldStepTest : public ScriptedWorldMessagesTest,
                              public ::testing::WithParamInterface<StepCase> { };

TEST_P(ScriptedWorldStepTest, MovesThePlayerAndSendsWhatComesIntoView)
{
    enterWorld();
    const StepCase &step = GetParam();
    const auto messages = send(step.opcode);
    ASSERT_EQ(messages.size(), 1 + step.slices.size());
    const auto &move = messages[0].GetExtension(pp::gameserver_move_creature);
    EXPECT_EQ(move.from_position().x(), 100u);
    EXPECT_EQ(move.from_position().y(), 100u);
    EXPECT_EQ(move.stack_position(), 1u);
    EXPECT_EQ(static_cast<int>(move.to_position().x()), step.destination.x);
    EXPECT_EQ(static_cast<int>(move.to_position().y()), step.destination.y);
    EXPECT_TRUE(m_World.playerPosition() == step.destination);
    for (std::size_t i = 0; i < step.slices.size(); ++i)
        EXPECT_EQ(messages[1 + i].type(), step.slices[i]);
    // The translator's view now follows the player.
    const auto view = m_pTranslator->mapViewPosition();
    EXPECT_EQ(view.x, step.destination.x);
    EXPECT_EQ(view.y, step.destination.y);
    // Every ground-floor field of the new edge holds what the world holds there.
    for (std::size_t i = 0; i < step.slices.size(); ++i) {
        const auto &message = messages[1 + i];
        const pp::MapArea &area = step.slices[i] == 101 ? message.GetExtension(pp::gameserver_top_row).area()
            : step.slices[i] == 102 ? message.GetExtension(pp::gameserver_right_column).area()
            : step.slices[i] == 103 ? message.GetExtension(pp::gameserver_bottom_row).area()
                                    : message.GetExtension(pp::gameserver_left_column).area();
        const auto things = thingsOf(area);
        EXPECT_FALSE(things.empty());
        for (const auto &[position, stack] : things) {
            EXPECT_EQ(stack.front(), m_World.objectsAt(position).front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ScriptedWorldStepTest,
    ::testing::Values(StepCase { "North", 101, { 100, 99, 7 }, { 101 } },
        StepCase { "East", 102, { 101, 100, 7 }, { 102 } },
        StepCase { "South", 103, { 100, 101, 7 }, { 103 } },
        StepCase { "West", 104, { 99, 100, 7 }, { 104 } },
        StepCase { "NorthEast", 106, { 101, 99, 7 }, { 101, 102 } },
        StepCase { "SouthWest", 108, { 99, 101, 7 }, { 103, 104 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScriptedWorldMessagesTest, AStepIntoAWallSnapsBack)
{
    enterWorld();
    // West three times: the third step would enter the wall at x 97.
    send(104);
    send(104);
    const auto messages = send(104);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].HasExtension(pp::gameserver_snap_back));
    EXPECT_TRUE(m_World.playerPosition() == (TWorldPosition { 98, 100, 7 }));
}

TEST_F(ScriptedWorldMessagesTest, PingsAreAnsweredUnlessTheWorldIsSilent)
{
    enterWorld();
    const auto answered = send(29);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type(), 30);
    m_World.setSilent(true);
    EXPECT_TRUE(send(29).empty());
}

TEST_F(ScriptedWorldMessagesTest, TurningSendsTheTurnOfThePlayer)
{
    enterWorld();
    const auto messages = send(112); // turn east
    ASSERT_EQ(messages.size(), 1u);
    const auto &change = messages[0].GetExtension(pp::gameserver_change_on_map);
    EXPECT_EQ(change.thing().GetExtension(pp::creature_data).creature_id(), TScriptedWorld::PlayerID);
    EXPECT_EQ(static_cast<int>(change.thing().GetExtension(pp::creature_data).direction()), 1);
}

// A request names kinds of object by type id and variant byte; the world
// answers with the names it knows, a name given to a kind before the name
// of its type in the object table, and reads no further than the request goes.
TEST_F(ScriptedWorldMessagesTest, AskedObjectNamesAreAnsweredWithTheNamesTheWorldKnows)
{
    constexpr quint8 GetObjectInfo = 243;
    m_World.nameObject({ 2874, 7 }, QStringLiteral("vial of slime"));
    enterWorld();

    // The coin, the vial with another liquid, the vial with its own, and a
    // type no table holds.
    auto messages = send(GetObjectInfo, QByteArray::fromHex("04d70b003a0b013a0b070f2700"));
    ASSERT_EQ(messages.size(), 1u);
    auto names = messages[0].GetExtension(pp::gameserver_object_info);
    ASSERT_EQ(names.infos_size(), 3);
    EXPECT_EQ(names.infos(0).name(), "gold coin");
    EXPECT_EQ(names.infos(1).name(), "vial");
    EXPECT_EQ(names.infos(1).object().data(), 1u);
    EXPECT_EQ(names.infos(2).name(), "vial of slime");
    EXPECT_EQ(names.infos(2).object().type_id(), 2874u);
    EXPECT_EQ(names.infos(2).object().data(), 7u);

    // Five kinds announced, one sent.
    messages = send(GetObjectInfo, QByteArray::fromHex("05d70b00"));
    ASSERT_EQ(messages.size(), 1u);
    names = messages[0].GetExtension(pp::gameserver_object_info);
    ASSERT_EQ(names.infos_size(), 1);
    EXPECT_EQ(names.infos(0).name(), "gold coin");
}

} // namespace
