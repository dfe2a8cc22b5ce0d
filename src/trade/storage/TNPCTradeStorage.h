#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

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

// One good of a trader.
struct TNPCTradeOffer {
    std::shared_ptr<appearances::TObjectAppearanceInstance> object;
    QString name;
    // What the trader pays per piece; 0: the trader does not buy it.
    std::uint32_t sellPrice = 0;
    // What the player pays per piece; 0: the trader does not sell it.
    std::uint32_t buyPrice = 0;
    // Hundredths of an ounce per piece.
    std::uint32_t weight = 0;
};

// Pieces of an object type other than gold pay for the trade.
struct TObjectTypeCurrency {
    std::uint16_t objectTypeId = 0;
    bool operator==(const TObjectTypeCurrency &other) const { return objectTypeId == other.objectTypeId; }
};

// The server counts the currency in a quest flag; its balance comes apart.
struct TQuestFlagCurrency {
    QString name;
    bool operator==(const TQuestFlagCurrency &other) const { return name == other.name; }
};

using TTradeCurrency = std::variant<TObjectTypeCurrency, TQuestFlagCurrency>;

enum ENPCTradeDirection : std::int32_t {
    NPC_TRADE_DIRECTION_BUY = 0,
    NPC_TRADE_DIRECTION_SELL = 1,
};

// The trade with a non-player character: the trader's goods, the player's
// goods the trader would take, the direction and the currency. Without a
// currency the trade is paid in gold.
class TNPCTradeStorage : public QObject {
    Q_OBJECT

public:
    using TPlayerGoods = std::map<std::uint16_t, std::uint16_t>;

    TNPCTradeStorage(std::shared_ptr<game::TPlayerData> pPlayerData,
        std::shared_ptr<container::TInventoryContainer> pInventoryContainer,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions);

    // Replaces the goods and goes back to buying.
    virtual void setTraderInventory(const std::vector<TNPCTradeOffer> &offers);
    // The goods that can be traded in the current direction, in the trader's order.
    virtual std::vector<TNPCTradeOffer> getTradableOffers() const;
    virtual int getFreeCapacity() const { return m_FreeCapacity; }
    virtual void setPlayerGoods(const TPlayerGoods &goods);
    // What the player may sell of a type: the carried pieces, less those in
    // the inventory slots unless selling equipped items is allowed.
    virtual int getSellableAmount(std::uint16_t objectTypeId) const;
    virtual int getTradeDirection() const { return m_TradeDirection; }
    virtual void setTradeDirection(int direction);
    virtual void setTradeCurrency(const std::optional<TTradeCurrency> &currency);
    virtual std::optional<TTradeCurrency> getTradeCurrency() const { return m_TradeCurrency; }
    virtual bool hasTradeCurrency() const { return m_TradeCurrency.has_value(); }
    virtual bool isObjectTypeCurrency() const;
    virtual bool isQuestFlagCurrency() const;
    virtual void setQuestFlagCurrencyBalance(int balance);
    virtual int getQuestFlagCurrencyBalance() const { return m_QuestFlagCurrencyBalance; }

    const TPlayerGoods &getPlayerGoods() const { return m_PlayerGoods; }

signals:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

public slots:
    virtual void onPlayerDataChanged();

private:
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::int32_t m_TradeDirection = NPC_TRADE_DIRECTION_BUY;
    std::vector<TNPCTradeOffer> m_TraderInventory;
    TPlayerGoods m_PlayerGoods;
    std::int32_t m_FreeCapacity = 0;
    std::optional<TTradeCurrency> m_TradeCurrency;
    std::int32_t m_QuestFlagCurrencyBalance = 0;
};

} // namespace dravo::trade
