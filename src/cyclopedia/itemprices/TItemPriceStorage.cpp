#include "cyclopedia/itemprices/TItemPriceStorage.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

struct TValueTier {
    std::uint64_t bound;
    QColor colour;
};

// A value falls into the first tier whose bound is not below it.
const std::array<TValueTier, 6> &valueTiers()
{
    static const std::array<TValueTier, 6> tiers { { { 0, QColor(0xf0, 0xf0, 0xf0) },
        { 999, QColor(0xaa, 0xaa, 0xaa) }, { 9999, QColor(0x00, 0xf0, 0x00) },
        { 99999, QColor(0x20, 0xa0, 0xff) }, { 999999, QColor(0xff, 0x68, 0xff) },
        { std::numeric_limits<std::uint64_t>::max(), QColor(0xf0, 0xf0, 0x00) } } };
    return tiers;
}

const QString PrimarySourcesKey = QStringLiteral("primaryLootValueSources");
const QString CustomPricesKey = QStringLiteral("customSalePrices");
const QString MarketSourceName = QStringLiteral("market");

// A stored object type id: a decimal number from 1 to 65535.
std::uint16_t typeIdOfKey(const QString &key)
{
    bool isNumber = false;
    const uint id = key.toUInt(&isNumber);
    return isNumber && id <= std::numeric_limits<std::uint16_t>::max() ? static_cast<std::uint16_t>(id) : 0;
}

} // namespace

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::chrono::milliseconds requestTimeout)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_requestTimeout(requestTimeout)
{
}

QString TItemPriceStorage::getConfigurationName() const
{
    return QStringLiteral("itemprices");
}

QJsonObject TItemPriceStorage::saveConfiguration() const
{
    QJsonObject sources;
    for (const auto &[typeId, source] : m_primaryLootValueSources) {
        if (source == MarketPrice)
            sources.insert(QString::number(typeId), MarketSourceName);
    }
    QJsonObject prices;
    for (const auto &[typeId, price] : m_customSalePrices) {
        if (price != 0)
            prices.insert(QString::number(typeId), static_cast<qint64>(price));
    }
    return { { PrimarySourcesKey, sources }, { CustomPricesKey, prices } };
}

void TItemPriceStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_primaryLootValueSources.clear();
    const QJsonObject sources = configuration.value(PrimarySourcesKey).toObject();
    for (auto source = sources.begin(); source != sources.end(); ++source) {
        const std::uint16_t typeId = typeIdOfKey(source.key());
        if (typeId != 0 && source.value().toString() == MarketSourceName)
            m_primaryLootValueSources[typeId] = MarketPrice;
    }
    m_customSalePrices.clear();
    const QJsonObject prices = configuration.value(CustomPricesKey).toObject();
    for (auto price = prices.begin(); price != prices.end(); ++price) {
        const std::uint16_t typeId = typeIdOfKey(price.key());
        const double value = price.value().toDouble();
        if (typeId != 0 && value >= 1 && value <= std::numeric_limits<std::uint32_t>::max())
            m_customSalePrices[typeId] = static_cast<std::uint32_t>(value);
    }
}

std::uint32_t TItemPriceStorage::bestNpcPrice(std::uint16_t typeId, bool buyPrice) const
{
    if (!m_pAppearancesManager ||
        !m_pAppearancesManager->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
        return 0;
    const auto &pOffers =
        m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId)
            .m_pNpcTradeData;
    if (!pOffers)
        return 0;
    std::uint32_t best = 0;
    for (const appearances::TNpcTradeData &offer : *pOffers) {
        // Offers in another currency say nothing about gold.
        if (!offer.m_Currency)
            best = std::max(best, buyPrice ? offer.m_BuyPrice : offer.m_SalePrice);
    }
    return best;
}

std::uint32_t TItemPriceStorage::getNpcLootValue(std::uint16_t typeId) const
{
    const auto &special = appearances::TSpecialMeaningAppearanceIds::current();
    if (typeId != 0) {
        if (typeId == special.m_GoldCoinID)
            return 1;
        if (typeId == special.m_PlatinumCoinID)
            return 100;
        if (typeId == special.m_CrystalCoinID)
            return 10000;
    }
    return bestNpcPrice(typeId, true);
}

std::uint32_t TItemPriceStorage::getNpcSupplyValue(std::uint16_t typeId) const
{
    return bestNpcPrice(typeId, false);
}

const TMarketPrices *TItemPriceStorage::currentMarketPrices() const
{
    const auto found = m_marketPrices.find(m_currentWorld);
    return found == m_marketPrices.end() ? nullptr : &found->second;
}

bool TItemPriceStorage::requestOutstanding() const
{
    return m_requestedWorld == m_currentWorld && !m_requestDeadline.hasExpired();
}

void TItemPriceStorage::requestMarketStatisticsOnce() const
{
    if (requestOutstanding())
        return;
    m_requestedWorld = m_currentWorld;
    m_requestDeadline.setRemainingTime(m_requestTimeout);
    emit const_cast<TItemPriceStorage *>(this)->requestMarketStatistics();
}

std::uint64_t TItemPriceStorage::getMarketPrice(std::uint16_t typeId) const
{
    if (const TMarketPrices *pPrices = currentMarketPrices()) {
        const auto found = pPrices->find(typeId);
        return found == pPrices->end() ? 0 : found->second;
    }
    requestMarketStatisticsOnce();
    return 0;
}

bool TItemPriceStorage::setCustomSalePrice(std::uint16_t typeId, std::uint32_t price)
{
    std::uint32_t &stored = m_customSalePrices[typeId];
    if (stored == price)
        return false;
    stored = price;
    emit configurationChangedFromUserInput();
    return true;
}

std::uint32_t TItemPriceStorage::getCustomSalePrice(std::uint16_t typeId) const
{
    const auto found = m_customSalePrices.find(typeId);
    return found == m_customSalePrices.end() ? 0 : found->second;
}

std::uint64_t TItemPriceStorage::valueFrom(std::uint16_t typeId, std::uint64_t npcValue) const
{
    switch (getPrimaryLootValueSource(typeId)) {
    case NpcPrice:
        return npcValue != 0 ? npcValue : getMarketPrice(typeId);
    case MarketPrice: {
        const std::uint64_t marketPrice = getMarketPrice(typeId);
        return marketPrice != 0 ? marketPrice : npcValue;
    }
    default:
        return 0;
    }
}

std::uint64_t TItemPriceStorage::getLootValue(std::uint16_t typeId) const
{
    if (m_customSalePricesEnabled) {
        if (const std::uint32_t custom = getCustomSalePrice(typeId); custom != 0)
            return custom;
    }
    return valueFrom(typeId, getNpcLootValue(typeId));
}

std::uint64_t TItemPriceStorage::getSupplyValue(std::uint16_t typeId) const
{
    return valueFrom(typeId, getNpcSupplyValue(typeId));
}

int TItemPriceStorage::getValueTier(std::uint16_t typeId) const
{
    const std::uint64_t value = getLootValue(typeId);
    const auto &tiers = valueTiers();
    const auto found = std::find_if(
        tiers.begin(), tiers.end(), [value](const TValueTier &tier) { return value <= tier.bound; });
    return static_cast<int>(found - tiers.begin());
}

QColor TItemPriceStorage::getTierColor(int tier) const
{
    const auto &tiers = valueTiers();
    return tier >= 0 && tier < static_cast<int>(tiers.size()) ? tiers[static_cast<std::size_t>(tier)].colour
                                                              : QColor(Qt::black);
}

QString TItemPriceStorage::getColoredText(std::uint16_t typeId, const QString &text) const
{
    return QStringLiteral("{%1|%2}").arg(getTierColor(getValueTier(typeId)).name()).arg(text);
}

bool TItemPriceStorage::setPrimaryLootValueSource(std::uint16_t typeId, int source)
{
    const auto found = m_primaryLootValueSources.find(typeId);
    if (found != m_primaryLootValueSources.end() && found->second == source)
        return false;
    m_primaryLootValueSources[typeId] = source;
    emit configurationChangedFromUserInput();
    return true;
}

int TItemPriceStorage::getPrimaryLootValueSource(std::uint16_t typeId) const
{
    const auto found = m_primaryLootValueSources.find(typeId);
    return found == m_primaryLootValueSources.end() ? NpcPrice : found->second;
}

void TItemPriceStorage::setCurrentWorld(const QString &world)
{
    if (world == m_currentWorld)
        return;
    m_currentWorld = world;
    if (hasMarketPrices())
        emit marketPricesAvailable();
}

bool TItemPriceStorage::hasMarketPrices() const
{
    return currentMarketPrices() != nullptr;
}

void TItemPriceStorage::requestMarketPricesIfNeeded()
{
    if (!hasMarketPrices())
        requestMarketStatisticsOnce();
}

void TItemPriceStorage::setMarketPrices(TMarketPrices prices)
{
    const QString world = m_requestedWorld.value_or(m_currentWorld);
    m_requestedWorld.reset();
    m_marketPrices[world] = std::move(prices);
    emit marketPricesAvailable();
}

void TItemPriceStorage::setCustomSalePricesEnabled(bool enabled)
{
    m_customSalePricesEnabled = enabled;
}

} // namespace dravo::cyclopedia
