#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace dravo::dailyreward {

class TDailyRewardStorage;

// Turns the server's daily reward messages into the storage.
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

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
};

} // namespace dravo::dailyreward
