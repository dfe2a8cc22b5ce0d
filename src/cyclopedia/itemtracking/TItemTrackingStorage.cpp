/*
 * Counts how often tracked object types drop, announces the drops and keeps the recent ones until
 * they expire. Drops enter through processLootDrops; each either counts for a tracked entry, makes
 * a new entry by its value, waits for market prices or is passed over. The frame update decides
 * waiting drops that have waited too long and removes expired ones, along with automatic entries
 * that no longer have a recent drop. Changes made by drops and expiry only set pending flags,
 * which one timer turns into signals; changes by the user are signalled at once.
 */
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "input/gameactions/TGameActionValue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/style/StyleColours.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>
#include <utility>

namespace dravo::cyclopedia {

namespace {

constexpr int UpdateSignalDelayMilliseconds = 100;
constexpr int TrackedLootScreenshotEvent = 52;
// A drop lasts a minute; one that waits for prices is decided after half of it.
constexpr ::shared::TMilliseconds PriceWaitBeforeExpiry = 30000;
// The chat's colour of server-log texts.
const QColor NotificationColor(shared::style::ServerLogMessageColor);
const QString SeparatorColor = QColor(shared::style::MessageColor).name();

// Names in the saved configuration. Changing one loses saved entries, because loading skips an
// item that lacks any of its three keys.
const QString TrackedItemsKey = QStringLiteral("trackedItems");
const QString ObjectTypeKey = QStringLiteral("objectType");
const QString RecordStartKey = QStringLiteral("recordStartTimestamp");
const QString DropCountKey = QStringLiteral("dropCount");
const QString AutoTrackAboveValueKey = QStringLiteral("autoTrackAboveValue");

// Names come from the server and the assets. The rich text made of the
// notification escapes them, but a brace or bar of a name could still open or
// close one of the chat's colour groups; such characters become plain ones.
QString escapedName(QString name)
{
    // A name such as a{b|c} becomes a(b/c). This has to happen before the name is put into markup,
    // whose own braces must stay.
    return name.replace(QLatin1Char('{'), QLatin1Char('('))
        .replace(QLatin1Char('}'), QLatin1Char(')'))
        .replace(QLatin1Char('|'), QLatin1Char('/'));
}

QString colorMarkup(const QString &color, const QString &text)
{
    return QStringLiteral("{%1|%2}").arg(color, text);
}

// These two coins are kept from automatic tracking, whatever their value, and so never wait for
// prices either. Crystal coins are not among them, and tracking a coin by hand stays possible.
bool isGoldOrPlatinumCoin(std::uint16_t objectType)
{
    const auto &special = appearances::TSpecialMeaningAppearanceIds::current();
    return objectType == special.m_GoldCoinID || objectType == special.m_PlatinumCoinID;
}

} // namespace

// The three coins get translated names, chosen by id before the name of the type is looked at. An
// entry made without a factory has no instance and shows the placeholder.
QString getTrackedObjectDisplayName(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance)
{
    if (!pInstance)
        return qtTrId("dummy_unknown");
    const appearances::TAppearanceType &type = pInstance->getAppearanceType();
    const auto &special = appearances::TSpecialMeaningAppearanceIds::current();
    if (type.m_ID == special.m_GoldCoinID)
        return qtTrId("gold_coin");
    if (type.m_ID == special.m_PlatinumCoinID)
        return qtTrId("platinum_coin");
    if (type.m_ID == special.m_CrystalCoinID)
        return qtTrId("crystal_coin");
    return type.m_Name.isEmpty() ? qtTrId("dummy_unknown") : type.m_Name;
}

TItemTrackingStorage::TItemTrackingStorage(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
{
    // Registering the types by name lets signals carry them through queued connections.
    qRegisterMetaType<TTrackedItem>("dravo::cyclopedia::TTrackedItem");
    qRegisterMetaType<TDroppedLoot>("dravo::cyclopedia::TDroppedLoot");
    // Prices and options may both be missing: the storage then tracks without values or colours.
    if (m_pItemPriceStorage)
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TItemTrackingStorage::onMarketPricesAvailable);
    if (m_pClientOptions) {
        m_colorizeLootStyle = m_pClientOptions->getColorizeLootStyle();
        connect(m_pClientOptions.get(), &config::TClientOptions::itemTrackingStorageOptionsChanged, this,
            &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    }
    // Single shot, so that the timer rests until the next change starts it.
    m_updateSignalTimer.setSingleShot(true);
    m_updateSignalTimer.setInterval(UpdateSignalDelayMilliseconds);
    connect(&m_updateSignalTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::getConfigurationName() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::saveConfiguration() const
{
    QJsonArray trackedItems;
    for (const TTrackedItem &item : m_trackedItems) {
        // Automatic entries live only as long as their drops and would otherwise return after a
        // restart as if chosen by the user.
        if (item.m_isAutoTracked)
            continue;
        // QJsonValue has no constructor for unsigned numbers, so the 32-bit values are widened to
        // qint64, which holds them whole.
        trackedItems.append(QJsonObject { { ObjectTypeKey, item.m_objectType },
            { RecordStartKey, static_cast<qint64>(item.m_recordStartTimestamp) },
            { DropCountKey, static_cast<qint64>(item.m_dropCount) } });
    }
    return { { TrackedItemsKey, trackedItems },
        { AutoTrackAboveValueKey, static_cast<qint64>(m_autoTrackAboveValue) } };
}

// Replaces the tracked list and keeps the saved order. Of two items with the same type the first
// wins. The item limit is not applied here; surplus entries stay listed and findCountingEntry
// leaves them out. A configuration without a threshold keeps the present one.
void TItemTrackingStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_trackedItems.clear();
    for (const QJsonValue &value : configuration.value(TrackedItemsKey).toArray()) {
        const QJsonObject item = value.toObject();
        if (!item.contains(ObjectTypeKey) || !item.contains(RecordStartKey) || !item.contains(DropCountKey))
            continue;
        const auto objectType = static_cast<std::uint16_t>(item.value(ObjectTypeKey).toInt());
        if (isItemTracked(objectType))
            continue;
        // A type the assets no longer know is left out.
        if (const auto pInstance = objectInstanceOf(objectType)) {
            m_trackedItems.push_back(
                { *pInstance, objectType, static_cast<std::uint32_t>(item.value(RecordStartKey).toInt()),
                    static_cast<std::uint32_t>(item.value(DropCountKey).toInt()), false });
        }
    }
    if (configuration.contains(AutoTrackAboveValueKey))
        m_autoTrackAboveValue =
            static_cast<std::uint32_t>(configuration.value(AutoTrackAboveValueKey).toInt());
}

// There are three results: an instance, a null instance when there is no factory, and nullopt for
// a type the assets do not know. Callers test the optional, not the pointer, and refuse only the
// last case.
std::optional<std::shared_ptr<appearances::TAppearanceInstance>> TItemTrackingStorage::objectInstanceOf(
    std::uint16_t objectType) const
{
    // Without a factory the entry has no picture, but counts all the same.
    if (!m_pAppearanceInstanceFactory)
        return std::shared_ptr<appearances::TAppearanceInstance>();
    if (!m_pAppearanceInstanceFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, objectType))
        return std::nullopt;
    return m_pAppearanceInstanceFactory->createObjectInstance(objectType, {}, {});
}

void TItemTrackingStorage::setPremiumStatusQuery(std::function<bool()> hasPremium)
{
    m_hasPremium = std::move(hasPremium);
}

// Until a query is set the character counts as one without premium, which means the free limit and
// no automatic tracking.
bool TItemTrackingStorage::hasPremium() const
{
    return m_hasPremium && m_hasPremium();
}

std::size_t TItemTrackingStorage::getTrackedItemLimit() const
{
    return hasPremium() ? PremiumTrackedItemLimit : FreeTrackedItemLimit;
}

// A threshold of 0 switches automatic tracking off; it does not mean that everything is tracked.
bool TItemTrackingStorage::isAutoTrackingActive() const
{
    return m_autoTrackAboveValue != 0 && hasPremium();
}

// Looks through the whole list, also past the item limit, so a surplus entry cannot be added a
// second time.
bool TItemTrackingStorage::isItemTracked(std::uint16_t objectType) const
{
    return std::any_of(m_trackedItems.begin(), m_trackedItems.end(),
        [objectType](const TTrackedItem &item) { return item.m_objectType == objectType; });
}

// Returns false for a type already listed, a full list or a type unknown to the assets. A new
// entry starts at the front with count 0 and the present time. Adding to the deque invalidates its
// iterators, so a caller holding one must search again. Callers that gather their changes pass
// false for the notification and signal later.
bool TItemTrackingStorage::trackItem(
    std::uint16_t objectType, bool isAutoTracked, bool notifyConfigurationChange)
{
    if (isItemTracked(objectType) || m_trackedItems.size() >= getTrackedItemLimit())
        return false;
    auto pInstance = objectInstanceOf(objectType);
    if (!pInstance)
        return false;
    m_trackedItems.push_front({ std::move(*pInstance), objectType,
        static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()), 0, isAutoTracked });
    if (notifyConfigurationChange)
        emit configurationChangedFromUserInput();
    return true;
}

// Removes the entry together with its recent drops, so that no drop is left without the entry it
// counted for. Both signals are sent even if the type was not tracked.
void TItemTrackingStorage::untrackItem(std::uint16_t objectType)
{
    const auto ofType = [objectType](const auto &entry) { return entry.m_objectType == objectType; };
    m_trackedItems.erase(
        std::remove_if(m_trackedItems.begin(), m_trackedItems.end(), ofType), m_trackedItems.end());
    emit configurationChangedFromUserInput();
    m_recentLootDrops.erase(
        std::remove_if(m_recentLootDrops.begin(), m_recentLootDrops.end(), ofType), m_recentLootDrops.end());
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::clearTrackedItems()
{
    m_trackedItems.clear();
    emit configurationChangedFromUserInput();
    m_recentLootDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::clearRecentLootDrops()
{
    m_recentLootDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::setAutoTrackAboveValue(std::uint32_t value)
{
    // Setting the same value again is no change and must not cause a save.
    if (m_autoTrackAboveValue == value)
        return;
    m_autoTrackAboveValue = value;
    emit configurationChangedFromUserInput();
}

// Only entries within the limit count. With a limit of 10 and 12 entries, the last two stay listed
// but get no drops, for instance after premium has ended. A miss is returned as the end of the
// whole list, not of the searched part, because callers compare with that.
std::deque<TTrackedItem>::iterator TItemTrackingStorage::findCountingEntry(std::uint16_t objectType)
{
    const auto end = m_trackedItems.begin() +
        static_cast<std::ptrdiff_t>(std::min(m_trackedItems.size(), getTrackedItemLimit()));
    const auto found = std::find_if(m_trackedItems.begin(), end,
        [objectType](const TTrackedItem &item) { return item.m_objectType == objectType; });
    return found == end ? m_trackedItems.end() : found;
}

// A value equal to the threshold is enough: at 1000, an item worth 1000 is tracked.
bool TItemTrackingStorage::shouldAutoTrack(std::uint16_t objectType) const
{
    return isAutoTrackingActive() && !isGoldOrPlatinumCoin(objectType) && m_pItemPriceStorage &&
        m_pItemPriceStorage->getLootValue(objectType) >= m_autoTrackAboveValue;
}

void TItemTrackingStorage::processLootDrops(const std::vector<TDroppedLoot> &drops)
{
    processDrops(drops, true);
}

// Handles one batch of drops, which gives at most one notification. With mayWaitForPrices false
// nothing is held back, and untracked drops are judged by the values at hand.
void TItemTrackingStorage::processDrops(const std::vector<TDroppedLoot> &drops, bool mayWaitForPrices)
{
    // Only a drop that could be tracked by its value waits for the market
    // prices; the tracked ones count at once.
    const bool waitForPrices = mayWaitForPrices && isAutoTrackingActive() && m_pItemPriceStorage &&
        !m_pItemPriceStorage->hasMarketPrices();
    if (waitForPrices)
        m_pItemPriceStorage->requestMarketPricesIfNeeded();
    bool trackedAutomatically = false;
    QStringList names;
    const TDroppedLoot *pLastCounted = nullptr;
    for (const TDroppedLoot &drop : drops) {
        auto entry = findCountingEntry(drop.m_objectType);
        if (entry == m_trackedItems.end() && isAutoTrackingActive() &&
            !isGoldOrPlatinumCoin(drop.m_objectType)) {
            if (waitForPrices) {
                m_lootDropsAwaitingPrices.push_back(drop);
                continue;
            }
            // The new entry is made without a signal, as the timer reports it for the whole batch.
            // It is looked up again because the earlier iterator was the end of a list that has
            // since changed.
            if (shouldAutoTrack(drop.m_objectType) && trackItem(drop.m_objectType, true, false)) {
                trackedAutomatically = true;
                entry = findCountingEntry(drop.m_objectType);
            }
        }
        // Reached by drops that nobody tracks, and by those whose entry lies past the limit or
        // found no room.
        if (entry == m_trackedItems.end())
            continue;
        // Points into the caller's vector, which stays in place until announce is done.
        pLastCounted = &drop;
        const QString name = escapedName(getTrackedObjectDisplayName(entry->m_pObjectInstance));
        names.append(m_colorizeLootStyle != 0 && m_pItemPriceStorage
                ? m_pItemPriceStorage->getColoredText(drop.m_objectType, name)
                : name);
        // The sum is formed in 64 bits and stops at the largest 32-bit value: 4294967290 plus 10
        // stays at 4294967295 instead of starting over near 0.
        entry->m_dropCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(
            std::uint64_t { entry->m_dropCount } + drop.m_count, std::numeric_limits<std::uint32_t>::max()));
        // Sent with the new count, and before the rotation, after which this iterator would refer
        // to another entry.
        emit itemDropTracked(*entry, drop);
        m_recentLootDrops.push_back(drop);
        // Moves the entry to the front and the ones before it back by one: with A, B, C a drop of
        // C gives C, A, B. Items that drop thus stay within the limit, and those that do not sink
        // to the end.
        std::rotate(m_trackedItems.begin(), entry, entry + 1);
    }
    if (trackedAutomatically) {
        m_configurationChangePending = true;
        startUpdateSignalTimer();
    }
    if (!pLastCounted)
        return;
    announce(names, *pLastCounted);
    m_screenshotPending = true;
    // A batch that made a new entry reports the configuration change, any other batch that counted
    // something the change of the drops.
    if (!trackedAutomatically)
        m_recentLootDropsChangePending = true;
    startUpdateSignalTimer();
}

// The names come in the order of the drops and are turned round, so the last drop is named first.
// Two drops of one type are named twice. Both texts go into one arg call, so a percent sign with a
// digit inside a name is not taken for a placeholder.
void TItemTrackingStorage::announce(const QStringList &names, const TDroppedLoot &lastDrop)
{
    QStringList newestFirst(names.rbegin(), names.rend());
    const QString separator =
        m_colorizeLootStyle != 0 ? colorMarkup(SeparatorColor, QStringLiteral(", ")) : QStringLiteral(", ");
    const QString text = qtTrId("loottracker_itemdrop_notification")
                             .arg(newestFirst.join(separator), escapedName(lastDrop.m_monsterName));
    emit lootDropNotification(text,
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(lastDrop.m_dropTimestamp)), NotificationColor);
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    // Drops may be held back again here, in case the storage still reports no prices.
    processAwaitingDrops(true);
}

void TItemTrackingStorage::processAwaitingDrops(bool mayWaitForPrices)
{
    // Drops held back again while these are processed wait for the next time.
    const std::vector<TDroppedLoot> awaiting = std::exchange(m_lootDropsAwaitingPrices, {});
    // Splits the waiting drops into runs of the same kill, so that each kill gets its own
    // notification. Only neighbours are joined: kills A, A, B, A make three runs.
    auto runStart = awaiting.begin();
    while (runStart != awaiting.end()) {
        const auto runEnd = std::find_if(runStart, awaiting.end(),
            [&runStart](const TDroppedLoot &drop) { return drop.m_killId != runStart->m_killId; });
        processDrops(std::vector<TDroppedLoot>(runStart, runEnd), mayWaitForPrices);
        runStart = runEnd;
    }
}

void TItemTrackingStorage::updateForFrame(const ::shared::TMilliseconds &now)
{
    // With an expiry of 100000 the wait ends once the time is past 70000. Only the oldest drop is
    // looked at, but all waiting drops are then decided, and none of them may wait again.
    if (!m_lootDropsAwaitingPrices.empty() &&
        now > m_lootDropsAwaitingPrices.front().m_expiryTime - PriceWaitBeforeExpiry)
        processAwaitingDrops(false);
    if (!m_recentLootDrops.empty() && now > m_recentLootDrops.front().m_expiryTime)
        removeExpiredEntries(now);
}

void TItemTrackingStorage::removeExpiredEntries(::shared::TMilliseconds now)
{
    const std::size_t dropsBefore = m_recentLootDrops.size();
    m_recentLootDrops.erase(std::remove_if(m_recentLootDrops.begin(), m_recentLootDrops.end(),
                                [now](const TDroppedLoot &drop) { return drop.m_expiryTime < now; }),
        m_recentLootDrops.end());
    // An automatic entry goes with the last recent drop of its type. The expired drops must be
    // gone before this is asked, or they would still hold their entry.
    const auto noLongerDropped = [this](const TTrackedItem &item) {
        return item.m_isAutoTracked &&
            std::none_of(m_recentLootDrops.begin(), m_recentLootDrops.end(),
                [&item](const TDroppedLoot &drop) { return drop.m_objectType == item.m_objectType; });
    };
    const std::size_t entriesBefore = m_trackedItems.size();
    m_trackedItems.erase(
        std::remove_if(m_trackedItems.begin(), m_trackedItems.end(), noLongerDropped), m_trackedItems.end());
    // Announced only when something went, so that an idle minute saves nothing.
    m_configurationChangePending |= m_trackedItems.size() != entriesBefore;
    m_recentLootDropsChangePending |= m_recentLootDrops.size() != dropsBefore;
    if (m_configurationChangePending || m_recentLootDropsChangePending)
        startUpdateSignalTimer();
}

void TItemTrackingStorage::startUpdateSignalTimer()
{
    // The first change of a burst starts the wait; later ones join it.
    if (!m_updateSignalTimer.isActive())
        m_updateSignalTimer.start();
}

void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    // Each flag is cleared before its signal is sent, so a change made by a listener sets it anew
    // and starts another wait.
    if (std::exchange(m_configurationChangePending, false))
        emit configurationChangedFromUserInput();
    if (std::exchange(m_recentLootDropsChangePending, false))
        emit recentLootDropAddedOrRemoved();
    if (std::exchange(m_screenshotPending, false))
        emit publishGameAction(
            std::make_shared<input::TGameActionTakeAutomaticScreenshot>(TrackedLootScreenshotEvent));
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    m_colorizeLootStyle = m_pClientOptions->getColorizeLootStyle();
}

} // namespace dravo::cyclopedia
