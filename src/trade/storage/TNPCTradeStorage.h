#pragma once

#include <QObject>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::container {
class TInventoryContainer;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::trade {

// The goods of the non-player character the player trades with.
class TNPCTradeStorage : public QObject {
    Q_OBJECT

public:
    TNPCTradeStorage(std::shared_ptr<game::TPlayerData> pPlayerData,
        std::shared_ptr<container::TInventoryContainer> pInventoryContainer,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions)
        : m_pPlayerData(std::move(pPlayerData))
        , m_pInventoryContainer(std::move(pInventoryContainer))
        , m_pSidebarOptions(std::move(pSidebarOptions))
    {
    }

private:
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::trade
