#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class TPlayerData;
}

namespace dravo::dailyreward {

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// Turns the player's daily reward intents into requests: the wall is asked
// for only by a character that may use it, and a reward collected away from
// a reward shrine uses an instant reward access.
class TDailyRewardGameActionHandler : public QObject {
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(
        std::shared_ptr<TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
        std::shared_ptr<game::TPlayerData> pPlayerData,
        std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    void handleCollectPickItemsDailyRewardGameAction(const dravo::input::IGameAction &GameAction);

private:
    bool useInstantRewardAccess() const;

    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
};

} // namespace dravo::dailyreward
