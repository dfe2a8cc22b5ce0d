// The scripted village answers what a player does there: the client's own
// writer makes each client message, the world answers, and the client's
// translator reads the answer back, so that a byte out of place on either
// side shows as a field out of place.
#include "ClientWriterFixture.h"
#include "ServerMessageStream.h"
#include "WorldObjectTypes.h"
#include "WorldSpecialObjects.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TWorldFile.h"
#include "loginservicetestserver/TDemonstration.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace scriptedvillage {
namespace {

namespace pp = dravo::protobuf::protocol;
namespace wo = dravo::worldobjects;
using clientwriter::make;
using dravo::testserver::TScriptedWorld;
using dravo::testserver::TWorldObject;
using dravo::testserver::TWorldPosition;

// The endpoint given with each frame the tests hand to the world, logins and steps included.
constexpr auto Endpoint = dravo::testserver::TGameserverTestServer::Protected;

// Positions of the village, counted from its origin as its file counts them.
TWorldPosition at(int x, int y, int z = 7)
{
    // The offset applies to x and y only, while the floor is taken as it stands. So at(21, 25) is
    // 32021, 32025 on floor 7, and a field in the cellar needs its 8 spelled out, as at(29, 40, 8)
    // does.
    return { 32000 + x, 32000 + y, z };
}

quint16 typeNamed(const char *name)
{
    // The name has to be one the object table knows, as the result of the lookup is dereferenced
    // at once.
    return wo::findObjectType(QLatin1String(name))->id;
}

void setMapObject(pp::ObjectPosition *pPosition, const TWorldPosition &where, quint8 stackPosition)
{
    // World positions are signed and the message's coordinates unsigned, hence the casts. The
    // stack position counts from the ground as 0, so the 1 that most callers pass means the first
    // thing above the ground.
    clientwriter::setCoordinate(pPosition->mutable_worldmap()->mutable_coordinate(),
        static_cast<quint32>(where.x), static_cast<quint32>(where.y), static_cast<quint32>(where.z));
    pPosition->mutable_worldmap()->set_stack_position(stackPosition);
}

void setContainerSlot(pp::ObjectPosition *pPosition, quint32 containerID, quint32 slot)
{
    // The container id is the number the client itself gave the window when it opened the
    // container, through the last argument of use. A slot can be named this way only after that
    // window has been opened.
    pPosition->mutable_container()->set_container_id(containerID);
    pPosition->mutable_container()->set_slot(slot);
}

std::vector<int> typesOf(const std::vector<pp::GameserverMessage> &messages)
{
    // Keeps the order and the repeats, so comparing the result with a list checks which messages
    // came, how many and in what order. The types are cast to int to compare with the plain opcode
    // enumerators below.
    std::vector<int> types;
    for (const pp::GameserverMessage &message : messages)
        types.push_back(static_cast<int>(message.type()));
    return types;
}

// The first message of a type; fails the test when there is none.
const pp::GameserverMessage &first(const std::vector<pp::GameserverMessage> &messages, int type)
{
    // Returns a reference into the given vector, which therefore has to outlive its use; lambdas
    // that call it on a temporary answer return a copy. ADD_FAILURE marks the test as failed
    // without stopping it, so the caller goes on with an empty message and reads defaults. That
    // message is static, so the reference to it stays valid.
    for (const pp::GameserverMessage &message : messages) {
        if (static_cast<int>(message.type()) == type)
            return message;
    }
    ADD_FAILURE() << "no message of type " << type;
    static const pp::GameserverMessage None;
    return None;
}

// The texts of the server messages of a mode.
std::vector<std::string> textsOf(const std::vector<pp::GameserverMessage> &messages, int mode)
{
    std::vector<std::string> texts;
    for (const pp::GameserverMessage &message : messages) {
        // The extension is checked before the mode is read, because GetExtension on a message
        // without it returns the default instance, whose mode could happen to be the one asked
        // for.
        if (message.HasExtension(pp::gameserver_message) &&
            static_cast<int>(message.GetExtension(pp::gameserver_message).mode()) == mode)
            texts.push_back(message.GetExtension(pp::gameserver_message).text());
    }
    return texts;
}

constexpr int BankBalance = 0, CarriedBalance = 1;

// The gold balances the messages report, by kind.
std::map<int, quint64> balancesOf(const std::vector<pp::GameserverMessage> &messages)
{
    // A later report of the same kind overwrites an earlier one, so the map holds the last balance
    // of each kind reported. Kinds not reported are absent, and comparing the whole map therefore
    // also checks that no other balance was sent. Indexing with [] gives 0 for an absent kind,
    // which looks the same as a reported 0.
    std::map<int, quint64> balances;
    for (const pp::GameserverMessage &message : messages) {
        if (message.HasExtension(pp::gameserver_resource_balance)) {
            const auto &balance = message.GetExtension(pp::gameserver_resource_balance);
            balances[balance.resource_type()] = balance.balance();
        }
    }
    return balances;
}

// Objects by type and upgrade tier, 0 for one without tiers.
using TKinds = std::vector<std::pair<quint32, quint32>>;

quint32 tierOf(const pp::AppearanceInstance &object)
{
    // Without the extension the object has no tiers, and 0 is returned, the same as for an
    // upgradeable object that is still at tier 0.
    return object.HasExtension(pp::upgradeable_object) ? object.GetExtension(pp::upgradeable_object).tier()
                                                       : 0;
}

TWorldPosition positionOf(const pp::Coordinate &c)
{
    return { static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()) };
}

// Holds one world and one client-side stream per test. There are two ways for messages to reach a
// test: send, step and enterAt return what the world answers directly, while what it sends by
// itself, such as the blows of a fight, is gathered in m_Unasked until takeUnasked reads it. A
// test that expects an exact list of unasked messages first calls takeUnasked to drop the earlier
// ones.
class ScriptedVillageTest : public clientwriter::ClientWriterTest {
protected:
    ScriptedVillageTest()
    {
        // With roaming at 0 the monsters stay where the village file puts them, which the tests
        // rely on when they name the rat's field or the wolf's. Tests that need strolling or
        // returning monsters set their own values over these.
        m_World.setRoamInterval(0);
        m_World.setRespawnDelay(0);
        m_World.setCombatInterval(1);
        // Only the bytes are gathered here, in the order sent. They are translated later, when
        // takeUnasked hands them to the stream.
        QObject::connect(&m_World, &TScriptedWorld::sentToClient,
            [this](const QByteArray &messages) { m_Unasked += messages; });
    }

    // Everything goes through the one m_Stream, whose translator follows the map view from message
    // to message. An answer that a test does not care about still has to be read, or the
    // translator would take the next one from an outdated state.
    std::vector<pp::GameserverMessage> read(const QByteArray &bytes) { return m_Stream.read(bytes); }

    // What the world answers to the client's message.
    std::vector<pp::GameserverMessage> send(const clientwriter::TMake &message)
    {
        // The message takes the same way as in the client: the maker fills it, process writes it,
        // and the packet's data goes to the world. A failed write is reported with EXPECT, as the
        // function returns a value, and the test goes on with an empty answer.
        const auto packet = process(message());
        EXPECT_TRUE(packet);
        return packet ? read(m_World.answer(Endpoint, packet->data)) : std::vector<pp::GameserverMessage> {};
    }

    std::vector<pp::GameserverMessage> step(int opcode)
    {
        // A frame of a single byte, which is how a step is sent: the opcode alone gives the
        // direction.
        return read(m_World.answer(Endpoint, QByteArray(1, static_cast<char>(opcode))));
    }

    // Collects today's reward at the shrine with these objects picked.
    static clientwriter::TMake collectReward(const std::vector<std::pair<const char *, quint32>> &picked)
    {
        // The list is captured by value, because the lambda runs only when send calls the maker,
        // by which time the braces the caller wrote are gone. An entry with count 0 is sent as it
        // is, which one of the refused picks needs.
        return make(pp::gameclient_collect_daily_reward, [picked](auto *p) {
            p->set_flag_1(false);
            for (const auto &[name, count] : picked) {
                auto *pObject = p->add_objects();
                pObject->mutable_object()->set_type_id(typeNamed(name));
                pObject->set_count(count);
            }
        });
    }

    std::vector<pp::GameserverMessage> enterAt(const TWorldPosition &position)
    {
        // The player is placed first, since the answers to the login describe the world from where
        // she stands. The answer to 0a is read to keep the stream in step and then dropped, so
        // callers see the messages of the second frame only. A test may call this again, which is
        // a new login to the same world with its changes kept.
        m_World.placePlayer(position);
        read(m_World.answer(Endpoint, QByteArray(1, '\x0a')));
        return read(m_World.answer(Endpoint, QByteArray(1, '\x0f')));
    }

    // What the world sent unasked since the last call.
    std::vector<pp::GameserverMessage> takeUnasked()
    {
        // Swapping empties m_Unasked before the bytes are read, so each message is translated
        // once, even when reading it throws.
        QByteArray unasked;
        unasked.swap(m_Unasked);
        return read(unasked);
    }

    std::vector<pp::GameserverMessage> talk(
        int mode, const std::string &text, const std::string &receiver = {}, int channel = 0)
    {
        // Receiver and channel are set only when given, so that the modes without them send
        // neither. Channel 0 stands for none and cannot be named through this helper.
        return send(make(pp::gameclient_talk, [=](auto *p) {
            p->set_mode(mode);
            p->set_text(text);
            if (!receiver.empty())
                p->set_receiver(receiver);
            if (channel != 0)
                p->set_channel_id(channel);
        }));
    }

    std::vector<pp::GameserverMessage> use(
        const std::function<void(pp::ObjectPosition *)> &place, quint16 typeID, quint32 containerID)
    {
        // For a container, the index is the window id it shall open under, and later messages name
        // its slots by that id. Callers pass 0 where no window is opened.
        return send(make(pp::gameclient_use_object, [=](auto *p) {
            place(p->mutable_position());
            p->mutable_object()->set_type_id(typeID);
            p->set_index(containerID);
        }));
    }

    // The player next to the first rat of the fields, which it attacks until
    // the rat lies dead; what the fight sent.
    std::vector<pp::GameserverMessage> killTheFieldRat()
    {
        // Standing at 51, 20 puts the player directly beside the rat at 52, 20. The position check
        // guards the tests built on this one, which look for the corpse and the effects on exactly
        // that field.
        enterAt(at(51, 20));
        const quint32 rat = m_World.creatureNamed(QStringLiteral("Rat"));
        EXPECT_TRUE(m_World.creaturePosition(rat) == at(52, 20));
        return kill(rat);
    }

    // The player attacks the monster beside her until it lies dead; what
    // the fight sent.
    std::vector<pp::GameserverMessage> kill(quint32 monster)
    {
        // The spy exists before the attack is sent, so a death is caught however soon it comes.
        // The loop ends when the spy holds a death or when a wait of five seconds passes without
        // one; in that case the count of 1 fails. What the world answers to the attack itself is
        // read but not returned, only what the fight sent by itself.
        QSignalSpy died(&m_World, &TScriptedWorld::creatureDied);
        send(make(pp::gameclient_attack, [monster](auto *p) {
            p->set_creature_id(monster);
            p->set_value_2(monster);
        }));
        while (died.isEmpty() && died.wait(5000)) { }
        EXPECT_EQ(died.count(), 1);
        return takeUnasked();
    }

    // The damage of each blow of a fight both ways, each checked to name its
    // hitpoints in the number it took.
    std::multiset<int> blowsOf(const std::vector<pp::GameserverMessage> &messages)
    {
        // The first group takes the number and the second the noun with or without its s, so that
        // the noun can be compared with what the number asks for: 1 wants hitpoint, 2 wants
        // hitpoints.
        const QRegularExpression blow(
            QStringLiteral("^(?:A \\w+ loses|You lose) (\\d+) (hitpoints?) due to"));
        // A multiset keeps repeated damages, so that its size is the number of blows told and
        // count(1) the number of blows of one hitpoint.
        std::multiset<int> blows;
        for (const int mode : { 23, 24 }) {
            for (const std::string &text : textsOf(messages, mode)) {
                const QRegularExpressionMatch told = blow.match(QString::fromStdString(text));
                EXPECT_TRUE(told.hasMatch()) << text;
                const int damage = told.captured(1).toInt();
                blows.insert(damage);
                EXPECT_EQ(told.captured(2).toStdString(), damage == 1 ? "hitpoint" : "hitpoints") << text;
            }
        }
        return blows;
    }

    // What the backpack holds as the world keeps it, type and tier.
    TKinds backpackKinds() const
    {
        // Read from the world and not from a window, so it also works while the backpack is
        // closed. The order is that of the slots, the first slot first. Without a backpack in slot
        // 3 the list is empty.
        TKinds kinds;
        const dravo::testserver::TWorldObject *pBackpack = m_World.inventoryObject(3);
        if (pBackpack && pBackpack->contents) {
            for (const dravo::testserver::TWorldObject &object : pBackpack->contents->objects)
                kinds.emplace_back(object.typeID, object.tier);
        }
        return kinds;
    }

    // The world is read from the village file anew for each test, so gold, depot and prices start
    // the same. The stream is told the village's special objects because the bytes of an object
    // depend on its type.
    TScriptedWorld m_World { TScriptedWorld::villageFile() };
    TServerMessageStream m_Stream { worldSpecialObjects() };
    QByteArray m_Unasked;
};

// Server opcodes the tests expect.
enum : int {
    // An unscoped enum, so that the names compare directly with the ints of typesOf and can stand
    // in a vector of int.
    ContainerOpcode = 110,
    CloseContainerOpcode = 111,
    CreateInContainerOpcode = 112,
    ChangeInContainerOpcode = 113,
    DeleteInContainerOpcode = 114,
    NpcOfferOpcode = 122,
    PlayerGoodsOpcode = 123,
    CloseNpcTradeOpcode = 124,
    OwnOfferOpcode = 125,
    CounterOfferOpcode = 126,
    CloseTradeOpcode = 127,
    CreateOnMapOpcode = 106,
    DeleteOnMapOpcode = 108,
    MoveCreatureOpcode = 109,
    TopRowOpcode = 101,
    RightColumnOpcode = 102,
    BottomRowOpcode = 103,
    LeftColumnOpcode = 104,
    GraphicalEffectsOpcode = 131,
    ClearTargetOpcode = 163,
    TalkOpcode = 170,
    ChannelsOpcode = 171,
    OpenChannelOpcode = 172,
    MessageOpcode = 180,
    SnapBackOpcode = 181,
    TopFloorOpcode = 190,
    BottomFloorOpcode = 191,
    StoreBalanceOpcode = 223,
    ResourceBalanceOpcode = 238,
    MarketEnterOpcode = 246,
    MarketLeaveOpcode = 247,
    MarketDetailOpcode = 248,
    MarketBrowseOpcode = 249,
};

// These are the client's opcodes for a step. They share the numbers 101 to 104 with the server's
// rows and columns above, but go the other way: GoSouth is sent, BottomRowOpcode is received.
enum : int { GoNorth = 101, GoEast = 102, GoSouth = 103, GoWest = 104 };

TEST_F(ScriptedVillageTest, TheVillageHoldsWhatItsFileDescribes)
{
    // A ground on every field of its 64 x 64, and the places it promises.
    std::set<std::string> found;
    // All three floors are searched for names, but only floor 7 has to have a ground on each
    // field. The upper floor and the cellar may leave fields empty.
    for (int z : { 6, 7, 8 }) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const std::vector<quint16> objects = m_World.objectsAt(at(x, y, z));
                if (z == 7) {
                    ASSERT_FALSE(objects.empty()) << x << "," << y;
                    // The front of the list is the bottom of the stack, which is where a ground
                    // has to lie.
                    EXPECT_TRUE(wo::findObjectType(objects.front())->isGround()) << x << "," << y;
                }
                for (const quint16 object : objects)
                    found.insert(wo::findObjectType(object)->name);
            }
        }
    }
    for (const char *place : { "water", "bridge", "stone wall", "wooden wall", "doorway", "altar", "locker",
             "counter", "bed", "tree", "stairs down", "stairs up", "cave floor", "sign" })
        EXPECT_EQ(found.count(place), 1u) << place;
    // The creatures are looked up by the very names that later tests use, and 0 means that there
    // is no such creature.
    for (const char *name : { "Alma", "Brother Oswin", "Hilde", "Rat", "Wolf", "Tomas Ashdown" })
        EXPECT_NE(m_World.creatureNamed(QLatin1String(name)), 0u) << name;
    ASSERT_TRUE(m_World.inventoryObject(3));
    EXPECT_EQ(m_World.inventoryObject(3)->typeID, typeNamed("backpack"));
    EXPECT_EQ(m_World.carriedGold(), 80u);
}

// Every dialog that shows the player's gold adds up the same two balances.
TEST_F(ScriptedVillageTest, EnteringTellsTheGoldInTheBankAndTheGoldCarried)
{
    // The map is not const because it is read with [], which inserts a 0 for a kind that was not
    // reported; the check then fails on the value.
    std::map<int, quint64> balances = balancesOf(enterAt(at(21, 25)));
    EXPECT_EQ(balances[BankBalance], 1000u);
    EXPECT_EQ(balances[CarriedBalance], 80u);
}

// Each entering tells the premium time the login tells of, with its end. The
// locked prey slot is offered to a player without premium time for premium
// too, to one with it for good only.
TEST_F(ScriptedVillageTest, EnteringTellsThePremiumTimeAndTheLockedPreySlotsOffer)
{
    constexpr int PlayerDataBasicOpcode = 159;
    const auto lockedSlotsUnlockOption = [](const std::vector<pp::GameserverMessage> &messages) {
        // Starts at -1, so a prey slot that is not reported at all cannot pass for the option 0.
        // Slots count from 0, so slot 2 is the third.
        int option = -1;
        for (const pp::GameserverMessage &message : messages) {
            if (message.HasExtension(pp::gameserver_prey_data) &&
                message.GetExtension(pp::gameserver_prey_data).slot() == 2)
                option = message.GetExtension(pp::gameserver_prey_data).value_3();
        }
        return option;
    };

    std::vector<pp::GameserverMessage> entered = enterAt(at(21, 25));
    EXPECT_FALSE(
        first(entered, PlayerDataBasicOpcode).GetExtension(pp::gameserver_player_data_basic).premium());
    EXPECT_EQ(lockedSlotsUnlockOption(entered), 0) << "with premium or in the store";

    // The change is made while the player is in the world and shows at the next entering, which is
    // why she enters again before the checks. The end time goes in here and has to come out
    // unchanged as premium_until.
    m_World.setPlayerPremium(true, 1900000000);
    entered = enterAt(at(21, 25));
    const auto &basic = first(entered, PlayerDataBasicOpcode).GetExtension(pp::gameserver_player_data_basic);
    EXPECT_TRUE(basic.premium());
    EXPECT_EQ(basic.premium_until(), 1900000000u);
    EXPECT_EQ(lockedSlotsUnlockOption(entered), 1) << "in the store";
}

// Each entering tells whether the day's reward waits: once collected at the
// temple's altar, it waits no more at the next entering.
TEST_F(ScriptedVillageTest, EnteringTellsWhetherTheDaysRewardWaits)
{
    const auto rewardWaits = [](const std::vector<pp::GameserverMessage> &messages) {
        constexpr int DailyRewardCollectionStateOpcode = 222;
        return first(messages, DailyRewardCollectionStateOpcode)
            .GetExtension(pp::gameserver_daily_reward_collection_state)
            .ready_to_collect();
    };
    // Three enterings and answers in turn: the reward waits, the answer to collecting already says
    // that it does not, and the next login says the same. One rope and one torch make up the count
    // of two that the reward asks for.
    EXPECT_TRUE(rewardWaits(enterAt(at(21, 11))));
    EXPECT_FALSE(rewardWaits(send(collectReward({ { "rope", 1 }, { "torch", 1 } }))));
    EXPECT_FALSE(rewardWaits(enterAt(at(21, 25))));
}

struct TRewardPick {
    const char *name;
    std::vector<std::pair<const char *, quint32>> picked;
    // Empty when the pick is refused.
    std::string received;
    // The free capacity before collecting, in hundredths of an ounce; 0 for
    // the character's own.
    quint32 capacity = 0;
};

class ScriptedVillageRewardTest : public ScriptedVillageTest,
                                  public ::testing::WithParamInterface<TRewardPick> { };

// Today's reward is a pick of two of rope, torch and apple: a pick of the
// reward's own objects and of its count goes into the backpack and weighs on
// the capacity, the world names it, and so does the history; any other pick
// is refused and leaves the reward waiting.
TEST_P(ScriptedVillageRewardTest, APickedRewardArrivesInTheBackpack)
{
    constexpr int PlayerDataCurrentOpcode = 160, DailyRewardHistoryOpcode = 229,
                  ShowMessageDialogOpcode = 237;
    constexpr int Look = 22;
    const TRewardPick &pick = GetParam();
    enterAt(at(21, 11));
    // Adds up the counts over the backpack's slots, so it does not matter whether the new objects
    // join a pile or take a slot of their own. It looks the backpack up at each call and so sees
    // the state at that moment.
    const auto carried = [this](const char *name) {
        quint32 count = 0;
        for (const auto &object : m_World.inventoryObject(3)->contents->objects)
            count += object.typeID == typeNamed(name) ? object.count : 0;
        return count;
    };
    const quint32 ropes = carried("rope"), torches = carried("torch");
    // Read before the case changes the capacity. The comparison further down is made only for
    // accepted picks, and those leave the capacity as it was.
    const quint32 freeCapacity = m_World.playerValues().capacity;
    if (pick.capacity != 0)
        m_World.changePlayerValues([&](auto &values) { values.capacity = pick.capacity; });
    const auto messages = send(collectReward(pick.picked));
    if (pick.received.empty()) {
        ASSERT_TRUE(
            first(messages, ShowMessageDialogOpcode).HasExtension(pp::gameserver_show_message_dialog));
        // A refused pick is answered with a dialog, and neither count in the backpack has changed.
        // The check with ASSERT comes first, as the kind means nothing when the dialog is not
        // there.
        EXPECT_EQ(first(messages, ShowMessageDialogOpcode)
                      .GetExtension(pp::gameserver_show_message_dialog)
                      .dialog_kind(),
            40);
        EXPECT_EQ(carried("rope"), ropes);
        EXPECT_EQ(carried("torch"), torches);
        // A valid pick after the refused one has to succeed, which shows that the reward was not
        // used up. It takes an apple where the other picks take a torch, because it has to fit the
        // small capacity of the TooHeavy case as well.
        EXPECT_TRUE(first(send(collectReward({ { "rope", 1 }, { "apple", 1 } })), PlayerDataCurrentOpcode)
                        .HasExtension(pp::gameserver_player_data_current))
            << "the reward still waits";
        return;
    }
    // In hundredths of an ounce a rope weighs 1800 and a torch 500. Two ropes take 3600 from the
    // free capacity, one of each 2300. Accepted picks hold ropes and torches only, so the second
    // value needs no third case.
    quint32 weight = 0;
    for (const auto &[name, count] : pick.picked)
        weight += (std::string(name) == "rope" ? 1800 : 500) * count;
    // The reward weighs on her beside all she carried before.
    EXPECT_EQ(
        first(messages, PlayerDataCurrentOpcode).GetExtension(pp::gameserver_player_data_current).capacity(),
        freeCapacity - weight);
    EXPECT_EQ(textsOf(messages, Look),
        std::vector<std::string> { "You received " + pick.received + ". They are in your backpack." });
    // The two sums are kept apart, so that the pick of two ropes also checks that the number of
    // torches stays the same.
    quint32 pickedRopes = 0, pickedTorches = 0;
    for (const auto &[name, count] : pick.picked)
        (std::string(name) == "rope" ? pickedRopes : pickedTorches) += count;
    EXPECT_EQ(carried("rope"), ropes + pickedRopes);
    EXPECT_EQ(carried("torch"), torches + pickedTorches);

    const auto answer = send(make(pp::gameclient_daily_reward_history));
    const auto &history =
        first(answer, DailyRewardHistoryOpcode).GetExtension(pp::gameserver_daily_reward_history);
    ASSERT_GT(history.entries_size(), 0);
    // The newest entry is the last of the history, and it names the pick in the same words as the
    // message the player got.
    EXPECT_EQ(history.entries(history.entries_size() - 1).description(), "Collected: " + pick.received);
}

// What the reward wall gives is the player's like anything she carries: she
// may put it into a free slot, back into her backpack and down beside her.
TEST_F(ScriptedVillageTest, CollectedRewardObjectsMoveLikeAnyOther)
{
    constexpr quint8 AmmunitionSlot = 10;
    enterAt(at(21, 11));
    send(collectReward({ { "rope", 1 }, { "torch", 1 } }));
    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), 0);
    const TWorldPosition beside = at(22, 11);
    ASSERT_TRUE(m_World.isWalkable(beside));
    // The reference follows the backpack as objects come and go, and slotOf searches it anew at
    // each call. A slot number must not be kept across a move, since the objects behind the one
    // taken shift.
    const auto &backpack = m_World.inventoryObject(3)->contents->objects;
    const auto slotOf = [&backpack](quint16 typeID) {
        const auto held = std::find_if(backpack.begin(), backpack.end(),
            [typeID](const auto &object) { return object.typeID == typeID; });
        return static_cast<quint32>(held - backpack.begin());
    };
    for (const char *name : { "rope", "torch" }) {
        SCOPED_TRACE(name);
        const quint16 typeID = typeNamed(name);
        // slotOf gives the number of objects when the type is not there, so this check stops the
        // test before a slot past the end is sent.
        ASSERT_LT(slotOf(typeID), backpack.size());
        const auto move = [&](const std::function<void(pp::ObjectPosition *)> &from,
                              const std::function<void(pp::ObjectPosition *)> &to) {
            // Capturing by reference is fine here, because send calls the maker within the same
            // statement. It also means that inBackpack works out the slot at that moment and not
            // when the lambda was written down.
            const auto messages = send(make(pp::gameclient_move_object, [&](auto *p) {
                from(p->mutable_source());
                p->mutable_object()->set_type_id(typeID);
                to(p->mutable_destination());
                p->set_count(1);
            }));
            EXPECT_EQ(textsOf(messages, 21), std::vector<std::string> {}) << "nothing refused";
        };
        const auto inBackpack = [&](pp::ObjectPosition *p) { setContainerSlot(p, 0, slotOf(typeID)); };
        const auto inAmmunitionSlot = [](pp::ObjectPosition *p) {
            p->mutable_inventory()->set_slot(AmmunitionSlot);
        };
        // The object makes a round: backpack, slot 10, backpack, field. The slot has to be empty
        // again after the second move, or the torch of the next pass would find the rope there.
        move(inBackpack, inAmmunitionSlot);
        ASSERT_NE(m_World.inventoryObject(AmmunitionSlot), nullptr);
        EXPECT_EQ(m_World.inventoryObject(AmmunitionSlot)->typeID, typeID);
        move(inAmmunitionSlot, [](pp::ObjectPosition *p) { setContainerSlot(p, 0, 0); });
        EXPECT_EQ(m_World.inventoryObject(AmmunitionSlot), nullptr);
        move(inBackpack, [&](pp::ObjectPosition *p) { setMapObject(p, beside, 0); });
        const auto onTheField = m_World.objectsAt(beside);
        EXPECT_NE(std::find(onTheField.begin(), onTheField.end(), typeID), onTheField.end());
    }
}

// TooHeavy gets a capacity of 2299, one hundredth less than the 2300 that a rope and a torch
// weigh. NothingOfOne reaches the right total of two but holds an entry with count 0. An empty
// second text marks a case as refused. The names become parts of the test names, so they have to
// differ and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Picks, ScriptedVillageRewardTest,
    ::testing::Values(TRewardPick { "TwoOfOne", { { "rope", 2 } }, "2x rope" },
        TRewardPick { "OneEach", { { "rope", 1 }, { "torch", 1 } }, "1x rope, 1x torch" },
        TRewardPick { "TooFew", { { "torch", 1 } }, "" },
        TRewardPick { "TooMany", { { "rope", 2 }, { "torch", 1 } }, "" },
        TRewardPick { "NotOffered", { { "rope", 1 }, { "gold coin", 1 } }, "" },
        TRewardPick { "NothingOfOne", { { "rope", 2 }, { "torch", 0 } }, "" },
        TRewardPick { "TooHeavy", { { "rope", 1 }, { "torch", 1 } }, "", 2299 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScriptedWorldFileTest, AFaultyWorldFileIsRefusedWithItsFault)
{
    // Each case is a small file with one fault in it. The fault text is a part of the expected
    // message and not the whole, and the path of the file is checked separately.
    struct TCase {
        const char *name;
        QByteArray contents;
        const char *fault;
    };
    const TCase cases[] = {
        { "NoJson", "the fields", "is no JSON" },
        { "UnknownType", R"({"origin": [0, 0], "legend": {".": ["lava"]}})", "\"lava\" in the legend" },
        { "CharacterWithoutLegend", R"({"origin": [0, 0], "legend": {}, "floors": {"7": ["x"]}})",
            "character 'x' on floor 7" },
        { "ContentsOfNoContainer",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7], "inventory": {"3": {"type": "apple", "contents": ["apple"]}}}})",
            "is no container" },
        { "NoSuchSlot", R"({"origin": [0, 0], "player": {"at": [0, 0, 7], "inventory": {"12": "apple"}}})",
            "slot \"12\"" },
        { "TierOfNoUpgradeableObject",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7], "inventory": {"3": {"type": "apple", "tier": 1}}}})",
            "gives a tier to an object without tiers" },
        { "TierTooHigh",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7], "inventory": {"6": {"type": "steel axe", "tier": 11}}}})",
            "outside 0 to 10" },
        { "UnknownOutfit",
            R"({"origin": [0, 0], "player": {"name": "Ann", "at": [0, 0, 7], "outfit": "dragon"}})",
            "outfit \"dragon\"" },
        { "ShortPosition", R"({"origin": [0, 0], "player": {"at": [0, 0]}})", "no list of 3 numbers" },
        { "LootCountsReversed",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7]}, "monsters": [{"name": "Rat", "outfit": "rat", "at": [0, 0, 7], "loot": [{"type": "apple", "count": [5, 2]}]}]})",
            "Rat's loot count outside 5 to 100" },
        { "NegativeDamage",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7]}, "monsters": [{"name": "Rat", "outfit": "rat", "at": [0, 0, 7], "damage": -3}]})",
            "Rat's damage outside 0 to 10000" },
        { "PriceTooHigh",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7]}, "market": [{"type": "apple", "price": 1e15}]})",
            "market price outside 1 to 1000000000" },
        { "UnknownVocation",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7]}, "characters": [{"name": "Tobin", "at": [0, 0, 7], "vocation": "bard"}]})",
            "gives Tobin a vocation \"bard\"" },
        { "QuestWithoutMission",
            R"({"origin": [0, 0], "player": {"at": [0, 0, 7]}, "npcs": [{"name": "Bert", "at": [0, 0, 7], "answers": {"cellar": {"text": "Go.", "action": "quest"}}}]})",
            "Bert's mission outside 1 to 65535" },
    };
    QTemporaryDir directory;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named after its case, so the path searched for in the message belongs to
        // this case and to no earlier one.
        const QString path = directory.filePath(QLatin1String(c.name) + QStringLiteral(".json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        // Closing writes out what is still buffered, so the world reads the whole content.
        file.close();
        // Caught by hand and not with EXPECT_THROW, because the text of the error is checked too.
        // An exception of another type than std::runtime_error is not caught here and fails the
        // test. The failure after the constructor covers the world that was read without
        // complaint.
        try {
            TScriptedWorld world(path);
            ADD_FAILURE() << "the world was read";
        } catch (const std::runtime_error &error) {
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
    // A file that does not exist gives the same type of error as one with a fault in it.
    EXPECT_THROW(TScriptedWorld(directory.filePath(QStringLiteral("missing.json"))), std::runtime_error);
}

// One step onto stairs: where the player starts, the opcode sent, where she ends, and the exact
// list of messages in their order.
struct TStaircase {
    const char *name;
    TWorldPosition start;
    int opcode;
    TWorldPosition end;
    std::vector<int> messages;
};

class ScriptedVillageStaircaseTest : public ScriptedVillageTest,
                                     public ::testing::WithParamInterface<TStaircase> { };

// Stairs take the player a floor down or up; the client's view follows
// floor by floor, and then row by row and column by column to the player.
TEST_P(ScriptedVillageStaircaseTest, TheStairsTakeThePlayerAndTheViewAlong)
{
    const TStaircase &stairs = GetParam();
    enterAt(stairs.start);
    const auto messages = step(stairs.opcode);
    // The order matters as much as the kinds, since the translator moves its view with each floor,
    // row and column that it reads.
    EXPECT_EQ(typesOf(messages), stairs.messages);
    EXPECT_TRUE(m_World.playerPosition() == stairs.end)
        << m_World.playerPosition().x << "," << m_World.playerPosition().y << ","
        << m_World.playerPosition().z;
    // This is the client's own idea of where it looks, built up from the messages alone. It agrees
    // with the world only when no row, column or floor is left out or sent twice.
    const auto view = m_Stream.pTranslator->mapViewPosition();
    EXPECT_EQ(view.x, stairs.end.x);
    EXPECT_EQ(view.y, stairs.end.y);
    EXPECT_EQ(view.z, stairs.end.z);

    // The player arrives on its new field: moved there, or described there
    // with the floors that come into view.
    bool arrived = false;
    for (const pp::GameserverMessage &message : messages) {
        if (message.HasExtension(pp::gameserver_move_creature)) {
            // Three of the four staircases report a move with its target. Going down into the
            // cellar has none, and there the player has to be found as a creature on one of the
            // fields of the bottom floor. The or in the other branch keeps an arrival already
            // seen.
            arrived =
                positionOf(message.GetExtension(pp::gameserver_move_creature).to_position()) == stairs.end;
        } else if (message.HasExtension(pp::gameserver_bottom_floor)) {
            for (const pp::MapField &field :
                message.GetExtension(pp::gameserver_bottom_floor).area().field_data().fields().fields()) {
                for (const pp::AppearanceInstance &thing : field.things()) {
                    arrived = arrived ||
                        (thing.HasExtension(pp::creature_data) &&
                            thing.GetExtension(pp::creature_data).creature_id() == TScriptedWorld::PlayerID &&
                            positionOf(field.GetExtension(pp::map_field_extra_data).coordinate()) ==
                                stairs.end);
                }
            }
        }
    }
    EXPECT_TRUE(arrived);

    // Every field that comes into view holds what the world holds there.
    for (const pp::GameserverMessage &message : messages) {
        // Picks the map area out of whichever of the six kinds of map messages this is. Messages
        // without an area, such as a move, give null and are skipped.
        const pp::MapArea *pArea = message.HasExtension(pp::gameserver_top_floor)
            ? &message.GetExtension(pp::gameserver_top_floor).area()
            : message.HasExtension(pp::gameserver_bottom_floor)
            ? &message.GetExtension(pp::gameserver_bottom_floor).area()
            : message.HasExtension(pp::gameserver_top_row)
            ? &message.GetExtension(pp::gameserver_top_row).area()
            : message.HasExtension(pp::gameserver_bottom_row)
            ? &message.GetExtension(pp::gameserver_bottom_row).area()
            : message.HasExtension(pp::gameserver_left_column)
            ? &message.GetExtension(pp::gameserver_left_column).area()
            : message.HasExtension(pp::gameserver_right_column)
            ? &message.GetExtension(pp::gameserver_right_column).area()
            : nullptr;
        if (!pArea)
            continue;
        for (const pp::MapField &field : pArea->field_data().fields().fields()) {
            const TWorldPosition where =
                positionOf(field.GetExtension(pp::map_field_extra_data).coordinate());
            // Creatures are left out because objectsAt tells of objects only. The comparison
            // includes the order, so a stack sent upside down would fail as well.
            std::vector<quint16> objects;
            for (const pp::AppearanceInstance &thing : field.things()) {
                if (!thing.HasExtension(pp::creature_data))
                    objects.push_back(static_cast<quint16>(thing.type_id()));
            }
            EXPECT_EQ(objects, m_World.objectsAt(where)) << where.x << "," << where.y << "," << where.z;
        }
    }
}

// The lists add up from two shifts. Changing the floor brings a bottom row and a right column on
// the way down, a top row and a left column on the way up. The step adds a row in its own
// direction. South and down together give two bottom rows; south and up cancel out, which leaves
// the left column alone, as on the way out of the cellar; north and up give two top rows.
INSTANTIATE_TEST_SUITE_P(Stairs, ScriptedVillageStaircaseTest,
    ::testing::Values(
        // From the ground into the cellar the player's new field is not in
        // the client's map yet: it leaves its field and comes with the floors.
        TStaircase { "DownIntoTheCellar", at(29, 39), GoSouth, at(29, 40, 8),
            { DeleteOnMapOpcode, BottomFloorOpcode, BottomRowOpcode, BottomRowOpcode, RightColumnOpcode } },
        TStaircase { "UpOutOfTheCellar", at(29, 40, 8), GoSouth, at(29, 41),
            { MoveCreatureOpcode, TopFloorOpcode, LeftColumnOpcode } },
        TStaircase { "UpToTheUpperFloor", at(36, 37), GoNorth, at(36, 36, 6),
            { MoveCreatureOpcode, TopFloorOpcode, TopRowOpcode, TopRowOpcode, LeftColumnOpcode } },
        TStaircase { "DownFromTheUpperFloor", at(36, 36, 6), GoSouth, at(36, 37),
            { MoveCreatureOpcode, BottomFloorOpcode, BottomRowOpcode, BottomRowOpcode, RightColumnOpcode } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScriptedVillageTest, StepsIntoWaterWallsTreesAndTheVoidSnapBack)
{
    const std::pair<TWorldPosition, int> refused[] = {
        { at(43, 20), GoEast }, // the river
        { at(15, 12), GoWest }, // the temple's wall
        { at(1, 1), GoWest }, // a tree
        { at(63, 1), GoEast }, // past the edge of the map
    };
    for (const auto &[start, opcode] : refused) {
        // Each start is a new login, so a refused step leaves nothing behind for the next pair.
        // The answer has to be the snap back and nothing else, with the player still on her
        // starting field.
        enterAt(start);
        EXPECT_EQ(typesOf(step(opcode)), std::vector<int> { SnapBackOpcode });
        EXPECT_TRUE(m_World.playerPosition() == start);
    }
}

TEST_F(ScriptedVillageTest, AlmaTalksTradesAndTakesTheGoldFromTheBackpack)
{
    constexpr int Say = 1, NpcFrom = 10, NpcTo = 12, StatusLine = 21;
    enterAt(at(31, 25));

    // The player's own words come back; Alma hears them and answers.
    auto messages = talk(Say, "hi");
    // The echo comes first and the answer second, and both are talk messages, so only the speaker
    // and the mode tell them apart.
    ASSERT_EQ(typesOf(messages), (std::vector<int> { TalkOpcode, TalkOpcode }));
    // echo and greeting refer into messages, which the next talk assigns anew. They must not be
    // used after that point, and the same holds for offer, goods and the iterator cheese further
    // down.
    const auto &echo = messages[0].GetExtension(pp::gameserver_talk);
    EXPECT_EQ(echo.speaker_name(), "Mira Stonehand");
    EXPECT_EQ(static_cast<int>(echo.mode()), Say);
    EXPECT_TRUE(positionOf(echo.position()) == at(31, 25));
    const auto &greeting = messages[1].GetExtension(pp::gameserver_talk);
    EXPECT_EQ(greeting.speaker_name(), "Alma");
    EXPECT_EQ(static_cast<int>(greeting.mode()), NpcFrom);
    EXPECT_EQ(greeting.text(), "Welcome to my shop, Mira Stonehand! Ask me for a {trade}.");

    messages = talk(NpcTo, "trade");
    ASSERT_EQ(typesOf(messages),
        (std::vector<int> {
            TalkOpcode, NpcOfferOpcode, PlayerGoodsOpcode, ResourceBalanceOpcode, ResourceBalanceOpcode }));
    // The offer comes second, after Alma's words. The two balances at the end follow the order
    // bank and carried, so index 4 is the 80 coins in the backpack.
    const auto &offer = messages[1].GetExtension(pp::gameserver_npc_offer);
    EXPECT_EQ(offer.text_1(), "Alma");
    EXPECT_EQ(offer.value_3(), 3031u) << "paid in gold coins";
    // The tuple holds weight, the price to buy and the price to sell, which the message keeps in
    // value_3, value_5 and value_4. Cheese costs 5 and brings 2. The wolf paw has a buying price
    // of 0, meaning that Alma does not sell it, and the refused purchase below relies on that.
    std::map<std::string, std::tuple<quint32, quint32, quint32>> wares;
    for (const pp::NPCOffer &ware : offer.offers())
        wares[ware.text_2()] = { ware.value_3(), ware.value_5(), ware.value_4() };
    EXPECT_EQ(wares["cheese"], std::make_tuple(40u, 5u, 2u)) << "weight, buying and selling price";
    EXPECT_EQ(wares["wolf paw"], std::make_tuple(50u, 0u, 12u));
    EXPECT_EQ(messages[4].GetExtension(pp::gameserver_resource_balance).balance(), 80u);

    // Two cheeses for ten of the 80 coins in the backpack.
    messages = send(make(pp::gameclient_buy_object, [](auto *p) {
        p->mutable_object()->set_type_id(typeNamed("cheese"));
        p->set_count(2);
    }));
    EXPECT_EQ(textsOf(messages, 22), std::vector<std::string> { "Bought 2x cheese for 10 gold." });
    const auto &goods = first(messages, PlayerGoodsOpcode).GetExtension(pp::gameserver_player_goods);
    const auto cheese = std::find_if(goods.goods().begin(), goods.goods().end(),
        [](const pp::AppearanceTypeAndCount &good) { return good.type_id() == typeNamed("cheese"); });
    ASSERT_NE(cheese, goods.goods().end());
    // Two cheeses at 5 make 10, so the 80 coins become 70 and the bank is left alone. Selling them
    // again at 2 each brings 4, which makes 74.
    EXPECT_EQ(cheese->count(), 2u);
    EXPECT_EQ(
        balancesOf(messages), (std::map<int, quint64> { { BankBalance, 1000 }, { CarriedBalance, 70 } }));
    EXPECT_EQ(m_World.carriedGold(), 70u);

    messages = send(make(pp::gameclient_sell_object, [](auto *p) {
        p->mutable_object()->set_type_id(typeNamed("cheese"));
        p->set_count(2);
    }));
    EXPECT_EQ(textsOf(messages, 22), std::vector<std::string> { "Sold 2x cheese for 4 gold." });
    EXPECT_EQ(m_World.carriedGold(), 74u);

    // Dearer than the backpack and the bank together, not for sale, nothing
    // to sell: refused, nothing changes.
    const std::tuple<bool, quint16, quint32> refused[] = { { true, typeNamed("short sword"), 20 },
        { true, typeNamed("wolf paw"), 2 }, { false, typeNamed("wolf paw"), 2 } };
    for (const auto &[buying, typeID, count] : refused) {
        // typeID and count are captured under new names because C++17 does not let a lambda
        // capture a structured binding directly.
        const auto fill = [typeID = typeID, count = count](auto *p) {
            p->mutable_object()->set_type_id(typeID);
            p->set_count(count);
        };
        messages = buying ? send(make(pp::gameclient_buy_object, fill))
                          : send(make(pp::gameclient_sell_object, fill));
        // Only the number of refusals is checked here, not their words. The gold is compared once
        // after the loop, since none of the three may change it.
        EXPECT_EQ(textsOf(messages, StatusLine).size(), 1u) << typeID;
    }
    EXPECT_EQ(m_World.carriedGold(), 74u);

    messages = talk(NpcTo, "bye");
    EXPECT_EQ(typesOf(messages), (std::vector<int> { TalkOpcode, CloseNpcTradeOpcode }));
}

// Mira carries 80 gold and has 1,000 in the bank: the backpack pays first,
// the bank the rest. A trader sells up to a whole pile (10,000) of what piles
// up, of anything else a hundred at once. Each purchase starts from what the
// one before left.
TEST_F(ScriptedVillageTest, AlmaCountsTheBankAndSellsUpToAFullPile)
{
    constexpr int Look = 22, StatusLine = 21;
    struct TPurchase {
        const char *ware;
        quint32 count;
        int mode;
        const char *answer;
        quint64 carriedAfter, bankAfter;
    };
    // An apple costs 3 and a cheese 5. The refusals first: 217 cheeses cost 1085, five more than
    // the 1080 she has, and 10000 apples pass the limit on the count but not the price. Then 20
    // apples take 60 of the 80 coins, 200 apples take the last 20 and 580 from the bank, which
    // leaves 420, and 84 cheeses cost exactly that. The order of the rows must not change.
    const TPurchase purchases[] = {
        { "apple", 10001, StatusLine, "Sorry, not possible.", 80, 1000 },
        { "apple", 10000, StatusLine, "You do not have enough money.", 80, 1000 },
        { "leather boots", 101, StatusLine, "Sorry, not possible.", 80, 1000 },
        { "cheese", 217, StatusLine, "You do not have enough money.", 80, 1000 },
        { "apple", 20, Look, "Bought 20x apple for 60 gold.", 20, 1000 },
        { "apple", 200, Look, "Bought 200x apple for 600 gold.", 0, 420 },
        { "cheese", 84, Look, "Bought 84x cheese for 420 gold.", 0, 0 },
    };
    enterAt(at(31, 25));
    // The greeting and the word trade open the window in which the purchases take place. The modes
    // are 1 for speaking aloud and 12 for speaking to the trader.
    talk(1, "hi");
    talk(12, "trade");
    for (const TPurchase &buy : purchases) {
        const auto messages = send(make(pp::gameclient_buy_object, [&](auto *p) {
            p->mutable_object()->set_type_id(typeNamed(buy.ware));
            p->set_count(buy.count);
        }));
        EXPECT_EQ(textsOf(messages, buy.mode), std::vector<std::string> { buy.answer })
            << buy.count << " " << buy.ware;
        EXPECT_EQ(m_World.carriedGold(), buy.carriedAfter) << buy.count << " " << buy.ware;
        // The balances are compared for purchases that went through. For a refusal the gold in the
        // backpack is still checked above, and a later purchase would show a change in the bank.
        if (buy.mode == Look) {
            EXPECT_EQ(balancesOf(messages),
                (std::map<int, quint64> {
                    { BankBalance, buy.bankAfter }, { CarriedBalance, buy.carriedAfter } }))
                << buy.count << " " << buy.ware;
        }
    }
}

// Tomas offers his ham for Mira's three apples. Accepted, the apples leave
// her backpack and the ham comes in; a rejected trade only ends.
TEST_F(ScriptedVillageTest, TomasTradesHamForApplesOnceMiraAccepts)
{
    constexpr quint16 Apple = 3602, Ham = 3601;
    // The client's accept and reject opcodes, 127 and 128, as the bytes of a frame.
    constexpr char AcceptTrade = 0x7f, RejectTrade = static_cast<char>(0x80);
    // Searches the backpack at each call, so the same lambda serves before and after the trade.
    const auto backpackHolds = [this](quint16 type) {
        const auto &objects = m_World.inventoryObject(3)->contents->objects;
        return std::any_of(
            objects.begin(), objects.end(), [type](const auto &object) { return object.typeID == type; });
    };
    enterAt(at(31, 25));
    // Drops what entering sent by itself, so that the exact list of two offers below holds nothing
    // else.
    takeUnasked();
    m_World.tradeWithTomas(Apple, 3, Ham);
    const auto offers = takeUnasked();
    ASSERT_EQ(typesOf(offers), (std::vector<int> { OwnOfferOpcode, CounterOfferOpcode }));
    EXPECT_EQ(offers[1].GetExtension(pp::gameserver_counter_offer).text_1(), "Tomas Ashdown");
    EXPECT_EQ(offers[0].GetExtension(pp::gameserver_own_offer).objects(0).type_id(), Apple);

    // Opened again while the first trade is still open. One rejection is enough to end it, as the
    // accept sent afterwards finds no trade and gets no answer.
    m_World.tradeWithTomas(Apple, 3, Ham);
    EXPECT_EQ(typesOf(read(m_World.answer(Endpoint, QByteArray(1, RejectTrade)))),
        std::vector<int> { CloseTradeOpcode });
    EXPECT_TRUE(backpackHolds(Apple)) << "a rejected trade gives nothing away";
    EXPECT_TRUE(typesOf(read(m_World.answer(Endpoint, QByteArray(1, AcceptTrade)))).empty())
        << "no trade is open any more";

    m_World.tradeWithTomas(Apple, 3, Ham);
    const auto done = read(m_World.answer(Endpoint, QByteArray(1, AcceptTrade)));
    ASSERT_FALSE(done.empty());
    // The window closes first, and the text and the changed objects follow. Only the first message
    // is checked by its place.
    EXPECT_EQ(static_cast<int>(done.front().type()), CloseTradeOpcode);
    EXPECT_EQ(textsOf(done, 22), std::vector<std::string> { "Trade completed." });
    EXPECT_FALSE(backpackHolds(Apple));
    EXPECT_TRUE(backpackHolds(Ham));
}

// While fed, a character regains hit points and mana as the world's seconds
// pass, a knight more of the one than of the other; her food runs down and,
// once it is gone, she regains nothing until she eats again.
TEST_F(ScriptedVillageTest, AFedCharacterRegeneratesAndEatingFeedsHer)
{
    constexpr int PlayerDataCurrentOpcode = 160;
    enterAt(at(21, 25));
    // Round numbers that are easy to follow: 100 hit points, 10 mana and food for ten seconds.
    // Both values lie well below their limits, so nothing is cut off while she regains them.
    m_World.changePlayerValues([](auto &values) {
        values.hitpoints = 100;
        values.mana = 10;
        values.foodSeconds = 10;
    });
    takeUnasked();
    const auto valuesOf = [](const std::vector<pp::GameserverMessage> &messages) {
        return first(messages, PlayerDataCurrentOpcode).GetExtension(pp::gameserver_player_data_current);
    };

    // Three seconds are one beat, worth three hit points and one mana. Six seconds are two beats:
    // 100 becomes 106, 10 becomes 12, and the food falls from 10 to 4. As first takes the earliest
    // report, the end values have to stand in it already.
    m_World.letSecondsPass(6);
    auto values = valuesOf(takeUnasked());
    EXPECT_EQ(values.hitpoints(), 106u);
    EXPECT_EQ(values.mana(), 12u);
    EXPECT_EQ(values.value_16(), 4u) << "the food left";
    EXPECT_EQ(m_World.playerHitpoints(), 106u);

    // Four seconds more: one beat's worth, then she is hungry.
    m_World.letSecondsPass(30);
    // Thirty seconds pass but only four are fed, and those hold one beat. So 106 becomes 109 and
    // the mana 13, and the food stops at 0.
    values = valuesOf(takeUnasked());
    EXPECT_EQ(values.hitpoints(), 109u);
    EXPECT_EQ(values.value_16(), 0u);
    m_World.letSecondsPass(60);
    EXPECT_TRUE(takeUnasked().empty()) << "a hungry character regains nothing";
    EXPECT_EQ(m_World.playerHitpoints(), 109u);
    EXPECT_EQ(m_World.playerMana(), 13u);

    // The apple is used by its type through slot 0, although it lies in the backpack. The answer
    // to eating carries the new food time, and three seconds later one beat brings 109 to 112.
    const auto eaten = use([](auto *p) { p->mutable_inventory()->set_slot(0); }, typeNamed("apple"), 0);
    EXPECT_EQ(valuesOf(eaten).value_16(), 120u) << "an apple feeds her for two minutes";
    m_World.letSecondsPass(3);
    EXPECT_EQ(valuesOf(takeUnasked()).hitpoints(), 112u);
}

// An applied wheel's hit points, mana and capacity are the character's:
// the world answers with the wheel and her values anew. Points on tiles of
// hit points, mana or capacity count, and the greater gem's hit points while
// it sits in its vessel. What she has of her own stays hers, also where the
// wheel gave more than she has of her own and she held the least meanwhile.
TEST_F(ScriptedVillageTest, AnAppliedWheelsHitPointsManaAndCapacityBecomeTheCharacters)
{
    constexpr int PlayerDataCurrentOpcode = 160;
    // The wheel opens at level 51, so the level has to be set before she enters, or there would be
    // no first wheel to build on.
    m_World.setPlayerLevel(logintest::demonstration::Level);
    enterAt(at(21, 25));
    // Her own capacity and what the wheel she enters with grants, less all
    // she carries.
    const quint32 Capacity = m_World.playerValues().capacity;
    // The totals set here include what the wheel she entered with already gives. The checks below
    // therefore count up or down from 2000 and 1000, not from her values without a wheel.
    m_World.changePlayerValues([](auto &values) {
        values.maxHitpoints = values.hitpoints = 2000;
        values.maxMana = values.mana = 1000;
    });
    takeUnasked();
    // The world's first wheel: the top-left domain and tile 15 full, tile 16
    // at 35 points, the greater gem in the top-left vessel.
    std::array<quint32, 36> firstWheel {};
    for (const auto &[tile, points] : { std::pair { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 },
             { 8, 75 }, { 12, 100 }, { 13, 75 }, { 14, 50 }, { 15, 50 }, { 16, 35 } })
        firstWheel[static_cast<std::size_t>(tile)] = static_cast<quint32>(points);
    // The points come in by value, so the changes of one call stay in that call and firstWheel is
    // left alone. Each call sends a whole wheel of 36 numbers, not a difference: a tile raised in
    // one call is back at its old points in the next unless it is named again.
    const auto apply = [this](std::array<quint32, 36> points, bool gem,
                           std::initializer_list<std::pair<std::size_t, quint32>> changes) {
        for (const auto &[tile, value] : changes)
            points[tile] = value;
        return first(send(make(pp::gameclient_apply_skill_wheel,
                         [&](auto *p) {
                             for (const quint32 value : points)
                                 p->add_values_1(value);
                             if (gem)
                                 p->set_value_2(1);
                         })),
            PlayerDataCurrentOpcode)
            .GetExtension(pp::gameserver_player_data_current);
    };

    // The capacity is counted in hundredths of an ounce, so 36 points at five ounces add 18000.
    // Hit points and mana stay, since tile 9 is a capacity tile and the rest of the wheel is
    // unchanged.
    auto values = apply(firstWheel, true, { { 9, 36 } });
    EXPECT_EQ(values.capacity(), Capacity + 36 * 5 * 100) << "five ounces a point for a knight";
    EXPECT_EQ(values.max_hitpoints(), 2000u);
    EXPECT_EQ(values.max_mana(), 1000u);

    values = apply(firstWheel, false, { { 9, 36 } });
    // Taking the gem out lowers the most she can have from 2000 to 1670, and her present hit
    // points are cut to it.
    EXPECT_EQ(values.max_hitpoints(), 1670u) << "the gem's 330 hit points are gone";
    EXPECT_EQ(values.hitpoints(), 1670u);

    values = apply(firstWheel, true, { { 0, 0 } });
    // Tile 0 held 200 points. At three hit points each that takes 600 from 2000, and at one mana
    // each 200 from 1000. The gem is in again, so its 330 count here.
    EXPECT_EQ(values.max_hitpoints(), 1400u) << "the corner gave three hit points and one mana a point";
    EXPECT_EQ(values.max_mana(), 800u);
    EXPECT_EQ(values.mana(), 800u);
    EXPECT_EQ(values.capacity(), Capacity);
    values = apply(firstWheel, true, {});
    EXPECT_EQ(values.max_hitpoints(), 2000u);
    EXPECT_EQ(values.max_mana(), 1000u);
    // The limit goes back to 2000 but the present hit points stay at the 1400 they were cut to.
    // Applying a wheel can lower them and does not raise them.
    EXPECT_EQ(values.hitpoints(), 1400u) << "more hit points at most heal nothing";

    // With 200 hit points at most she has fewer of her own than her wheel
    // gives: without the corner she keeps the least, one, and with it again
    // her 200.
    m_World.changePlayerValues([](auto &values) { values.maxHitpoints = values.hitpoints = 200; });
    takeUnasked();
    // Without the corner she would have 200 less 600, which is below the least of 1. When the
    // corner comes back the result is 200 and not 601, so what she has of her own is remembered as
    // it is and not worked out from the 1 she was shown.
    values = apply(firstWheel, true, { { 0, 0 } });
    EXPECT_EQ(values.max_hitpoints(), 1u);
    EXPECT_EQ(values.hitpoints(), 1u);
    values = apply(firstWheel, true, {});
    EXPECT_EQ(values.max_hitpoints(), 200u);
    EXPECT_EQ(values.max_mana(), 1000u);
}

// The skill wheel opens at level 51: below it she is told she has none, and
// her values are her own; once she reaches it the wheel she asks for is
// her first one, and its hit points, mana and capacity come on top.
TEST_F(ScriptedVillageTest, BelowLevelFiftyOneTheCharacterHasNoWheelAndNothingItGrants)
{
    constexpr int SkillWheelOpcode = 95;
    // Returns a copy of the wheel, because the messages it comes from are gone when the lambda
    // ends.
    const auto askForTheWheel = [this] {
        return first(send(make(pp::gameclient_request_skill_wheel,
                         [this](auto *p) { p->set_value_1(m_World.playerID()); })),
            SkillWheelOpcode)
            .GetExtension(pp::gameserver_skill_wheel);
    };
    m_World.setPlayerLevel(50);
    enterAt(at(21, 25));
    // A copy of her values at level 50, which serves as the measure for both later comparisons:
    // more than this with a wheel, and exactly this without one.
    const auto own = m_World.playerValues();
    EXPECT_EQ(askForTheWheel().grid_tile_values_size(), 0) << "no wheel at level 50";
    EXPECT_EQ(m_World.playerValues().maxHitpoints, own.maxHitpoints);

    m_World.setPlayerLevel(51);
    // There is no new login between the level change and the request. The wheel is there as soon
    // as the level allows it, and dropping back to 50 below takes its gains away at once as well.
    const auto wheel = askForTheWheel();
    ASSERT_EQ(wheel.grid_tile_values_size(), 36);
    EXPECT_GT(wheel.value_4(), 0u) << "points to spend";
    EXPECT_GT(m_World.playerValues().maxHitpoints, own.maxHitpoints);
    EXPECT_GT(m_World.playerValues().maxMana, own.maxMana);

    m_World.setPlayerLevel(50);
    EXPECT_EQ(m_World.playerValues().maxHitpoints, own.maxHitpoints) << "what the wheel granted is gone";
    EXPECT_EQ(m_World.playerValues().maxMana, own.maxMana);
}

TEST_F(ScriptedVillageTest, TheTemplesPriestHeals)
{
    constexpr int Say = 1, PlayerDataCurrentOpcode = 160;
    // Her own 200 hit points at most and the 1,830 her skill wheel grants.
    constexpr quint32 MostHitpoints = 2030;
    m_World.setPlayerLevel(logintest::demonstration::Level);
    enterAt(at(22, 13));
    // If she came in with full hit points the healing would prove nothing, so the test stops here
    // in that case.
    ASSERT_LT(m_World.playerHitpoints(), MostHitpoints);
    // The greeting comes before the request, as in the talk with the trader. Only the answer to
    // heal is checked.
    talk(Say, "hello");
    const auto messages = talk(Say, "heal");
    EXPECT_EQ(first(messages, GraphicalEffectsOpcode)
                  .GetExtension(pp::gameserver_graphical_effects)
                  .effects(0)
                  .type_id(),
        1u);
    // The amount is checked twice, as the client is told it and as the world keeps it.
    EXPECT_EQ(
        first(messages, PlayerDataCurrentOpcode).GetExtension(pp::gameserver_player_data_current).hitpoints(),
        MostHitpoints);
    EXPECT_EQ(m_World.playerHitpoints(), MostHitpoints);
}

TEST_F(ScriptedVillageTest, TheShrineImbuesTheWornArmourForGoldAndAstralSources)
{
    constexpr int RefreshOpcode = 235, MessageDialogOpcode = 237, DurationsOpcode = 93,
                  InspectionOpcode = 118;
    enterAt(at(25, 26));
    // The shrine stands one field south of the player, above the ground of its field. Using it
    // opens the dialog, and the 0 is no window number, as no container is opened.
    auto messages = use([](auto *p) { setMapObject(p, at(25, 27), 1); }, typeNamed("imbuing shrine"), 0);
    ASSERT_EQ(typesOf(messages),
        (std::vector<int> { ResourceBalanceOpcode, ResourceBalanceOpcode, RefreshOpcode }));
    EXPECT_EQ(
        balancesOf(messages), (std::map<int, quint64> { { BankBalance, 1000 }, { CarriedBalance, 80 } }));
    const auto &dialog = messages[2].GetExtension(pp::gameserver_imbuing_dialog_refresh);
    EXPECT_EQ(dialog.type_id(), typeNamed("leather armor"));
    // The armour has two slots and both are free, and two imbuements are offered. Basic Vampirism
    // stands at index 1 but goes by the id 2 when it is applied.
    ASSERT_EQ(dialog.imbuement_slots_size(), 2);
    EXPECT_FALSE(dialog.imbuement_slots(0).has_imbuement());
    ASSERT_EQ(dialog.imbuements_size(), 2);
    EXPECT_EQ(dialog.imbuements(1).text_2(), "Basic Vampirism");
    EXPECT_EQ(dialog.imbuements(1).value_10(), 60u);
    EXPECT_EQ(dialog.imbuements(1).astral_sources(0).object().count(), 2u);
    // The stock counts what she carries. Wolf paws are listed with 0, although four of them lie in
    // her depot.
    std::map<quint32, quint32> stock;
    for (const pp::AppearanceTypeAndCount &item : dialog.items())
        stock[item.type_id()] = item.count();
    EXPECT_EQ(
        stock, (std::map<quint32, quint32> { { typeNamed("wolf paw"), 0 }, { typeNamed("apple"), 3 } }));

    // The third argument is the protecting charm, which costs 500 gold on top of the price. This
    // is why the same imbuement is applied with it for 800 below.
    const auto imbue = [this](quint32 slot, quint32 imbuement, bool protection) {
        return send(make(pp::gameclient_apply_imbuement, [=](auto *p) {
            p->set_slot(slot);
            p->set_imbuement_id(imbuement);
            p->set_flag_3(protection);
        }));
    };
    EXPECT_EQ(
        textsOf(imbue(1, 1, false), 21), std::vector<std::string> { "You do not carry the astral sources." });

    // 300 gold and the charm's 500: the 80 carried coins first, the bank the rest.
    messages = imbue(0, 2, true);
    // From 800 gold the 80 carried coins come off first, which leaves 720 for the bank, and 1000
    // becomes 280.
    EXPECT_EQ(balancesOf(messages), (std::map<int, quint64> { { BankBalance, 280 }, { CarriedBalance, 0 } }));
    const auto &imbued = first(messages, RefreshOpcode).GetExtension(pp::gameserver_imbuing_dialog_refresh);
    ASSERT_TRUE(imbued.imbuement_slots(0).has_imbuement());
    EXPECT_EQ(imbued.imbuement_slots(0).imbuement().value_1(), 2u);
    // The time is in seconds: 72000 are twenty hours, which the look below writes as 20:00h.
    EXPECT_EQ(imbued.imbuement_slots(0).value_3(), 72000u);
    EXPECT_EQ(first(messages, MessageDialogOpcode).GetExtension(pp::gameserver_show_message_dialog).text(),
        "Your leather armor is imbued with Basic Vampirism.");
    EXPECT_EQ(textsOf(imbue(0, 2, true), 21), std::vector<std::string> { "Sorry, not possible." })
        << "the slot is taken";

    // A look at the armour and its inspection name the imbuement and its time.
    const auto armour = [](auto *p) {
        // The look and the inspection are different messages but both have a position and an
        // object, so the generic lambda fills either.
        p->mutable_position()->mutable_inventory()->set_slot(4);
        p->mutable_object()->set_type_id(typeNamed("leather armor"));
    };
    EXPECT_EQ(textsOf(send(make(pp::gameclient_look, armour)), 22),
        std::vector<std::string> { "You see a leather armor. It weighs 60.00 oz. Imbuements: (Basic "
                                   "Vampirism 20:00h, Empty Slot)." });
    messages = send(make(pp::gameclient_inspect_object, [&armour](auto *p) {
        p->set_kind(0);
        armour(p);
    }));
    ASSERT_EQ(typesOf(messages), std::vector<int> { InspectionOpcode });
    const auto &inspection = messages[0].GetExtension(pp::gameserver_inspection_list);
    ASSERT_EQ(inspection.objects_size(), 1);
    // The icon ids come one per slot and in the order of the slots, so the free second slot has an
    // icon as well.
    EXPECT_EQ(std::vector<quint32>(inspection.objects(0).imbuement_icon_ids().begin(),
                  inspection.objects(0).imbuement_icon_ids().end()),
        (std::vector<quint32> { 2, 3 }))
        << "Basic Vampirism's icon and an empty slot's";
    std::map<std::string, std::string> details;
    for (const auto &detail : inspection.objects(0).details())
        details[detail.key()] = detail.value();
    EXPECT_EQ(details["Imbuements"], "Basic Vampirism 20:00h, Empty Slot");

    // Asking for the tracking is answered at once with the present durations. From then on they
    // also come without being asked, as the answer to the clearing shows.
    messages = send(make(pp::gameclient_track_imbuements, [](auto *p) { p->set_tracked(true); }));
    ASSERT_EQ(typesOf(messages), std::vector<int> { DurationsOpcode });
    const auto &worn = messages[0].GetExtension(pp::gameserver_imbuement_durations);
    ASSERT_EQ(worn.items_size(), 1);
    // The value 4 is the inventory slot the armour is worn in, the same slot the look used. Both
    // imbuement slots are listed, and the flag tells the taken one from the free one.
    EXPECT_EQ(worn.items(0).value_1(), 4);
    EXPECT_EQ(worn.items(0).object().type_id(), typeNamed("leather armor"));
    ASSERT_EQ(worn.items(0).imbuements_size(), 2);
    EXPECT_EQ(worn.items(0).imbuements(0).text(), "Basic Vampirism");
    EXPECT_EQ(worn.items(0).imbuements(0).value_4(), 72000u);
    EXPECT_FALSE(worn.items(0).imbuements(1).flag_1());

    // Clearing costs 250 of the bank's 280; the tracked durations follow.
    messages = send(make(pp::gameclient_apply_clearing_charm, [](auto *p) { p->set_slot(0); }));
    // The clearing costs 250, which 280 in the bank just covers, so 30 remain. The durations are
    // in the same answer only because tracking was turned on before.
    EXPECT_EQ(balancesOf(messages)[BankBalance], 30u);
    EXPECT_FALSE(first(messages, RefreshOpcode)
                     .GetExtension(pp::gameserver_imbuing_dialog_refresh)
                     .imbuement_slots(0)
                     .has_imbuement());
    EXPECT_FALSE(first(messages, DurationsOpcode)
                     .GetExtension(pp::gameserver_imbuement_durations)
                     .items(0)
                     .imbuements(0)
                     .flag_1());

    // A closed dialog imbues nothing.
    send(make(pp::gameclient_close_imbuing_dialog, [](auto *) {}));
    EXPECT_EQ(textsOf(imbue(0, 2, false), 21), std::vector<std::string> { "Sorry, not possible." });
}

// What she wears wears off while she fights, a second a round, and the
// tracked durations tell it each round: the tracker shows what the last
// report says. Out of the fight the time left stays.
TEST_F(ScriptedVillageTest, TheWornImbuementWearsOffWhileSheFights)
{
    constexpr int DurationsOpcode = 93;
    constexpr quint32 Fresh = 72000;
    // The player stands at the shrine for the imbuing, and killTheFieldRat later places her beside
    // the rat by a new login. The imbuement and the tracking have to last beyond that login for
    // the reports to come.
    enterAt(at(25, 26));
    use([](auto *p) { setMapObject(p, at(25, 27), 1); }, typeNamed("imbuing shrine"), 0);
    send(make(pp::gameclient_apply_imbuement, [](auto *p) {
        p->set_slot(0);
        p->set_imbuement_id(2);
        p->set_flag_3(true);
    }));
    send(make(pp::gameclient_track_imbuements, [](auto *p) { p->set_tracked(true); }));
    // Collects the time left from each duration report that tells of one worn object, skipping the
    // rest of the fight's messages. The order is that of the rounds.
    const auto timesLeft = [](const std::vector<pp::GameserverMessage> &messages) {
        std::vector<quint32> left;
        for (const pp::GameserverMessage &message : messages) {
            if (static_cast<int>(message.type()) != DurationsOpcode)
                continue;
            const auto &worn = message.GetExtension(pp::gameserver_imbuement_durations);
            if (worn.items_size() == 1 && worn.items(0).imbuements_size() > 0)
                left.push_back(worn.items(0).imbuements(0).value_4());
        }
        return left;
    };

    const std::vector<quint32> fought = timesLeft(killTheFieldRat());
    ASSERT_FALSE(fought.empty()) << "the fight reports what is left";
    for (std::size_t round = 0; round < fought.size(); ++round)
        EXPECT_EQ(fought[round], Fresh - 1 - round) << "a second a round";
    const auto look = send(make(pp::gameclient_look, [](auto *p) {
        p->mutable_position()->mutable_inventory()->set_slot(4);
        p->mutable_object()->set_type_id(typeNamed("leather armor"));
    }));
    ASSERT_EQ(textsOf(look, 22).size(), 1u);
    // One second less than twenty hours is written as 19:59h, since the hours and minutes are cut
    // off and not rounded. It stays so for the first sixty seconds worn off, down to 71940.
    EXPECT_NE(textsOf(look, 22).front().find("Basic Vampirism 19:59h"), std::string::npos)
        << textsOf(look, 22).front();
    EXPECT_TRUE(timesLeft(takeUnasked()).empty()) << "out of the fight nothing wears off";
}

TEST_F(ScriptedVillageTest, TheForgeFusesConvertsAndKeepsItsHistory)
{
    constexpr int BaseDataOpcode = 134, RefreshOpcode = 135, HistoryOpcode = 136, ResultOpcode = 138;
    constexpr int Dust = 70, Slivers = 71;
    // ForgeAxe and ForgeSword come from the world itself, so the tests follow it when it chooses
    // other objects.
    const quint16 axe = TScriptedWorld::ForgeAxe;
    enterAt(at(10, 34));
    // Using the forge opens its dialog, and the one answer holds the base data, the balances and
    // the offers that the following checks read.
    auto messages = use([](auto *p) { setMapObject(p, at(11, 34), 1); }, typeNamed("exaltation forge"), 0);
    const auto &base = first(messages, BaseDataOpcode).GetExtension(pp::gameserver_exaltation_base_data);
    ASSERT_EQ(base.action_gold_costs_size(), 3);
    EXPECT_EQ(base.action_gold_costs(1).value_2(), 1u);
    // A fusion at tier 1 costs 200 gold. The transfer test needs the same number, as moving tier 2
    // is priced one tier below its source.
    EXPECT_EQ(base.action_gold_costs(1).gold(), 200u);
    EXPECT_EQ(base.value_6(), 160u) << "the dust limit";
    EXPECT_EQ(base.value_8(), 40u) << "the dust a fusion costs";
    EXPECT_EQ(balancesOf(messages)[Dust], 150u);
    EXPECT_LE(balancesOf(messages)[Dust], base.value_6()) << "no more dust than the limit lets her hold";
    const auto &offers =
        first(messages, RefreshOpcode).GetExtension(pp::gameserver_exaltation_dialog_refresh);
    ASSERT_EQ(offers.fusion_groups_1_size(), 1);
    EXPECT_EQ(offers.fusion_groups_1(0).items(0).object().type_id(), axe);
    EXPECT_EQ(offers.fusion_groups_1(0).items(0).count(), 2u);
    // The axe of tier 2 is the source of the one transfer on offer. The second list holds the
    // kinds it can be passed to, the sword first.
    ASSERT_EQ(offers.transfer_groups_2_size(), 1);
    EXPECT_EQ(offers.transfer_groups_2(0).items_1(0).object().tier(), 2u);
    ASSERT_EQ(offers.transfer_groups_2(0).items_2_size(), 2);
    EXPECT_EQ(offers.transfer_groups_2(0).items_2(0).type_id(), TScriptedWorld::ForgeSword);

    // The fill function is copied into the maker, because the maker runs later inside send.
    // Actions that need no more than their number pass a lambda that does nothing.
    const auto forge = [this](int action,
                           const std::function<void(pp::GameclientMessageExaltationAction *)> &fill) {
        return send(make(pp::gameclient_exaltation_action, [=](auto *p) {
            p->set_action(action);
            fill(p);
        }));
    };
    // Two axes of tier 0: 100 gold, the 80 carried coins first.
    messages = forge(0, [axe](auto *p) {
        p->set_value_2(axe);
        p->set_value_3(0);
        p->set_value_4(axe);
        p->set_flag_5(false);
        p->set_flag_6(false);
        p->set_flag_7(false);
    });
    const auto &result = first(messages, ResultOpcode).GetExtension(pp::gameserver_exaltation_result);
    EXPECT_EQ(result.value_1(), 0) << "a fusion";
    // A fusion may succeed or fail, and the test takes either outcome and then holds the world to
    // it: tier 1 and one such axe after a success, tier 0 and none after a failure. The costs
    // below are the same in both cases, so they need no condition.
    const bool fused = result.flag_2();
    EXPECT_EQ(result.type_4().tier(), fused ? 1u : 0u);
    EXPECT_EQ(m_World.forgeableCount(axe, 1), fused ? 1 : 0);
    // The fusion costs 100 gold and 40 dust. The 80 coins go first and the bank pays 20, which
    // leaves 980, and the dust falls from 150 to 110. Slivers and cores are reported too but stay
    // as they were.
    EXPECT_EQ(balancesOf(messages),
        (std::map<int, quint64> {
            { BankBalance, 980 }, { CarriedBalance, 0 }, { Dust, 110 }, { Slivers, 40 }, { 72, 3 } }));

    // Action 2 turns 60 dust into 3 slivers, so 110 becomes 50 and 40 becomes 43. Action 3 would
    // turn slivers into a core and is refused with these 43.
    messages = forge(2, [](auto *) {});
    EXPECT_EQ(balancesOf(messages)[Dust], 50u);
    EXPECT_EQ(balancesOf(messages)[Slivers], 43u);
    EXPECT_EQ(textsOf(forge(3, [](auto *) {}), 21), std::vector<std::string> { "The forge cannot do that." })
        << "43 slivers make no core";

    messages = send(make(pp::gameclient_open_exaltation_history, [](auto *p) {
        p->set_value_1(0);
        p->set_value_2(9);
    }));
    const auto &history = first(messages, HistoryOpcode).GetExtension(pp::gameserver_exaltation_history);
    EXPECT_EQ(history.value_2(), 1u);
    // Two entries, the fusion and the conversion. The refused action 3 came after both and left no
    // entry.
    ASSERT_EQ(history.entries_size(), 2);
    EXPECT_EQ(history.entries(0).kind(), 2u) << "the newest first";
    EXPECT_EQ(history.entries(0).text(), "60 dust to 3 slivers");
    EXPECT_EQ(history.entries(1).kind(), 0u);
}

// A transfer is priced in dust, cores and the fusion's gold one tier below
// the source; a player who cannot pay all of it is refused and loses nothing.
TEST_F(ScriptedVillageTest, TheForgeTransferTakesItsGold)
{
    constexpr int ResultOpcode = 138, Dust = 70, Cores = 72;
    const quint16 axe = TScriptedWorld::ForgeAxe, sword = TScriptedWorld::ForgeSword;
    enterAt(at(10, 34));
    use([](auto *p) { setMapObject(p, at(11, 34), 1); }, typeNamed("exaltation forge"), 0);
    // The same request is sent twice, first without enough gold and then with it, so the outcome
    // depends on the bank alone. The axe has tier 2 and the sword is the receiver.
    const auto transfer = [&] {
        return send(make(pp::gameclient_exaltation_action, [=](auto *p) {
            p->set_action(1);
            p->set_value_2(axe);
            p->set_value_3(2);
            p->set_value_4(sword);
        }));
    };

    // 80 carried and 119 in the bank are one coin short of the 200.
    m_World.setBankGold(119);
    auto messages = transfer();
    EXPECT_EQ(textsOf(messages, 21), std::vector<std::string> { "The forge cannot do that." });
    // After the refusal the axe of tier 2 is still there and no sword of tier 1 has been made.
    EXPECT_EQ(m_World.forgeableCount(axe, 2), 1);
    EXPECT_EQ(m_World.forgeableCount(sword, 1), 0);

    m_World.setBankGold(1000);
    messages = transfer();
    const auto &result = first(messages, ResultOpcode).GetExtension(pp::gameserver_exaltation_result);
    EXPECT_EQ(result.value_1(), 1) << "a transfer";
    // The receiver gets one tier less than the source had, so the axe of tier 2 gives a sword of
    // tier 1.
    EXPECT_EQ(result.type_4().tier(), 1u);
    // From the 200 gold the 80 coins come off first and the bank pays 120, so 880 remain. The dust
    // falls from 150 to 120 and the cores from 3 to 2, while the slivers stay at 40.
    EXPECT_EQ(balancesOf(messages),
        (std::map<int, quint64> {
            { BankBalance, 880 }, { CarriedBalance, 0 }, { Dust, 120 }, { 71, 40 }, { Cores, 2 } }))
        << "the carried coins first, the bank the rest; dust and a core";
}

// The forge works on what the character carries, wherever she carries it:
// the axe of tier 2 on a slot of her inventory and the sword in the backpack
// are taken from there and the sword of tier 1 lies in the backpack; the
// fused axe lies where the two lay. Once she carries fewer than two axes of
// a tier, no fusion is offered and one asked for is refused.
TEST_F(ScriptedVillageTest, TheForgeTakesWhatSheCarriesAndPutsWhatItMakesThere)
{
    constexpr int RefreshOpcode = 135, ResultOpcode = 138, DeleteInventoryOpcode = 121, StatusLine = 21;
    // The window id of the backpack. The window has to be open, as the world is expected to report
    // the new sword as created in this very container.
    constexpr quint32 Backpack = 1;
    constexpr quint8 Ammunition = 10;
    const quint16 axe = TScriptedWorld::ForgeAxe, sword = TScriptedWorld::ForgeSword;
    enterAt(at(10, 34));
    auto messages =
        use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), Backpack);
    TKinds shown;
    for (const pp::AppearanceInstance &object :
        first(messages, ContainerOpcode).GetExtension(pp::gameserver_container).objects())
        shown.emplace_back(object.type_id(), tierOf(object));
    // This order is the ground for the rest of the test: the axe of tier 2 lies in slot 5, which
    // is the slot moved out next.
    EXPECT_EQ(shown,
        (TKinds { { typeNamed("gold coin"), 0 }, { typeNamed("apple"), 0 }, { sword, 0 }, { axe, 0 },
            { axe, 0 }, { axe, 2 } }));
    EXPECT_EQ(backpackKinds(), shown) << "the world holds what the window shows";
    // Moving the axe to slot 10 splits what the transfer needs between two places, the axe on the
    // inventory and the sword in the backpack.
    send(make(pp::gameclient_move_object, [&](auto *p) {
        setContainerSlot(p->mutable_source(), Backpack, 5);
        p->mutable_object()->set_type_id(axe);
        p->mutable_destination()->mutable_inventory()->set_slot(Ammunition);
        p->set_count(1);
    }));
    ASSERT_NE(m_World.inventoryObject(Ammunition), nullptr);
    EXPECT_EQ(m_World.inventoryObject(Ammunition)->tier, 2);

    messages = use([](auto *p) { setMapObject(p, at(11, 34), 1); }, typeNamed("exaltation forge"), 0);
    const auto &offers =
        first(messages, RefreshOpcode).GetExtension(pp::gameserver_exaltation_dialog_refresh);
    // The fusion on offer still has its two axes of tier 0 in the backpack, and the transfer finds
    // its source on the inventory slot, with its tier kept through the move.
    ASSERT_EQ(offers.fusion_groups_1_size(), 1);
    EXPECT_EQ(offers.fusion_groups_1(0).items(0).count(), 2u);
    ASSERT_EQ(offers.transfer_groups_2_size(), 1);
    EXPECT_EQ(offers.transfer_groups_2(0).items_1(0).object().tier(), 2u) << "the axe on her inventory";

    const auto forge = [this](int action, quint16 typeID, quint8 tier, quint16 secondTypeID) {
        return send(make(pp::gameclient_exaltation_action, [=](auto *p) {
            p->set_action(action);
            p->set_value_2(typeID);
            p->set_value_3(tier);
            p->set_value_4(secondTypeID);
        }));
    };
    // A transfer with the axe as the source and the sword as the receiver. The axe has to leave
    // slot 10, and the sword of tier 0 is replaced by one of tier 1 in the first slot of the
    // backpack.
    messages = forge(1, axe, 2, sword);
    EXPECT_EQ(
        first(messages, ResultOpcode).GetExtension(pp::gameserver_exaltation_result).type_4().tier(), 1u);
    EXPECT_EQ(
        first(messages, DeleteInventoryOpcode).GetExtension(pp::gameserver_delete_inventory).inventory_slot(),
        Ammunition)
        << "the axe is used up";
    EXPECT_EQ(m_World.inventoryObject(Ammunition), nullptr);
    const auto &created =
        first(messages, CreateInContainerOpcode).GetExtension(pp::gameserver_create_in_container);
    EXPECT_EQ(created.container_id(), Backpack);
    EXPECT_EQ(created.thing().type_id(), sword);
    EXPECT_EQ(tierOf(created.thing()), 1u);
    // The 80 coins paid for it, the bank the rest.
    EXPECT_EQ(backpackKinds(), (TKinds { { sword, 1 }, { typeNamed("apple"), 0 }, { axe, 0 }, { axe, 0 } }));

    messages = forge(0, axe, 0, axe);
    // Chance decides whether the fusion succeeds, so the expected backpack is picked by the
    // reported outcome. A success puts one axe of tier 1 in front, and a failure leaves one of the
    // two axes of tier 0 at the end. In both cases fewer than two of a tier are left, which the
    // checks that follow need.
    const bool fused = first(messages, ResultOpcode).GetExtension(pp::gameserver_exaltation_result).flag_2();
    const TKinds afterFusion = fused ? TKinds { { axe, 1 }, { sword, 1 }, { typeNamed("apple"), 0 } }
                                     : TKinds { { sword, 1 }, { typeNamed("apple"), 0 }, { axe, 0 } };
    EXPECT_EQ(backpackKinds(), afterFusion);
    EXPECT_EQ(first(messages, RefreshOpcode)
                  .GetExtension(pp::gameserver_exaltation_dialog_refresh)
                  .fusion_groups_1_size(),
        0)
        << "no fusion left to offer";

    messages = forge(0, axe, 0, axe);
    EXPECT_EQ(textsOf(messages, StatusLine), std::vector<std::string> { "The forge cannot do that." });
    // afterFusion is compared a second time, so a refused fusion that still took an axe would
    // show.
    EXPECT_EQ(backpackKinds(), afterFusion) << "nothing taken for a fusion refused";
}

// What she puts into the depot is no longer hers to forge: the depot search
// and the market tell each tier of the kind apart, a sale of steel axes
// takes the one without a tier, never the axe of tier 2, and the forge
// offers nothing it would take from the depot.
TEST_F(ScriptedVillageTest, AxesInTheDepotKeepTheirTiersAndAreNotForged)
{
    constexpr int MarketAnswer = 42, DepotSearchResultOpcode = 148, DepotSearchDetailOpcode = 153;
    constexpr int RefreshOpcode = 135, StatusLine = 21;
    constexpr quint32 Backpack = 1, DepotChest = 2;
    const quint16 axe = TScriptedWorld::ForgeAxe;
    // Three windows are opened with different ids: the locker as 0, the backpack as 1 and the
    // depot chest as 2. The chest lies in the first slot of the locker, so the locker has to be
    // opened before it.
    enterAt(at(5, 26));
    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), Backpack);
    use([](auto *p) { setMapObject(p, at(4, 26), 1); }, typeNamed("locker"), 0);
    use([](auto *p) { setContainerSlot(p, 0, 0); }, typeNamed("depot chest"), DepotChest);
    // The axe of tier 2, then one of tier 0, from the backpack into the chest.
    for (const quint32 slot : { 5, 3 }) {
        // Slot 5 goes before slot 3, so taking the first axe does not shift the second. The other
        // way round the axe of tier 2 would have moved up to slot 4 by the time slot 5 was named.
        send(make(pp::gameclient_move_object, [&](auto *p) {
            setContainerSlot(p->mutable_source(), Backpack, slot);
            p->mutable_object()->set_type_id(axe);
            setContainerSlot(p->mutable_destination(), DepotChest, 0);
            p->set_count(1);
        }));
    }
    // forgeableCount tells what she carries. One axe of tier 0 has stayed in the backpack and the
    // axe of tier 2 no longer counts.
    EXPECT_EQ(m_World.forgeableCount(axe, 0), 1);
    EXPECT_EQ(m_World.forgeableCount(axe, 2), 0);

    auto messages = send(make(pp::gameclient_open_depot_search));
    // The key is the type together with the tier, so the two axes in the depot are two entries
    // with a count of 1 each and not one entry of 2.
    std::map<std::pair<quint32, quint32>, quint32> found;
    for (const pp::UpgradeableAppearanceTypeAndCount &kind :
        first(messages, DepotSearchResultOpcode).GetExtension(pp::gameserver_depot_search_result).objects())
        found[{ kind.object().type_id(), kind.object().tier() }] = kind.count();
    EXPECT_EQ(found,
        (std::map<std::pair<quint32, quint32>, quint32> { { { typeNamed("leather helmet"), 0 }, 1 },
            { { typeNamed("cheese"), 0 }, 2 }, { { typeNamed("wolf paw"), 0 }, 4 }, { { axe, 0 }, 1 },
            { { axe, 2 }, 1 } }));
    messages = send(make(pp::gameclient_depot_search_type, [=](auto *p) {
        p->mutable_type()->set_type_id(axe);
        p->mutable_type()->set_tier(2);
    }));
    const auto &details =
        first(messages, DepotSearchDetailOpcode).GetExtension(pp::gameserver_depot_search_detail_list);
    // The details are asked for by type and tier, and only the axe of tier 2 may come back
    // although another axe lies beside it.
    EXPECT_EQ(details.object_type().tier(), 2u);
    EXPECT_EQ(details.first_total(), 1u);
    ASSERT_EQ(details.first_objects_size(), 1);
    EXPECT_EQ(tierOf(details.first_objects(0)), 2u);

    messages = use([](auto *p) { setContainerSlot(p, 0, 1); }, typeNamed("market"), 3);
    std::map<std::pair<quint32, quint32>, quint32> stored;
    for (const pp::UpgradeableAppearanceTypeAndCount &item :
        first(messages, MarketEnterOpcode).GetExtension(pp::gameserver_market_enter).items())
        stored[{ item.object().type_id(), item.object().tier() }] = item.count();
    // The market is opened from the second slot of the locker. What it lists as hers to sell has
    // to agree with the depot search, entry by entry and tier by tier.
    EXPECT_EQ(stored, found);
    // Kind 1 is an offer to sell. The tier 0 decides which of the two axes is taken, and the offer
    // takes it out of the depot at once.
    messages = send(make(pp::gameclient_market_create, [=](auto *p) {
        p->set_offer_kind(1);
        p->mutable_type()->set_type_id(axe);
        p->mutable_type()->set_tier(0);
        p->set_count(1);
        p->set_price(100);
    }));
    EXPECT_EQ(textsOf(messages, MarketAnswer), std::vector<std::string> { "Your offer has been created." });
    messages = send(make(pp::gameclient_open_depot_search));
    // Emptied first, because the loop only writes the kinds that are listed. Without this the sold
    // axe would stay in the map from the first search.
    found.clear();
    for (const pp::UpgradeableAppearanceTypeAndCount &kind :
        first(messages, DepotSearchResultOpcode).GetExtension(pp::gameserver_depot_search_result).objects())
        found[{ kind.object().type_id(), kind.object().tier() }] = kind.count();
    EXPECT_EQ(found.count({ axe, 0 }), 0u) << "sold as an axe without a tier";
    EXPECT_EQ(found.count({ axe, 2 }), 1u);

    // Puts her at the forge without a new login, as placePlayer alone moves her. The windows
    // opened before do not matter from here on.
    m_World.placePlayer(at(10, 34));
    messages = use([](auto *p) { setMapObject(p, at(11, 34), 1); }, typeNamed("exaltation forge"), 0);
    const auto &offers =
        first(messages, RefreshOpcode).GetExtension(pp::gameserver_exaltation_dialog_refresh);
    EXPECT_EQ(offers.fusion_groups_1_size(), 0) << "one axe of tier 0 carried";
    EXPECT_EQ(offers.transfer_groups_2_size(), 0) << "the axe of tier 2 lies in the depot";
    // The transfer is asked for although it was not offered. The world has to refuse it by its own
    // check, as a client could send the request with an outdated dialog.
    messages = send(make(pp::gameclient_exaltation_action, [=](auto *p) {
        p->set_action(1);
        p->set_value_2(axe);
        p->set_value_3(2);
        p->set_value_4(TScriptedWorld::ForgeSword);
    }));
    EXPECT_EQ(textsOf(messages, StatusLine), std::vector<std::string> { "The forge cannot do that." });
}

TEST_F(ScriptedVillageTest, TomasAnswersPrivateMessagesAndTalksInHisChannels)
{
    constexpr int PrivateFrom = 4, PrivateTo = 5, Channel = 7, StatusLine = 21;
    enterAt(at(20, 23));

    // A private message is not echoed: the one message that comes back is the answer, and without
    // a position, since the two need not stand near each other.
    auto messages = talk(PrivateTo, "hello", "Tomas Ashdown");
    ASSERT_EQ(typesOf(messages), std::vector<int> { TalkOpcode });
    const auto &reply = messages[0].GetExtension(pp::gameserver_talk);
    EXPECT_EQ(reply.speaker_name(), "Tomas Ashdown");
    EXPECT_EQ(static_cast<int>(reply.mode()), PrivateFrom);
    EXPECT_FALSE(reply.has_position());
    EXPECT_EQ(reply.text(), "Hello there! The rats across the river are easy prey.");
    EXPECT_EQ(textsOf(talk(PrivateTo, "hello", "Nobody"), StatusLine),
        std::vector<std::string> { "A player with this name is not online." });

    messages = send(make(pp::gameclient_get_channels));
    ASSERT_EQ(typesOf(messages), std::vector<int> { ChannelsOpcode });
    EXPECT_EQ(messages[0].GetExtension(pp::gameserver_channels).channels_size(), 3);

    // The help channel has the id that clients keep for it.
    messages = send(make(pp::gameclient_join_channel, [](auto *p) { p->set_channel_id(7); }));
    ASSERT_EQ(typesOf(messages), std::vector<int> { OpenChannelOpcode });
    const auto &channel = messages[0].GetExtension(pp::gameserver_open_channel);
    EXPECT_EQ(channel.name(), "Help");
    // The list of participants holds the player as well, so Tomas stands second.
    ASSERT_EQ(channel.participant_lists().participants_size(), 2);
    EXPECT_EQ(channel.participant_lists().participants(1), "Tomas Ashdown");

    messages = talk(Channel, "anyone here?", {}, 7);
    // In a channel the player's own words do come back, followed by the answer. Both carry the
    // channel's id.
    ASSERT_EQ(typesOf(messages), (std::vector<int> { TalkOpcode, TalkOpcode }));
    for (const pp::GameserverMessage &message : messages) {
        EXPECT_EQ(message.GetExtension(pp::gameserver_talk).channel_id(), 7u);
        EXPECT_EQ(static_cast<int>(message.GetExtension(pp::gameserver_talk).mode()), Channel);
    }
    EXPECT_EQ(messages[0].GetExtension(pp::gameserver_talk).text(), "anyone here?");
    EXPECT_EQ(messages[1].GetExtension(pp::gameserver_talk).speaker_name(), "Tomas Ashdown");
    // Only the echo comes back when no one answers, so a size of 1 means that no one has spoken
    // but her.
    EXPECT_TRUE(talk(Channel, "nobody listens", {}, 5).size() == 1)
        << "no one of the world is in the trade channel";
}

TEST_F(ScriptedVillageTest, AnAttackedRatFightsBackDiesAndLeavesItsLootInACorpse)
{
    // The id is taken while the rat lives, as it is needed afterwards to ask the world about it.
    const quint32 rat = m_World.creatureNamed(QStringLiteral("Rat"));
    const auto messages = killTheFieldRat();
    EXPECT_FALSE(m_World.isAlive(rat));

    // A set of fields, so the number of blows does not matter, only that both the player's field
    // and the rat's were hit and no other.
    std::set<TWorldPosition> hitAt;
    for (const pp::GameserverMessage &message : messages) {
        if (message.HasExtension(pp::gameserver_graphical_effects)) {
            for (const pp::AppearanceInstance &effect :
                message.GetExtension(pp::gameserver_graphical_effects).effects())
                hitAt.insert(positionOf(effect.GetExtension(pp::graphical_effect).coordinate()));
        }
    }
    EXPECT_EQ(hitAt, (std::set<TWorldPosition> { at(51, 20), at(52, 20) })) << "blows both ways";
    EXPECT_FALSE(textsOf(messages, 23).empty()) << "the damage the rat took";

    const auto &removed = first(messages, DeleteOnMapOpcode).GetExtension(pp::gameserver_delete_on_map);
    EXPECT_TRUE(positionOf(removed.object_position().coordinate()) == at(52, 20));
    // The rat stood at stack position 1, right above the ground, and the corpse is created at the
    // same place. The first delete and the first create on the map therefore belong together.
    EXPECT_EQ(removed.object_position().stack_position(), 1u);
    const auto &corpse = first(messages, CreateOnMapOpcode).GetExtension(pp::gameserver_create_on_map);
    EXPECT_TRUE(positionOf(corpse.position()) == at(52, 20));
    EXPECT_EQ(corpse.stack_position(), 1u);
    EXPECT_EQ(corpse.thing().type_id(), typeNamed("dead rat"));
    EXPECT_EQ(
        first(messages, ClearTargetOpcode).GetExtension(pp::gameserver_clear_target).creature_id(), rat);
    ASSERT_EQ(textsOf(messages, 31).size(), 1u);
    // rfind with the position 0 checks that the text starts with these words. What follows them
    // depends on the rolled loot and is left open.
    EXPECT_EQ(textsOf(messages, 31).front().rfind("Loot of a rat: ", 0), 0u) << textsOf(messages, 31).front();
    EXPECT_EQ(textsOf(messages, 26), std::vector<std::string> { "You gained 5 experience points." });
    EXPECT_EQ(m_World.objectsAt(at(52, 20)).back(), typeNamed("dead rat"));
}

TEST_F(ScriptedVillageTest, ACorpseOpensAndItsLootMovesIntoTheBackpack)
{
    killTheFieldRat();
    // The corpse gets window 0 and the backpack window 1, so that both are open at once and the
    // move can name a slot in each.
    auto messages = use([](auto *p) { setMapObject(p, at(52, 20), 1); }, typeNamed("dead rat"), 0);
    ASSERT_EQ(typesOf(messages), std::vector<int> { ContainerOpcode });
    const auto &corpse = messages[0].GetExtension(pp::gameserver_container);
    EXPECT_EQ(corpse.container_id(), 0u);
    EXPECT_EQ(corpse.name(), "dead rat");
    EXPECT_EQ(corpse.slot_count(), 5u);
    EXPECT_EQ(corpse.count_a(), static_cast<quint32>(corpse.objects_size()));
    ASSERT_GT(corpse.objects_size(), 0) << "a rat always carries coins";
    // A copy and not a reference, because messages is assigned anew below while the loot is still
    // needed.
    const pp::AppearanceInstance loot = corpse.objects(0);

    messages = use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), 1);
    ASSERT_EQ(typesOf(messages), std::vector<int> { ContainerOpcode });
    const auto &backpack = messages[0].GetExtension(pp::gameserver_container);
    EXPECT_EQ(backpack.name(), "backpack");
    EXPECT_EQ(backpack.objects(0).type_id(), 3031u);
    EXPECT_EQ(backpack.objects(0).GetExtension(pp::cumulative_object).count(), 80u);

    const quint64 carried = m_World.carriedGold();
    const quint32 freeCapacity = m_World.playerValues().capacity;
    // An object that does not pile has no count in the message, and for it a count of 1 is moved.
    const quint32 count =
        loot.HasExtension(pp::cumulative_object) ? loot.GetExtension(pp::cumulative_object).count() : 1;
    messages = send(make(pp::gameclient_move_object, [&](auto *p) {
        setContainerSlot(p->mutable_source(), 0, 0);
        p->mutable_object()->set_type_id(loot.type_id());
        setContainerSlot(p->mutable_destination(), 1, 0);
        p->set_count(count);
    }));
    // The loot moves, counts from then on as what the player carries and
    // weighs on her free capacity.
    ASSERT_EQ(messages.size(), 4u);
    const auto &carriedNow = messages[2].GetExtension(pp::gameserver_player_inventory);
    // The weight in the object table is that of a single piece, so it is multiplied by the number
    // moved.
    EXPECT_EQ(messages[3].GetExtension(pp::gameserver_player_data_current).capacity(),
        freeCapacity -
            dravo::worldobjects::findObjectType(static_cast<quint16>(loot.type_id()))->weight * count);
    EXPECT_TRUE(std::any_of(carriedNow.items().begin(), carriedNow.items().end(), [&](const auto &item) {
        return item.object().type_id() == loot.type_id() && item.count() >= count;
    }));
    EXPECT_EQ(messages[0].GetExtension(pp::gameserver_delete_in_container).container_id(), 0u);
    EXPECT_EQ(messages[0].GetExtension(pp::gameserver_delete_in_container).slot(), 0u);
    if (loot.type_id() == 3031u) {
        // Gold joins the backpack's pile.
        const auto &pile = messages[1].GetExtension(pp::gameserver_change_in_container);
        // Coins change the count of the pile of 80 in place of taking a slot. Any other loot is
        // reported as a new object in slot 0 of the backpack, and the other branch checks that.
        EXPECT_EQ(pile.container_id(), 1u);
        EXPECT_EQ(pile.thing().GetExtension(pp::cumulative_object).count(), 80u + count);
        EXPECT_EQ(m_World.carriedGold(), carried + count);
    } else {
        const auto &added = messages[1].GetExtension(pp::gameserver_create_in_container);
        EXPECT_EQ(added.container_id(), 1u);
        EXPECT_EQ(added.slot(), 0u);
        EXPECT_EQ(added.thing().type_id(), loot.type_id());
    }

    EXPECT_EQ(typesOf(send(make(pp::gameclient_close_container, [](auto *p) { p->set_container_id(0); }))),
        std::vector<int> { CloseContainerOpcode });
}

// Quick loot of the field rat's corpse: with no window of the backpack open
// the world says to open one and keeps the loot; opened, the loot of the
// corpses beside the player goes into it, and the empty corpse looted again
// says so. From afar a corpse is not looted.
TEST_F(ScriptedVillageTest, QuickLootTakesACorpsesLootIntoTheOpenBackpack)
{
    constexpr int Status = 21;
    killTheFieldRat();
    const TWorldPosition corpse = at(52, 20);
    // Kind 0 loots the corpse named by its field. Kind 2 loots around the player, and for it no
    // position or type is set.
    const auto quickLoot = [&](int kind) {
        return send(make(pp::gameclient_quick_loot, [&](auto *p) {
            p->set_kind(kind);
            if (kind == 2)
                return;
            setMapObject(p->mutable_object_and_position()->mutable_position(), corpse, 1);
            p->mutable_object_and_position()->mutable_identifier()->set_type_id(typeNamed("dead rat"));
        }));
    };
    const std::vector<quint16> loot = m_World.containerContentsAt(corpse);
    ASSERT_FALSE(loot.empty()) << "a rat always carries coins";
    EXPECT_EQ(textsOf(quickLoot(0), Status),
        std::vector<std::string> { "You have no open container to loot into. Open your backpack first." });
    // After the refusal the corpse still holds the same list in the same order.
    EXPECT_EQ(m_World.containerContentsAt(corpse), loot);

    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), 0);
    const quint64 carried = m_World.carriedGold();
    const auto looted = quickLoot(2);
    EXPECT_TRUE(textsOf(looted, Status).empty());
    EXPECT_TRUE(m_World.containerContentsAt(corpse).empty());
    // The rat always leaves coins, so the gold she carries has to grow whatever else was rolled.
    EXPECT_GT(m_World.carriedGold(), carried);
    // Loot may join a pile, which is a change, or take a slot, which is a creation. Taken together
    // the types shown have to be those that lay in the corpse.
    std::set<quint32> shown;
    for (const pp::GameserverMessage &message : looted) {
        if (message.HasExtension(pp::gameserver_create_in_container))
            shown.insert(message.GetExtension(pp::gameserver_create_in_container).thing().type_id());
        if (message.HasExtension(pp::gameserver_change_in_container))
            shown.insert(message.GetExtension(pp::gameserver_change_in_container).thing().type_id());
    }
    EXPECT_EQ(shown, std::set<quint32>(loot.cbegin(), loot.cend())) << "the backpack's window shows each";
    EXPECT_EQ(textsOf(quickLoot(0), Status), std::vector<std::string> { "There is nothing to loot." });

    // Three fields from the corpse, which is no longer beside her. What the teleport sent is read
    // and dropped, which keeps the client's map in step.
    m_World.teleportPlayer(at(49, 20));
    takeUnasked();
    EXPECT_EQ(textsOf(quickLoot(0), Status), std::vector<std::string> { "You are too far away." });
}

// What the player loots in the quick-loot filter's rows: the corpse by
// its field, the corpses around her, or the paw in the corpse's window.
enum class ELooted { Corpse, AroundThePlayer, PawInItsWindow };

// One case of the filter: what the client sends, how the corpse is looted, and what is still in it
// afterwards. An empty status means that the world sends no text.
struct TLootFilter {
    const char *name;
    // The lists the client sends, in order: 0 skipped or 1 accepted, and the kinds.
    std::vector<std::pair<int, std::vector<const char *>>> lists;
    // The player logs in again after the lists.
    bool loginAgain;
    ELooted looted;
    // What stays in the corpse of 3 gold coins, a wolf paw and a ham.
    std::vector<const char *> left;
    std::string status;
};

class ScriptedVillageLootFilterTest : public ScriptedVillageTest,
                                      public ::testing::WithParamInterface<TLootFilter> { };

// The quick-loot filter the client sends decides what looting a whole
// corpse takes: the skipped kinds stay in it, or the accepted kinds alone
// come, by the list sent last; a thing picked in the corpse's window comes
// whatever the filter says. A login starts without a filter until the
// client sends its own again.
TEST_P(ScriptedVillageLootFilterTest, LootingACorpseLeavesWhatTheFilterSkips)
{
    constexpr int Status = 21;
    const TWorldPosition player = at(50, 22);
    const TWorldPosition corpse = at(51, 22);
    enterAt(player);
    // The corpse is built by hand and not won in a fight, so its content is the same in each case:
    // the coins in slot 0, the paw in slot 1 and the ham in slot 2.
    TWorldObject remains = TWorldObject::named(QStringLiteral("dead wolf"));
    for (const auto &[kind, count] :
        std::vector<std::pair<const char *, quint16>> { { "gold coin", 3 }, { "wolf paw", 1 }, { "ham", 1 } })
        remains.contents->objects.push_back(TWorldObject::named(QLatin1String(kind), count));
    m_World.placeObject(corpse, std::move(remains));
    // Two objects, the ground and the corpse, mean that the corpse is at stack position 1, where
    // the requests below look for it.
    ASSERT_EQ(m_World.objectsAt(corpse).size(), 2u) << "the corpse lies on the bare ground";

    for (const auto &[mode, kinds] : GetParam().lists) {
        // Sending a list gets no answer. The names mode and kinds are captured anew because a
        // structured binding cannot be captured directly in C++17.
        EXPECT_TRUE(
            send(make(pp::gameclient_quick_loot_black_whitelist, [&, mode = mode, kinds = kinds](auto *p) {
                p->set_list_mode(mode);
                for (const char *kind : kinds)
                    p->add_type_ids(typeNamed(kind));
            })).empty());
    }
    if (GetParam().loginAgain)
        enterAt(player);
    // The corpse's window is opened only for the case that picks a single thing from it, and it
    // gets the id 0. The backpack is opened in every case, with the id 1, as looting needs an open
    // container to put things into.
    if (GetParam().looted == ELooted::PawInItsWindow)
        use([&](auto *p) { setMapObject(p, corpse, 1); }, typeNamed("dead wolf"), 0);
    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), 1);

    const auto looted = send(make(pp::gameclient_quick_loot, [&](auto *p) {
        p->set_kind(GetParam().looted == ELooted::AroundThePlayer ? 2 : 0);
        auto *pObject = p->mutable_object_and_position();
        if (GetParam().looted == ELooted::Corpse) {
            setMapObject(pObject->mutable_position(), corpse, 1);
            pObject->mutable_identifier()->set_type_id(typeNamed("dead wolf"));
        } else if (GetParam().looted == ELooted::PawInItsWindow) {
            // Slot 1 is the paw, the second thing put into the corpse above. The request names a
            // place in a window here, where the other two cases name a field or nothing.
            setContainerSlot(pObject->mutable_position(), 0, 1);
            pObject->mutable_identifier()->set_type_id(typeNamed("wolf paw"));
        }
    }));
    std::vector<quint16> left;
    for (const char *kind : GetParam().left)
        left.push_back(typeNamed(kind));
    // Compared as lists, so what is skipped also has to keep its order in the corpse.
    EXPECT_EQ(m_World.containerContentsAt(corpse), left);
    EXPECT_EQ(textsOf(looted, Status),
        GetParam().status.empty() ? std::vector<std::string> {}
                                  : std::vector<std::string> { GetParam().status });
}

// TheLastListHolds shows that a list replaces the one before it: the paw skipped by the first list
// is taken, and only the ham stays. The same skipped paw stays in one case and comes in another,
// where it is picked from the window. An accepted list without kinds lets nothing through, and
// this is the one case with a text.
INSTANTIATE_TEST_SUITE_P(Lists, ScriptedVillageLootFilterTest,
    ::testing::Values(TLootFilter { "NoListTakesAll", {}, false, ELooted::Corpse, {}, "" },
        TLootFilter {
            "SkippedKindStays", { { 0, { "wolf paw" } } }, false, ELooted::Corpse, { "wolf paw" }, "" },
        TLootFilter { "SkippedKindsStayAroundThePlayer", { { 0, { "wolf paw", "ham" } } }, false,
            ELooted::AroundThePlayer, { "wolf paw", "ham" }, "" },
        TLootFilter { "AcceptedKindAloneComes", { { 1, { "wolf paw" } } }, false, ELooted::Corpse,
            { "gold coin", "ham" }, "" },
        TLootFilter { "EmptyAcceptedListTakesNothing", { { 1, {} } }, false, ELooted::Corpse,
            { "gold coin", "wolf paw", "ham" },
            "There is nothing to loot but what your quick loot filter skips." },
        TLootFilter { "TheLastListHolds", { { 0, { "wolf paw" } }, { 0, { "ham" } } }, false, ELooted::Corpse,
            { "ham" }, "" },
        TLootFilter { "APickedThingComesThoughSkipped", { { 0, { "wolf paw" } } }, false,
            ELooted::PawInItsWindow, { "gold coin", "ham" }, "" },
        TLootFilter { "ALoginForgetsTheFilter", { { 0, { "wolf paw" } } }, true, ELooted::Corpse, {}, "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScriptedVillageTest, TheLockerHoldsTheDepotAndTheMarket)
{
    constexpr int MarketAnswer = 42;
    enterAt(at(5, 26));
    auto messages = use([](auto *p) { setMapObject(p, at(4, 26), 1); }, typeNamed("locker"), 0);
    ASSERT_EQ(typesOf(messages), std::vector<int> { ContainerOpcode });
    // The locker holds two things in fixed places, the chest in slot 0 and the market in slot 1,
    // and the two uses that follow name them by these slots.
    const auto &locker = messages[0].GetExtension(pp::gameserver_container);
    ASSERT_EQ(locker.objects_size(), 2);
    EXPECT_EQ(locker.objects(0).type_id(), typeNamed("depot chest"));
    EXPECT_EQ(locker.objects(1).type_id(), typeNamed("market"));

    // The chest is opened under the id 1 and stays open. The later checks expect the changes to
    // the paws to be reported for this window.
    messages = use([](auto *p) { setContainerSlot(p, 0, 0); }, typeNamed("depot chest"), 1);
    const auto &depot = first(messages, ContainerOpcode).GetExtension(pp::gameserver_container);
    EXPECT_TRUE(depot.container_flag_a()) << "opened inside the locker";
    ASSERT_EQ(depot.objects_size(), 3);
    EXPECT_EQ(depot.objects(0).type_id(), typeNamed("wolf paw"));

    messages = use([](auto *p) { setContainerSlot(p, 0, 1); }, typeNamed("market"), 2);
    // The coin balance first: the market trades the transferable coins.
    ASSERT_EQ(typesOf(messages),
        (std::vector<int> { StoreBalanceOpcode, MarketEnterOpcode, ResourceBalanceOpcode }));
    // Keyed by the type alone, as nothing in the depot has a tier at the start of this test.
    std::map<quint32, quint32> stored;
    for (const pp::UpgradeableAppearanceTypeAndCount &item :
        messages[1].GetExtension(pp::gameserver_market_enter).items())
        stored[item.object().type_id()] = item.count();
    EXPECT_EQ(stored,
        (std::map<quint32, quint32> {
            { typeNamed("leather helmet"), 1 }, { typeNamed("cheese"), 2 }, { typeNamed("wolf paw"), 4 } }));
    EXPECT_EQ(messages[2].GetExtension(pp::gameserver_resource_balance).balance(), 1000u);

    // Kind 3 lists the offers for the named type and kind 2 the player's own. The type is sent in
    // both cases.
    const auto browse = [this](quint32 kind) {
        return send(make(pp::gameclient_market_browse, [kind](auto *p) {
            p->set_kind(kind);
            p->mutable_type()->set_type_id(typeNamed("wolf paw"));
        }));
    };
    messages = browse(3);
    ASSERT_EQ(typesOf(messages), (std::vector<int> { MarketDetailOpcode, MarketBrowseOpcode }));
    // In the answer offers_3 holds the buyers and offers_4 the sellers. Within an offer value_3 is
    // the number of pieces and value_4 the price of one.
    const auto &offers = messages[1].GetExtension(pp::gameserver_market_browse);
    ASSERT_EQ(offers.offers_3_size(), 1) << "one buyer";
    EXPECT_EQ(offers.offers_3(0).value_4(), 10u);
    ASSERT_EQ(offers.offers_4_size(), 1) << "one seller";
    EXPECT_EQ(offers.offers_4(0).text_6(), "Tomas Ashdown");
    EXPECT_EQ(offers.offers_4(0).value_3(), 20u);
    // The ids are copied out of the answer, since messages is assigned anew before they are used.
    // The buyer's is needed only near the end of the test.
    const pp::MarketOfferID tomas = offers.offers_4(0).offer_id();
    const pp::MarketOfferID greta = offers.offers_3(0).offer_id();

    // Two paws from Tomas: the bank pays, the depot's pile grows in its window.
    messages = send(make(pp::gameclient_market_accept, [&](auto *p) {
        *p->mutable_offer_id() = tomas;
        p->set_count(2);
    }));
    EXPECT_EQ(textsOf(messages, MarketAnswer), std::vector<std::string> { "The offer has been accepted." });
    const auto &pile =
        first(messages, ChangeInContainerOpcode).GetExtension(pp::gameserver_change_in_container);
    EXPECT_EQ(pile.container_id(), 1u);
    EXPECT_EQ(pile.thing().GetExtension(pp::cumulative_object).count(), 6u);
    // Two paws bring the bank from 1000 to 972, so Tomas asks 14 for one. The pile in the depot
    // grows from 4 to 6, and his offer shrinks from 20 to 18.
    EXPECT_EQ(
        first(messages, ResourceBalanceOpcode).GetExtension(pp::gameserver_resource_balance).balance(), 972u);
    EXPECT_EQ(
        first(messages, MarketBrowseOpcode).GetExtension(pp::gameserver_market_browse).offers_4(0).value_3(),
        18u);

    // An offer of the player's own takes the paws out of the depot until it is cancelled.
    messages = send(make(pp::gameclient_market_create, [](auto *p) {
        // Three paws at 15 each are put up for sale. They leave the depot as soon as the offer is
        // made, so the pile shows 3 of 6, and the cancelling later brings them back.
        p->set_offer_kind(1);
        p->mutable_type()->set_type_id(typeNamed("wolf paw"));
        p->set_count(3);
        p->set_price(15);
    }));
    EXPECT_EQ(textsOf(messages, MarketAnswer), std::vector<std::string> { "Your offer has been created." });
    EXPECT_EQ(first(messages, ChangeInContainerOpcode)
                  .GetExtension(pp::gameserver_change_in_container)
                  .thing()
                  .GetExtension(pp::cumulative_object)
                  .count(),
        3u);
    messages = browse(2);
    const auto &own = first(messages, MarketBrowseOpcode).GetExtension(pp::gameserver_market_browse);
    ASSERT_EQ(own.offers_4_size(), 1);
    EXPECT_EQ(own.offers_4(0).type().type_id(), typeNamed("wolf paw"));
    EXPECT_EQ(own.offers_4(0).value_4(), 15u);

    // Copied for the same reason as the ids above: own refers into messages, which the next line
    // replaces.
    const pp::MarketOfferID ownOffer = own.offers_4(0).offer_id();
    messages = send(make(pp::gameclient_market_cancel, [&](auto *p) { *p->mutable_offer_id() = ownOffer; }));
    EXPECT_EQ(textsOf(messages, MarketAnswer), std::vector<std::string> { "Your offer has been cancelled." });
    // The own offers' answer names the cancelled one with nothing left, so
    // that a client listing them drops it.
    const auto &afterCancel = first(messages, MarketBrowseOpcode).GetExtension(pp::gameserver_market_browse);
    EXPECT_EQ(afterCancel.browse_kind(), 2);
    // The cancelled offer is still in the answer, with the same two-part id and 0 pieces left, and
    // it is the only one there.
    ASSERT_EQ(afterCancel.offers_4_size(), 1);
    EXPECT_EQ(afterCancel.offers_4(0).offer_id().value_1(), ownOffer.value_1());
    EXPECT_EQ(afterCancel.offers_4(0).offer_id().value_2(), ownOffer.value_2());
    EXPECT_EQ(afterCancel.offers_4(0).value_3(), 0u);

    // Greta's whole offer, from the six paws back in the depot: her offer
    // stays in the answer with nothing left, for a client that lists it.
    browse(3);
    // The offer asks for five paws and the six in the depot cover it. Since the whole amount is
    // sold, 0 pieces are left in the answer. The type was browsed again just before, because the
    // last listing was that of her own offers.
    messages = send(make(pp::gameclient_market_accept, [&](auto *p) {
        *p->mutable_offer_id() = greta;
        p->set_count(5);
    }));
    EXPECT_EQ(textsOf(messages, MarketAnswer), std::vector<std::string> { "The offer has been accepted." });
    const auto &afterAccept = first(messages, MarketBrowseOpcode).GetExtension(pp::gameserver_market_browse);
    ASSERT_EQ(afterAccept.offers_3_size(), 1);
    EXPECT_EQ(afterAccept.offers_3(0).offer_id().value_2(), greta.value_2());
    EXPECT_EQ(afterAccept.offers_3(0).value_3(), 0u);

    EXPECT_EQ(typesOf(send(make(pp::gameclient_market_leave))), std::vector<int> { MarketLeaveOpcode });
}

// Everything she carries goes into the depot chest as she drags it there:
// what she wields and wears, and each thing in her backpack, the forge's
// sword among them; nothing is refused and the chest holds it all.
TEST_F(ScriptedVillageTest, WhatSheCarriesMovesIntoTheDepotChest)
{
    constexpr quint32 Backpack = 1, DepotChest = 2;
    constexpr int StatusLine = 21;
    enterAt(at(5, 26));
    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), Backpack);
    use([](auto *p) { setMapObject(p, at(4, 26), 1); }, typeNamed("locker"), 0);
    use([](auto *p) { setContainerSlot(p, 0, 0); }, typeNamed("depot chest"), DepotChest);
    // One move into slot 0 of the chest from wherever the first argument points. The empty list of
    // status texts stands for a move that was not refused.
    const auto intoTheChest = [&](const std::function<void(pp::ObjectPosition *)> &from, quint16 typeID,
                                  quint32 count) {
        const auto messages = send(make(pp::gameclient_move_object, [&](auto *p) {
            from(p->mutable_source());
            p->mutable_object()->set_type_id(typeID);
            setContainerSlot(p->mutable_destination(), DepotChest, 0);
            p->set_count(count);
        }));
        EXPECT_EQ(textsOf(messages, StatusLine), std::vector<std::string> {}) << "nothing refused";
    };
    std::vector<quint16> moved;
    for (const quint8 slot : { 6, 5, 1 }) {
        // The slots 6, 5 and 1 have to be filled for the test to mean anything, so an empty one
        // stops it before it is dereferenced.
        ASSERT_NE(m_World.inventoryObject(slot), nullptr);
        const quint16 typeID = m_World.inventoryObject(slot)->typeID;
        moved.push_back(typeID);
        SCOPED_TRACE(wo::findObjectType(typeID)->name);
        intoTheChest([slot](pp::ObjectPosition *p) { p->mutable_inventory()->set_slot(slot); }, typeID, 1);
        EXPECT_EQ(m_World.inventoryObject(slot), nullptr);
    }
    // The backpack's first slot, emptied each time, holds the next.
    const auto &carried = m_World.inventoryObject(3)->contents->objects;
    // carried refers to the live content and shrinks with each move, so the loop runs over a copy.
    // The front of the live list has to match the next object of the copy, which checks that the
    // rest moves up in order.
    const std::vector<TWorldObject> packed = carried;
    for (const TWorldObject &object : packed) {
        SCOPED_TRACE(wo::findObjectType(object.typeID)->name);
        ASSERT_FALSE(carried.empty());
        ASSERT_EQ(carried.front().typeID, object.typeID);
        intoTheChest([](pp::ObjectPosition *p) { setContainerSlot(p, Backpack, 0); }, object.typeID,
            std::max<quint32>(object.count, 1));
        // Noted for the check at the end. Types that occur more than once, such as the axes, are
        // noted several times.
        moved.push_back(object.typeID);
    }
    EXPECT_TRUE(carried.empty());
    // Closed and opened again, the chest shows each of them.
    const auto useTheChest = [this] {
        return use([](auto *p) { setContainerSlot(p, 0, 0); }, typeNamed("depot chest"), DepotChest);
    };
    // Using an open chest closes it, and the second use opens it again, so only the second answer
    // holds the container with its content.
    useTheChest();
    const auto messages = useTheChest();
    std::set<quint32> shown;
    for (const auto &object :
        first(messages, ContainerOpcode).GetExtension(pp::gameserver_container).objects())
        shown.insert(object.type_id());
    // The shown types are a set, so the count is 1 for a type that is there, no matter how many
    // pieces of it were moved.
    for (const quint16 typeID : moved)
        EXPECT_EQ(shown.count(typeID), 1u) << wo::findObjectType(typeID)->name;
}

TEST_F(ScriptedVillageTest, LookingDescribesThingsAndCreatures)
{
    constexpr int Look = 22;
    enterAt(at(22, 29));
    // Looked up at the start, because one of the looks names Tomas by his creature id.
    const quint32 tomas = m_World.creatureNamed(QStringLiteral("Tomas Ashdown"));
    struct TLook {
        clientwriter::TMake message;
        std::string text;
    };
    // The same creature is looked at in two ways, once as a thing on its field with the type 99
    // and once by its id, and both have to give the same words. The player's own id gives a text
    // of its own.
    const TLook looks[] = {
        { make(pp::gameclient_look,
              [](auto *p) {
                  setMapObject(p->mutable_position(), at(22, 28), 1);
                  p->mutable_object()->set_type_id(typeNamed("sign"));
              }),
            "You see a sign. It reads: \"Temple to the north, depot to the west, shop to the east, the "
            "fields across "
            "the river.\"" },
        { make(pp::gameclient_look,
              [](auto *p) {
                  p->mutable_position()->mutable_inventory()->set_slot(3);
                  p->mutable_object()->set_type_id(typeNamed("backpack"));
              }),
            "You see a backpack. It weighs 18.00 oz." },
        { make(pp::gameclient_look,
              [](auto *p) {
                  setMapObject(p->mutable_position(), at(24, 29), 1);
                  p->mutable_object()->set_type_id(99);
              }),
            "You see Tomas Ashdown (Level 20)." },
        { make(pp::gameclient_look_at_creature, [tomas](auto *p) { p->set_creature_id(tomas); }),
            "You see Tomas Ashdown (Level 20)." },
        { make(
              pp::gameclient_look_at_creature, [](auto *p) { p->set_creature_id(TScriptedWorld::PlayerID); }),
            "You see yourself." },
    };
    for (const TLook &look : looks)
        EXPECT_EQ(textsOf(send(look.message), Look), std::vector<std::string> { look.text });
}

// A house's door names the house, and tells who rents it or that nobody
// does, as the houses tab does: an unoccupied house cannot be bid on there,
// and its door offered it for rent.
TEST_F(ScriptedVillageTest, LookingAtAHousesDoorNamesTheHouse)
{
    constexpr int Look = 22;
    enterAt(at(22, 29));
    // Only the position differs between the doors, and the type is the same doorway for each.
    // Which house is named therefore depends on where the door stands.
    const auto door = [](TWorldPosition position) {
        return make(pp::gameclient_look, [position](auto *p) {
            setMapObject(p->mutable_position(), position, 1);
            p->mutable_object()->set_type_id(typeNamed("doorway"));
        });
    };
    // The first house has a tenant and the second has none, so both endings of the sentence are
    // covered.
    EXPECT_EQ(textsOf(send(door(at(31, 34))), Look),
        std::vector<std::string> {
            "You see a doorway. It belongs to house 'Cellar House'. Tomas Ashdown rents it." });
    EXPECT_EQ(textsOf(send(door(at(12, 43))), Look),
        std::vector<std::string> {
            "You see a doorway. It belongs to house 'Mill Loft'. Nobody rents it at the moment." });
}

// Stairs are named without an article, a pile in the plural and weighed whole.
TEST_F(ScriptedVillageTest, LookingNamesStairsAndPilesAsTheyAre)
{
    constexpr int Look = 22;
    enterAt(at(36, 38));
    // The backpack is opened as window 0 so that the second look can name the coins by their slot.
    use([](auto *p) { p->mutable_inventory()->set_slot(3); }, typeNamed("backpack"), 0);
    // The weight is that of the pile: 80 coins weigh 8.00 ounces, a tenth of an ounce each. The
    // stairs have no weight in their text.
    const std::pair<clientwriter::TMake, std::string> looks[] = {
        { make(pp::gameclient_look,
              [](auto *p) {
                  setMapObject(p->mutable_position(), at(36, 36), 1);
                  p->mutable_object()->set_type_id(typeNamed("stairs up"));
              }),
            "You see stairs up." },
        { make(pp::gameclient_look,
              [](auto *p) {
                  setContainerSlot(p->mutable_position(), 0, 0);
                  p->mutable_object()->set_type_id(typeNamed("gold coin"));
              }),
            "You see 80 gold coins. They weigh 8.00 oz." },
    };
    for (const auto &[message, text] : looks)
        EXPECT_EQ(textsOf(send(message), Look), std::vector<std::string> { text });
}

// Only monsters may be attacked: the client stops showing any other attack.
TEST_F(ScriptedVillageTest, AttackingAnyoneButAMonsterIsRefused)
{
    constexpr int StatusLine = 21;
    enterAt(at(22, 29));
    const quint32 tomas = m_World.creatureNamed(QStringLiteral("Tomas Ashdown"));
    const auto messages = send(make(pp::gameclient_attack, [tomas](auto *p) {
        p->set_creature_id(tomas);
        // The creature's id is sent in both fields, as it is for an attack on a monster, so the
        // refusal depends on who is attacked and not on the form of the request.
        p->set_value_2(tomas);
    }));
    // The text comes first, then the message that takes the target away, which names the creature
    // so that the client can tell which attack has ended.
    EXPECT_EQ(typesOf(messages), (std::vector<int> { MessageOpcode, ClearTargetOpcode }));
    EXPECT_EQ(
        textsOf(messages, StatusLine), std::vector<std::string> { "You may not attack this creature." });
    EXPECT_EQ(
        first(messages, ClearTargetOpcode).GetExtension(pp::gameserver_clear_target).creature_id(), tomas);
}

// A field stacks grounds and walls, then creatures, then the other objects,
// as the client does when a creature steps onto it.
TEST_F(ScriptedVillageTest, ACreatureStandsBelowTheFlowersOfItsField)
{
    const TWorldPosition flowers = at(16, 22);
    // Checked before she enters: only a grass and the flowers lie here, so the third thing in the
    // stack below has to be the player.
    ASSERT_EQ(m_World.objectsAt(flowers),
        (std::vector<quint16> { typeNamed("green grass"), typeNamed("flowers") }));
    const auto messages = enterAt(flowers);
    std::vector<quint32> stack;
    for (const pp::MapField &field :
        first(messages, 100).GetExtension(pp::gameserver_full_map).area().field_data().fields().fields()) {
        if (positionOf(field.GetExtension(pp::map_field_extra_data).coordinate()) == flowers) {
            // Creatures are noted by their id and objects by their type, in one list. This lets
            // the order of all three be compared at once.
            for (const pp::AppearanceInstance &thing : field.things())
                stack.push_back(thing.HasExtension(pp::creature_data)
                        ? thing.GetExtension(pp::creature_data).creature_id()
                        : thing.type_id());
        }
    }
    EXPECT_EQ(stack,
        (std::vector<quint32> { typeNamed("green grass"), TScriptedWorld::PlayerID, typeNamed("flowers") }));
    const auto moved = step(GoWest);
    // Leaving the field, she is named at stack position 1, between the grass and the flowers. The
    // client has counted the same way, or it would move the flowers.
    EXPECT_EQ(
        first(moved, MoveCreatureOpcode).GetExtension(pp::gameserver_move_creature).stack_position(), 1u);
}

// A creature the client sees go out of view leaves its map, and comes back
// onto it when it walks back in.
TEST_F(ScriptedVillageTest, AMonsterWalkingOutOfViewAndBackLeavesAndReentersTheMap)
{
    const quint32 rat = m_World.creatureNamed(QStringLiteral("Rat"));
    // The rat stands on the view's last column.
    enterAt(at(44 - 1, 20));
    // The player stands at 43 and the rat at 52, nine fields to the east. One step further takes
    // it to 53, which is out of view, and the message names the field it left and not the one it
    // went to.
    m_World.moveCreature(rat, 1, 0);
    auto messages = takeUnasked();
    ASSERT_EQ(typesOf(messages), std::vector<int> { DeleteOnMapOpcode });
    EXPECT_TRUE(
        positionOf(messages[0].GetExtension(pp::gameserver_delete_on_map).object_position().coordinate()) ==
        at(52, 20));

    m_World.moveCreature(rat, -1, 0);
    messages = takeUnasked();
    // A single message again, this time a creation. A move would not do, since the client no
    // longer has the rat on its map.
    ASSERT_EQ(typesOf(messages), std::vector<int> { CreateOnMapOpcode });
    const auto &back = messages[0].GetExtension(pp::gameserver_create_on_map);
    EXPECT_TRUE(positionOf(back.position()) == at(52, 20));
    EXPECT_EQ(back.thing().type_id(), 98u) << "a creature the client knows";
    EXPECT_EQ(back.thing().GetExtension(pp::creature_data).creature_id(), rat);
}

// A monster chosen as prey for bonus experience gives that much more
// experience when slain; other monsters give what they always give.
TEST_F(ScriptedVillageTest, APreyForBonusExperienceGivesMoreExperience)
{
    constexpr int PreyDataOpcode = 232, Experience = 26;
    // The same steps as enterAt, written out. The field is the one directly west of the wolf,
    // which stands at 58, 25.
    m_World.placePlayer(at(57, 25));
    read(m_World.answer(Endpoint, QByteArray(1, '\x0a')));
    read(m_World.answer(Endpoint, QByteArray(1, '\x0f')));
    // The second slot offers the wolf first.
    const auto chosen = send(make(pp::gameclient_prey_action, [](auto *p) {
        // Slots count from 0, so slot 1 is the second. Action 2 picks a monster from the offered
        // list, and value_3 is its index there.
        p->set_slot(1);
        p->set_action(2);
        p->set_value_3(0);
    }));
    const auto &slot = first(chosen, PreyDataOpcode).GetExtension(pp::gameserver_prey_data);
    // These checks make sure that the slot offers the wolf with a bonus of 20 percent, as the
    // expected experience depends on both.
    ASSERT_EQ(slot.names_and_outfits(0).name(), "wolf");
    ASSERT_EQ(slot.value_5(), 2) << "bonus experience";
    ASSERT_EQ(slot.value_6(), 20u);

    const quint32 wolf = m_World.creatureNamed(QStringLiteral("Wolf"));
    ASSERT_TRUE(m_World.creaturePosition(wolf) == at(58, 25));
    const quint64 before = m_World.combatRecord().experience;
    // A wolf gives 15. A fifth of that is 3, which makes the 18 that the text has to tell and the
    // character's record has to grow by.
    EXPECT_EQ(
        textsOf(kill(wolf), Experience), std::vector<std::string> { "You gained 18 experience points." })
        << "15 and a fifth";
    EXPECT_EQ(m_World.combatRecord().experience - before, 18);
}

// The server log tells each blow in the number it took: "1 hitpoint", not
// "1 hitpoints". The world's rolls are the same in every run: the field rat,
// killed again as it comes back, takes or deals a blow of one hitpoint soon.
TEST_F(ScriptedVillageTest, EachBlowNamesItsHitpointsInItsNumber)
{
    // Overrides the 0 from the fixture's constructor, as this test needs the rat to come back
    // after each kill.
    m_World.setRespawnDelay(1);
    std::multiset<int> blows;
    // Ends as soon as a blow of one hitpoint has been seen and after ten fights at the latest.
    for (int fight = 0; fight < 10 && blows.count(1) == 0; ++fight) {
        // The spy wakes the loop with each message the world sends, and the loop then looks again
        // whether something stands on the rat's field. It gives up after five seconds without a
        // message.
        QSignalSpy sent(&m_World, &TScriptedWorld::sentToClient);
        while (m_World.creatureOn(at(52, 20)) == 0 && sent.wait(5000)) { }
        // Looked up on its field for each fight, as the one that came back need not have the id of
        // the one that was slain.
        const quint32 rat = m_World.creatureOn(at(52, 20));
        ASSERT_NE(rat, 0u) << "the rat came back";
        enterAt(at(51, 20));
        // merge moves the blows of this fight into the set of all fights. The wording of each blow
        // has already been checked inside blowsOf.
        blows.merge(blowsOf(kill(rat)));
    }
    EXPECT_GT(blows.count(1), 0u) << ::testing::PrintToString(blows);
}

// A character may not log out while she fights or for the lock's time after
// the last blow: the world says why and keeps her; out of the fight it lets
// her go.
TEST_F(ScriptedVillageTest, NoLogoutDuringOrImmediatelyAfterAFight)
{
    constexpr int Status = 21;
    const std::vector<std::string> refusal { "You may not logout during or immediately after a fight!" };
    // The signal is the proof of the logout: it must not have been sent while the refusals last
    // and exactly once in the end.
    QSignalSpy quit(&m_World, &TScriptedWorld::clientQuit);
    const auto logOut = [this] { return send(make(pp::gameclient_quit_game)); };
    // Far longer than the test runs, so the lock cannot run out by itself between the kill and the
    // second attempt.
    m_World.setFightLock(60 * 1000);
    enterAt(at(51, 20));
    const quint32 rat = m_World.creatureNamed(QStringLiteral("Rat"));
    // Sent without waiting for the fight to end, so the first attempt to log out falls into it.
    // kill then attacks the same rat again and waits for its death.
    send(make(pp::gameclient_attack, [rat](auto *p) {
        p->set_creature_id(rat);
        p->set_value_2(rat);
    }));
    EXPECT_EQ(textsOf(logOut(), Status), refusal) << "while attacking";
    EXPECT_EQ(quit.count(), 0);

    kill(rat);
    EXPECT_EQ(textsOf(logOut(), Status), refusal) << "right after the kill";
    EXPECT_EQ(quit.count(), 0);

    // Setting the lock to 0 counts at once, also for the blow that has already fallen, so no
    // waiting is needed.
    m_World.setFightLock(0);
    EXPECT_TRUE(textsOf(logOut(), Status).empty()) << "once the fight is over";
    EXPECT_EQ(quit.count(), 1);
}

// The cyclopedia's character pages tell what the character really has and
// did: the objects where she keeps them, counted anew after each change,
// what she bought in the store, and her achievements, none yet.
TEST_F(ScriptedVillageTest, TheCharacterPagesTellTheCharactersOwnObjectsAndPurchases)
{
    constexpr int CharacterInfoOpcode = 218;
    constexpr int Achievements = 5, ItemSummary = 6, StoreSummary = 8;
    enterAt(at(21, 25));
    const auto page = [this](int type) {
        // The id is fetched before the message is made, and the page is returned as a copy, so
        // that two pages can be compared after their messages are gone.
        const quint32 player = m_World.playerID();
        const auto messages =
            send(make(pp::gameclient_open_cyclopedia_character_info, [type, player](auto *p) {
                p->set_character_id(player);
                p->set_type(type);
            }));
        return first(messages, CharacterInfoOpcode).GetExtension(pp::gameserver_cyclopedia_character_info);
    };
    using TCounts = std::map<quint32, quint32>;
    // Adds up the counts, as the same type may be listed in more than one entry. The parameter is
    // generic because the lists of the inventory, the depot and the store inbox are passed to it
    // in turn.
    const auto counts = [](const auto &items) {
        TCounts byType;
        for (const pp::CharacterInfoItemDetail &item : items)
            byType[item.appearance_type_id()] += item.count();
        return byType;
    };

    auto items = page(ItemSummary);
    EXPECT_EQ(items.error(), 0);
    TCounts inventory = counts(items.item_summary().inventory_items());
    EXPECT_EQ(inventory[typeNamed("apple")], 3u);
    EXPECT_EQ(inventory[typeNamed("gold coin")], 80u);
    EXPECT_EQ(inventory[typeNamed("short sword")], 1u);
    // count is used here and not [], which would insert the cheese and hide that it is absent.
    EXPECT_EQ(inventory.count(typeNamed("cheese")), 0u) << "her cheese lies in the depot";
    EXPECT_EQ(counts(items.item_summary().depot_items()),
        (TCounts {
            { typeNamed("wolf paw"), 4 }, { typeNamed("cheese"), 2 }, { typeNamed("leather helmet"), 1 } }));

    // She eats an apple and buys a cake, which waits in her store inbox.
    use([](auto *p) { p->mutable_inventory()->set_slot(0); }, typeNamed("apple"), 0);
    send(make(pp::gameclient_buy_store_offer, [](auto *p) {
        p->set_offer_id(TScriptedWorld::StoreCakeOfferID);
        p->set_kind(0);
    }));
    items = page(ItemSummary);
    // The page is asked for again and has to show the change: two apples of three after eating,
    // and the cake in the store inbox, apart from what she carries.
    EXPECT_EQ(counts(items.item_summary().inventory_items())[typeNamed("apple")], 2u);
    EXPECT_EQ(counts(items.item_summary().store_inbox_items())[typeNamed("fresh cake")], 1u);

    // The cake and a health potion are used up; only the chair for a house
    // is among the house items of the store summary.
    constexpr quint32 HealthPotionOffer = 3002;
    for (const quint32 offer : { HealthPotionOffer, TScriptedWorld::StoreHouseItemOfferID }) {
        send(make(pp::gameclient_buy_store_offer, [offer](auto *p) {
            p->set_offer_id(offer);
            p->set_kind(0);
        }));
    }
    const auto store = page(StoreSummary);
    EXPECT_EQ(store.error(), 0);
    // Three purchases have been made by now, the cake, the potion and the chair, and only the
    // chair may be listed.
    ASSERT_EQ(store.store_purchases().house_items_size(), 1);
    EXPECT_EQ(store.store_purchases().house_items(0).appearance_type_id(), typeNamed("chair"));
    EXPECT_EQ(store.store_purchases().house_items(0).name(), "Wooden Chair");
    EXPECT_EQ(store.store_purchases().house_items(0).count(), 1u);

    const auto achievements = page(Achievements);
    EXPECT_EQ(achievements.error(), 0);
    // The list has to be there and be empty, which is different from a page that leaves it out.
    EXPECT_TRUE(achievements.has_achievements());
    EXPECT_EQ(achievements.achievements().achievement_list_size(), 0);
}

// A mount or an outfit bought is the character's own: the store lists it as
// one she cannot buy, saying why, and refuses to sell it to her again
// without taking her coins.
TEST_F(ScriptedVillageTest, TheStoreSellsAMountOrAnOutfitOnceAndSaysWhyNotAgain)
{
    constexpr int StoreErrorOpcode = 224, StoreOffersOpcode = 252, StoreSuccessOpcode = 254;
    const struct {
        const char *category;
        quint32 offerID;
        const char *reason;
    } goods[] = {
        { "Mounts", TScriptedWorld::StoreMountOfferID, "You already own this mount." },
        { "Outfits", TScriptedWorld::StoreOutfitOfferID, "You already own this outfit." },
    };
    enterAt(at(21, 25));
    // Both goods go through the same course: for sale, bought, listed as owned, refused. The
    // second starts from the coins that the first has left.
    for (const auto &bought : goods) {
        SCOPED_TRACE(bought.category);
        const auto buy = [&] {
            return send(make(pp::gameclient_buy_store_offer, [&](auto *p) {
                p->set_offer_id(bought.offerID);
                p->set_kind(0);
            }));
        };
        const auto page = [&] {
            const auto messages = send(make(pp::gameclient_request_store_offers, [&](auto *p) {
                // The offers are asked for by category, and each of the two categories has one
                // offer, so index 0 is the one bought.
                p->mutable_open_parameters()->set_open_kind(2);
                p->mutable_open_parameters()->mutable_category_and_filter()->set_category(bought.category);
            }));
            return first(messages, StoreOffersOpcode).GetExtension(pp::gameserver_store_offers);
        };
        auto offers = page();
        ASSERT_EQ(offers.offers_size(), 1);
        EXPECT_TRUE(offers.offers(0).quantities(0).flag_5()) << "for sale";
        // The new balance comes first and the success after it. The refused purchase below sends
        // neither, only the error.
        EXPECT_EQ(typesOf(buy()), (std::vector<int> { StoreBalanceOpcode, StoreSuccessOpcode }));

        offers = page();
        ASSERT_EQ(offers.offers_size(), 1);
        const pp::StoreOfferQuantityConfiguration &quantity = offers.offers(0).quantities(0);
        EXPECT_FALSE(quantity.flag_5()) << "owned";
        // The quantity does not carry the reason as text but an index into the list of texts that
        // the page shares. The index is checked against the size of that list before it is used.
        ASSERT_EQ(quantity.values_6_size(), 1);
        ASSERT_LT(static_cast<int>(quantity.values_6(0)), offers.texts_6_size());
        EXPECT_EQ(offers.texts_6(static_cast<int>(quantity.values_6(0))), bought.reason);

        const auto again = buy();
        ASSERT_EQ(typesOf(again), std::vector<int> { StoreErrorOpcode }) << "no coins taken";
        EXPECT_EQ(again[0].GetExtension(pp::gameserver_store_error).text(), bought.reason);
    }
}

// The free slots of the player's own team are those still free: accepting
// an applicant takes one, and sending her away again gives it back.
TEST_F(ScriptedVillageTest, AnAcceptedApplicantTakesAFreeSlotOfTheOwnTeam)
{
    constexpr int TeamLeaderOpcode = 44;
    // Two sets of numbers in one enum: the first two are actions and the last two states of a
    // member. The 3 occurs in both, so it depends on the field what it means.
    enum : int { SetMemberStatus = 2, ListOwnTeam = 3, Accepted = 3, Rejected = 4 };
    enterAt(at(21, 25));
    const auto ownTeam = [](const std::vector<pp::GameserverMessage> &messages) {
        return first(messages, TeamLeaderOpcode).GetExtension(pp::gameserver_team_finder_team_leader);
    };
    // A team of three for the warden, with two free slots besides the leader.
    auto team = ownTeam(send(make(pp::gameclient_team_finder_assemble_team, [](auto *p) {
        p->set_action(ListOwnTeam);
        auto *pSettings = p->mutable_settings();
        pSettings->set_min_level(1);
        pSettings->set_max_level(100);
        pSettings->set_vocation_bits(0x1e);
        pSettings->set_team_size(3);
        pSettings->set_taken_slots(2);
        pSettings->set_start_time(1);
        pSettings->mutable_activity()->set_kind(1);
        pSettings->mutable_activity()->set_value_4(1200);
    })));
    // Despite its name the field carries the slots still free: 2 of 3 while the leader is alone,
    // and 1 once an applicant has been accepted.
    EXPECT_EQ(team.settings().taken_slots(), 2u);
    quint32 skeld = 0;
    // Goes through the members and keeps the id of the one with this name. It stays 0 when she has
    // not applied, which the next check turns into a clear failure.
    for (const pp::TeamFinderMember &member : team.members())
        skeld = member.name() == "Skeld Grimm" ? member.character_id() : skeld;
    ASSERT_NE(skeld, 0u) << "Skeld applies";
    const auto answerSkeld = [&](int status) {
        return ownTeam(send(make(pp::gameclient_team_finder_assemble_team, [&](auto *p) {
            p->set_action(SetMemberStatus);
            p->set_value_2(skeld);
            p->set_value_3(status);
        })));
    };

    team = answerSkeld(Accepted);
    EXPECT_EQ(team.settings().team_size(), 3u);
    EXPECT_EQ(team.settings().taken_slots(), 1u) << "the leader and Skeld of three";
    // The second acceptance changes nothing, so the slots are worked out from who is in the team
    // and not counted down with each answer. The rejection gives the slot back and leads to 2
    // again.
    EXPECT_EQ(answerSkeld(Accepted).settings().taken_slots(), 1u) << "accepted once";
    EXPECT_EQ(answerSkeld(Rejected).settings().taken_slots(), 2u);
}

TEST_F(ScriptedVillageTest, RoamingMonstersKeepNearWhereTheyAppeared)
{
    enterAt(at(50, 30));
    std::map<quint32, TWorldPosition> spawns;
    for (const char *name : { "Rat", "Wolf" }) {
        // The positions are noted while roaming is still off, so they are the fields on which the
        // monsters appeared.
        const quint32 id = m_World.creatureNamed(QLatin1String(name));
        spawns[id] = m_World.creaturePosition(id);
    }
    // The spy is set up before the roaming starts, so that no stroll goes uncounted.
    QSignalSpy sent(&m_World, &TScriptedWorld::sentToClient);
    m_World.setRoamInterval(1);
    // Waits for thirty messages, and stops earlier when five seconds bring none. The roaming is
    // then turned off again before the positions are read, so they cannot change during the
    // checks.
    while (sent.count() < 30 && sent.wait(5000)) { }
    m_World.setRoamInterval(0);
    ASSERT_GE(sent.count(), 30);
    // Every stroll reads back, and no monster strays further than it may.
    EXPECT_NO_THROW(takeUnasked());
    bool moved = false;
    for (const auto &[id, spawn] : spawns) {
        const TWorldPosition now = m_World.creaturePosition(id);
        moved = moved || !(now == spawn);
        // The distance is the larger of the two differences, so a monster may stray three fields
        // in both directions at once, as from 52, 20 to 55, 23.
        EXPECT_LE(std::max(std::abs(now.x - spawn.x), std::abs(now.y - spawn.y)), 3);
    }
    // Without this the test would also pass with monsters that never leave their place.
    EXPECT_TRUE(moved);
}

// She passes the lead to Tomas: the world tells both new shields and a
// party hunt that names him its leader; what only a leader may ask of the
// party is then hers no longer, and the world answers it with nothing.
TEST_F(ScriptedVillageTest, PassingTheLeadMakesTomasTheLeaderOfHerParty)
{
    constexpr int PartyHuntAnalyserOpcode = 43, CreaturePartyOpcode = 145;
    constexpr int MemberFlag = 3, LeaderFlag = 4;
    // The party is formed before she enters, with her as the leader, since only a leader can pass
    // the lead on.
    m_World.formParty();
    enterAt(at(22, 13));
    const quint32 tomas = m_World.creatureNamed(QStringLiteral("Tomas Ashdown"));
    // The maker is kept because the same request is sent twice: once as the leader, and once more
    // when she no longer is.
    const auto passTheLead =
        make(pp::gameclient_pass_leadership, [tomas](auto *p) { p->set_creature_id(tomas); });

    const auto messages = send(passTheLead);
    // Collected by creature, so the order in which the two shields are told is left open. A third
    // creature with a new shield would fail the comparison.
    std::map<quint32, int> shields;
    for (const pp::GameserverMessage &message : messages) {
        if (static_cast<int>(message.type()) == CreaturePartyOpcode) {
            const auto &creature = message.GetExtension(pp::gameserver_creature_party).creature();
            shields[creature.creature_id()] = creature.party();
        }
    }
    EXPECT_EQ(shields,
        (std::map<quint32, int> { { TScriptedWorld::PlayerID, MemberFlag }, { tomas, LeaderFlag } }));
    EXPECT_EQ(first(messages, PartyHuntAnalyserOpcode)
                  .GetExtension(pp::gameserver_party_hunt_analyser)
                  .party_leader_id(),
        tomas);
    EXPECT_EQ(m_World.partyLeader(), QStringLiteral("Tomas Ashdown"));

    // What these have in common is that only a leader may ask them. The empty answer stands for a
    // request that was ignored without a word, and the leader is checked once more at the end.
    const std::pair<const char *, clientwriter::TMake> leadersRequests[] = {
        { "pass the lead again", passTheLead },
        { "share experience", make(pp::gameclient_share_experience, [](auto *p) { p->set_enabled(true); }) },
        { "reset the party hunt",
            make(pp::gameclient_party_hunt_analyser, [](auto *p) { p->set_action(0); }) },
    };
    for (const auto &[what, request] : leadersRequests) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(send(request).empty());
    }
    EXPECT_EQ(m_World.partyLeader(), QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(m_World.creature(tomas).partyFlag, LeaderFlag);
}

// The character list of the demonstration's login shows each character of
// the village in the outfit it enters the world in, before it was ever played.
TEST(ScriptedVillageAccountTest, TheLoginListsEachCharacterInItsWorldOutfit)
{
    const auto world = dravo::testserver::readWorldFile(TScriptedWorld::villageFile());
    // Gathers by name what the village file says of the player's creature and of the further
    // characters. These descriptions are what the character list of the login is measured against.
    std::map<QString, dravo::testserver::TCreatureDescription> worn { { world.player.creature.name,
        world.player.creature } };
    for (const auto &character : world.characters)
        worn[character.creature.name] = character.creature;
    std::set<QString> listed;
    for (const QJsonValue &value : logintest::demonstration::account(7172).characters) {
        const QJsonObject character = value.toObject();
        const QString name = character.value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        const auto creature = worn.find(name);
        // The account may hold characters that do not belong to the village, and they are passed
        // over.
        if (creature == worn.end())
            continue;
        listed.insert(name);
        const auto field = [&character](
                               const char *key) { return character.value(QLatin1String(key)).toInt(); };
        EXPECT_EQ(field("outfitid"), creature->second.lookType);
        // The four colours are compared as one list, so a failure shows them side by side and a
        // swap of two is easy to see.
        EXPECT_EQ((std::vector<int> {
                      field("headcolor"), field("torsocolor"), field("legscolor"), field("detailcolor") }),
            (std::vector<int> { creature->second.head, creature->second.body, creature->second.legs,
                creature->second.feet }));
    }
    // Without this a character of the village that the account does not list would go unnoticed,
    // since the loop only visits those that are listed.
    EXPECT_EQ(listed.size(), worn.size()) << "every character of the village is on the account";
}

} // namespace
} // namespace scriptedvillage
