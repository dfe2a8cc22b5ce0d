#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "cyclopedia/itemtracking/ItemTrackingValues.h"
#include "input/gameactions/IGameAction.h"

#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}
namespace dravo::chat {
class TChatChannelStorage;
class TTextStorage;
} // namespace dravo::chat
namespace dravo::config {
class TClientOptions;
}
namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::cyclopedia {

class TItemPriceStorage;

// The object types the character tracks and their recent drops, announced to
// the loot tracker and the item information. Its per-character settings are
// kept as stored until the tracking reads them.
class TItemTrackingStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    // Takes the session's objects over; any of them may be missing.
    TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<chat::TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<chat::TTextStorage> pTextStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TItemTrackingStorage() override;

    // The item-tracking option of the client options, as last read.
    std::int32_t getItemTrackingOption() const;
    // Whether the character tracks objects of this type.
    bool isItemTracked(std::uint16_t typeId) const;
    void setTrackedItems(std::deque<TTrackedItem> trackedItems);

signals:
    void itemDropTracked(dravo::cyclopedia::TTrackedItem TrackedItem, dravo::cyclopedia::TDroppedLoot Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::deque<TTrackedItem> m_TrackedItems;
    std::vector<TDroppedLoot> m_RecentLootDrops;
    std::vector<TDroppedLoot> m_LootDropsAwaitingPrices;
    QTimer m_UpdateSignalTimer;
    std::uint8_t m_ConfigurationChangePending = 0;
    std::uint8_t m_RecentLootDropsChangePending = 0;
    std::uint8_t m_ScreenshotPending = 0;
    std::int32_t m_ItemTrackingOption = 0;
};

} // namespace dravo::cyclopedia
