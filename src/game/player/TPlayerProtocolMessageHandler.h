/*
 * Translates between protocol messages and the client's own state in both directions. Server
 * messages enter through the handle methods and end in shared storages or in a signal, for example
 * one that asks for a dialog. Movement commands take the opposite way: a go, rotate, stop or
 * cancel call leaves as a send signal carrying a client message, so it gets further only if
 * something is connected to that signal. The storages come in at construction, the movement logic
 * can be installed later.
 */
#pragma once

#include "creatures/movement/CreatureDirections.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
// Declared by name only, because this header uses the messages just by reference. Code that reads
// a field or builds a message has to include the generated protobuf header itself.
class GameclientMessageCancel;
class GameclientMessageGoEast;
class GameclientMessageGoNorth;
class GameclientMessageGoNorthEast;
class GameclientMessageGoNorthWest;
class GameclientMessageGoPath;
class GameclientMessageGoSouth;
class GameclientMessageGoSouthEast;
class GameclientMessageGoSouthWest;
class GameclientMessageGoWest;
class GameclientMessageRotateEast;
class GameclientMessageRotateNorth;
class GameclientMessageRotateSouth;
class GameclientMessageRotateWest;
class GameclientMessageStop;
class GameserverMessageBlessings;
class GameserverMessageConfigureCreaturePodium;
class GameserverMessageCreatureSpeed;
class GameserverMessageHirelingNameChange;
class GameserverMessageLoginSuccess;
class GameserverMessageMultiUseDelay;
class GameserverMessageOutfit;
class GameserverMessagePassiveAbilityData;
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerSkills;
class GameserverMessagePlayerState;
class GameserverMessageResourceBalance;
class GameserverMessageSetTactics;
class GameserverMessageSnapBack;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageStop;
class GameserverMessageSwitchPreset;
class GameserverMessageWorldEntered;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}
namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::game {

class IPlayerMovementIntentHandler;
class TCooldownStorage;
class TOutfitDialogStorage;
class TPlayerData;
struct TSelectOutfitDialogData;
struct TConfigureCreaturePodiumData;

// The session's handler of everything the server says about the own
// character: its values into the player data, its cooldowns into the cooldown
// storage, its dialog requests into the outfit dialog storage. It also relays
// the player's movement as client messages. A message it cannot apply is
// logged and dropped; what it applied before the failure stays.
class TPlayerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The handler shares ownership of the five objects, so they live at least as long as it does.
    // It takes no QObject parent, which leaves its own lifetime to its creator. The movement logic
    // is not among the arguments, so the handler has to work before setMovementIntentHandler is
    // called.
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TCooldownStorage> pCooldownStorage,
        std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
        std::shared_ptr<::shared::IClockService> pClockService, bool inspectPlayerAllowAll);
    ~TPlayerProtocolMessageHandler() override;

    // The handle methods return nothing, so a caller cannot tell an applied message from a dropped
    // one. Since values applied before a failure stay, a check that guards several values belongs
    // before the first write.
    virtual void handlePlayerDataBasicMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerDataBasic &PlayerDataBasicMessage);
    virtual void handlePlayerDataCurrentMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerDataCurrent &PlayerDataCurrentMessage);
    virtual void handlePlayerStateMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerState &PlayerStateMessage);
    virtual void handleCreatureSpeedMessage(
        const dravo::protobuf::protocol::GameserverMessageCreatureSpeed &CreatureSpeedMessage);
    virtual void handleSnapBackMessage(
        const dravo::protobuf::protocol::GameserverMessageSnapBack &SnapBackMessage);
    virtual void handleStopMessage(const dravo::protobuf::protocol::GameserverMessageStop &StopMessage);
    virtual void handleSetTacticsMessage(
        const dravo::protobuf::protocol::GameserverMessageSetTactics &SetTacticsMessage);
    virtual void handleWorldEnteredMessage(
        const dravo::protobuf::protocol::GameserverMessageWorldEntered &WorldEnteredMessage);
    virtual void handleOutfitMessage(const dravo::protobuf::protocol::GameserverMessageOutfit &OutfitMessage);
    virtual void handleConfigureCreaturePodiumMessage(
        const dravo::protobuf::protocol::GameserverMessageConfigureCreaturePodium
            &ConfigureCreaturePodiumMessage);
    virtual void handlePlayerSkillsMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerSkills &PlayerSkillsMessage);
    virtual void handleSpellDelayMessage(
        const dravo::protobuf::protocol::GameserverMessageSpellDelay &SpellDelayMessage);
    virtual void handleSpellGroupDelayMessage(
        const dravo::protobuf::protocol::GameserverMessageSpellGroupDelay &SpellGroupDelayMessage);
    virtual void handleMultiUseDelayMessage(
        const dravo::protobuf::protocol::GameserverMessageMultiUseDelay &MultiUseDelayMessage);
    virtual void handlePassiveAbilityDataMessage(
        const dravo::protobuf::protocol::GameserverMessagePassiveAbilityData &PassiveAbilityDataMessage);
    virtual void handleBlessingsMessage(
        const dravo::protobuf::protocol::GameserverMessageBlessings &BlessingsMessage);
    virtual void handleSwitchPresetMessage(
        const dravo::protobuf::protocol::GameserverMessageSwitchPreset &SwitchPresetMessage);
    virtual void handleLoginSuccessMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginSuccess &LoginSuccessMessage);
    virtual void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &ResourceBalanceMessage);
    virtual void handleHirelingNameChangeMessage(
        const dravo::protobuf::protocol::GameserverMessageHirelingNameChange &HirelingNameChangeMessage);
    // A live session installs its movement logic; without one the server's
    // snap-backs and stops act on the player's creature directly.
    virtual void setMovementIntentHandler(
        std::shared_ptr<IPlayerMovementIntentHandler> pMovementIntentHandler);

    // A return from one of these movement calls says at most that the request was handed on, not
    // that the character has moved.
    virtual void goNorth();
    virtual void goEast();
    virtual void goSouth();
    virtual void goWest();
    virtual void stop();
    virtual void cancel();
    virtual void goNorthEast();
    virtual void goSouthEast();
    virtual void goSouthWest();
    virtual void goNorthWest();
    // A path with a direction that is not one of the eight steps is logged and not sent.
    virtual void goPath(const std::vector<dravo::creatures::ECreatureMoveDirection> &Path);
    // Turning knows just the four main directions while walking has eight, so a diagonal direction
    // has no rotate call to map to.
    virtual void rotateNorth();
    virtual void rotateEast();
    virtual void rotateSouth();
    virtual void rotateWest();

signals:
    // The reference is good for the time of the emit: a directly connected slot has to copy what
    // it wants to keep. A queued connection copies the argument, for which Qt must know the
    // message as a metatype.
    void sendGoNorth(const dravo::protobuf::protocol::GameclientMessageGoNorth &GoNorthMessage);
    void sendGoEast(const dravo::protobuf::protocol::GameclientMessageGoEast &GoEastMessage);
    void sendGoSouth(const dravo::protobuf::protocol::GameclientMessageGoSouth &GoSouthMessage);
    void sendGoWest(const dravo::protobuf::protocol::GameclientMessageGoWest &GoWestMessage);
    void sendStop(const dravo::protobuf::protocol::GameclientMessageStop &StopMessage);
    void sendCancel(const dravo::protobuf::protocol::GameclientMessageCancel &CancelMessage);
    void sendGoNorthEast(const dravo::protobuf::protocol::GameclientMessageGoNorthEast &GoNorthEastMessage);
    void sendGoSouthEast(const dravo::protobuf::protocol::GameclientMessageGoSouthEast &GoSouthEastMessage);
    void sendGoSouthWest(const dravo::protobuf::protocol::GameclientMessageGoSouthWest &GoSouthWestMessage);
    void sendGoNorthWest(const dravo::protobuf::protocol::GameclientMessageGoNorthWest &GoNorthWestMessage);
    // A path goes out whole or not at all: north, east and then an invalid value give no message,
    // not even one for the first two steps.
    void sendGoPath(const dravo::protobuf::protocol::GameclientMessageGoPath &GoPathMessage);
    void sendRotateNorth(const dravo::protobuf::protocol::GameclientMessageRotateNorth &RotateNorthMessage);
    void sendRotateEast(const dravo::protobuf::protocol::GameclientMessageRotateEast &RotateEastMessage);
    void sendRotateSouth(const dravo::protobuf::protocol::GameclientMessageRotateSouth &RotateSouthMessage);
    void sendRotateWest(const dravo::protobuf::protocol::GameclientMessageRotateWest &RotateWestMessage);
    void worldEntered();
    // Carries no data, because the receiver finds the dialog's content in the outfit dialog
    // storage. That storage has to be filled before the emit, since a directly connected slot runs
    // before the emit returns.
    void showSelectOutfitDialog();
    void showConfigureCreaturePodiumDialog();
    void showHirelingNameChangeConfiguration(std::uint32_t CreatureID, std::uint32_t ObjectID);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    // TMessage follows from the signal passed in: sendGoNorth makes it GameclientMessageGoNorth.
    // The caller hands over no values, so this suits commands whose message type says it all,
    // whereas a path has directions to fill in. The definition has to be visible where the
    // template is used.
    template<typename TMessage>
    void relay(void (TPlayerProtocolMessageHandler::*send)(const TMessage &));
    void applyPlayerSkills(const dravo::protobuf::protocol::GameserverMessagePlayerSkills &message);
    // Returns the dialog data and leaves storing it to the caller. The const covers the member
    // pointers only; the objects they point to could still be changed from here.
    std::shared_ptr<TSelectOutfitDialogData> makeSelectOutfitDialogData(
        const dravo::protobuf::protocol::GameserverMessageOutfit &message) const;
    std::shared_ptr<TConfigureCreaturePodiumData> makeConfigureCreaturePodiumData(
        const dravo::protobuf::protocol::GameserverMessageConfigureCreaturePodium &message) const;

    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Has no default value here, so every constructor has to set it before it is read.
    bool m_InspectPlayerAllowAll;
    // The constructor is given no value for this one, so null is a normal state and has to be
    // checked before use.
    std::shared_ptr<IPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

} // namespace dravo::game
