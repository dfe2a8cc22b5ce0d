#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace dravo::protobuf::protocol {
class GameserverMessageRestingAreaState;
}

namespace dravo::dailyreward {

class TDailyRewardStorage;

// Turns the server's daily reward messages into the storage, and tells the
// status panel whether the character rests in a resting area.
class TDailyRewardProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage)
        : m_pDailyRewardStorage(std::move(pDailyRewardStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    {
    }

    void handleRestingAreaStateMessage(
        const dravo::protobuf::protocol::GameserverMessageRestingAreaState &message);

signals:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
};

} // namespace dravo::dailyreward
