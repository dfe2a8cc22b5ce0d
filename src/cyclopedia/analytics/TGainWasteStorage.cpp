/*
 * Counts looted and wasted items per object type, minute by minute, and values them with the
 * prices of the item price storage. Adding an item raises the newest minute of its type and
 * recomputes that side's total and hourly value at once. updateForFrame recomputes both sides when
 * a minute has passed and then opens a new minute in every entry. A price change only rewrites the
 * unit prices and sets a flag, which the next updateForFrame turns into new figures. Rows and
 * graph points are computed from the same entries on request.
 */
#include "cyclopedia/analytics/TGainWasteStorage.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "shared/json/JsonReaders.h"

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {

namespace {

constexpr ::shared::TMilliseconds SampleInterval = 60000;
// The averaging needs 15 minutes before the newest; an hour is listed.
constexpr std::size_t AveragedMinutes = 15;
constexpr std::size_t KeptMinutes = 75;
constexpr std::uint64_t MinutesPerHour = 60;
constexpr double MaximumGainWasteGaugeTarget = std::numeric_limits<std::int32_t>::max();

const QString GainGaugeVisibleKey = QStringLiteral("gainGaugeVisible");
const QString WasteGaugeVisibleKey = QStringLiteral("wasteGaugeVisible");
const QString GainGraphVisibleKey = QStringLiteral("gainGraphVisible");
const QString WasteGraphVisibleKey = QStringLiteral("wasteGraphVisible");
const QString GainGaugeTargetKey = QStringLiteral("gainGaugeTarget");
const QString WasteGaugeTargetKey = QStringLiteral("wasteGaugeTarget");

// The value of a minute's pieces, as if they came every minute of an hour.
double hourlyValue(std::uint64_t count, std::uint64_t unitPrice)
{
    // Three pieces at a unit price of 50 within one minute give 3 * 50 * 60 = 9000 per hour.
    return static_cast<double>(
        analytics::saturatingMultiply(analytics::saturatingMultiply(count, unitPrice), MinutesPerHour));
}

struct TMetrics {
    std::uint64_t totalValue = 0;
    double valuePerHour = 0.0;
};

TMetrics metricsOf(const std::map<std::uint16_t, TGainWasteEntry> &entries)
{
    TMetrics metrics;
    // The newest 16 minutes of all entries, oldest first.
    std::array<double, AveragedMinutes + 1> minutes {};
    for (const auto &[type, entry] : entries) {
        // The total comes from the entry's own count and not from its minutes, so it still
        // includes pieces whose minute has already dropped out.
        metrics.totalValue = analytics::saturatingAdd(
            metrics.totalValue, analytics::saturatingMultiply(entry.m_totalCount, entry.m_unitPrice));
        // Cannot go below zero: newEntry creates every entry with 16 minutes, and after that
        // minutes are only pushed. For an entry with 75 minutes, first is 59.
        const std::size_t first = entry.m_countsPerMinute.size() - minutes.size();
        for (std::size_t i = 0; i < minutes.size(); ++i)
            minutes[i] += hourlyValue(entry.m_countsPerMinute[first + i], entry.m_unitPrice);
    }
    const std::vector<double> &weights = analytics::recentWeights();
    // The index k + 1 has to stay within the 16 minutes, so there may be at most 15 weights. With
    // 15, the last one meets index 15, the minute still being counted.
    for (std::size_t k = 0; k < weights.size(); ++k)
        metrics.valuePerHour += weights[k] * minutes[k + 1];
    return metrics;
}

// The count is passed in because the rows of the recent minutes and the session totals share this
// function but count differently.
TGainWasteItemRow rowOf(const TGainWasteEntry &entry, std::uint64_t count)
{
    return { entry.m_objectType, entry.m_name, count, entry.m_unitPrice, entry.m_pObjectInstance };
}

} // namespace

TGainWasteStorage::TGainWasteStorage(
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage, TObjectNameLookup objectNameLookup)
    : m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_objectNameLookup(std::move(objectNameLookup))
{
    // Tests the member, as the parameter has been moved from by now. Without a price storage
    // nothing is connected, and every value stays 0.
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::getConfigurationName() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::saveConfiguration() const
{
    return { { GainGaugeVisibleKey, m_gainGaugeVisible }, { WasteGaugeVisibleKey, m_wasteGaugeVisible },
        { GainGraphVisibleKey, m_gainGraphVisible }, { WasteGraphVisibleKey, m_wasteGraphVisible },
        { GainGaugeTargetKey, m_gainGaugeTarget }, { WasteGaugeTargetKey, m_wasteGaugeTarget } };
}

void TGainWasteStorage::loadConfiguration(const QJsonObject &configuration)
{
    using namespace ::shared;
    m_gainGaugeVisible = getJsonBoolOrFalse(configuration, GainGaugeVisibleKey);
    m_wasteGaugeVisible = getJsonBoolOrFalse(configuration, WasteGaugeVisibleKey);
    m_gainGraphVisible = getJsonBoolOrFalse(configuration, GainGraphVisibleKey);
    m_wasteGraphVisible = getJsonBoolOrFalse(configuration, WasteGraphVisibleKey);
    m_gainGaugeTarget =
        getJsonDoubleClamped(configuration, GainGaugeTargetKey, 0.0, MaximumGainWasteGaugeTarget, 0.0);
    m_wasteGaugeTarget =
        getJsonDoubleClamped(configuration, WasteGaugeTargetKey, 0.0, MaximumGainWasteGaugeTarget, 0.0);
}

// Returns true when the type has no entry yet. Nothing has been counted in that case, and the
// caller has to create the entry with this count.
bool TGainWasteStorage::addToEntry(TEntries &entries, std::uint16_t objectType, std::uint32_t count)
{
    const auto found = entries.find(objectType);
    if (found == entries.end())
        return true;
    TGainWasteEntry &entry = found->second;
    // Added in 64 bits and then limited, since a 32-bit sum would wrap: 4294967290 + 10 stays at
    // 4294967295 instead of becoming 4.
    entry.m_countsPerMinute.back() = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        std::uint64_t { entry.m_countsPerMinute.back() } + count, std::numeric_limits<std::uint32_t>::max()));
    entry.m_totalCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        std::uint64_t { entry.m_totalCount } + count, std::numeric_limits<std::uint32_t>::max()));
    return false;
}

namespace {

TGainWasteEntry newEntry(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pInstance,
    std::uint32_t count, std::uint16_t objectType, std::uint64_t unitPrice, QString name)
{
    TGainWasteEntry entry;
    entry.m_pObjectInstance = pInstance;
    // The capacity has to be set before anything is inserted. It also bounds the length to 75,
    // which getGraphValues relies on when it subtracts the size.
    entry.m_countsPerMinute.set_capacity(KeptMinutes);
    // The empty minutes in front let metricsOf read 16 minutes even from a brand-new entry. They
    // also put the first count at index 15, where getItemRows starts to add.
    entry.m_countsPerMinute.insert(entry.m_countsPerMinute.end(), AveragedMinutes, 0U);
    entry.m_countsPerMinute.push_back(count);
    entry.m_unitPrice = unitPrice;
    entry.m_totalCount = count;
    entry.m_objectType = objectType;
    entry.m_name = std::move(name);
    return entry;
}

} // namespace

void TGainWasteStorage::addLootedItem(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pInstance, std::uint32_t count,
    std::uint16_t objectType, const QString &name)
{
    // The name and the instance are used only for a new entry; a type that is already listed keeps
    // the ones it has.
    if (addToEntry(m_lootedItems, objectType, count))
        m_lootedItems.emplace(
            objectType, newEntry(pInstance, count, objectType, lootValue(objectType), name));
    refreshLooted();
}

void TGainWasteStorage::addWastedItem(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pInstance, std::uint32_t count,
    std::uint16_t objectType, const appearances::TObjectAppearanceInstanceTypeID &key)
{
    if (addToEntry(m_wastedItems, objectType, count)) {
        // Without a lookup or a known name, the entry is stored with an empty name and the
        // object's info is requested. onObjectInfosChanged can fill the name in later.
        QString name = m_objectNameLookup ? m_objectNameLookup(key) : QString();
        if (name.isEmpty())
            emit requestGetObjectInfo(key);
        m_wastedItems.emplace(
            objectType, newEntry(pInstance, count, objectType, supplyValue(objectType), std::move(name)));
    }
    refreshWasted();
}

void TGainWasteStorage::refreshLooted()
{
    // Both figures are set before the first signal, so that a receiver reading them back gets a
    // matching pair.
    const TMetrics metrics = metricsOf(m_lootedItems);
    m_lootedTotalValue = metrics.totalValue;
    m_lootedValuePerHour = metrics.valuePerHour;
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
}

void TGainWasteStorage::refreshWasted()
{
    const TMetrics metrics = metricsOf(m_wastedItems);
    m_wastedTotalValue = metrics.totalValue;
    m_wastedValuePerHour = metrics.valuePerHour;
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
}

void TGainWasteStorage::updateForFrame(const ::shared::TMilliseconds &now)
{
    const bool sampleDue = now >= m_nextSampleTime;
    // Between two samples a frame costs nothing, unless prices have changed. In that case the
    // figures are refreshed, but no new minute is opened.
    if (!sampleDue && !m_pricesChanged)
        return;
    // The figures are taken while the finished minute is still the newest. After the push below,
    // the newest minute would be an empty one.
    refreshLooted();
    refreshWasted();
    m_pricesChanged = false;
    if (!sampleDue)
        return;
    // Counted from now and not from the time that was due, so a long gap opens one minute and not
    // several. If 60000 was due and the frame comes at 200000, the next sample is due at 260000.
    m_nextSampleTime = now + SampleInterval;
    // Every entry of both sides gets its new minute in the same step, which keeps them aligned at
    // the newest. metricsOf and getGraphValues add up minutes of different entries on that basis.
    // An entry that already holds 75 minutes loses its oldest.
    for (TEntries *pEntries : { &m_lootedItems, &m_wastedItems }) {
        for (auto &[type, entry] : *pEntries)
            entry.m_countsPerMinute.push_back(0);
    }
}

void TGainWasteStorage::reset()
{
    // The time of the next sample is left alone, so the first minute after a reset lasts only as
    // long as the running one has left.
    resetSide(EGainWasteSide::Looted);
    resetSide(EGainWasteSide::Wasted);
}

void TGainWasteStorage::resetSide(EGainWasteSide side)
{
    if (side == EGainWasteSide::Looted) {
        m_lootedItems.clear();
        m_lootedTotalValue = 0;
        m_lootedValuePerHour = 0.0;
        emit lootedItemsChanged();
        emit lootedItemsMetricsChanged();
        return;
    }
    m_wastedItems.clear();
    m_wastedTotalValue = 0;
    m_wastedValuePerHour = 0.0;
    emit wastedItemsChanged();
    emit wastedItemsMetricsChanged();
}

const TGainWasteStorage::TEntries &TGainWasteStorage::entriesOf(EGainWasteSide side) const
{
    return side == EGainWasteSide::Looted ? m_lootedItems : m_wastedItems;
}

std::vector<TGainWasteItemRow> TGainWasteStorage::getItemRows(EGainWasteSide side) const
{
    std::vector<TGainWasteItemRow> rows;
    for (const auto &[type, entry] : entriesOf(side)) {
        std::uint64_t count = 0;
        // Skips the 15 oldest minutes, which leaves at most the newest 60. An entry of 20 minutes
        // adds up its last 5. If all its pieces lie further back, the item gets no row, although
        // its entry still counts in the total value.
        for (auto minute = entry.m_countsPerMinute.begin() + AveragedMinutes;
             minute != entry.m_countsPerMinute.end(); ++minute)
            count += *minute;
        if (count != 0)
            rows.push_back(rowOf(entry, count));
    }
    return rows;
}

std::vector<TGainWasteItemRow> TGainWasteStorage::getLootedItemTotals() const
{
    std::vector<TGainWasteItemRow> rows;
    rows.reserve(m_lootedItems.size());
    for (const auto &[type, entry] : m_lootedItems) {
        // An item added with a count of 0 has an entry too, but no row here.
        if (entry.m_totalCount != 0)
            rows.push_back(rowOf(entry, entry.m_totalCount));
    }
    return rows;
}

std::array<double, TGainWasteStorage::GraphPoints> TGainWasteStorage::getGraphValues(
    EGainWasteSide side, double &axisMaximum) const
{
    // Every minute kept, aligned at the newest; entries that are younger have
    // nothing in their older minutes.
    std::array<double, KeptMinutes> minutes {};
    for (const auto &[type, entry] : entriesOf(side)) {
        // An entry with 16 minutes gets offset 59 and fills the places 59 to 74, so its newest
        // minute meets those of the others at 74.
        const std::size_t offset = KeptMinutes - entry.m_countsPerMinute.size();
        for (std::size_t i = 0; i < entry.m_countsPerMinute.size(); ++i)
            minutes[offset + i] += hourlyValue(entry.m_countsPerMinute[i], entry.m_unitPrice);
    }
    const std::vector<double> &weights = analytics::recentWeights();
    std::array<double, GraphPoints> values {};
    for (std::size_t j = 0; j < GraphPoints; ++j) {
        // Point j weighs the minutes from j + 1 on, the same way metricsOf does for the newest
        // rate. With 15 weights, point 0 covers minutes 1 to 15. The number of points and weights
        // together must not exceed the 75 minutes.
        for (std::size_t k = 0; k < weights.size(); ++k)
            values[j] += weights[k] * minutes[j + 1 + k];
    }
    // axisMaximum belongs to the caller and is handed on by reference, so fitAxisMaximum can
    // adjust it to the highest point.
    analytics::fitAxisMaximum(*std::max_element(values.begin(), values.end()), axisMaximum);
    return values;
}

void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    // An entry has one price for all its pieces, so earlier ones are revalued as well: 10 pieces
    // worth 200 at a price of 20 are worth 250 once it is 25.
    for (auto &[type, entry] : m_lootedItems)
        entry.m_unitPrice = lootValue(type);
    for (auto &[type, entry] : m_wastedItems)
        entry.m_unitPrice = supplyValue(type);
    // Several changes before the next frame lead to a single refresh there.
    m_pricesChanged = true;
}

// Calls the lookup without testing it, so the caller has to make sure that there is one. The
// result tells whether at least one name was filled in.
bool TGainWasteStorage::fillNames(TEntries &entries) const
{
    bool filled = false;
    for (auto &[type, entry] : entries) {
        // Entries that have a name keep it, and without an instance there is no key to look up.
        if (!entry.m_name.isEmpty() || !entry.m_pObjectInstance)
            continue;
        QString name = m_objectNameLookup(appearances::getObjectDisplayProperties(entry.m_pObjectInstance));
        // The name stays empty and is tried again on the next call.
        if (name.isEmpty())
            continue;
        entry.m_name = std::move(name);
        filled = true;
    }
    return filled;
}

void TGainWasteStorage::onObjectInfosChanged()
{
    if (!m_objectNameLookup)
        return;
    // Both sides are filled before the first signal, and a side is announced only if it gained a
    // name. The values do not depend on names, so the metrics signals are not needed.
    const bool wastedFilled = fillNames(m_wastedItems);
    const bool lootedFilled = fillNames(m_lootedItems);
    if (wastedFilled)
        emit wastedItemsChanged();
    if (lootedFilled)
        emit lootedItemsChanged();
}

std::uint64_t TGainWasteStorage::lootValue(std::uint16_t objectType) const
{
    // Without a price storage items are still counted, but at a value of 0.
    return m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(objectType) : 0;
}

std::uint64_t TGainWasteStorage::supplyValue(std::uint16_t objectType) const
{
    return m_pItemPriceStorage ? m_pItemPriceStorage->getSupplyValue(objectType) : 0;
}

void TGainWasteStorage::setGainGaugeTarget(double target)
{
    analytics::changeSetting(*this, m_gainGaugeTarget, target);
}

void TGainWasteStorage::setWasteGaugeTarget(double target)
{
    analytics::changeSetting(*this, m_wasteGaugeTarget, target);
}

void TGainWasteStorage::setGainGaugeVisible(bool visible)
{
    analytics::changeSetting(*this, m_gainGaugeVisible, visible);
}

void TGainWasteStorage::setGainGraphVisible(bool visible)
{
    analytics::changeSetting(*this, m_gainGraphVisible, visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool visible)
{
    analytics::changeSetting(*this, m_wasteGaugeVisible, visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool visible)
{
    analytics::changeSetting(*this, m_wasteGraphVisible, visible);
}

} // namespace dravo::cyclopedia
