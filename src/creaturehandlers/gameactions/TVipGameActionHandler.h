/*
 * Declares the Qt object between VIP-list actions and the buddy messages. Actions enter through
 * the slot handleGameAction, or directly through a specific slot, and leave as one of four
 * signals. The VIP storage is the state the slots share.
 */
#pragma once

#include "input/gameactions/VipGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
// Declarations suffice for the signals' reference parameters; connected code that reads a message
// needs its full definition.
class GameclientMessageAddBuddy;
class GameclientMessageBuddyGroup;
class GameclientMessageEditBuddy;
class GameclientMessageRemoveBuddy;
} // namespace dravo::protobuf::protocol

namespace dravo::creatures {

class TVipStorage;

// Turns the VIP-list actions into the buddy messages, and keeps the VIP
// storage in step where the client changes an entry itself.
class TVipGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage);
    ~TVipGameActionHandler() override;

signals:
    // Requests a new entry; the storage is not touched when this is emitted.
    void sendAddBuddy(const dravo::protobuf::protocol::GameclientMessageAddBuddy &AddBuddyMessage);
    void sendRemoveBuddy(const dravo::protobuf::protocol::GameclientMessageRemoveBuddy &RemoveBuddyMessage);
    void sendEditBuddy(const dravo::protobuf::protocol::GameclientMessageEditBuddy &EditBuddyMessage);
    // Serves adding, removing and renaming a group, so a receiver must look at which part is
    // filled.
    void sendBuddyGroup(const dravo::protobuf::protocol::GameclientMessageBuddyGroup &BuddyGroupMessage);

public slots:
    // Accepts null and actions of foreign types, and does nothing with them.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The specific slots use their action without a null check, so direct callers must pass a
    // valid one.
    void handleAddNewVipGameAction(std::shared_ptr<dravo::input::TGameActionAddNewVip> pAction);
    void handleRemoveVipGameAction(std::shared_ptr<dravo::input::TGameActionRemoveVip> pAction);
    void handleRequestVipDataUpdateGameAction(
        std::shared_ptr<dravo::input::TGameActionRequestVipDataUpdate> pAction);
    void handleAddNewVipGroupGameAction(std::shared_ptr<dravo::input::TGameActionAddNewVipGroup> pAction);
    void handleRemoveVipGroupGameAction(std::shared_ptr<dravo::input::TGameActionRemoveVipGroup> pAction);
    void handleRequestVipGroupUpdateGameAction(
        std::shared_ptr<dravo::input::TGameActionRequestVipGroupUpdate> pAction);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace dravo::creatures
