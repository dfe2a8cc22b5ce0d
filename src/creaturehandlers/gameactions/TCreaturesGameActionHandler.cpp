/*
 * Carries out the player's actions on creatures: attacking, following, looking, inspecting,
 * greeting, and the party and aggression requests. An incoming action is sorted by type and class
 * and passed to one small handler, which emits a protocol message for the server, publishes a
 * further game action for other handlers, or does both. Attack target, follow target and temporary
 * selection live in the shared creature storage and are written there before anything is emitted,
 * so receivers that read the storage see the new value. Failures that surface as standard
 * exceptions are logged with the action's number and end only that action.
 */
#include "creaturehandlers/gameactions/TCreaturesGameActionHandler.h"

#include "config/clientoptions/TClientOptions.h"
#include "creaturehandlers/gameactions/ICreatureHighlight.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"

#include <QDebug>

#include <cstdlib>

namespace dravo::creatures {
namespace {

namespace in = dravo::input;
namespace pp = dravo::protobuf::protocol;

// How far a non-player character may stand to be greeted, in fields.
constexpr int GreetDistance = 3;

// Serves the requests that consist of a creature id alone; any generated message type with a
// creature_id field fits.
template<typename Message>
Message creatureMessage(std::uint32_t creatureID)
{
    Message message;
    message.set_creature_id(creatureID);
    return message;
}

// Attack and follow name their target twice; 0 stops.
template<typename Message>
Message targetMessage(std::uint32_t creatureID)
{
    Message message;
    message.set_creature_id(creatureID);
    message.set_value_2(creatureID);
    return message;
}

} // namespace

TCreaturesGameActionHandler::TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<shared::TDravoClipboardHelper> pClipboardHelper,
    std::shared_ptr<ICreatureHighlight> pWorldMapRenderProvider,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<in::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Qt does not support exceptions that escape from a slot into its signal delivery, so they
    // stop here. What the action did before the throw is not undone: a target already written to
    // the storage stays.
    try {
        dispatch(pGameAction);
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("Game action %1 failed: %2")
                                    .arg(in::gameActionTypeNumber(pGameAction->getActionType()))
                                    .arg(QString::fromUtf8(error.what()));
    }
}

void TCreaturesGameActionHandler::dispatch(const std::shared_ptr<in::IGameAction> &pGameAction)
{
    const auto type = pGameAction->getActionType();
    // Both casts are made once for the many cases that share these classes. Either may give null,
    // so each case tests the pointer it uses, and an action whose class does not fit its type
    // number is ignored.
    const auto *pCreatureAction = dynamic_cast<const in::TGameActionCreature *>(pGameAction.get());
    const auto *pNamed = dynamic_cast<const in::TGameActionCreatureWithName *>(pGameAction.get());
    // The range test relies on the inspect types having consecutive numbers, with the invitation
    // first and the revocation last. A type inserted between them would be sent as an inspect
    // request too.
    if (type >= in::EGameActionType::InviteToInspectPlayer &&
        type <= in::EGameActionType::RevokeInspectPlayer) {
        if (pNamed)
            handleInspectPlayerAction(*pNamed);
        // Returning even when the class does not fit keeps the whole range out of the switch
        // below.
        return;
    }
    switch (type) {
    case in::TGameActionUseOnTarget::ActionType:
        if (const auto *p = dynamic_cast<const in::TGameActionUseOnTarget *>(pGameAction.get()))
            handleUseOnTargetAction(*p);
        break;
    case in::TGameActionUseOnYourself::ActionType:
        if (const auto *p = dynamic_cast<const in::TGameActionUseOnYourself *>(pGameAction.get()))
            handleUseOnYourselfAction(*p);
        break;
    case in::EGameActionType::LookAtCreature:
        if (pCreatureAction)
            handleLookAtCreatureAction(*pCreatureAction);
        break;
    case in::EGameActionType::Attack:
        if (pCreatureAction)
            handleAttackAction(*pCreatureAction);
        break;
    case in::EGameActionType::StopAttack:
        // The creature id in the action is not used; stopping applies to whatever the storage
        // holds as the target.
        if (pCreatureAction)
            handleStopAttackingAction();
        break;
    case in::EGameActionType::Follow:
        if (pCreatureAction)
            handleFollowAction(*pCreatureAction);
        break;
    case in::EGameActionType::StopFollow:
        if (pCreatureAction)
            handleStopFollowingAction();
        break;
    case in::EGameActionType::HighlightCreature:
        if (pCreatureAction)
            handleHighlightCreatureAction(*pCreatureAction);
        break;
    case in::EGameActionType::CopyCreatureName:
        if (pCreatureAction)
            handleCopyCreatureNameAction(*pCreatureAction);
        break;
    case in::TGameActionStartTalkingToNPC::ActionType:
        if (const auto *p = dynamic_cast<const in::TGameActionStartTalkingToNPC *>(pGameAction.get()))
            handleStartTalkingToNPCAction(*p);
        break;
    case in::EGameActionType::JoinAggression:
        if (pNamed)
            handleJoinAggressionAction(*pNamed);
        break;
    case in::EGameActionType::InviteToParty:
        if (pNamed)
            handleInviteToPartyAction(*pNamed);
        break;
    case in::EGameActionType::JoinParty:
        if (pNamed)
            handleJoinPartyAction(*pNamed);
        break;
    case in::EGameActionType::RevokePartyInvitation:
        if (pNamed)
            handleRevokeInvitationAction(*pNamed);
        break;
    case in::EGameActionType::PassPartyLeadership:
        if (pNamed)
            handlePassLeadershipAction(*pNamed);
        break;
    case in::EGameActionType::LeaveParty:
        // Leaving needs no creature, so the action must be a plain one without parameters.
        if (dynamic_cast<const in::gameactions::TGameActionSimple *>(pGameAction.get()))
            handleLeavePartyAction();
        break;
    case in::TGameActionSetSharedExperience::ActionType:
        if (const auto *p = dynamic_cast<const in::TGameActionSetSharedExperience *>(pGameAction.get()))
            handleShareExperienceAction(*p);
        break;
    case in::EGameActionType::StopAll:
        if (dynamic_cast<const in::gameactions::TGameActionSimple *>(pGameAction.get())) {
            // Each call checks its own target. With no attack target and follow target 42, only
            // the follow message with id 0 goes out.
            handleStopAttackingAction();
            handleStopFollowingAction();
        }
        break;
    case in::TGameActionAddGUITutorialMarker::ActionType:
        // This case needs a shared pointer instead of a raw one, because the handler publishes the
        // same action object again.
        if (auto p = std::dynamic_pointer_cast<in::TGameActionAddGUITutorialMarker>(pGameAction))
            handleAddGUITutorialMarkerAction(p);
        break;
    default:
        break;
    }
}

void TCreaturesGameActionHandler::handleHighlightCreatureAction(const in::TGameActionCreature &action)
{
    // The selection is stored whatever the highlight option says, since the battle list reads it
    // to mark the selected row.
    m_pCreatureStorage->setTemporarySelection(action.getCreatureID());
    // The instance stays empty when the option is off or the storage does not know the creature.
    // Passing it on even then is what removes an earlier highlight.
    std::shared_ptr<appearances::TAppearanceInstance> pInstance;
    if (m_pClientOptions->getBoolOption(config::EClientOption::mouseHighlightTarget)) {
        if (const auto pCreature = m_pCreatureStorage->getCreature(action.getCreatureID()))
            pInstance = pCreature->getPlaceholderAppearanceInstance();
    }
    if (m_pWorldMapRenderProvider)
        m_pWorldMapRenderProvider->setHighlightedInstance(pInstance);
}

void TCreaturesGameActionHandler::handleFollowAction(const in::TGameActionCreature &action)
{
    // The id is stored without asking whether the storage knows the creature, and the server is
    // told at once, without waiting for its consent.
    m_pCreatureStorage->setFollowTarget(action.getCreatureID());
    emit sendFollow(targetMessage<pp::GameclientMessageFollow>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleStopFollowingAction()
{
    // With nothing to stop, the server gets no message, so repeated stop actions cost no traffic.
    if (m_pCreatureStorage->getFollowTarget() == 0)
        return;
    m_pCreatureStorage->setFollowTarget(0);
    emit sendFollow(targetMessage<pp::GameclientMessageFollow>(0));
}

void TCreaturesGameActionHandler::handleAttackAction(const in::TGameActionCreature &action)
{
    // The target set here is also where the battle list's next and previous steps start from, and
    // what "use on target" aims at.
    m_pCreatureStorage->setAttackTarget(action.getCreatureID());
    emit sendAttack(targetMessage<pp::GameclientMessageAttack>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleStopAttackingAction()
{
    // The test must come before the reset, because afterwards it could no longer tell whether
    // there was an attack to stop.
    if (m_pCreatureStorage->getAttackTarget() == 0)
        return;
    m_pCreatureStorage->setAttackTarget(0);
    emit sendAttack(targetMessage<pp::GameclientMessageAttack>(0));
}

void TCreaturesGameActionHandler::handleCopyCreatureNameAction(const in::TGameActionCreature &action)
{
    // A creature that has left the storage has no name to copy any more.
    if (const auto pCreature = m_pCreatureStorage->getCreature(action.getCreatureID()))
        m_pClipboardHelper->copyTextToClipboard(pCreature->getName());
}

void TCreaturesGameActionHandler::handleLookAtCreatureAction(const in::TGameActionCreature &action)
{
    // The id goes out as it came; the storage is not consulted, so the request does not depend on
    // the client still knowing the creature.
    emit sendLookAtCreature(creatureMessage<pp::GameclientMessageLookAtCreature>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleInspectPlayerAction(const in::TGameActionCreatureWithName &action)
{
    // Subtracting the first type's number makes the kind independent of where the range begins:
    // the invitation gives 0 + 1 = 1 and the revocation, four numbers later, gives 5. The order of
    // the types is thus part of the protocol.
    pp::GameclientMessageInspectPlayer message;
    message.set_creature_id(action.getCreatureID());
    // The message's kinds 1 to 5 follow the five types in their order.
    message.set_kind(in::gameActionTypeNumber(action.getActionType()) -
        in::gameActionTypeNumber(in::EGameActionType::InviteToInspectPlayer) + 1);
    emit sendInspectPlayer(message);
}

void TCreaturesGameActionHandler::handleUseOnTargetAction(const in::TGameActionUseOnTarget &action)
{
    // Nothing is sent to the server from here. The action is rewritten into a more specific one
    // that keeps the location and object, and is published for another handler to carry out.
    const TCreatureID target = m_pCreatureStorage->getAttackTarget();
    if (target != 0) {
        emit publishGameAction(
            std::make_shared<in::TGameActionUseOnCreature>(action.getLocation(), action.getObject(), target));
    } else {
        // Without a target the player picks one.
        emit publishGameAction(
            std::make_shared<in::TGameActionUseWith>(action.getLocation(), action.getObject()));
    }
}

void TCreaturesGameActionHandler::handleUseOnYourselfAction(const in::TGameActionUseOnYourself &action)
{
    const TCreatureID player = m_pCreatureStorage->getPlayerCreatureID();
    // An id of 0 means there is no player creature yet; the action is then dropped, with no
    // fallback to picking a target.
    if (player != 0) {
        emit publishGameAction(
            std::make_shared<in::TGameActionUseOnCreature>(action.getLocation(), action.getObject(), player));
    }
}

void TCreaturesGameActionHandler::handleInviteToPartyAction(const in::TGameActionCreatureWithName &action)
{
    // Like the other party requests, this sends only the id and leaves out the name the action
    // carries. No party state changes here.
    emit sendInviteToParty(creatureMessage<pp::GameclientMessageInviteToParty>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleJoinPartyAction(const in::TGameActionCreatureWithName &action)
{
    emit sendJoinParty(creatureMessage<pp::GameclientMessageJoinParty>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleRevokeInvitationAction(const in::TGameActionCreatureWithName &action)
{
    emit sendRevokeInvitation(creatureMessage<pp::GameclientMessageRevokeInvitation>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handlePassLeadershipAction(const in::TGameActionCreatureWithName &action)
{
    // The id names the member who is to become leader.
    emit sendPassLeadership(creatureMessage<pp::GameclientMessagePassLeadership>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleLeavePartyAction()
{
    emit sendLeaveParty(pp::GameclientMessageLeaveParty());
}

void TCreaturesGameActionHandler::handleShareExperienceAction(
    const in::TGameActionSetSharedExperience &action)
{
    // Only the wanted setting is sent; nothing is stored locally, so the same value may be
    // requested repeatedly.
    pp::GameclientMessageShareExperience message;
    message.set_enabled(action.getValue());
    emit sendShareExperience(message);
}

void TCreaturesGameActionHandler::handleStartTalkingToNPCAction(
    const in::TGameActionStartTalkingToNPC &action)
{
    // The action's value is the id of the creature to greet.
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    const auto pCreature = m_pCreatureStorage->getCreature(action.getValue());
    // Greeting needs both places.
    if (!pPlayer || !pCreature)
        return;
    const worldmap::TWorldMapCoordinate from = pPlayer->getPosition();
    const worldmap::TWorldMapCoordinate to = pCreature->getPosition();
    // Each axis is checked on its own, so the reach is a square. From (100, 100, 7) a creature at
    // (103, 97, 7) can be greeted, while one at (104, 100, 7) or directly above on floor 6 cannot.
    // Widening before the subtraction keeps the difference from overflowing.
    if (std::abs(static_cast<long long>(from.x) - to.x) > GreetDistance ||
        std::abs(static_cast<long long>(from.y) - to.y) > GreetDistance || from.z != to.z) {
        // The refusal is purely local: the player gets a status line and the server hears nothing.
        emit publishGameAction(
            std::make_shared<in::TGameActionSetStatusLine>(qtTrId("you_are_too_far_away")));
        return;
    }
    // The local chat channel is requested before the greeting is sent, so receivers connected
    // directly handle the two in that order.
    emit publishGameAction(std::make_shared<in::TGameActionChatChannel>(
        in::EGameActionType::OpenChatChannel, std::make_shared<chat::TLocalChatChannelIdentifier>()));
    emit sendGreet(creatureMessage<pp::GameclientMessageGreet>(action.getValue()));
}

void TCreaturesGameActionHandler::handleJoinAggressionAction(const in::TGameActionCreatureWithName &action)
{
    emit sendJoinAggression(creatureMessage<pp::GameclientMessageJoinAggression>(action.getCreatureID()));
}

void TCreaturesGameActionHandler::handleAddGUITutorialMarkerAction(
    const std::shared_ptr<in::TGameActionAddGUITutorialMarker> &pAction)
{
    // The battle list's handler receives this action type as well. The location's kind separates
    // the two, so a marker for a battle-list row falls through here.
    const auto &pLocation = pAction->getLocation();
    const auto pCreatureContext =
        std::dynamic_pointer_cast<in::TObjectCreatureGameActionContext>(pAction->getObject());
    if (!pLocation || pLocation->getKind() != in::TLocationWorldMapGameActionContext::Kind ||
        !pCreatureContext)
        return;
    // An unknown creature has no position to point at, so its marker is dropped.
    const auto pCreature = m_pCreatureStorage->getCreature(pCreatureContext->getCreatureID());
    if (!pCreature)
        return;
    // The marker keeps its id and now points at the creature's field, which
    // the world map's marker overlay shows.
    pAction->setLocation(std::make_shared<in::TLocationWorldMapCoordinateContext>(pCreature->getPosition()));
    // The incoming action itself was changed, not a copy, so whoever else holds this pointer sees
    // the new location too. The field is the one the creature stood on just now; nothing here
    // moves the marker when the creature walks on.
    emit publishGameAction(pAction);
}

} // namespace dravo::creatures
