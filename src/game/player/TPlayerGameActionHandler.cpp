/*
 * Turns game actions of the player into protobuf messages and hands them out through signals.
 * handleGameAction picks the handler by action type and casts the action to its class; the handler
 * fills one message and emits it. Two handlers do more or other than that: the mount toggle sends
 * nothing itself but publishes a mount or unmount action, which has to come back through
 * handleGameAction, and the tactics handler also writes the choice into the player data. The small
 * helpers at the top fill the parts that several messages have in common.
 */
#include "game/player/TPlayerGameActionHandler.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "proto/ClientCombatMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"

#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace pp = dravo::protobuf::protocol;

namespace {

// Both travel in the kind field of the inspect message, so the numbers belong to the protocol and
// cannot be renumbered here.
constexpr std::int32_t InspectionModeAllowEveryone = 6;
constexpr std::int32_t InspectionModeDisallowEveryone = 7;

// One message type serves three purposes, and the kind says which extra part goes with the outfit:
// mount and summon for the player, the hireling id for a hireling, the socket data for a show-off
// socket.
enum EOutfitKind : std::int32_t {
    OutfitOfPlayer = 0,
    OutfitOfHireling = 1,
    OutfitOfShowOffSocket = 2,
};

void setColors(pp::OutfitColor &colors, const input::TOutfitColors &source)
{
    colors.set_head(source.head);
    colors.set_body(source.body);
    colors.set_legs(source.legs);
    colors.set_feet(source.feet);
}

// The add-ons are a bit set: 1 for the first, 2 for the second, 3 for both.
void setOutfit(
    pp::Outfit &outfit, std::uint16_t outfitType, const input::TOutfitColors &colors, std::uint32_t addOns)
{
    outfit.set_look_type(outfitType);
    // mutable_colors creates the part when it is missing, so the colours are sent even when each
    // of them is 0. The message keeps ownership of it.
    setColors(*outfit.mutable_colors(), colors);
    outfit.set_addons(addOns);
}

// Names a thing on the map by position, place in the stack and object type. The message handler
// reads the same fields in the same order when the server sends a target.
void setTarget(pp::ShowOffSocketTarget &target, const worldmap::TWorldMapCoordinate &position,
    std::uint8_t stackPosition, std::uint16_t objectTypeId)
{
    target.mutable_position()->set_x(static_cast<std::uint32_t>(position.x));
    target.mutable_position()->set_y(static_cast<std::uint32_t>(position.y));
    target.mutable_position()->set_z(static_cast<std::uint32_t>(position.z));
    target.set_value_2(stackPosition);
    target.set_value_3(objectTypeId);
}

// Hands the action on as its class; a null pointer when it is of another one.
template<typename TAction>
std::shared_ptr<TAction> as(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    // The result shares ownership with the action passed in. Handlers that read the action's data
    // do not test for null, so an action's type number and its class have to belong together.
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

} // namespace

// Neither pointer may be null: the mount toggle uses the storage and the tactics handler the
// player data without a test.
TPlayerGameActionHandler::TPlayerGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage, std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

// The action must not be null; its type is read at once.
void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    switch (pGameAction->getActionType()) {
    // These two carry nothing beyond their type, so there is no class to cast to. The message
    // handler publishes one of them whenever the world is entered.
    case input::EGameActionType::AllowEveryoneToInspect:
        handleAllowEveryoneToInspectGameAction();
        break;
    case input::EGameActionType::DisallowEveryoneToInspect:
        handleDisallowEveryoneToInspectGameAction();
        break;
    // The label is the constant of the very class that is cast to, which keeps the two in step;
    // two classes with the same number would not compile in one switch.
    case input::TGameActionMountPlayer::ActionType:
        handleMountPlayerGameAction(as<input::TGameActionMountPlayer>(pGameAction));
        break;
    case input::TGameActionUnmountPlayer::ActionType:
        handleUnmountPlayerGameAction(as<input::TGameActionUnmountPlayer>(pGameAction));
        break;
    case input::TGameActionToggleMounted::ActionType:
        handleToggleMountedGameAction(as<input::TGameActionToggleMounted>(pGameAction));
        break;
    case input::TGameActionRequestOutfitsFromServer::ActionType:
        handleRequestOutfitsFromServerGameAction(as<input::TGameActionRequestOutfitsFromServer>(pGameAction));
        break;
    case input::TGameActionSetPlayerOutfit::ActionType:
        handleSetPlayerOutfitGameAction(as<input::TGameActionSetPlayerOutfit>(pGameAction));
        break;
    case input::TGameActionSetHirelingOutfit::ActionType:
        handleSetHirelingOutfitGameAction(as<input::TGameActionSetHirelingOutfit>(pGameAction));
        break;
    case input::TGameActionSetHirelingName::ActionType:
        handleSetHirelingNameGameAction(as<input::TGameActionSetHirelingName>(pGameAction));
        break;
    case input::TGameActionSetShowOffSocketConfiguration::ActionType:
        handleSetShowOffSocketConfigurationGameAction(
            as<input::TGameActionSetShowOffSocketConfiguration>(pGameAction));
        break;
    case input::TGameActionSetTactics::ActionType:
        handleSetTacticsGameAction(as<input::TGameActionSetTactics>(pGameAction));
        break;
    case input::TGameActionSetCreaturePodiumConfiguration::ActionType:
        handleSetCreaturePodiumConfigurationGameAction(
            as<input::TGameActionSetCreaturePodiumConfiguration>(pGameAction));
        break;
    // Other action types pass by without an effect, so this handler can be given actions that are
    // not meant for it.
    default:
        break;
    }
}

// The type alone says everything, so the parameter stays unnamed and unread.
void TPlayerGameActionHandler::handleMountPlayerGameAction(std::shared_ptr<input::TGameActionMountPlayer>)
{
    pp::GameclientMessageMount message;
    message.set_mounted(true);
    // The message is a local passed by const reference; a receiver that needs it after its slot
    // has returned must take a copy.
    emit sendMount(message);
}

void TPlayerGameActionHandler::handleUnmountPlayerGameAction(std::shared_ptr<input::TGameActionUnmountPlayer>)
{
    pp::GameclientMessageMount message;
    message.set_mounted(false);
    emit sendMount(message);
}

void TPlayerGameActionHandler::handleToggleMountedGameAction(std::shared_ptr<input::TGameActionToggleMounted>)
{
    // Before the world is entered there is no character to mount.
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    if (!pPlayer)
        return;
    // The present state decides: a mounted character gets an unmount action, which ends as a mount
    // message with false. Publishing an action instead of sending the message lets a toggle take
    // the same way as a direct mount or unmount.
    if (pPlayer->isMounted())
        emit publishGameAction(std::make_shared<input::TGameActionUnmountPlayer>());
    else
        emit publishGameAction(std::make_shared<input::TGameActionMountPlayer>());
}

void TPlayerGameActionHandler::handleRequestOutfitsFromServerGameAction(
    std::shared_ptr<input::TGameActionRequestOutfitsFromServer> pGameAction)
{
    const std::int32_t kind = pGameAction->getRequestKind();
    // Only kinds 0 to 3 exist; with a kind of 4 the exception leaves before a message is built,
    // and nothing is emitted.
    if (kind < 0 || kind > 3)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageGetOutfit message;
    message.set_kind(kind);
    // Type and creature id are copied for every kind; which of them counts is up to the receiver.
    message.set_value_2(pGameAction->getTypeId());
    message.set_value_3(pGameAction->getCreatureId());
    emit sendGetOutfit(message);
}

void TPlayerGameActionHandler::handleSetPlayerOutfitGameAction(
    std::shared_ptr<input::TGameActionSetPlayerOutfit> pGameAction)
{
    const input::TPlayerOutfitData &outfit = pGameAction->getValue();
    pp::GameclientMessageSetOutfit message;
    message.set_kind(OutfitOfPlayer);
    setOutfit(*message.mutable_outfit(), outfit.outfitTypeID, outfit.outfitColors, outfit.addons);
    // A reference to a part inside the message, filled in place; it is valid only as long as the
    // message is.
    pp::MountAndSummonOutfitData &mountAndSummon = *message.mutable_mount_and_summon();
    mountAndSummon.set_mount_look_type(outfit.mountTypeID);
    setColors(*mountAndSummon.mutable_mount_colors(), outfit.mountColors);
    mountAndSummon.set_value_4(outfit.summonTypeID);
    mountAndSummon.set_flag_5(outfit.randomMount);
    mountAndSummon.set_flag_6(outfit.mounted);
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetHirelingOutfitGameAction(
    std::shared_ptr<input::TGameActionSetHirelingOutfit> pGameAction)
{
    const input::THirelingOutfitData &outfit = pGameAction->getValue();
    pp::GameclientMessageSetOutfit message;
    message.set_kind(OutfitOfHireling);
    // The hireling's add-ons are two booleans and become the bits of the wire: first alone gives
    // 1, second alone 2, both 3, none 0.
    setOutfit(*message.mutable_outfit(), outfit.outfitTypeID, outfit.outfitColors,
        (outfit.firstAddon ? 1U : 0U) + (outfit.secondAddon ? 2U : 0U));
    message.set_value_4(static_cast<std::uint32_t>(outfit.hirelingID));
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetShowOffSocketConfigurationGameAction(
    std::shared_ptr<input::TGameActionSetShowOffSocketConfiguration> pGameAction)
{
    const input::TShowOffSocketConfigurationData &socket = pGameAction->getValue();
    pp::GameclientMessageSetOutfit message;
    message.set_kind(OutfitOfShowOffSocket);
    setOutfit(*message.mutable_outfit(), socket.outfitTypeID, socket.outfitColors, socket.addons);
    // The mount sits in the socket data here, not in the mount and summon part the player's own
    // outfit uses.
    pp::ShowOffSocketData &data = *message.mutable_show_off_socket_data();
    setTarget(*data.mutable_target(), socket.socketPosition, socket.stackPosition, socket.socketObjectTypeID);
    data.set_mount_look_type(socket.mountTypeID);
    setColors(*data.mutable_mount_colors(), socket.mountColors);
    // The field called mode carries the direction the figure looks in; the message handler reads
    // it back as such.
    data.set_mode(socket.lookDirection);
    data.set_flag_5(socket.showSocket);
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetCreaturePodiumConfigurationGameAction(
    std::shared_ptr<input::TGameActionSetCreaturePodiumConfiguration> pGameAction)
{
    const input::TCreaturePodiumConfigurationData &podium = pGameAction->getValue();
    pp::GameclientMessageSetCreaturePodiumConfiguration message;
    // The podium has a message of its own and names a creature race in place of an outfit.
    message.set_value_1(static_cast<std::uint32_t>(podium.creatureRace));
    pp::ShowOffSocketConfiguration &configuration = *message.mutable_show_off_socket();
    setTarget(*configuration.mutable_target(), podium.podiumPosition, podium.stackPosition,
        podium.podiumObjectTypeID);
    // In the configuration the server sends, the message handler reads flag_2 as whether the
    // podium shows and flag_3 as whether the figure on it does.
    configuration.set_flag_2(podium.firstPodiumFlag);
    configuration.set_flag_3(podium.secondPodiumFlag);
    configuration.set_mode(podium.direction);
    emit sendSetCreaturePodiumConfiguration(message);
}

void TPlayerGameActionHandler::handleSetHirelingNameGameAction(
    std::shared_ptr<input::TGameActionSetHirelingName> pGameAction)
{
    const input::THirelingNameData &hireling = pGameAction->getValue();
    pp::GameclientMessageSetHirelingName message;
    // toStdString encodes as UTF-8. The name goes out as it was entered; neither its length nor an
    // empty name is examined here.
    message.set_name(hireling.name.toStdString());
    message.set_value_2(static_cast<std::uint32_t>(hireling.firstHirelingValue));
    message.set_value_3(static_cast<std::uint32_t>(hireling.secondHirelingValue));
    emit sendSetHirelingName(message);
}

void TPlayerGameActionHandler::handleSetTacticsGameAction(
    std::shared_ptr<input::TGameActionSetTactics> pGameAction)
{
    // The player data shows the choice at once, whatever the server makes of it.
    const std::int32_t combatMode = pGameAction->getCombatMode();
    const std::int32_t pvpMode = pGameAction->getPvpMode();
    m_pPlayerData->setCombatMode(combatMode);
    // The player data keeps these switches as 0 or 1, while the message below takes them as
    // booleans.
    m_pPlayerData->setChaseMode(pGameAction->isChaseModeEnabled() ? 1 : 0);
    m_pPlayerData->setSecureMode(pGameAction->isSecureModeEnabled() ? 1 : 0);
    m_pPlayerData->setPvPMode(pvpMode);
    if (combatMode < 1 || combatMode > 3 || pvpMode < 0 || pvpMode > 3)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageSetTactics message;
    message.set_combat_mode(combatMode);
    message.set_chase_mode(pGameAction->isChaseModeEnabled());
    message.set_secure_mode(pGameAction->isSecureModeEnabled());
    message.set_pvp_mode(pvpMode);
    // A tactics message from the server ends in the same four setters, so its values replace the
    // choice stored above.
    emit sendSetTactics(message);
}

void TPlayerGameActionHandler::handleAllowEveryoneToInspectGameAction()
{
    sendInspectionMode(InspectionModeAllowEveryone);
}

void TPlayerGameActionHandler::handleDisallowEveryoneToInspectGameAction()
{
    sendInspectionMode(InspectionModeDisallowEveryone);
}

// Shared end of both inspection handlers, which differ only in the kind they pass.
void TPlayerGameActionHandler::sendInspectionMode(std::int32_t mode)
{
    pp::GameclientMessageInspectPlayer message;
    message.set_kind(mode);
    emit sendInspectPlayer(message);
}

} // namespace dravo::game
