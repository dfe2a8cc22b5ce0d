#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "cyclopedia/itemtracking/ItemTrackingValues.h"
#include "input/gameactions/IGameAction.h"

#include <QColor>
#include <QDateTime>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace dravo::appearances
namespace dravo::config {
class TClientOptions;
}

namespace dravo::cyclopedia {

class TItemPriceStorage;

// The display name of a tracked object: the coins by their own names, other
// objects by their type's name, "unknown" when the type has none.
QString getTrackedObjectDisplayName(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);

// The object types the character tracks in the loot tracker: how often each
// dropped since tracking began and which dropped in the last minute. With
// premium time it also tracks valuable drops by itself. Every kill that
// dropped a tracked object is announced with a notification and an automatic
// screenshot. The tracked list is kept with the character.
class TItemTrackingStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    static constexpr std::size_t PremiumTrackedItemLimit = 50;
    static constexpr std::size_t FreeTrackedItemLimit = 5;

    // Any of them may be missing: without prices nothing is tracked by value.
    TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TItemTrackingStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // Lets recent drops expire, and decides the drops that waited too long
    // for market prices with the prices at hand.
    virtual void updateForFrame(const ::shared::TMilliseconds &now);

    // Whether the character has premium time now; without an answer it has none.
    void setPremiumStatusQuery(std::function<bool()> hasPremium);
    bool hasPremium() const;
    // 50 with premium time, 5 without; entries behind it stay but count nothing.
    std::size_t getTrackedItemLimit() const;
    // The whole list counts, whatever the limit.
    bool isItemTracked(std::uint16_t objectType) const;
    // False for a type already tracked, an unknown type or a full list.
    bool trackItem(std::uint16_t objectType, bool isAutoTracked, bool notifyConfigurationChange);
    void untrackItem(std::uint16_t objectType);
    void clearTrackedItems();
    void clearRecentLootDrops();
    // 0 switches tracking by value off.
    void setAutoTrackAboveValue(std::uint32_t value);
    // The drops of one kill.
    void processLootDrops(const std::vector<TDroppedLoot> &drops);

    // The entry tracked or dropped most recently first.
    const std::deque<TTrackedItem> &getTrackedItems() const { return m_trackedItems; }
    // In arrival order.
    const std::vector<TDroppedLoot> &getRecentLootDrops() const { return m_recentLootDrops; }
    std::uint32_t getAutoTrackAboveValue() const { return m_autoTrackAboveValue; }
    // The client option "colorizeLootStyle" as last read.
    std::int32_t getColorizeLootStyle() const { return m_colorizeLootStyle; }

signals:
    void itemDropTracked(dravo::cyclopedia::TTrackedItem TrackedItem, dravo::cyclopedia::TDroppedLoot Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // A kill dropped tracked objects: the text (plain text with the chat's
    // colour groups, which no name can open or close) for the server log and
    // the screen, at the kill's time.
    void lootDropNotification(const QString &Text, const QDateTime &Time, const QColor &Color);

public slots:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    // None for a type the assets do not know.
    std::optional<std::shared_ptr<appearances::TAppearanceInstance>> objectInstanceOf(
        std::uint16_t objectType) const;
    bool isAutoTrackingActive() const;
    // The entry among the first ones within the limit, or none.
    std::deque<TTrackedItem>::iterator findCountingEntry(std::uint16_t objectType);
    bool shouldAutoTrack(std::uint16_t objectType) const;
    void processDrops(const std::vector<TDroppedLoot> &drops, bool mayWaitForPrices);
    void processAwaitingDrops(bool mayWaitForPrices);
    void announce(const QStringList &names, const TDroppedLoot &lastDrop);
    void removeExpiredEntries(::shared::TMilliseconds now);
    void startUpdateSignalTimer();

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::function<bool()> m_hasPremium;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::uint32_t m_autoTrackAboveValue = 0;
    std::deque<TTrackedItem> m_trackedItems;
    // In arrival order, so by expiry time.
    std::vector<TDroppedLoot> m_recentLootDrops;
    // Drops that may be tracked by their value, held until the market prices come.
    std::vector<TDroppedLoot> m_lootDropsAwaitingPrices;
    QTimer m_updateSignalTimer;
    bool m_configurationChangePending = false;
    bool m_recentLootDropsChangePending = false;
    bool m_screenshotPending = false;
    std::int32_t m_colorizeLootStyle = 0;
};

} // namespace dravo::cyclopedia
