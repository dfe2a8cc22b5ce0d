#pragma once

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::market {

// The market: offers, own offers and statistics of the object types.
class TMarketStorage : public QObject {
    Q_OBJECT

public:
    TMarketStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<game::TPlayerData> pPlayerData)
        : m_pAppearancesManager(std::move(pAppearancesManager))
        , m_pPlayerData(std::move(pPlayerData))
    {
    }

private:
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

} // namespace dravo::market
