#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageUseOnCreature;
class GameclientMessageUseTwoObjects;
} // namespace dravo::protobuf::protocol

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::input {

class IGameAction;
class TGameActionUseWith;

// Uses an object with another object or on a creature. A use-with without a
// target waits here while the player picks one with the cross-hair; the pick
// completes it.
class TUseWithGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper);
    ~TUseWithGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendUseTwoObjects(
        const dravo::protobuf::protocol::GameclientMessageUseTwoObjects &UseTwoObjectsMessage);
    void sendUseOnCreature(
        const dravo::protobuf::protocol::GameclientMessageUseOnCreature &UseOnCreatureMessage);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void handleUseWith(const std::shared_ptr<TGameActionUseWith> &pUseWith);
    void handleTargetSelected(const std::shared_ptr<IGameAction> &pGameAction);

    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<TGameActionUseWith> m_pPendingUseWithAction;
};

} // namespace dravo::input
