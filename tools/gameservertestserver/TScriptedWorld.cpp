/*
 * Answers a game client's messages from a small world held in memory, loaded from a description
 * file. A request comes in through the responder set in attach, goes through answer to dispatch,
 * and the handler writes its reply into one writer whose bytes are returned. Timers for path
 * steps, combat, roaming and regeneration change the world between requests. Creature positions,
 * arrival numbers, m_ViewPosition and m_KnownToClient mirror what the client holds, so a move must
 * write its messages in step with them: the old stack position is read before the position
 * changes, and the view follows afterwards.
 */
#include "gameservertestserver/TScriptedWorld.h"

#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>
#include <utility>

// Resources must be initialised outside any namespace.
static void initialiseWorldFileResources()
{
    Q_INIT_RESOURCE(worlds);
}

namespace dravo::testserver {

namespace {

// One step on the map, where x grows eastward and y southward, so that north is { 0, -1 }.
struct TStep {
    int dx;
    int dy;
};

// The eight steps by client opcode, GoNorth first.
constexpr TStep StepsByOpcode[] = { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 }, {}, { 1, -1 }, { 1, 1 },
    { -1, 1 }, { -1, -1 } };
// The steps of a path message by code, 1 east counter-clockwise to 8 south-east.
constexpr TStep StepsByPathCode[] = { {}, { 1, 0 }, { 1, -1 }, { 0, -1 }, { -1, -1 }, { -1, 0 }, { -1, 1 },
    { 0, 1 }, { 1, 1 } };

constexpr quint16 GroundSpeedParameter = 50;
constexpr quint8 WorldTypeOptional = 1;
constexpr quint8 LogoutSessionEnd = 0;

// The streamed volume: 18 by 14 fields around the view's position, which
// stands on the ninth column and seventh row; all floors above ground, two
// above and below it underground.
constexpr int ViewWidth = 18, ViewHeight = 14, ViewColumn = 8, ViewRow = 6;
constexpr int GroundFloor = 7, DeepestFloor = 15, UndergroundRange = 2;

// Gives 0 for north, 1 for east, 2 for south and 3 for west. A diagonal step looks sideways: { 1,
// -1 } gives 1, because dx is tested before dy. No movement at all gives 2.
quint8 lookDirectionOf(int dx, int dy)
{
    if (dx > 0)
        return 1;
    if (dx < 0)
        return 3;
    return dy < 0 ? 0 : 2;
}

} // namespace

QString TScriptedWorld::meadowFile()
{
    // The path returned below can be opened only once the resource is registered, so both file
    // getters do this first. Registering it again does no harm.
    initialiseWorldFileResources();
    return QStringLiteral(":/worlds/meadow.json");
}

QString TScriptedWorld::villageFile()
{
    initialiseWorldFileResources();
    return QStringLiteral(":/worlds/village.json");
}

TScriptedWorld::TScriptedWorld(QObject *parent)
    : TScriptedWorld(meadowFile(), parent)
{
}

// The world is loaded before the timers are set up, as the choice to start roaming looks through
// the loaded monsters. The path and combat timers get no more than an interval here and stay idle
// until something starts them.
TScriptedWorld::TScriptedWorld(const QString &worldFile, QObject *parent)
    : QObject(parent)
{
    load(readWorldFile(worldFile));
    m_PathTimer.setInterval(100);
    connect(&m_PathTimer, &QTimer::timeout, this, &TScriptedWorld::walkNextPathStep);
    m_CombatTimer.setInterval(1000);
    connect(&m_CombatTimer, &QTimer::timeout, this, &TScriptedWorld::fightRound);
    m_RoamTimer.setInterval(2000);
    connect(&m_RoamTimer, &QTimer::timeout, this, &TScriptedWorld::roam);
    connect(&m_RegenerationTimer, &QTimer::timeout, this, [this] {
        // Time for regeneration stands still while the game connection is down, so a character
        // does not recover between two sessions through this timer.
        if (m_pServer != nullptr && m_pServer->isConnected(m_GameEndpoint))
            letSecondsPass(1);
    });
    // A world whose monsters all stand still needs no roam timer. One monster with a roam value
    // above zero is enough to start it for the world.
    const bool anyRoams = std::any_of(
        m_Monsters.begin(), m_Monsters.end(), [](const auto &entry) { return entry.second.spawn.roam > 0; });
    if (anyRoams)
        m_RoamTimer.start();
}

TScriptedWorld::~TScriptedWorld() = default;

// Fills the world from its description. The order of the loops counts: each creature added gets
// the next arrival number, so where an NPC and a monster start on the same field, the NPC lies
// lower in the stack.
void TScriptedWorld::load(const TWorldDescription &description)
{
    m_Map = description.map;
    loadCharacters(description);
    for (const TWorldDescription::TNpc &npc : description.npcs) {
        addCreature(npc.creature, npc.position);
        m_Npcs.push_back(npc);
    }
    for (const TWorldDescription::TMonster &monster : description.monsters) {
        addCreature(monster.creature, monster.position);
        // The description stays whole as the spawn, while the hitpoints are kept a second time
        // beside it as a count of their own.
        m_Monsters[monster.creature.id] = { monster, monster.hitpoints };
        // A mission not met before starts at zero, so three monsters with mission 2 leave
        // m_MissionTargets[2] at 3. Mission 0 means that the monster belongs to none.
        if (monster.mission != 0)
            ++m_MissionTargets[monster.mission];
        // The first monster of a race stands for the whole race. If two monsters share race 5 with
        // earlier kills of 10 and 20, the list gets one entry and the kills become 10; the second
        // monster's number is not read.
        const bool listed = std::any_of(m_BestiaryRaces.begin(), m_BestiaryRaces.end(),
            [&monster](const TWorldDescription::TMonster &race) { return race.raceID == monster.raceID; });
        if (monster.raceID != 0 && !listed) {
            m_BestiaryRaces.push_back(monster);
            if (monster.earlierKills != 0)
                m_Character.bestiaryKills[monster.raceID] = monster.earlierKills;
        }
    }
    for (const TWorldDescription::TOtherPlayer &player : description.otherPlayers) {
        addCreature(player.creature, player.position);
        m_OtherPlayers.push_back(player);
    }
    m_pDepot = std::make_shared<TContainerContents>(TContainerContents { description.depot });
    m_BankGold = description.bankGold;
    m_Channels = description.channels;
    m_MarketOffers = description.marketOffers;
    m_Cyclopedia = description.cyclopedia;
}

// The description is stored before the position, so a creature with a position always has a
// description here. An id used twice replaces the earlier description and takes over the new
// position.
void TScriptedWorld::addCreature(const TCreatureDescription &description, const TWorldPosition &position)
{
    m_Creatures[description.id] = description;
    setCreaturePosition(description.id, position);
}

// Every change of position goes with a new arrival number, which puts the creature above those
// already on the field. This holds even when the field stays the same. Since stackPositionOf reads
// both maps, the stack position on the old field must be taken before this call.
void TScriptedWorld::setCreaturePosition(quint32 creatureID, const TWorldPosition &position)
{
    m_CreaturePositions[creatureID] = position;
    m_CreatureArrivals[creatureID] = ++m_Arrivals;
}

void TScriptedWorld::attach(TGameserverTestServer &server)
{
    m_pServer = &server;
    // The responder keeps a plain pointer to this world, so the world has to live for as long as
    // the server may still pass messages on.
    server.setResponder([this](TGameserverTestServer::EEndpoint endpoint, const QByteArray &message) {
        return answer(endpoint, message);
    });
}

// Nothing happens for empty input, not even the signal. While messages are held they are gathered
// in order, and the signal waits until they are released. Without a server the signal is still
// emitted, so a listener can follow the messages with no connection at all.
void TScriptedWorld::deliver(const QByteArray &messages)
{
    if (messages.isEmpty())
        return;
    if (m_HeldMessages) {
        m_HeldMessages->append(messages);
        return;
    }
    if (m_pServer)
        m_pServer->sendMessages(m_GameEndpoint, messages);
    emit sentToClient(messages);
}

// The reason is used up by the next login that answer refuses with it. An empty reason means no
// refusal.
void TScriptedWorld::refuseNextLogin(const QString &reason)
{
    m_LoginRefusal = reason;
}

void TScriptedWorld::setEnterWorldAtLogin(bool enterAtLogin)
{
    m_EnterWorldAtLogin = enterAtLogin;
}

// While this is set, dispatch leaves pings without a reply; the other requests still reach their
// handlers.
void TScriptedWorld::setSilent(bool silent)
{
    m_Silent = silent;
}

// A path that is being walked takes on the new interval too, as Qt restarts a running timer when
// its interval changes.
void TScriptedWorld::setStepInterval(int milliseconds)
{
    m_PathTimer.setInterval(milliseconds);
}

// An engaged but empty optional means that messages are being held and none has come yet. A second
// call must not create it anew, or the messages gathered so far would be lost.
void TScriptedWorld::holdUnaskedMessages()
{
    if (!m_HeldMessages)
        m_HeldMessages.emplace();
}

void TScriptedWorld::releaseUnaskedMessages()
{
    // The store is taken away before delivery. Were it still engaged, deliver would append the
    // messages to it again instead of sending them.
    const std::optional<QByteArray> held = std::exchange(m_HeldMessages, std::nullopt);
    if (held)
        deliver(*held);
}

void TScriptedWorld::setCombatInterval(int milliseconds)
{
    m_CombatTimer.setInterval(milliseconds);
}

// Zero or less turns roaming off. A positive interval starts the timer even where the constructor
// left it idle.
void TScriptedWorld::setRoamInterval(int milliseconds)
{
    if (milliseconds <= 0) {
        m_RoamTimer.stop();
        return;
    }
    m_RoamTimer.setInterval(milliseconds);
    m_RoamTimer.start();
}

void TScriptedWorld::setRespawnDelay(int milliseconds)
{
    m_RespawnDelay = milliseconds;
}

TWorldPosition TScriptedWorld::playerPosition() const
{
    return creaturePosition(playerID());
}

// Throws std::out_of_range for a creature that has no position, such as one taken away by
// removeCreature. Ask isAlive first where that can happen.
TWorldPosition TScriptedWorld::creaturePosition(quint32 creatureID) const
{
    return m_CreaturePositions.at(creatureID);
}

// Changes the stored description alone. The client is sent nothing here and learns of the mark
// when the creature is next described to it.
void TScriptedWorld::setPlayerKillerMark(quint32 creatureID, quint8 mark)
{
    m_Creatures.at(creatureID).playerKillerMark = mark;
}

const TCreatureDescription &TScriptedWorld::creature(quint32 creatureID) const
{
    return m_Creatures.at(creatureID);
}

// Returns 0 when no creature has the name, so 0 cannot serve as a real id. Creatures that were
// removed keep their description and are still found; isAlive tells whether one is on the map.
quint32 TScriptedWorld::creatureNamed(const QString &name) const
{
    for (const auto &[id, creature] : m_Creatures) {
        if (creature.name == name)
            return id;
    }
    return 0;
}

// Where several creatures share the field, this gives the first in the map's own order, which need
// not be the lowest or the topmost in the stack. Use creaturesAt when the order matters.
quint32 TScriptedWorld::creatureOn(const TWorldPosition &position) const
{
    for (const auto &[id, at] : m_CreaturePositions) {
        if (at == position)
            return id;
    }
    return 0;
}

// A creature counts as alive while it has a position; its description alone does not make it so.
// An unknown id gives false.
bool TScriptedWorld::isAlive(quint32 creatureID) const
{
    return m_CreaturePositions.count(creatureID) != 0;
}

std::vector<quint16> TScriptedWorld::objectsAt(const TWorldPosition &position) const
{
    std::vector<quint16> types;
    for (const TWorldObject &object : m_Map.objectsAt(position))
        types.push_back(object.typeID);
    return types;
}

std::vector<quint16> TScriptedWorld::containerContentsAt(const TWorldPosition &position) const
{
    const std::vector<TWorldObject> &objects = m_Map.objectsAt(position);
    // The search runs from the end of the list, so the last container on the field is the one
    // looked into. An empty result can mean an empty container or none at all.
    const auto container = std::find_if(
        objects.crbegin(), objects.crend(), [](const TWorldObject &object) { return object.isContainer(); });
    std::vector<quint16> types;
    if (container != objects.crend()) {
        for (const TWorldObject &object : container->contents->objects)
            types.push_back(object.typeID);
    }
    return types;
}

// Moves the player without a message and without moving m_ViewPosition. It fits the time before
// the client enters, since enterWorldMessages then takes the view from the player's position.
void TScriptedWorld::placePlayer(const TWorldPosition &position)
{
    setCreaturePosition(playerID(), position);
}

// Replaces the client's map as a whole instead of sending the slices between the two places. The
// deletion has to be written first, while the player still stands on the old field, and the view
// has to be set before the full map is read around it.
void TScriptedWorld::teleportPlayer(const TWorldPosition &position)
{
    sendToClient([&](TWriter &writer) {
        writer.deleteOnMap(playerPosition(), stackPositionOf(playerID()));
        setCreaturePosition(playerID(), position);
        m_ViewPosition = position;
        writer.fullMap(m_ViewPosition, [this](const TWorldPosition &field) { return fieldThings(field); });
    });
    emit playerMoved(position);
}

void TScriptedWorld::placeObject(const TWorldPosition &position, quint16 objectType)
{
    TWorldObject object;
    object.typeID = objectType;
    placeObject(position, std::move(object));
}

// The client gets no message about the new object. It sees the object when the field is next
// written through fieldThings.
void TScriptedWorld::placeObject(const TWorldPosition &position, TWorldObject object)
{
    m_Map.add(position, std::move(object));
}

// An object already in the slot is replaced without a message. The slots are written to the client
// when it enters the world.
void TScriptedWorld::placeInInventory(quint8 slot, quint16 objectType, const QByteArray &details)
{
    TWorldObject object;
    object.typeID = objectType;
    object.fixedDetails = details;
    m_Character.inventory[slot] = object;
}

// Returns nullptr for an empty slot. Otherwise the pointer leads into the character's inventory
// and is no copy, so it must not be kept beyond the removal of that entry.
const TWorldObject *TScriptedWorld::inventoryObject(quint8 slot) const
{
    const auto found = m_Character.inventory.find(slot);
    return found == m_Character.inventory.end() ? nullptr : &found->second;
}

quint32 TScriptedWorld::playerHitpoints() const
{
    return m_Character.values.hitpoints;
}

quint32 TScriptedWorld::playerMana() const
{
    return m_Character.values.mana;
}

// A creature blocks the field only if its description says it is unpassable. Two creatures can
// therefore share a field, which is why the stack needs the order of arrival.
bool TScriptedWorld::isWalkable(const TWorldPosition &position) const
{
    const std::vector<quint32> creatures = creaturesAt(position);
    return m_Map.isWalkable(position) && std::none_of(creatures.begin(), creatures.end(), [this](quint32 id) {
        return m_Creatures.at(id).unpassable;
    });
}

std::vector<quint32> TScriptedWorld::creaturesAt(const TWorldPosition &position) const
{
    std::vector<quint32> ids;
    for (const auto &[id, where] : m_CreaturePositions) {
        if (where == position)
            ids.push_back(id);
    }
    // The creatures are found in the order of the position map, which says nothing about the
    // stack. If creature 7 came with arrival number 3 and creature 2 with number 5, the sorted
    // result is 7, 2.
    std::sort(ids.begin(), ids.end(),
        [this](quint32 a, quint32 b) { return m_CreatureArrivals.at(a) < m_CreatureArrivals.at(b); });
    return ids;
}

// A field stacks its grounds and walls, then its creatures in the order they
// came, then its other objects: so does the client, which places a creature
// that steps onto a field by that rule.
std::vector<TFieldThing> TScriptedWorld::fieldThings(const TWorldPosition &position)
{
    const std::vector<TWorldObject> &objects = m_Map.objectsAt(position);
    const std::size_t below = m_Map.countBelowCreatures(position);
    std::vector<TFieldThing> things;
    for (std::size_t i = 0; i < below; ++i)
        things.push_back(objects[i].thing());
    for (const quint32 id : creaturesAt(position)) {
        TFieldThing thing;
        // The entry points at the stored description, so it has to be written out before that
        // creature's description can go away.
        thing.creature = &m_Creatures.at(id);
        // The insertion succeeds just the first time an id is seen, so the creature is unknown on
        // that first call and known from then on. Reading a field thus has a lasting effect: call
        // this only for fields that are really written to the client, or a creature would be named
        // to it by an id it has never been told about.
        thing.creatureKnown = !m_KnownToClient.insert(id).second;
        things.push_back(thing);
    }
    for (std::size_t i = below; i < objects.size(); ++i)
        things.push_back(objects[i].thing());
    return things;
}

// Counts the objects below the creatures, then the creatures that arrived earlier. With two such
// objects and one earlier creature the result is 3. It speaks of the field the creature stands on
// now, so a move asks for it before setCreaturePosition.
quint8 TScriptedWorld::stackPositionOf(quint32 creatureID) const
{
    const TWorldPosition position = creaturePosition(creatureID);
    const std::vector<quint32> creatures = creaturesAt(position);
    const auto index = std::find(creatures.begin(), creatures.end(), creatureID) - creatures.begin();
    return static_cast<quint8>(m_Map.countBelowCreatures(position) + static_cast<std::size_t>(index));
}

// Turns an index in the map's object list into the client's stack position. With one object below
// and two creatures, index 0 stays 0, while index 1 becomes 3 because the creatures lie between.
quint8 TScriptedWorld::stackPositionOfObject(const TWorldPosition &position, std::size_t index) const
{
    const bool aboveCreatures = index >= m_Map.countBelowCreatures(position);
    return static_cast<quint8>(index + (aboveCreatures ? creaturesAt(position).size() : 0));
}

// The way back from a stack position to an object index or a creature id. Take three objects, one
// of them below two creatures: position 0 is object 0, positions 1 and 2 are the creatures, and 3
// and 4 are objects 1 and 2. Position 5 leaves the entry as it was built. The last subtraction
// cannot wrap, because the branches before it have caught the smaller positions.
TScriptedWorld::TStackEntry TScriptedWorld::stackEntry(
    const TWorldPosition &position, quint8 stackPosition) const
{
    const std::size_t below = m_Map.countBelowCreatures(position);
    const std::vector<quint32> creatures = creaturesAt(position);
    TStackEntry entry;
    if (stackPosition < below)
        entry.objectIndex = stackPosition;
    else if (stackPosition < below + creatures.size())
        entry.creatureID = creatures[stackPosition - below];
    else if (stackPosition - creatures.size() < m_Map.objectsAt(position).size())
        entry.objectIndex = stackPosition - creatures.size();
    return entry;
}

// Tells whether the client holds the field, judged by m_ViewPosition and not by the player's
// position. With the view at (100, 100, 7), floor 7 covers x 92 to 109 and y 94 to 107, and floor
// 5 covers x 94 to 111 and y 96 to 109. From floor 9 the floors 7 to 11 are held, and from floor
// 14 the range ends at 15.
bool TScriptedWorld::isInView(const TWorldPosition &position) const
{
    const TWorldPosition &view = m_ViewPosition;
    const bool underground = view.z > GroundFloor;
    const int first = underground ? view.z - UndergroundRange : 0;
    const int last = underground ? std::min(view.z + UndergroundRange, DeepestFloor) : GroundFloor;
    if (position.z < first || position.z > last)
        return false;
    // A floor higher up is seen one field further east and south.
    const int shift = view.z - position.z;
    const int left = view.x - ViewColumn + shift;
    const int top = view.y - ViewRow + shift;
    return position.x >= left && position.x < left + ViewWidth && position.y >= top &&
        position.y < top + ViewHeight;
}

QByteArray TScriptedWorld::loginMessages()
{
    TWriter writer(m_TextTag);
    // Steps of 650 ms on grass at speed 220, in beats of 50 ms.
    writer.loginSuccess(playerID(), GroundSpeedParameter, 100.0, 10.0, -300.0, m_WorldType,
        m_StoreImageBaseUrl, StoreCoinPacketSize);
    // A world that lets the character in at once has no waiting room for the
    // client to ask its way out of; else the client's request enters it.
    if (m_EnterWorldAtLogin)
        return writer.takeBytes() + enterWorldMessages();
    writer.pendingStateEntered();
    return writer.takeBytes();
}

// Builds everything a client needs to start from nothing. It serves both ways in: loginMessages
// appends it for a world that admits at once, and answer returns it for the client's own request.
QByteArray TScriptedWorld::enterWorldMessages()
{
    // A client that enters holds no creatures, so each has to be described in full on the map that
    // follows. Ids left over from before would make fieldThings call them known.
    m_KnownToClient.clear();
    // The open containers are set aside and the live list emptied, so that reopening starts from
    // none. Answering a login leaves the list alone for this reason.
    const std::map<quint8, TWorldObject> wasOpen = std::exchange(m_OpenContainers, {});
    // Must come before the map is written, as this position is the centre of the map and the base
    // for isInView afterwards.
    m_ViewPosition = playerPosition();
    TWriter writer(m_TextTag);
    writer.worldEntered();
    writer.fullMap(m_ViewPosition, [this](const TWorldPosition &position) { return fieldThings(position); });
    reopenCarriedContainers(wasOpen, writer);
    writer.ambientLight(215, 215);
    writer.worldTime(12, 0);
    writePlayerDataBasic(writer);
    // The free capacity is worked out anew just before the values go out, so a change to the
    // inventory made without a message is still reflected.
    m_Character.values.capacity = freeCapacity();
    writer.playerDataCurrent(m_Character.values);
    writer.playerSkills(m_Character.skills);
    for (const auto &[slot, object] : m_Character.inventory)
        writer.setInventory(slot, object.typeID, object.details());
    writeCarriedCounts(writer);
    writeGoldBalances(writer);
    writeCyclopediaMap(writer);
    writeHouseMarks(writer);
    // Only a world with a cyclopedia has creatures to track.
    if (m_Cyclopedia) {
        writeMonsterTracker(writer);
        writeBossTrackers(writer);
        writePreySystem(writer);
        // The reward wall is open to the same characters as prey.
        writer.dailyRewardCollectionState(dailyRewardWaits());
        if (m_RewardWallAtEntering && dailyRewardWaits())
            writeRewardWall(writer);
    }
    writePartyState(writer);
    writeVipList(writer);
    if (m_WorldType == WorldTypeOptional)
        writeLocateOptions(writer);
    writeBugReportPermission(writer);
    if (m_Character.ownTeam.activity != 0)
        writeOwnTeam(writer);
    writeForgeBaseData(writer);
    return writer.takeBytes();
}

void TScriptedWorld::writePlayerValues(TWriter &writer) const
{
    writer.playerDataCurrent(m_Character.values);
}

void TScriptedWorld::writeGoldBalances(TWriter &writer) const
{
    constexpr quint8 BankGoldBalance = 0, InventoryGoldBalance = 1;
    writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
    writer.resourceBalance(InventoryGoldBalance, static_cast<qint64>(carriedGold()));
}

// Tries one step and writes its outcome. A refused step gives up the rest of the path and the use
// planned at its end, and sends the client back to its field with the direction it had; neither
// position nor direction changes.
void TScriptedWorld::stepPlayer(int dx, int dy, TWriter &writer)
{
    const TWorldPosition from = playerPosition();
    TWorldPosition to { from.x + dx, from.y + dy, from.z };
    TCreatureDescription &player = m_Creatures.at(playerID());
    if (!isWalkable(to)) {
        m_PendingPath.clear();
        m_UseAtPathsEnd.reset();
        writer.snapBack(player.direction);
        emit stepRefused();
        return;
    }
    player.direction = lookDirectionOf(dx, dy);
    // Stairs take the player to the field above or below them; a path ends there.
    const int floors = m_Map.floorChangeAt(to);
    // The field across has the same x and y as the stairs and differs in the floor alone. Since a
    // smaller z is higher up, a floor change of -1 on floor 7 leads to floor 6.
    const TWorldPosition across { to.x, to.y, to.z + floors };
    // Where the far field is blocked, the player stays on the stairs field itself and a pending
    // path goes on from there.
    if (floors != 0 && isWalkable(across)) {
        to = across;
        m_PendingPath.clear();
    }
    movePlayerTo(to, writer);
    emit playerMoved(to);
}

void TScriptedWorld::movePlayerTo(const TWorldPosition &to, TWriter &writer)
{
    // A field the client does not hold yet (a floor below ground, seen from
    // above) cannot take the player: it leaves its field and comes with the
    // floors that come into view.
    const TWorldPosition from = playerPosition();
    // The test uses the view from before the move, which is what the client still holds. Both
    // branches read the player's stack position on the old field and so come before the position
    // changes.
    if (isInView(to))
        writer.moveCreature(from, stackPositionOf(playerID()), to);
    else
        writer.deleteOnMap(from, stackPositionOf(playerID()));
    // The new position has to be in place before followPlayer, which takes it as its target and
    // writes the player along with the fields that come into view.
    setCreaturePosition(playerID(), to);
    followPlayer(writer);
    closeContainersOutOfReach(writer);
    endConversationsOutOfEarshot(writer);
}

// Brings m_ViewPosition to the player's position, sending each slice as it goes. A walk up from
// (100, 100, 7) to (100, 100, 6) first moves the view to (101, 101, 6), then sends a top row at y
// 100 and a left column at x 100. A walk down shifts the view the other way and ends with a bottom
// row and a right column. When the view already matches, nothing is written.
void TScriptedWorld::followPlayer(TWriter &writer)
{
    const TWorldPosition target = playerPosition();
    // A reference, so that m_ViewPosition changes with each slice and agrees with what has been
    // written at that point.
    TWorldPosition &view = m_ViewPosition;
    const auto fields = [this](const TWorldPosition &position) { return fieldThings(position); };
    // Up one floor is one field east and south on the same line of sight.
    while (view.z > target.z) {
        view = { view.x + 1, view.y + 1, view.z - 1 };
        writer.topFloor(view, fields);
    }
    while (view.z < target.z) {
        view = { view.x - 1, view.y - 1, view.z + 1 };
        writer.bottomFloor(view, fields);
    }
    // The client moves its view one row, then one column, reading each slice
    // around the position it has reached so far.
    while (view.y > target.y) {
        --view.y;
        writer.topRow(view, fields);
    }
    while (view.y < target.y) {
        ++view.y;
        writer.bottomRow(view, fields);
    }
    while (view.x < target.x) {
        ++view.x;
        writer.rightColumn(view, fields);
    }
    while (view.x > target.x) {
        --view.x;
        writer.leftColumn(view, fields);
    }
}

// Stores the direction without a check. The caller in dispatch passes 0 for north to 3 for west,
// the same numbers that lookDirectionOf gives.
void TScriptedWorld::turnPlayer(quint8 direction, TWriter &writer)
{
    TCreatureDescription &player = m_Creatures.at(playerID());
    player.direction = direction;
    writer.turnCreature(player);
}

// Runs on each tick of the path timer and takes one step of the path. The timer stops itself when
// nothing is left to walk or there is no server.
void TScriptedWorld::walkNextPathStep()
{
    if (m_PendingPath.empty() || !m_pServer) {
        m_PathTimer.stop();
        return;
    }
    // The step is copied and taken off the list before it is carried out. stepPlayer may clear the
    // list when it is refused or meets stairs, and there would then be nothing left to pop.
    const auto [dx, dy] = m_PendingPath.front();
    m_PendingPath.pop_front();
    // The two values are captured by initialisers, as a lambda could not capture structured
    // bindings directly before C++20.
    sendToClient([&, dx = dx, dy = dy](TWriter &writer) { stepPlayer(dx, dy, writer); });
    // The list is empty after the last step, after stairs and after a refusal. In the last case
    // stepPlayer has already dropped the planned use, so there is nothing left to carry out.
    if (m_PendingPath.empty()) {
        m_PathTimer.stop();
        useAtPathsEnd();
    }
}

// A blocked step is dropped without a message, and the creature keeps its direction. The creature
// needs a position, or the lookup throws.
void TScriptedWorld::moveCreature(quint32 creatureID, int dx, int dy)
{
    const TWorldPosition from = creaturePosition(creatureID);
    const TWorldPosition to { from.x + dx, from.y + dy, from.z };
    if (!isWalkable(to))
        return;
    m_Creatures.at(creatureID).direction = lookDirectionOf(dx, dy);
    sendToClient([&](TWriter &writer) { moveCreatureTo(creatureID, to, writer); });
}

// The client hears of the move according to what it can see. Inside the view it is a move, on the
// way out a deletion and on the way in a creation; wholly outside it nothing is sent and the
// position alone changes.
void TScriptedWorld::moveCreatureTo(quint32 creatureID, const TWorldPosition &to, TWriter &writer)
{
    const TWorldPosition from = creaturePosition(creatureID);
    const bool seenBefore = isInView(from);
    const bool seenAfter = isInView(to);
    if (seenBefore && seenAfter)
        writer.moveCreature(from, stackPositionOf(creatureID), to);
    else if (seenBefore)
        writer.deleteOnMap(from, stackPositionOf(creatureID));
    setCreaturePosition(creatureID, to);
    // placeCreature sets the position once more and so uses up a second arrival number. The
    // creature stays the latest on its field, and the order is the same.
    if (!seenBefore && seenAfter)
        placeCreature(creatureID, to, writer);
    endConversationsOutOfEarshot(writer);
}

// The position is set even when the field is out of view, and then no message is written. It has
// to be set before stackPositionOf is asked, which would otherwise throw or describe the old
// field.
void TScriptedWorld::placeCreature(quint32 creatureID, const TWorldPosition &position, TWriter &writer)
{
    setCreaturePosition(creatureID, position);
    if (!isInView(position))
        return;
    TFieldThing thing;
    thing.creature = &m_Creatures.at(creatureID);
    // An id the client has met before is marked as known. A creature met for the first time is
    // marked as new and remembered by the same insertion.
    thing.creatureKnown = !m_KnownToClient.insert(creatureID).second;
    writer.createOnMap(position, stackPositionOf(creatureID), thing);
}

// Takes the creature off the map but leaves its description in m_Creatures, so its name can still
// be looked up by id. The deletion is written before the position is erased, because the stack
// position is worked out from it.
void TScriptedWorld::removeCreature(quint32 creatureID, TWriter &writer)
{
    const TWorldPosition position = creaturePosition(creatureID);
    if (isInView(position))
        writer.deleteOnMap(position, stackPositionOf(creatureID));
    m_CreaturePositions.erase(creatureID);
    m_CreatureArrivals.erase(creatureID);
}

void TScriptedWorld::creatureSays(quint32 creatureID, const QString &text)
{
    creatureTalks(creatureID, MonsterSayMode, text);
}

void TScriptedWorld::showEffect(const TWorldPosition &position, const QString &effectName,
    std::optional<TServerMessageWriter::TEffectSound> sound)
{
    const worldobjects::TEffectType *pEffect = worldobjects::findEffectType(effectName);
    // A misspelt name throws instead of showing nothing, so the caller notices it at once.
    if (pEffect == nullptr)
        throw std::invalid_argument("no effect type " + effectName.toStdString());
    sendToClient([&](TWriter &writer) { writer.graphicalEffect(position, pEffect->id, sound); });
}

void TScriptedWorld::closeChannel(quint16 channelID)
{
    sendToClient([&](TWriter &writer) { writer.closeChannel(channelID); });
}

// The name comes from the description and the place from the position, so the speaker has to be on
// the map; for a removed creature the lookup throws.
void TScriptedWorld::creatureTalks(quint32 creatureID, quint8 mode, const QString &text)
{
    sendToClient([&](TWriter &writer) {
        writer.talk(creature(creatureID).name, mode, creaturePosition(creatureID), text);
    });
}

void TScriptedWorld::serverMessage(quint8 mode, const QString &text)
{
    sendToClient([&](TWriter &writer) {
        writer.flat(EFlatMessage::TextMessage, { quint64 { mode }, text });
    });
}

void TScriptedWorld::reportVip(const TServerMessageWriter::TBuddy &buddy)
{
    sendToClient([&](TWriter &writer) { writer.buddyData(buddy); });
}

void TScriptedWorld::warnOfCapacity()
{
    sendToClient(
        [&](TWriter &writer) { writer.showMessageDialog(70, QStringLiteral("You are carrying too much.")); });
}

void TScriptedWorld::reportUnjustifiedPoints(const std::array<quint8, 7> &points, quint8 openPvpSituations)
{
    // The fields keep the order of the array, each widened to the 64 bits a flat message takes for
    // numbers.
    std::vector<TServerMessageWriter::TFlatField> fields;
    for (const quint8 value : points)
        fields.emplace_back(quint64 { value });
    sendToClient([&](TWriter &writer) {
        writer.flat(EFlatMessage::UnjustifiedPoints, fields);
        writer.flat(EFlatMessage::PvpSituations, { quint64 { openPvpSituations } });
    });
}

void TScriptedWorld::writeTransferWorlds(TWriter &writer) const
{
    writer.worldTransferPurchaseData(WorldTransferOfferID, false,
        { { QStringLiteral("Aldora"), false, false, 0 }, { QStringLiteral("Brenmoor"), true, true, 1 } }, {});
}

// A name is bound to the type id together with the variant, so two variants of one type can have
// different names. Naming the same pair again replaces the name.
void TScriptedWorld::nameObject(const TServerMessageWriter::TObjectKind &kind, const QString &name)
{
    m_ObjectNames[{ kind.typeID, kind.data }] = name;
}

void TScriptedWorld::reportInventory(
    const std::vector<std::pair<TServerMessageWriter::TObjectKind, quint16>> &amounts)
{
    sendToClient([&](TWriter &writer) { writer.playerInventory(amounts); });
}

// A name given through nameObject comes before the one in the type table. Kinds found in neither
// are left out, so the reply can hold fewer entries than the request.
void TScriptedWorld::writeObjectNames(TClientMessageReader &reader, TWriter &writer) const
{
    // A count, then type id and variant of each kind; a request cut short is
    // answered as far as it goes.
    const int count = reader.u8();
    std::vector<std::pair<TServerMessageWriter::TObjectKind, QString>> names;
    try {
        for (int i = 0; i < count; ++i) {
            // The braces fix the order of reading from left to right: first the type id, then the
            // variant. Arguments in round brackets would carry no such promise.
            const TServerMessageWriter::TObjectKind kind { reader.u16(), reader.u8() };
            const auto name = m_ObjectNames.find({ kind.typeID, kind.data });
            const worldobjects::TObjectType *pType = worldobjects::findObjectType(kind.typeID);
            if (name != m_ObjectNames.end())
                names.emplace_back(kind, name->second);
            else if (pType)
                names.emplace_back(kind, QLatin1String(pType->name));
        }
    } catch (const std::out_of_range &) {
    }
    writer.objectInfo(names);
}

// Handles the login, entering and quitting here, as these deal with the connection or the whole
// session, and passes the rest to dispatch. The returned bytes are the reply, and an empty array
// means there is none.
QByteArray TScriptedWorld::answer(TGameserverTestServer::EEndpoint endpoint, const QByteArray &message)
{
    if (message.isEmpty())
        return {};
    const auto opcode = static_cast<quint8>(message.at(0));
    switch (opcode) {
    case LoginOpcode: {
        // A refusal set beforehand wins, and the character of the login is then not taken up.
        // Otherwise an empty result from taking it up lets the login go on.
        const QString refusal = m_LoginRefusal.isEmpty() ? takeUpCharacterOfLogin(endpoint) : m_LoginRefusal;
        if (!refusal.isEmpty() && m_pServer) {
            m_LoginRefusal.clear();
            TWriter writer(m_TextTag);
            writer.loginError(refusal);
            // The reason is sent directly and not returned, because the connection is closed on
            // the next line and a returned reply would come after that.
            m_pServer->sendMessages(endpoint, writer.takeBytes());
            m_pServer->closeConnection(endpoint);
            return {};
        }
        // From here the state of the last session is dropped: path, talk, trade, fight, cooldowns
        // and loot filter. Anything new that belongs to one session needs a reset here too, or it
        // would carry over into the next login.
        m_GameEndpoint = endpoint;
        m_PendingPath.clear();
        m_UseAtPathsEnd.reset();
        m_KnownToClient.clear();
        m_ConversationPartner = m_TradePartner = m_AttackTarget = 0;
        m_Aggressors.clear();
        m_LastBlowAt.reset();
        m_CombatTimer.stop();
        m_CarriedCountsSent.reset();
        m_SpellReadyAt.clear();
        m_SpellGroupReadyAt.clear();
        m_QuickLootFilter = {};
        return loginMessages();
    }
    case EnterWorldOpcode:
        return enterWorldMessages();
    case QuitGameOpcode:
        // A character in a fight stays in the world, and the player is told why.
        if (inFight()) {
            TWriter writer(m_TextTag);
            refuse(QStringLiteral("You may not logout during or immediately after a fight!"), writer);
            return writer.takeBytes();
        }
        // The signal is emitted before the server is asked to close, and also when no server is
        // attached.
        emit clientQuit();
        // A world tells why it ends the session before it closes the connection.
        if (m_pServer) {
            TWriter writer(m_TextTag);
            writer.sessionEnd(LogoutSessionEnd);
            m_pServer->sendMessages(endpoint, writer.takeBytes());
            m_pServer->closeConnection(endpoint);
        }
        return {};
    default:
        break;
    }
    // The content after the opcode is recorded before it is read, so a message that dispatch then
    // fails to read is in the record as well.
    if (opcode == FriendSystemActionOpcode)
        m_FriendSystemActions.push_back(message.mid(1));
    TWriter writer(m_TextTag);
    try {
        TClientMessageReader reader(message, m_TextTag);
        dispatch(opcode, reader, writer);
        // These two run after each message that dispatch handled, whatever it was, so the single
        // handlers need not report changed goods and counts themselves. They share the writer, and
        // their messages come after the handler's own.
        followTradeGoods(writer);
        followCarriedCounts(writer);
    } catch (const std::exception &error) {
        // A message the world cannot read changes nothing it has sent.
        qWarning() << "The scripted world ignores client message" << opcode << "-" << error.what();
        return {};
    }
    return writer.takeBytes();
}

// Reads the fields of one request and calls its handler. An exception thrown while reading ends in
// answer, which drops the reply as a whole. An opcode that matches nothing is passed over without
// a word.
void TScriptedWorld::dispatch(quint8 opcode, TClientMessageReader &reader, TWriter &writer)
{
    switch (opcode) {
    case PingOpcode:
        if (!m_Silent)
            writer.pingBack();
        return;
    case StashActionOpcode:
        stashAction(reader, writer);
        return;
    case OpenDepotSearchOpcode:
        writeDepotSearchResult(writer);
        return;
    case DepotSearchTypeOpcode:
        writeDepotSearchDetails(reader, writer);
        return;
    case CloseDepotSearchOpcode:
        writer.closeDepotSearch();
        return;
    case PartyHuntAnalyserOpcode:
        answerPartyHuntRequest(reader, writer);
        return;
    case PassLeadershipOpcode:
        passLeadership(reader, writer);
        return;
    case ShareExperienceOpcode:
        shareExperience(reader, writer);
        return;
    case GoPathOpcode: {
        // A new path takes the place of the old one, along with any use planned at its end. The
        // codes 1, 1, 3 become two steps east and one north.
        m_PendingPath.clear();
        m_UseAtPathsEnd.reset();
        const int count = reader.u8();
        try {
            for (int i = 0; i < count; ++i) {
                const quint8 code = reader.u8();
                // Codes outside 1 to 8 are skipped, which keeps the index within the table; the
                // steps around them are still walked.
                if (code >= 1 && code <= 8)
                    m_PendingPath.push_back({ StepsByPathCode[code].dx, StepsByPathCode[code].dy });
            }
        } catch (const std::out_of_range &) {
            // A path cut short is walked as far as it goes.
        }
        // The first step comes one interval later and not at once. If no step was read, a timer
        // still running stops itself on its next tick.
        if (!m_PendingPath.empty())
            m_PathTimer.start();
        return;
    }
    case SetTacticsOpcode: {
        // All four values are read into a local array first. A message cut short throws before the
        // assignment, and the character keeps its earlier tactics.
        std::array<quint8, 4> tactics {};
        for (quint8 &value : tactics)
            value = reader.u8();
        m_Character.tactics = tactics;
        return;
    }
    case StopOpcode:
        m_PendingPath.clear();
        m_UseAtPathsEnd.reset();
        m_PathTimer.stop();
        return;
    case GetObjectInfoOpcode:
        writeObjectNames(reader, writer);
        return;
    case TalkOpcode:
        talk(reader, writer);
        return;
    case GetChannelsOpcode:
        writer.channels(m_Channels);
        return;
    case JoinChannelOpcode:
        joinChannel(reader.u16(), writer);
        return;
    case PrivateChannelOpcode:
        writer.flat(EFlatMessage::PrivateChannel, { reader.string() });
        return;
    case CloseNpcChannelOpcode:
        // Closing the tab ends every talk with an NPC, without a farewell.
        if (m_TradePartner != 0)
            endConversation(m_TradePartner, writer);
        m_ConversationPartner = 0;
        return;
    case AttackOpcode:
        attack(reader.u32(), writer);
        return;
    case CancelOpcode:
        // Id 0 stands for no creature, so cancelling is an attack on nobody.
        attack(0, writer);
        return;
    case LookOpcode:
        look(reader.objectReference(), writer);
        return;
    case InspectObjectOpcode:
        inspectObject(reader, writer);
        return;
    case InspectPlayerOpcode:
        inspectPlayer(reader, writer);
        return;
    case BlessingsDialogOpcode:
        writeBlessingsDialog(writer);
        return;
    case AddVipOpcode:
        addVip(reader.string(), writer);
        return;
    case RemoveVipOpcode:
        removeVip(reader.u32());
        return;
    case EditVipOpcode:
        editVip(reader, writer);
        return;
    case LookAtCreatureOpcode:
        lookAtCreature(reader.u32(), writer);
        return;
    case UseObjectOpcode: {
        // The reference is read into a variable first, since C++ leaves open in which order the
        // arguments of a call are evaluated. Reading both inside the call could take the fields
        // from the message in the wrong order.
        const TReference reference = reader.objectReference();
        use(reference, reader.u8(), writer);
        return;
    }
    case UseTwoObjectsOpcode:
        useWith(reader, writer);
        return;
    case UseOnCreatureOpcode:
        useOnCreature(reader, writer);
        return;
    case MoveObjectOpcode: {
        const TReference from = reader.objectReference();
        const TWorldPosition to = reader.position();
        moveObject(from, to, reader.u8(), writer);
        return;
    }
    case CloseContainerOpcode:
        closeContainer(reader.u8(), writer);
        return;
    case BrowseFieldOpcode:
        browseField(reader.position(), writer);
        return;
    case UpContainerOpcode:
        openParentContainer(reader.u8(), writer);
        return;
    case QuickLootOpcode:
        quickLoot(reader, writer);
        return;
    case QuickLootFilterOpcode:
        setQuickLootFilter(reader);
        return;
    case BuyObjectOpcode:
        buyFromNpc(reader, writer);
        return;
    case SellObjectOpcode:
        sellToNpc(reader, writer);
        return;
    case CloseNpcTradeOpcode:
        // Closing the trade window ends the trade alone; the talk with the NPC goes on.
        m_TradePartner = 0;
        return;
    case TradeObjectOpcode:
        offerToPlayer(reader, writer);
        return;
    case AcceptTradeOpcode:
        acceptPlayerTrade(writer);
        return;
    case CharacterTradeConfigurationOpcode:
        answerCharacterTrade(reader, writer);
        return;
    case RejectTradeOpcode:
        m_PlayerTrade.reset();
        writer.closePlayerTrade();
        return;
    case MarketLeaveOpcode:
        writer.marketLeave();
        return;
    case GetOutfitOpcode:
        writeOutfitDialog(writer);
        return;
    case SetOutfitOpcode:
        setOutfit(reader);
        return;
    case MountOpcode:
        ride(reader.u8() != 0);
        return;
    case MarketStatisticsOpcode:
        writeMarketStatistics(writer);
        return;
    case OpenMonsterCyclopediaOpcode:
        writeBestiaryClassifications(writer);
        writeBestiaryCharms(writer);
        return;
    case OpenMonsterCyclopediaMonstersOpcode:
        writeBestiaryRaces(reader, writer);
        return;
    case OpenMonsterCyclopediaRaceOpcode:
        writeBestiaryRace(reader.u16(), writer);
        return;
    case OpenCyclopediaCharacterInfoOpcode:
        writeCharacterInfo(reader, writer);
        return;
    case CyclopediaHouseActionOpcode:
        writeHouses(reader, writer);
        return;
    case HighscoresOpcode:
        writeHighscores(reader, writer);
        return;
    case AssembleTeamOpcode:
        assembleTeam(reader, writer);
        return;
    case JoinTeamOpcode:
        joinTeam(reader, writer);
        return;
    case OpenBosscodexOpcode:
        writeBosscodex(writer);
        return;
    case OpenBossSlotsOpcode:
        writeBossSlots(writer);
        return;
    case TrackBestiaryRaceOpcode:
        trackBestiaryRace(reader, writer);
        return;
    case MarketBrowseOpcode:
        browseMarket(reader, writer);
        return;
    case MarketCreateOpcode:
        createMarketOffer(reader, writer);
        return;
    case MarketCancelOpcode:
        cancelMarketOffer(reader, writer);
        return;
    case MarketAcceptOpcode:
        acceptMarketOffer(reader, writer);
        return;
    case RequestStoreCategoriesOpcode:
        writeStoreCategories(writer);
        return;
    case RequestStoreOffersOpcode:
        writeStoreOffers(reader, writer);
        return;
    case OpenTransactionHistoryOpcode:
        writeStoreHistory(0, reader.u8(), writer);
        return;
    case GetTransactionHistoryOpcode: {
        // Read on its own line to fix the order of the two reads, as with the object reference
        // above.
        const quint32 page = reader.u32();
        writeStoreHistory(page, reader.u8(), writer);
        return;
    }
    case GetOfferDescriptionOpcode:
        writeStoreOfferDescription(reader.u32(), writer);
        return;
    case BuyStoreOfferOpcode:
        buyStoreOffer(reader, writer);
        return;
    case TransferCurrencyOpcode:
        transferStoreCoins(reader, writer);
        return;
    case GetTransactionDetailsOpcode:
        writeStoreTransactionDetails(reader.u32(), writer);
        return;
    case RequestSkillWheelOpcode:
        answerSkillWheelRequest(reader, writer);
        return;
    case GetQuestLogOpcode:
        writeQuestLog(writer);
        return;
    case GetQuestLineOpcode:
        writeQuestLine(reader.u16(), writer);
        return;
    case TrackQuestflagsOpcode:
        trackQuestflags(reader, writer);
        return;
    case OpenRewardWallOpcode:
        writeRewardWall(writer);
        return;
    case DailyRewardHistoryOpcode:
        writer.dailyRewardHistory(m_Character.rewardHistory);
        return;
    case CollectDailyRewardOpcode:
        collectDailyReward(reader, writer);
        return;
    case UpdateLocateOptionsOpcode:
        updateLocateOptions(reader, writer);
        return;
    case PreyActionOpcode:
        answerPreyAction(reader, writer);
        return;
    case PreyHuntingTaskActionOpcode:
        answerHuntingTaskAction(reader, writer);
        return;
    case RequestResourceBalanceOpcode:
        answerResourceBalanceRequest(reader, writer);
        return;
    case FriendSystemActionOpcode:
        answerFriendSystemAction(reader, writer);
        return;
    case ApplyImbuementOpcode:
        applyImbuement(reader, writer);
        return;
    case ApplyClearingCharmOpcode:
        clearImbuement(reader, writer);
        return;
    case CloseImbuingDialogOpcode:
        m_ImbuingDialogOpen = false;
        return;
    case TrackImbuementsOpcode:
        trackImbuements(reader, writer);
        return;
    case ExaltationActionOpcode:
        forgeAction(reader, writer);
        return;
    case OpenExaltationHistoryOpcode:
        writeForgeHistory(reader, writer);
        return;
    case ApplySkillWheelOpcode:
        applySkillWheel(reader, writer);
        return;
    case GemAtelierOpcode:
        gemAtelierAction(reader, writer);
        return;
    case RuleViolationReportOpcode:
        confirmRuleViolationReport(writer);
        return;
    case BugReportOpcode:
        confirmBugReport(writer);
        return;
    default:
        break;
    }
    // The walking opcodes form an unbroken range, and their distance from GoNorthOpcode is the
    // index into StepsByOpcode: distance 1 is { 1, 0 }, a step east. The range must not grow
    // beyond the nine entries of that table.
    if (opcode >= GoNorthOpcode && opcode <= GoNorthWestOpcode && opcode != StopOpcode) {
        const TStep step = StepsByOpcode[opcode - GoNorthOpcode];
        // A step taken by hand drops the use that was planned for the end of a path.
        m_UseAtPathsEnd.reset();
        stepPlayer(step.dx, step.dy, writer);
    } else if (opcode >= RotateNorthOpcode && opcode <= RotateWestOpcode) {
        // The distance from RotateNorthOpcode is the direction itself, from 0 for north to 3 for
        // west.
        turnPlayer(static_cast<quint8>(opcode - RotateNorthOpcode), writer);
    }
}

} // namespace dravo::testserver
