#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageTradeObject;
}

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::input {
class TGameActionPlayerTradeItem;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::trade {

// Offers an object to another player. Without a partner the player picks one
// with the cross-hair; only another player completes the offer.
class TPlayerTradeGameActionHandler : public QObject {
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper);
    ~TPlayerTradeGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendTradeObject(const dravo::protobuf::protocol::GameclientMessageTradeObject &TradeObjectMessage);

public slots:
    // Acts on the action types it knows and lets every other pass.
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void handleTargetSelected(const std::shared_ptr<input::IGameAction> &pGameAction);
    bool isTradePartner(std::uint32_t creatureID) const;

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<input::TGameActionPlayerTradeItem> m_pPendingTrade;
};

} // namespace dravo::trade
