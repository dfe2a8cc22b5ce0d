#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::cyclopedia {

// Average market prices of one world by object type.
using TMarketPrices = std::unordered_map<std::uint16_t, std::uint64_t>;

// What an object type is worth in gold, from what NPCs pay and ask, the
// average market price of the current world and the player's own sale
// price, which counts only while the character has premium time. The player
// chooses per type whether NPC or market prices come first; both choices are
// kept with the character. Lives as long as the client; the worlds of its
// sessions come and go under it.
class TItemPriceStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    enum ELootValueSource : int { NpcPrice = 0, MarketPrice = 1 };

    // Without an appearances manager every NPC value is 0.
    // A request that got no answer within the timeout is made again when
    // prices are needed.
    explicit TItemPriceStorage(
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager = nullptr,
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(30));

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // The best gold price an NPC pays; coins at face value.
    virtual std::uint32_t getNpcLootValue(std::uint16_t typeId) const;
    // The best gold price an NPC asks.
    virtual std::uint32_t getNpcSupplyValue(std::uint16_t typeId) const;
    // 0 while the current world has no prices yet, which asks for them once.
    virtual std::uint64_t getMarketPrice(std::uint16_t typeId) const;
    // True when the price changed.
    virtual bool setCustomSalePrice(std::uint16_t typeId, std::uint32_t price);
    virtual std::uint32_t getCustomSalePrice(std::uint16_t typeId) const;
    virtual std::uint64_t getLootValue(std::uint16_t typeId) const;
    virtual std::uint64_t getSupplyValue(std::uint16_t typeId) const;
    // 0 (worthless) to 5 (a million and more) by the loot value.
    virtual int getValueTier(std::uint16_t typeId) const;
    virtual QColor getTierColor(int tier) const;
    // The chat's colour markup of the text in the type's tier colour.
    virtual QString getColoredText(std::uint16_t typeId, const QString &text) const;
    // True when the source changed.
    virtual bool setPrimaryLootValueSource(std::uint16_t typeId, int source);
    virtual int getPrimaryLootValueSource(std::uint16_t typeId) const;
    virtual void setCurrentWorld(const QString &world);
    virtual bool hasMarketPrices() const;
    virtual void requestMarketPricesIfNeeded();
    // The prices answer the last request, so they belong to the world that
    // made it (the current one when none was made); a later table for that
    // world replaces the earlier one.
    virtual void setMarketPrices(TMarketPrices prices);
    const QString &getCurrentWorld() const { return m_currentWorld; }

    // The item lists' name for the value tier.
    int getLootValueClass(std::uint16_t typeId) const { return getValueTier(typeId); }

signals:
    // Asks the current session to fetch the current world's prices.
    void requestMarketStatistics();
    void marketPricesAvailable();

public slots:
    // Custom sale prices count only with premium time.
    void setCustomSalePricesEnabled(bool enabled);

private:
    std::uint32_t bestNpcPrice(std::uint16_t typeId, bool buyPrice) const;
    bool requestOutstanding() const;
    void requestMarketStatisticsOnce() const;
    const TMarketPrices *currentMarketPrices() const;
    std::uint64_t valueFrom(std::uint16_t typeId, std::uint64_t npcValue) const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::unordered_map<std::uint16_t, std::uint32_t> m_customSalePrices;
    std::map<QString, TMarketPrices> m_marketPrices;
    std::map<std::uint16_t, int> m_primaryLootValueSources;
    QString m_currentWorld;
    bool m_customSalePricesEnabled = false;
    std::chrono::milliseconds m_requestTimeout;
    // The world of the request that waits for its answer. Mutable: a price
    // look-up is const but asks for missing prices.
    mutable std::optional<QString> m_requestedWorld;
    mutable QDeadlineTimer m_requestDeadline;
};

} // namespace dravo::cyclopedia
