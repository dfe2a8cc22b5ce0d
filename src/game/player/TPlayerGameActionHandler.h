/*
 * Declares the bridge between actions of the player and the client messages that carry them. Work
 * enters through handleGameAction or directly through the handler of one action, and results leave
 * as signals, so the class knows nothing of the connection that sends them. A mount toggle needs
 * its publishGameAction signal to lead back to handleGameAction; otherwise it has no effect on the
 * server.
 */
#pragma once

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/PlayerGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
// Names are enough here because the signals pass the messages by const reference. Code that reads
// or fills one has to include the protobuf header itself.
class GameclientMessageGetOutfit;
class GameclientMessageInspectPlayer;
class GameclientMessageMount;
class GameclientMessageSetCreaturePodiumConfiguration;
class GameclientMessageSetHirelingName;
class GameclientMessageSetOutfit;
class GameclientMessageSetTactics;
} // namespace dravo::protobuf::protocol

namespace dravo::creatures {
class TCreatureStorage;
}
namespace dravo::input {
// Only named in shared_ptr parameters, so their headers are left to the source file; the other
// action classes come with PlayerGameActions.h.
class TGameActionRequestOutfitsFromServer;
class TGameActionSetTactics;
} // namespace dravo::input

namespace dravo::game {

class TPlayerData;

// Turns what the player does to the own character (mounting, outfits of the
// character, a hireling or a show-off socket, a podium, a hireling's name,
// the tactics and who may inspect the character) into client messages. An
// intent with an unknown mode is logged and dropped.
class TPlayerGameActionHandler : public QObject {
    Q_OBJECT

public:
    // Shares ownership of both objects, and both must be there for the lifetime of the handler.
    TPlayerGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

    virtual void handleMountPlayerGameAction(std::shared_ptr<input::TGameActionMountPlayer> pGameAction);
    virtual void handleUnmountPlayerGameAction(std::shared_ptr<input::TGameActionUnmountPlayer> pGameAction);
    // Does nothing while there is no player creature, as it could not tell which way to switch.
    virtual void handleToggleMountedGameAction(std::shared_ptr<input::TGameActionToggleMounted> pGameAction);
    virtual void handleRequestOutfitsFromServerGameAction(
        std::shared_ptr<input::TGameActionRequestOutfitsFromServer> pGameAction);
    virtual void handleSetPlayerOutfitGameAction(
        std::shared_ptr<input::TGameActionSetPlayerOutfit> pGameAction);
    virtual void handleSetHirelingOutfitGameAction(
        std::shared_ptr<input::TGameActionSetHirelingOutfit> pGameAction);
    virtual void handleSetCreaturePodiumConfigurationGameAction(
        std::shared_ptr<input::TGameActionSetCreaturePodiumConfiguration> pGameAction);
    virtual void handleSetHirelingNameGameAction(
        std::shared_ptr<input::TGameActionSetHirelingName> pGameAction);
    virtual void handleSetShowOffSocketConfigurationGameAction(
        std::shared_ptr<input::TGameActionSetShowOffSocketConfiguration> pGameAction);
    // The one handler here that changes local state besides emitting a message.
    virtual void handleSetTacticsGameAction(std::shared_ptr<input::TGameActionSetTactics> pGameAction);
    virtual void handleAllowEveryoneToInspectGameAction();
    virtual void handleDisallowEveryoneToInspectGameAction();
    // Reads the action's type and passes the action on; types it does not know are ignored.
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

signals:
    // Carries follow-up actions, not messages: the mount or unmount a toggle turned into.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendMount(const dravo::protobuf::protocol::GameclientMessageMount &MountMessage);
    void sendGetOutfit(const dravo::protobuf::protocol::GameclientMessageGetOutfit &GetOutfitMessage);
    void sendSetOutfit(const dravo::protobuf::protocol::GameclientMessageSetOutfit &SetOutfitMessage);
    void sendSetCreaturePodiumConfiguration(
        const dravo::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration
            &SetBossConfigurationMessage);
    void sendSetHirelingName(
        const dravo::protobuf::protocol::GameclientMessageSetHirelingName &SetHirelingNameMessage);
    void sendSetTactics(const dravo::protobuf::protocol::GameclientMessageSetTactics &SetTacticsMessage);
    void sendInspectPlayer(
        const dravo::protobuf::protocol::GameclientMessageInspectPlayer &InspectPlayerMessage);

private:
    void sendInspectionMode(std::int32_t mode);

    // Asked only whether the own character is mounted.
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    // Written with the chosen tactics and not read here.
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace dravo::game
