#pragma once

#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::market {

class TMarketProtocolMessageHandler;

// Shows an object type in the market when the player asks for it.
class TMarketGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(
        std::shared_ptr<TMarketProtocolMessageHandler> pMarketProtocolMessageHandler);

    // The object key of the market: type id, has-tier flag byte, tier byte.
    static std::uint32_t objectKey(const input::TObjectTypeWithTier &objectType);

public slots:
    // Acts on the market browse action and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleMarketBrowseGameAction(
        std::shared_ptr<dravo::input::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
};

} // namespace dravo::market
