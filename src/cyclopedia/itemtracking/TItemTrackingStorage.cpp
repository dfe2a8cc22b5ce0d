#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"

#include <algorithm>
#include <utility>

namespace dravo::cyclopedia {

namespace {
constexpr int UpdateSignalDelayMilliseconds = 100;
}

TItemTrackingStorage::TItemTrackingStorage(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<chat::TTextStorage> pTextStorage, std::shared_ptr<config::TClientOptions> pClientOptions)
    : TJsonObjectCharacterConfiguration(QStringLiteral("itemtracking"))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
{
    qRegisterMetaType<TTrackedItem>("dravo::cyclopedia::TTrackedItem");
    qRegisterMetaType<TDroppedLoot>("dravo::cyclopedia::TDroppedLoot");
    m_UpdateSignalTimer.setSingleShot(true);
    m_UpdateSignalTimer.setInterval(UpdateSignalDelayMilliseconds);
    if (m_pItemPriceStorage)
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TItemTrackingStorage::onMarketPricesAvailable);
    if (m_pClientOptions) {
        m_ItemTrackingOption = m_pClientOptions->getColorizeLootStyle();
        connect(m_pClientOptions.get(), &config::TClientOptions::itemTrackingStorageOptionsChanged, this,
            &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    }
    connect(&m_UpdateSignalTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

std::int32_t TItemTrackingStorage::getItemTrackingOption() const
{
    return m_ItemTrackingOption;
}

// Drops waiting for prices are handled by the tracking itself, which is
// not part of the client yet; until then nothing waits.
void TItemTrackingStorage::onMarketPricesAvailable() { }

void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    m_ItemTrackingOption = m_pClientOptions->getColorizeLootStyle();
}

bool TItemTrackingStorage::isItemTracked(std::uint16_t typeId) const
{
    return std::any_of(m_TrackedItems.begin(), m_TrackedItems.end(),
        [typeId](const TTrackedItem &item) { return item.m_objectType == typeId; });
}

void TItemTrackingStorage::setTrackedItems(std::deque<TTrackedItem> trackedItems)
{
    m_TrackedItems = std::move(trackedItems);
    emit configurationChangedFromUserInput();
}

} // namespace dravo::cyclopedia
