/*
 * Each hit or heal is added to the newest entry of a per-second history and to a running session
 * total, from which sums, rates and peaks are derived. Frames move the histories on while no
 * impacts arrive, so that the recent rates can fall, and redraw the graphs at a slower pace. Both
 * histories share one clock, m_lastSecondsUpdate, and have to be advanced before they are written
 * or read. A time of 0 means not yet set, for the session start as for both update times.
 * Single-impact maxima live apart from the session and are saved with the settings.
 */
#include "cyclopedia/analytics/TImpactStorage.h"

#include "input/gameactions/TGameActionValue.h"
#include "shared/json/JsonReaders.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace dravo::cyclopedia {

namespace {

constexpr std::size_t HourSeconds = 3600;
// raiseMaximum hands one of these two numbers to the screenshot action, which is how a damage
// record is told from a healing record.
constexpr int NewMaximumDamageEvent = 50;
constexpr int NewMaximumHealingEvent = 51;
constexpr int MaximumStoredImpact = std::numeric_limits<std::int32_t>::max();

// Saving and loading share these keys; a renamed key no longer finds the value saved under the old
// one.
const QString ImpactShowSessionValuesKey = QStringLiteral("showSessionValues");
const QString DpsGaugeVisibleKey = QStringLiteral("desiredDpsGaugeVisible");
const QString DpsGaugeTargetKey = QStringLiteral("dpsGaugeTargetValue");
const QString HpsGaugeVisibleKey = QStringLiteral("desiredHpsGaugeVisible");
const QString HpsGaugeTargetKey = QStringLiteral("hpsGaugeTargetValue");
const QString DpsGraphVisibleKey = QStringLiteral("desiredDpsGraphVisible");
const QString HpsGraphVisibleKey = QStringLiteral("desiredHpsGraphVisible");
const QString DamageTypesVisibleKey = QStringLiteral("desiredDamageTypesVisible");
const QString MaxDamageImpactKey = QStringLiteral("maxDamageImpact");
const QString MaxHealingImpactKey = QStringLiteral("maxHealingImpact");

TImpactAmounts sumOfNewest(const std::vector<TImpactAmounts> &seconds, std::size_t count)
{
    // The newest seconds are at the end. The count is cut to the size so that the start never
    // falls before the first element: asking for 3600 of 100 entries sums all 100.
    return std::accumulate(seconds.end() - static_cast<std::ptrdiff_t>(std::min(count, seconds.size())),
        seconds.end(), TImpactAmounts {}, [](TImpactAmounts sum, const TImpactAmounts &second) {
            sum += second;
            return sum;
        });
}

// The JSON value is written as an int, so larger maxima are cut on saving: 3000000000 is stored as
// 2147483647, while the running program keeps the full number.
int storedImpact(std::uint64_t impact)
{
    return static_cast<int>(std::min<std::uint64_t>(impact, MaximumStoredImpact));
}

} // namespace

void TImpactAmounts::add(std::uint64_t amount, int damageType)
{
    m_total = analytics::saturatingAdd(m_total, amount);
    // A type outside 0 to 10 counts in the total only: 200 of type 11 raises m_total by 200 and no
    // entry of m_byType. The types may therefore add up to less than the total.
    if (damageType >= 0 && static_cast<std::size_t>(damageType) < ImpactDamageTypes) {
        std::uint64_t &ofType = m_byType[static_cast<std::size_t>(damageType)];
        ofType = analytics::saturatingAdd(ofType, amount);
    }
}

TImpactAmounts &TImpactAmounts::operator+=(const TImpactAmounts &other)
{
    m_total = analytics::saturatingAdd(m_total, other.m_total);
    for (std::size_t type = 0; type < ImpactDamageTypes; ++type)
        m_byType[type] = analytics::saturatingAdd(m_byType[type], other.m_byType[type]);
    return *this;
}

// Both histories are filled with zeroed seconds from the start, because addImpact writes to the
// last element without checking for an empty vector.
TImpactStorage::TImpactStorage()
    : m_damageSeconds(analytics::StoredSeconds)
    , m_healingSeconds(analytics::StoredSeconds)
{
}

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::getConfigurationName() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::saveConfiguration() const
{
    return { { ImpactShowSessionValuesKey, m_showSessionValues },
        { DpsGaugeVisibleKey, m_desiredDpsGaugeVisible }, { DpsGaugeTargetKey, m_dpsGaugeTargetValue },
        { HpsGaugeVisibleKey, m_desiredHpsGaugeVisible }, { HpsGaugeTargetKey, m_hpsGaugeTargetValue },
        { DpsGraphVisibleKey, m_desiredDpsGraphVisible }, { HpsGraphVisibleKey, m_desiredHpsGraphVisible },
        { DamageTypesVisibleKey, m_desiredDamageTypesVisible },
        { MaxDamageImpactKey, storedImpact(m_maxDamageImpact) },
        { MaxHealingImpactKey, storedImpact(m_maxHealingImpact) } };
}

void TImpactStorage::loadConfiguration(const QJsonObject &configuration)
{
    using namespace ::shared;
    m_showSessionValues = getJsonBoolOrFalse(configuration, ImpactShowSessionValuesKey);
    m_desiredDpsGaugeVisible = getJsonBool(configuration, DpsGaugeVisibleKey, true);
    m_dpsGaugeTargetValue = getJsonDoubleClamped(configuration, DpsGaugeTargetKey,
        analytics::MinimumGaugeTarget, analytics::MaximumGaugeTarget, analytics::DefaultGaugeTarget);
    m_desiredHpsGaugeVisible = getJsonBool(configuration, HpsGaugeVisibleKey, true);
    m_hpsGaugeTargetValue = getJsonDoubleClamped(configuration, HpsGaugeTargetKey,
        analytics::MinimumGaugeTarget, analytics::MaximumGaugeTarget, analytics::DefaultGaugeTarget);
    m_desiredDpsGraphVisible = getJsonBool(configuration, DpsGraphVisibleKey, true);
    m_desiredHpsGraphVisible = getJsonBool(configuration, HpsGraphVisibleKey, true);
    m_desiredDamageTypesVisible = getJsonBool(configuration, DamageTypesVisibleKey, true);
    m_maxDamageImpact = static_cast<std::uint64_t>(
        getClampedJsonInt(configuration, MaxDamageImpactKey, MaximumStoredImpact, 0));
    m_maxHealingImpact = static_cast<std::uint64_t>(
        getClampedJsonInt(configuration, MaxHealingImpactKey, MaximumStoredImpact, 0));
}

void TImpactStorage::updateForFrame(const ::shared::TMilliseconds &now)
{
    // After a reset nothing is recomputed until the next impact sets m_hasData again.
    if (!m_hasData)
        return;
    if (m_lastSecondsUpdate == 0 || now - m_lastSecondsUpdate > analytics::DataInterval)
        onTriggerUpdateImpactData(now);
    // A last update of 0 makes the graphs due at once, which reset and setShowSessionValues rely
    // on. Otherwise the mode decides: 5 seconds after the last redraw the recent graph is due, the
    // session graph is not.
    const ::shared::TMilliseconds sinceGraph = now - m_lastGraphUpdate;
    const bool graphsDue = m_lastGraphUpdate == 0 || sinceGraph > analytics::SessionGraphInterval ||
        (!m_showSessionValues && sinceGraph > analytics::RecentGraphInterval);
    if (graphsDue)
        onTriggerUpdateImpactGraphsValues(now);
}

void TImpactStorage::reset()
{
    // This drops the session's peak rates along with its sums; the largest single hit and heal are
    // separate members and stay.
    m_damage = {};
    m_healing = {};
    m_damageGraph = {};
    m_healingGraph = {};
    // The clock need not count from the epoch, so the old seconds are cleared
    // here rather than left for the next advance to push out.
    std::fill(m_damageSeconds.begin(), m_damageSeconds.end(), TImpactAmounts {});
    std::fill(m_healingSeconds.begin(), m_healingSeconds.end(), TImpactAmounts {});
    m_hasData = false;
    m_sessionStart = 0;
    m_lastSecondsUpdate = 0;
    m_lastGraphUpdate = 0;
    emit damageDataChanged();
    emit healingDataChanged();
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::resetAllTimeMaximum()
{
    // With 0 as the mark to beat, the next impact above 0 counts as a new maximum and asks for a
    // screenshot.
    m_maxDamageImpact = 0;
    m_maxHealingImpact = 0;
    emit allTimeMaxChanged();
}

void TImpactStorage::addDamageDealt(std::uint64_t amount, int damageType, const ::shared::TMilliseconds &now)
{
    addImpact(m_damage, m_damageSeconds, amount, damageType, now);
    emit damageDataChanged();
    raiseMaximum(m_maxDamageImpact, amount, NewMaximumDamageEvent);
}

void TImpactStorage::addHealingDone(std::uint64_t amount, const ::shared::TMilliseconds &now)
{
    addImpact(m_healing, m_healingSeconds, amount, HealingDamageType, now);
    emit healingDataChanged();
    raiseMaximum(m_maxHealingImpact, amount, NewMaximumHealingEvent);
}

void TImpactStorage::addImpact(
    TImpactData &data, TSeconds &seconds, std::uint64_t amount, int damageType, ::shared::TMilliseconds now)
{
    // Advancing comes first, so that the amount lands in the current second and not in the one of
    // the previous update.
    advanceSeconds(now);
    seconds.back().add(amount, damageType);
    data.m_session.add(amount, damageType);
    // The start must be set before recompute, which divides by the session length. A first hit of
    // 300 then has a length of 1000 ms and gives 300 per second; with the start still 0, the whole
    // clock value would count as session time.
    if (m_sessionStart == 0)
        m_sessionStart = now;
    recompute(data, seconds);
    m_hasData = true;
    emit sessionLengthChanged();
}

void TImpactStorage::raiseMaximum(std::uint64_t &maximum, std::uint64_t amount, int screenshotEvent)
{
    // Equalling the maximum is not enough: with 500 kept, another 500 does nothing and 501 is
    // announced. The new value is stored before the signals, so that listeners read it.
    if (amount <= maximum)
        return;
    maximum = amount;
    emit allTimeMaxChanged();
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(screenshotEvent));
}

// Recomputes both sides even without new impacts, as older ones leave the windows and the session
// average sinks with time. Only sessionLengthChanged is emitted, so a view of the rates has to
// refresh on it too.
void TImpactStorage::onTriggerUpdateImpactData(const ::shared::TMilliseconds &now)
{
    advanceSeconds(now);
    recompute(m_damage, m_damageSeconds);
    recompute(m_healing, m_healingSeconds);
    emit sessionLengthChanged();
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds &now)
{
    advanceSeconds(now);
    m_damageGraph = graphOf(m_damageSeconds);
    m_healingGraph = graphOf(m_healingSeconds);
    m_lastGraphUpdate = now;
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::advanceSeconds(::shared::TMilliseconds now)
{
    // The elapsed time has to be taken before m_lastSecondsUpdate is overwritten. Both histories
    // move by the same amount; one left out would miss those seconds for good, as they share the
    // clock.
    const std::int64_t elapsed = analytics::elapsedSeconds(m_lastSecondsUpdate, now);
    analytics::advanceSeconds(m_damageSeconds, elapsed);
    analytics::advanceSeconds(m_healingSeconds, elapsed);
    m_lastSecondsUpdate = now;
}

void TImpactStorage::recompute(TImpactData &data, const TSeconds &seconds) const
{
    data.m_lastHour = sumOfNewest(seconds, HourSeconds);
    data.m_last15Seconds = sumOfNewest(seconds, analytics::recentWeights().size());
    // The session total is a running sum, not taken from the stored seconds. Its length is in
    // milliseconds and at least 1000, so there is no division by zero: 4500 over 30000 ms gives
    // 150 per second.
    data.m_sessionPerSecond =
        static_cast<double>(data.m_session.m_total) * 1000.0 / static_cast<double>(getSessionLength());
    data.m_maxSessionPerSecond = std::max(data.m_maxSessionPerSecond, data.m_sessionPerSecond);
    data.m_currentPerSecond = analytics::weightedWindow(
        seconds, analytics::recentWeights(), 0, [](const TImpactAmounts &second) { return second.m_total; });
    data.m_maxCurrentPerSecond = std::max(data.m_maxCurrentPerSecond, data.m_currentPerSecond);
}

analytics::TGraph TImpactStorage::graphOf(const TSeconds &seconds) const
{
    const auto totalOf = [](const TImpactAmounts &second) { return second.m_total; };
    // Weights and step belong together and change with the mode; both modes read the same stored
    // seconds.
    return m_showSessionValues
        ? analytics::weightedGraph(seconds, analytics::sessionWeights(), analytics::SessionGraphStep, totalOf)
        : analytics::weightedGraph(seconds, analytics::recentWeights(), analytics::RecentGraphStep, totalOf);
}

::shared::TMilliseconds TImpactStorage::getSessionLength() const
{
    // Measured up to the last advance of the seconds, not to the present moment. The lower bound
    // also covers the state before any impact, when both times are 0.
    return std::max<::shared::TMilliseconds>(m_lastSecondsUpdate - m_sessionStart, 1000);
}

::shared::TMilliseconds TImpactStorage::getRecentValuesWindow() const
{
    // Eight seconds into the session this is 8000, after forty it is 15000.
    return std::clamp<::shared::TMilliseconds>(m_lastSecondsUpdate - m_sessionStart, 1000, 15000);
}

void TImpactStorage::setShowSessionValues(bool show)
{
    if (!analytics::changeSetting(*this, m_showSessionValues, show))
        return;
    // The old points belong to the other mode, so they are emptied rather than shown under the new
    // one. Clearing the update time lets the next frame with data redraw them without waiting out
    // the interval.
    m_damageGraph = {};
    m_healingGraph = {};
    m_lastGraphUpdate = 0;
    emit damageDataChanged();
    emit graphValuesChanged();
}

// Visibility affects display settings only: updateForFrame computes rates and graphs whether or
// not they are shown, so nothing needs catching up when a part is shown again.
void TImpactStorage::setDesiredDpsGaugeVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredDpsGaugeVisible, visible);
}

void TImpactStorage::setDpsGaugeTargetValue(double target)
{
    analytics::changeSetting(*this, m_dpsGaugeTargetValue, target);
}

void TImpactStorage::setDesiredHpsGaugeVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredHpsGaugeVisible, visible);
}

void TImpactStorage::setHpsGaugeTargetValue(double target)
{
    analytics::changeSetting(*this, m_hpsGaugeTargetValue, target);
}

void TImpactStorage::setDesiredDpsGraphVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredDpsGraphVisible, visible);
}

void TImpactStorage::setDesiredHpsGraphVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredHpsGraphVisible, visible);
}

void TImpactStorage::setDesiredDamageTypesVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredDamageTypesVisible, visible);
}

} // namespace dravo::cyclopedia
