#pragma once

#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TServerMessageWriter.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace dravo::testserver {

// A small world behind the scripted game server, so that a client can enter
// it, walk and stay connected without an account on a real world. After the
// login it answers as a world server does: the login success and the pending
// state; when the client enters the world, the map around the character with
// its creatures, the light, the world time and the player's data. It answers
// pings, moves the player on steps and paths (sending the row or column that
// comes into view) and turns it; a refused step snaps back.
class TScriptedWorld : public QObject {
    Q_OBJECT

public:
    // Object types of the world; they match the synthetic appearances.
    static constexpr quint16 Grass = 100;
    static constexpr quint16 StoneFloor = 101;
    static constexpr quint16 Wall = 1100;

    static constexpr quint32 PlayerID = 0x10000001;
    static constexpr quint32 MonsterID = 0x40000001;
    static constexpr quint32 NonPlayerID = 0x20000001;

    explicit TScriptedWorld(QObject *parent = nullptr);

    // Answers the server's logged-in connections from now on.
    void attach(TGameserverTestServer &server);

    // The map around the character is sent at login, without waiting for the
    // client to ask to enter the world.
    void setEnterWorldAtLogin(bool enterAtLogin);
    // Pings go unanswered, as from a server that hangs after the login.
    void setSilent(bool silent);
    // Time between the steps of a path; a single step is answered at once.
    void setStepInterval(int milliseconds);
    // Shown from the next map that describes the creature.
    void setPlayerKillerMark(quint32 creatureID, quint8 mark);

    TWorldPosition playerPosition() const;
    TWorldPosition creaturePosition(quint32 creatureID) const;
    const TCreatureDescription &creature(quint32 creatureID) const;
    // Ground and other objects at a position, bottom first; creatures aside.
    std::vector<quint16> objectsAt(const TWorldPosition &position) const;
    bool isWalkable(const TWorldPosition &position) const;

    // The messages of entering the world, as sent to the client.
    QByteArray enterWorldMessages();
    // The character's skills and capacity, as entering the world sends them.
    static TServerMessageWriter::TPlayerSkills playerSkills();

    // An object lies on a field from the start, above the field's own objects.
    void placeObject(const TWorldPosition &position, quint16 objectType);
    // The character carries an object in an inventory slot from the start;
    // entering the world sends it. `details` as TServerMessageWriter::setInventory.
    void placeInInventory(quint8 slot, quint16 objectType, const QByteArray &details = {});

    // Moves a creature one field and tells the client, as a walking monster.
    void moveCreature(quint32 creatureID, int dx, int dy);
    // A monster's words where it stands, as the client hears them from the world.
    void creatureSays(quint32 creatureID, const QString &text);
    // An entry of the player's VIP list, as the server reports it.
    void reportVip(const TServerMessageWriter::TBuddy &buddy);
    // The server's warning that the player carries more than they can.
    void warnOfCapacity();
    // A creature's words where it stands, in a talk mode that carries a position.
    void creatureTalks(quint32 creatureID, quint8 mode, const QString &text);
    // A server message of a mode that carries only its text (status line,
    // messages in and beneath the middle of the map).
    void serverMessage(quint8 mode, const QString &text);
    // The store's purchase-data requests after a bought service: the target
    // world of a transfer (offer WorldTransferOfferID; Aldora open to all,
    // Brenmoor locked for transfers) and the new main character (offer
    // MainCharacterOfferID; the player and Tomas).
    static constexpr quint32 WorldTransferOfferID = 4711;
    static constexpr quint32 MainCharacterOfferID = 4712;
    void askForTransferWorld();
    void askForMainCharacter();

    // The world knows this name for a kind of object and gives it when the
    // client asks for the names of objects.
    void nameObject(const TServerMessageWriter::TObjectKind &kind, const QString &name);
    // What the player carries, as the server reports it after every change.
    void reportInventory(const std::vector<std::pair<TServerMessageWriter::TObjectKind, quint16>> &amounts);

    // The server's answer to one client message of a logged-in connection.
    QByteArray answer(TGameserverTestServer::EEndpoint endpoint, const QByteArray &message);

signals:
    // The player stepped, or a step was refused (then the position is unchanged).
    void playerMoved(TWorldPosition position);
    void stepRefused();
    void clientQuit();

private:
    // Writes messages with the given function and sends them to the game
    // connection, when there is one.
    template<typename TWrite>
    void sendToClient(TWrite write)
    {
        if (!m_pServer)
            return;
        TServerMessageWriter writer;
        write(writer);
        m_pServer->sendMessages(m_GameEndpoint, writer.takeBytes());
    }

    QByteArray loginMessages();
    QByteArray stepPlayer(int dx, int dy);
    QByteArray turnPlayer(quint8 direction);
    // The names the world knows of the kinds in a request for object names.
    QByteArray objectNames(const QByteArray &request) const;
    void walkNextPathStep();
    // Every thing of a field in the order the client stacks them; creatures
    // the client has not seen yet are marked as new (and known from then on).
    std::vector<TFieldThing> fieldThings(const TWorldPosition &position);
    quint8 stackPositionOf(quint32 creatureID) const;
    void addCreature(const TCreatureDescription &description, const TWorldPosition &position);

    TGameserverTestServer *m_pServer = nullptr;
    TGameserverTestServer::EEndpoint m_GameEndpoint = TGameserverTestServer::Protected;
    bool m_EnterWorldAtLogin = false;
    bool m_Silent = false;
    std::map<quint32, TCreatureDescription> m_Creatures;
    std::map<quint32, TWorldPosition> m_CreaturePositions;
    std::vector<std::pair<TWorldPosition, quint16>> m_PlacedObjects;
    std::map<std::pair<quint16, quint8>, QString> m_ObjectNames;
    struct TInventoryObject {
        quint8 slot;
        quint16 objectType;
        QByteArray details;
    };
    std::vector<TInventoryObject> m_Inventory;
    std::set<quint32> m_KnownToClient;
    std::deque<std::pair<int, int>> m_PendingPath;
    QTimer m_PathTimer;
};

} // namespace dravo::testserver
