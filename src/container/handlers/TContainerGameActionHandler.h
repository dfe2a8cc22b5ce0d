/*
 * Connects the game action system with the outgoing container messages through Qt signals and
 * slots. Actions enter through handleGameAction, which picks one of the specific slots; these end
 * in a send signal, in publishGameAction when the player must be asked first, or in a change to
 * the container storage. The class keeps no state of its own between calls: a pending question
 * lives in the published action, and its answer in the confirmed mark of the original one.
 */
#pragma once

#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TutorialGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::protobuf::protocol {
// Forward declarations are enough for the signal signatures, but code that emits a signal or reads
// a message must include the generated protobuf header.
class GameclientMessageCloseDepotSearch;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEquipObject;
class GameclientMessageMoveObject;
class GameclientMessageOpenDepotSearch;
class GameclientMessageOpenParentContainer;
class GameclientMessageStashAction;
} // namespace dravo::protobuf::protocol

namespace dravo::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Turns the player's moves, equips, stash and depot-search requests into
// client messages, asks before a container's content goes into the stash,
// and sets the tutorial's markers on inventory and container slots.
class TContainerGameActionHandler : public QObject {
    Q_OBJECT

public:
    // Shares ownership of all five objects, so they live at least as long as this handler.
    TContainerGameActionHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);

signals:
    // Emitted with a confirmation dialog action in place of a message. The move or stow it holds
    // has not been sent at that point.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // This and the other send signals pass a reference to a message that lives only during the
    // emit, so a receiver that keeps it must copy it.
    void sendMoveObject(const dravo::protobuf::protocol::GameclientMessageMoveObject &MoveObjectMessage);
    // Emitted only when the object info storage counts at least one of the object.
    void sendEquipObject(const dravo::protobuf::protocol::GameclientMessageEquipObject &EquipObjectMessage);
    // Carries the stow requests as well as the retrieve request; the message's action field tells
    // them apart.
    void sendStashAction(const dravo::protobuf::protocol::GameclientMessageStashAction &StashActionMessage);
    void sendOpenDepotSearch(
        const dravo::protobuf::protocol::GameclientMessageOpenDepotSearch &OpenDepotSearchMessage);
    void sendCloseDepotSearch(
        const dravo::protobuf::protocol::GameclientMessageCloseDepotSearch &CloseDepotSearchMessage);
    void sendDepotSearchType(
        const dravo::protobuf::protocol::GameclientMessageDepotSearchType &DepotSearchTypeMessage);
    void sendOpenParentContainer(
        const dravo::protobuf::protocol::GameclientMessageOpenParentContainer &OpenParentContainerMessage);
    void sendDepotSearchRetrieve(
        const dravo::protobuf::protocol::GameclientMessageDepotSearchRetrieve &DepotSearchRetrieveMessage);

public slots:
    // Acts on the action types it knows and lets every other pass; an action
    // whose class does not match its type is ignored.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The slots below that take an action dereference it without a check. handleGameAction drops
    // null actions first, so a direct caller must do the same.
    void handleMoveObjectGameAction(
        std::shared_ptr<dravo::input::TGameActionMoveObject> pGameActionMoveObject);
    // In smart mode this may request the object's expire counterpart instead of the type named in
    // the action.
    void handleTryToEquipGameAction(
        std::shared_ptr<dravo::input::TGameActionTryToEquip> pGameActioTryToEquip);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<dravo::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleStashStowTypeGameAction(std::shared_ptr<dravo::input::TGameActionStashStowType> pGameAction);
    // Marks the action as confirmed when it goes ahead, and publishes the question instead if the
    // option asks for it.
    void handleStowContainerContentGameAction(
        std::shared_ptr<dravo::input::TGameActionStashStowContainerContent> pGameAction);
    void handleStashStowStackGameAction(std::shared_ptr<dravo::input::TGameActionStashStowStack> pGameAction);
    // A source other than the stash or the depot search throws std::runtime_error.
    void handleStashRetrieveGameAction(std::shared_ptr<dravo::input::TGameActionStashRetrieve> pGameAction);
    void handleRequestDepotSearchGameAction();
    void handleDepotSearchClosedGameAction();
    void handleRequestSearchTypeInDepotGameAction(
        std::shared_ptr<dravo::input::TGameActionRequestSearchTypeInDepot> pGameAction);
    void handleOpenParentContainerGameAction(
        std::shared_ptr<dravo::input::TGameActionOpenParentContainer> pGameAction);
    // A storage location other than the depot or the inbox throws std::runtime_error.
    void handleDepotSearchRetrieveGameAction(
        std::shared_ptr<dravo::input::TGameActionDepotSearchRetrieve> pGameAction);

private:
    // Also covers the client option, so false can simply mean that the player doesn't want to be
    // asked.
    bool isMoveOfAContainerOntoTheSupplyStash(const input::TGameActionMoveObject &move) const;
    // The count matters only for stowing a stack and is ignored for the other kinds.
    void sendStashStow(std::int32_t kind, const input::TGameActionOnObject &action, std::uint32_t count);
    // The value is the liquid or the tier, depending on the kind, and is ignored for plain
    // objects.
    void sendEquipWhenCarried(std::uint16_t typeID, std::int32_t kind, std::uint8_t value);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Read to find move targets and worn objects, and written to only for the tutorial markers.
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace dravo::container
