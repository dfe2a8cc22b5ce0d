#include "gameservertestserver/TScriptedWorld.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace dravo::testserver {

namespace {
enum EClientOpcode : quint8 {
    Login = 10,
    EnterWorld = 15,
    QuitGame = 20,
    Ping = 29,
    GoPath = 100,
    GoNorth = 101,
    GoEast = 102,
    GoSouth = 103,
    GoWest = 104,
    Stop = 105,
    GoNorthEast = 106,
    GoSouthEast = 107,
    GoSouthWest = 108,
    GoNorthWest = 109,
    RotateNorth = 111,
    RotateWest = 114,
    GetObjectInfo = 243,
};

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
constexpr quint8 WorldTypeOpen = 0;
constexpr quint8 LogoutSessionEnd = 0;

quint8 lookDirectionOf(int dx, int dy)
{
    if (dx > 0)
        return 1;
    if (dx < 0)
        return 3;
    return dy < 0 ? 0 : 2;
}

bool inside(int value, int first, int last)
{
    return value >= first && value <= last;
}
} // namespace

TScriptedWorld::TScriptedWorld(QObject *parent)
    : QObject(parent)
{
    TCreatureDescription player;
    player.id = PlayerID;
    player.type = 0;
    player.name = QStringLiteral("Mira Stonehand");
    player.lookType = 128;
    player.head = 78;
    player.body = 69;
    player.legs = 58;
    player.feet = 76;
    addCreature(player, { 100, 100, 7 });

    TCreatureDescription monster;
    monster.id = MonsterID;
    monster.type = 1;
    monster.name = QStringLiteral("Rat");
    monster.lookType = 128;
    monster.body = 114;
    monster.healthPercent = 60;
    monster.direction = 3;
    addCreature(monster, { 103, 100, 7 });

    TCreatureDescription trader;
    trader.id = NonPlayerID;
    trader.type = 2;
    trader.name = QStringLiteral("Alma");
    trader.lookType = 128;
    trader.body = 10;
    addCreature(trader, { 98, 103, 7 });

    m_PathTimer.setInterval(100);
    connect(&m_PathTimer, &QTimer::timeout, this, &TScriptedWorld::walkNextPathStep);
}

void TScriptedWorld::addCreature(const TCreatureDescription &description, const TWorldPosition &position)
{
    m_Creatures[description.id] = description;
    m_CreaturePositions[description.id] = position;
}

void TScriptedWorld::attach(TGameserverTestServer &server)
{
    m_pServer = &server;
    server.setResponder([this](TGameserverTestServer::EEndpoint endpoint, const QByteArray &message) {
        return answer(endpoint, message);
    });
}

void TScriptedWorld::setEnterWorldAtLogin(bool enterAtLogin)
{
    m_EnterWorldAtLogin = enterAtLogin;
}

void TScriptedWorld::setSilent(bool silent)
{
    m_Silent = silent;
}

void TScriptedWorld::setStepInterval(int milliseconds)
{
    m_PathTimer.setInterval(milliseconds);
}

TWorldPosition TScriptedWorld::playerPosition() const
{
    return creaturePosition(PlayerID);
}

TWorldPosition TScriptedWorld::creaturePosition(quint32 creatureID) const
{
    return m_CreaturePositions.at(creatureID);
}

void TScriptedWorld::setPlayerKillerMark(quint32 creatureID, quint8 mark)
{
    m_Creatures.at(creatureID).playerKillerMark = mark;
}

const TCreatureDescription &TScriptedWorld::creature(quint32 creatureID) const
{
    return m_Creatures.at(creatureID);
}

std::vector<quint16> TScriptedWorld::objectsAt(const TWorldPosition &position) const
{
    // Grass from 85 to 115 on the ground floor with a stone patch east of the
    // start and a wall west of it; one stone roof tile a floor up.
    if (position.z == 6 && position.x == 104 && position.y == 104)
        return { StoneFloor };
    if (position.z != 7 || !inside(position.x, 85, 115) || !inside(position.y, 85, 115))
        return {};
    const bool stone = inside(position.x, 102, 104) && inside(position.y, 96, 98);
    std::vector<quint16> objects { stone ? StoneFloor : Grass };
    if (position.x == 97 && inside(position.y, 96, 100))
        objects.push_back(Wall);
    for (const auto &[where, objectType] : m_PlacedObjects) {
        if (where == position)
            objects.push_back(objectType);
    }
    return objects;
}

void TScriptedWorld::placeObject(const TWorldPosition &position, quint16 objectType)
{
    m_PlacedObjects.emplace_back(position, objectType);
}

void TScriptedWorld::placeInInventory(quint8 slot, quint16 objectType, const QByteArray &details)
{
    m_Inventory.push_back({ slot, objectType, details });
}

bool TScriptedWorld::isWalkable(const TWorldPosition &position) const
{
    const std::vector<quint16> objects = objectsAt(position);
    if (objects.empty() || std::find(objects.begin(), objects.end(), Wall) != objects.end())
        return false;
    for (const auto &[id, where] : m_CreaturePositions) {
        if (where == position && m_Creatures.at(id).unpassable)
            return false;
    }
    return true;
}

std::vector<TFieldThing> TScriptedWorld::fieldThings(const TWorldPosition &position)
{
    std::vector<TFieldThing> things;
    for (const quint16 object : objectsAt(position))
        things.push_back({ object, nullptr, false });
    for (const auto &[id, where] : m_CreaturePositions) {
        if (!(where == position))
            continue;
        const bool known = !m_KnownToClient.insert(id).second;
        things.push_back({ 0, &m_Creatures.at(id), known });
    }
    return things;
}

quint8 TScriptedWorld::stackPositionOf(quint32 creatureID) const
{
    const TWorldPosition position = creaturePosition(creatureID);
    auto stack = static_cast<quint8>(objectsAt(position).size());
    for (const auto &[id, where] : m_CreaturePositions) {
        if (id == creatureID)
            break;
        if (where == position)
            ++stack;
    }
    return stack;
}

QByteArray TScriptedWorld::loginMessages()
{
    TServerMessageWriter writer;
    // Steps of 650 ms on grass at speed 220, in beats of 50 ms.
    writer.loginSuccess(PlayerID, GroundSpeedParameter, 100.0, 10.0, -300.0, WorldTypeOpen);
    writer.pendingStateEntered();
    return writer.takeBytes();
}

QByteArray TScriptedWorld::enterWorldMessages()
{
    m_KnownToClient.clear();
    TServerMessageWriter writer;
    writer.worldEntered();
    writer.fullMap(
        playerPosition(), [this](const TWorldPosition &position) { return fieldThings(position); });
    writer.ambientLight(215, 215);
    writer.worldTime(12, 0);
    writer.playerDataBasic(false, 1);
    TServerMessageWriter::TPlayerValues values;
    values.hitpoints = 180;
    values.maxHitpoints = 200;
    values.capacity = 47000;
    values.experience = 4200;
    values.level = 8;
    values.mana = 35;
    values.maxMana = 50;
    values.soulpoints = 100;
    writer.playerDataCurrent(values);
    writer.playerSkills(playerSkills());
    for (const TInventoryObject &object : m_Inventory)
        writer.setInventory(object.slot, object.objectType, object.details);
    return writer.takeBytes();
}

TServerMessageWriter::TPlayerSkills TScriptedWorld::playerSkills()
{
    TServerMessageWriter::TPlayerSkills skills;
    // A young knight: magic level 2, sword 42 raised to 45 by equipment, shielding 30.
    skills.skills = { { { 2, 2, 2, 4550 }, { 10, 10, 10, 0 }, { 12, 12, 12, 1000 }, { 45, 42, 42, 3725 },
        { 10, 10, 10, 0 }, { 15, 15, 15, 500 }, { 30, 30, 30, 8000 }, { 10, 10, 10, 0 } } };
    skills.totalCapacity = 47000;
    skills.baseCapacity = 45000;
    return skills;
}

QByteArray TScriptedWorld::stepPlayer(int dx, int dy)
{
    TServerMessageWriter writer;
    const TWorldPosition from = playerPosition();
    const TWorldPosition to { from.x + dx, from.y + dy, from.z };
    TCreatureDescription &player = m_Creatures.at(PlayerID);
    if (!isWalkable(to)) {
        m_PendingPath.clear();
        writer.snapBack(player.direction);
        emit stepRefused();
        return writer.takeBytes();
    }
    writer.moveCreature(from, stackPositionOf(PlayerID), to);
    m_CreaturePositions[PlayerID] = to;
    player.direction = lookDirectionOf(dx, dy);
    const auto fields = [this](const TWorldPosition &position) { return fieldThings(position); };
    // The client moves its view one row, then one column, reading each slice
    // around the position it has reached so far.
    if (dy < 0)
        writer.topRow({ from.x, to.y, from.z }, fields);
    else if (dy > 0)
        writer.bottomRow({ from.x, to.y, from.z }, fields);
    if (dx > 0)
        writer.rightColumn(to, fields);
    else if (dx < 0)
        writer.leftColumn(to, fields);
    emit playerMoved(to);
    return writer.takeBytes();
}

QByteArray TScriptedWorld::turnPlayer(quint8 direction)
{
    TCreatureDescription &player = m_Creatures.at(PlayerID);
    player.direction = direction;
    TServerMessageWriter writer;
    writer.turnCreature(player);
    return writer.takeBytes();
}

void TScriptedWorld::walkNextPathStep()
{
    if (m_PendingPath.empty() || !m_pServer) {
        m_PathTimer.stop();
        return;
    }
    const auto [dx, dy] = m_PendingPath.front();
    m_PendingPath.pop_front();
    m_pServer->sendMessages(m_GameEndpoint, stepPlayer(dx, dy));
    if (m_PendingPath.empty())
        m_PathTimer.stop();
}

void TScriptedWorld::moveCreature(quint32 creatureID, int dx, int dy)
{
    const TWorldPosition from = creaturePosition(creatureID);
    const TWorldPosition to { from.x + dx, from.y + dy, from.z };
    if (!isWalkable(to) || !m_pServer)
        return;
    TServerMessageWriter writer;
    writer.moveCreature(from, stackPositionOf(creatureID), to);
    m_CreaturePositions[creatureID] = to;
    m_Creatures.at(creatureID).direction = lookDirectionOf(dx, dy);
    m_pServer->sendMessages(m_GameEndpoint, writer.takeBytes());
}

void TScriptedWorld::creatureSays(quint32 creatureID, const QString &text)
{
    constexpr quint8 MonsterSayMode = 36;
    creatureTalks(creatureID, MonsterSayMode, text);
}

void TScriptedWorld::creatureTalks(quint32 creatureID, quint8 mode, const QString &text)
{
    sendToClient([&](TServerMessageWriter &writer) {
        writer.talk(creature(creatureID).name, mode, creaturePosition(creatureID), text);
    });
}

void TScriptedWorld::serverMessage(quint8 mode, const QString &text)
{
    sendToClient([&](TServerMessageWriter &writer) {
        writer.flat(EFlatMessage::TextMessage, { quint64 { mode }, text });
    });
}

void TScriptedWorld::reportVip(const TServerMessageWriter::TBuddy &buddy)
{
    sendToClient([&](TServerMessageWriter &writer) { writer.buddyData(buddy); });
}

void TScriptedWorld::warnOfCapacity()
{
    sendToClient([&](TServerMessageWriter &writer) {
        writer.showMessageDialog(70, QStringLiteral("You are carrying too much."));
    });
}

void TScriptedWorld::askForTransferWorld()
{
    sendToClient([&](TServerMessageWriter &writer) {
        writer.worldTransferPurchaseData(WorldTransferOfferID, false,
            { { QStringLiteral("Aldora"), false, false, 0 }, { QStringLiteral("Brenmoor"), true, true, 1 } },
            {});
    });
}

void TScriptedWorld::askForMainCharacter()
{
    sendToClient([&](TServerMessageWriter &writer) {
        writer.mainCharacterPurchaseData(MainCharacterOfferID,
            { { creature(PlayerID).name, QStringLiteral("Aurelia"), QStringLiteral("Knight"), 48 },
                { QStringLiteral("Tomas"), QStringLiteral("Aurelia"), QStringLiteral("Druid"), 12 } });
    });
}

void TScriptedWorld::nameObject(const TServerMessageWriter::TObjectKind &kind, const QString &name)
{
    m_ObjectNames[{ kind.typeID, kind.data }] = name;
}

void TScriptedWorld::reportInventory(
    const std::vector<std::pair<TServerMessageWriter::TObjectKind, quint16>> &amounts)
{
    sendToClient([&](TServerMessageWriter &writer) { writer.playerInventory(amounts); });
}

QByteArray TScriptedWorld::objectNames(const QByteArray &request) const
{
    // Opcode, count, then three bytes per kind: type id and variant.
    constexpr int KindSize = 3;
    const int count = request.size() > 1 ? static_cast<quint8>(request.at(1)) : 0;
    std::vector<std::pair<TServerMessageWriter::TObjectKind, QString>> names;
    for (int i = 0; i < count && 2 + (i + 1) * KindSize <= request.size(); ++i) {
        const char *pKind = request.constData() + 2 + i * KindSize;
        const TServerMessageWriter::TObjectKind kind { qFromLittleEndian<quint16>(pKind),
            static_cast<quint8>(pKind[2]) };
        const auto name = m_ObjectNames.find({ kind.typeID, kind.data });
        if (name != m_ObjectNames.end())
            names.emplace_back(kind, name->second);
    }
    TServerMessageWriter writer;
    writer.objectInfo(names);
    return writer.takeBytes();
}

QByteArray TScriptedWorld::answer(TGameserverTestServer::EEndpoint endpoint, const QByteArray &message)
{
    if (message.isEmpty())
        return {};
    const auto opcode = static_cast<quint8>(message.at(0));
    switch (opcode) {
    case Login: {
        m_GameEndpoint = endpoint;
        m_PendingPath.clear();
        m_KnownToClient.clear();
        QByteArray messages = loginMessages();
        if (m_EnterWorldAtLogin)
            messages += enterWorldMessages();
        return messages;
    }
    case EnterWorld:
        return enterWorldMessages();
    case Ping: {
        if (m_Silent)
            return {};
        TServerMessageWriter writer;
        writer.pingBack();
        return writer.takeBytes();
    }
    case QuitGame:
        emit clientQuit();
        // A world tells why it ends the session before it closes the connection.
        if (m_pServer) {
            TServerMessageWriter writer;
            writer.sessionEnd(LogoutSessionEnd);
            m_pServer->sendMessages(endpoint, writer.takeBytes());
            m_pServer->closeConnection(endpoint);
        }
        return {};
    case GoPath: {
        m_PendingPath.clear();
        const int count = message.size() > 1 ? static_cast<quint8>(message.at(1)) : 0;
        for (int i = 0; i < count && 2 + i < message.size(); ++i) {
            const auto code = static_cast<quint8>(message.at(2 + i));
            if (code >= 1 && code <= 8)
                m_PendingPath.push_back({ StepsByPathCode[code].dx, StepsByPathCode[code].dy });
        }
        if (!m_PendingPath.empty())
            m_PathTimer.start();
        return {};
    }
    case Stop:
        m_PendingPath.clear();
        m_PathTimer.stop();
        return {};
    case GetObjectInfo:
        return objectNames(message);
    default:
        break;
    }
    if (opcode >= GoNorth && opcode <= GoNorthWest && opcode != Stop) {
        const TStep step = StepsByOpcode[opcode - GoNorth];
        return stepPlayer(step.dx, step.dy);
    }
    if (opcode >= RotateNorth && opcode <= RotateWest)
        return turnPlayer(static_cast<quint8>(opcode - RotateNorth));
    return {};
}

} // namespace dravo::testserver
