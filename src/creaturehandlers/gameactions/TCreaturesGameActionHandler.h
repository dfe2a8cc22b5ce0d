/*
 * Declares a Qt object that takes in game actions concerning creatures at handleGameAction and
 * offers a separate virtual method for the different requests, so a derived class can replace one
 * reaction and keep the rest. Results leave it as signals: the send signals carry a protocol
 * message, while publishGameAction carries another game action. The creature storage, clipboard
 * helper, highlight interface and client options are handed over at construction and held as
 * shared pointers, so they are in place before the first action arrives.
 */
#pragma once

#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TutorialGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
// The signals take these messages by const reference, so a declaration is enough here. Code that
// fills a message or reads one in a slot must include the full protobuf definition.
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageGreet;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToParty;
class GameclientMessageJoinAggression;
class GameclientMessageJoinParty;
class GameclientMessageLeaveParty;
class GameclientMessageLookAtCreature;
class GameclientMessagePassLeadership;
class GameclientMessageRevokeInvitation;
class GameclientMessageShareExperience;
} // namespace dravo::protobuf::protocol

namespace dravo::config {
class TClientOptions;
}

namespace dravo::shared {
class TDravoClipboardHelper;
}

namespace dravo::creatures {

class ICreatureHighlight;
class TCreatureStorage;

// Turns the actions on creatures into client messages, creature-storage
// marks or follow-up actions: attack, follow and stop, highlight, copy a
// name, look, inspect, the party commands, greet, use on the target or on
// oneself, and pinning a tutorial marker to a creature's field.
class TCreaturesGameActionHandler : public QObject {
    Q_OBJECT

public:
    // The handler becomes a co-owner of all four objects, so none of them is destroyed while its
    // member still points to it.
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<shared::TDravoClipboardHelper> pClipboardHelper,
        std::shared_ptr<ICreatureHighlight> pWorldMapRenderProvider,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreaturesGameActionHandler() override;

    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    virtual void handleHighlightCreatureAction(const input::TGameActionCreature &action);
    virtual void handleFollowAction(const input::TGameActionCreature &action);
    // Stopping concerns whatever is being followed now, so no creature has to be named and there
    // is no action parameter.
    virtual void handleStopFollowingAction();
    virtual void handleAttackAction(const input::TGameActionCreature &action);
    virtual void handleStopAttackingAction();
    virtual void handleCopyCreatureNameAction(const input::TGameActionCreature &action);
    virtual void handleLookAtCreatureAction(const input::TGameActionCreature &action);
    // TInspectPlayerGameActionProvider builds its entries with this one action class; inspecting,
    // asking, allowing, revoking and inviting differ there in the action type alone.
    virtual void handleInspectPlayerAction(const input::TGameActionCreatureWithName &action);
    virtual void handleUseOnTargetAction(const input::TGameActionUseOnTarget &action);
    virtual void handleUseOnYourselfAction(const input::TGameActionUseOnYourself &action);
    virtual void handleInviteToPartyAction(const input::TGameActionCreatureWithName &action);
    virtual void handleJoinPartyAction(const input::TGameActionCreatureWithName &action);
    virtual void handleRevokeInvitationAction(const input::TGameActionCreatureWithName &action);
    virtual void handlePassLeadershipAction(const input::TGameActionCreatureWithName &action);
    // TPartyGameActionProvider offers leaving as a simple action without a creature, which is why
    // nothing is passed here.
    virtual void handleLeavePartyAction();
    // The action holds the wanted state, not the present one: TPartyGameActionProvider passes
    // false when sharing is on and true when it is off.
    virtual void handleShareExperienceAction(const input::TGameActionSetSharedExperience &action);
    virtual void handleStartTalkingToNPCAction(const input::TGameActionStartTalkingToNPC &action);
    virtual void handleJoinAggressionAction(const input::TGameActionCreatureWithName &action);
    virtual void handleAddGUITutorialMarkerAction(
        const std::shared_ptr<input::TGameActionAddGUITutorialMarker> &pAction);

signals:
    // The argument types are written with their full namespace because Qt's string-based connect
    // compares signatures as text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // On a direct connection the referenced message is sure to live only until the emit returns,
    // so a slot that needs it later must take a copy.
    void sendAttack(const dravo::protobuf::protocol::GameclientMessageAttack &Message);
    void sendFollow(const dravo::protobuf::protocol::GameclientMessageFollow &Message);
    void sendLookAtCreature(const dravo::protobuf::protocol::GameclientMessageLookAtCreature &Message);
    void sendInspectPlayer(const dravo::protobuf::protocol::GameclientMessageInspectPlayer &Message);
    void sendInviteToParty(const dravo::protobuf::protocol::GameclientMessageInviteToParty &Message);
    void sendJoinParty(const dravo::protobuf::protocol::GameclientMessageJoinParty &Message);
    void sendRevokeInvitation(const dravo::protobuf::protocol::GameclientMessageRevokeInvitation &Message);
    void sendPassLeadership(const dravo::protobuf::protocol::GameclientMessagePassLeadership &Message);
    void sendLeaveParty(const dravo::protobuf::protocol::GameclientMessageLeaveParty &Message);
    void sendShareExperience(const dravo::protobuf::protocol::GameclientMessageShareExperience &Message);
    void sendGreet(const dravo::protobuf::protocol::GameclientMessageGreet &Message);
    void sendJoinAggression(const dravo::protobuf::protocol::GameclientMessageJoinAggression &Message);

private:
    // Private and not virtual, unlike the handlers above, so a derived class changes behaviour
    // through those and not through this.
    void dispatch(const std::shared_ptr<input::IGameAction> &pGameAction);

    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<shared::TDravoClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<ICreatureHighlight> m_pWorldMapRenderProvider;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::creatures
