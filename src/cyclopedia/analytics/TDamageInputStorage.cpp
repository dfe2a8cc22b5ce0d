/*
 * Turns single hits into damage figures at two speeds. addDamageTaken books a hit at once into the
 * session total, the current second, the type list and the sources, and also queues it as a recent
 * hit. updateForFrame later rebuilds the recent figures from that queue, cuts the top lists, moves
 * the seconds on and draws the graph from them. The setters keep the display settings, of which
 * the session switch also decides how the graph is weighted.
 */
#include "cyclopedia/analytics/TDamageInputStorage.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "shared/json/JsonReaders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravo::cyclopedia {

namespace {

constexpr ::shared::TMilliseconds RecentHitsWindow = 300000;

const QString DamageInputShowSessionValuesKey = QStringLiteral("showSessionValues");
const QString ShowDamageGraphKey = QStringLiteral("showDamageGraph");
const QString ShowDamageTypesKey = QStringLiteral("showDamageTypes");
const QString ShowDamageSourcesKey = QStringLiteral("showDamageSources");

// Adds to the type's amount, keeping the list ascending by type.
void addToTypes(std::vector<TDamageTypeAmount> &amounts, std::int32_t damageType, std::uint64_t amount)
{
    // The search gives either the type's entry or the place where it belongs, and inserting there
    // keeps the order the next search relies on. With types 1 and 4 in the list, type 3 goes in
    // before 4.
    const auto found = std::lower_bound(amounts.begin(), amounts.end(), damageType,
        [](const TDamageTypeAmount &entry, std::int32_t type) { return entry.m_damageType < type; });
    if (found != amounts.end() && found->m_damageType == damageType)
        found->m_amount = analytics::saturatingAdd(found->m_amount, amount);
    else
        amounts.insert(found, { damageType, amount });
}

void addToSource(TDamageTakenSource &source, std::int32_t damageType, std::uint64_t amount)
{
    source.m_total = analytics::saturatingAdd(source.m_total, amount);
    addToTypes(source.m_amountsByType, damageType, amount);
}

TDamageTakenSource newSource(const TDamageTakenHit &hit)
{
    // The new source already contains the hit, in its total and in its first type entry. Callers
    // therefore use either this or addToSource for a hit; using both would count it twice.
    return { hit.m_sourceName, hit.m_amount, { { hit.m_damageType, hit.m_amount } } };
}

bool ranksBefore(const TDamageTakenSource &left, const TDamageTakenSource &right)
{
    // Equal totals are ranked by name, so that tied attackers do not swap places from one update
    // to the next.
    if (left.m_total != right.m_total)
        return left.m_total > right.m_total;
    return left.m_name < right.m_name;
}

// The five that dealt the most, when there are more than five.
void keepTopSources(std::vector<TDamageTakenSource> &sources)
{
    // Leaving here also makes sure that the end iterator below lies within the list.
    if (sources.size() <= TDamageInputStorage::TopSources)
        return;
    const auto end = sources.begin() + static_cast<std::ptrdiff_t>(TDamageInputStorage::TopSources);
    // Only the first five places are sorted. The order of the rest is unspecified, which does not
    // matter as they are erased.
    std::partial_sort(sources.begin(), end, sources.end(), ranksBefore);
    sources.erase(end, sources.end());
}

std::int32_t graphValue(double value)
{
    // The limit is applied before the cast, because converting a double too large for the integer
    // type is undefined. So 2.9 gives 2, and 3000000000.0 gives 2147483647.
    return static_cast<std::int32_t>(
        std::min(std::trunc(value), static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

// The seconds have their full length from the start, since addDamageTaken writes to the last one
// and may run before any update.
TDamageInputStorage::TDamageInputStorage()
    : m_seconds(analytics::StoredSeconds, 0)
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::getConfigurationName() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::saveConfiguration() const
{
    return { { DamageInputShowSessionValuesKey, m_showSessionValues },
        { ShowDamageGraphKey, m_showDamageGraph }, { ShowDamageTypesKey, m_showDamageTypes },
        { ShowDamageSourcesKey, m_showDamageSources } };
}

void TDamageInputStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_showSessionValues = ::shared::getJsonBoolOrFalse(configuration, DamageInputShowSessionValuesKey);
    m_showDamageGraph = ::shared::getJsonBool(configuration, ShowDamageGraphKey, true);
    m_showDamageTypes = ::shared::getJsonBool(configuration, ShowDamageTypesKey, true);
    m_showDamageSources = ::shared::getJsonBool(configuration, ShowDamageSourcesKey, true);
}

void TDamageInputStorage::addDamageTaken(
    std::uint32_t amount, std::int32_t damageType, const QString &sourceName, ::shared::TMilliseconds now)
{
    // The current second only grows until the next shift, so comparing after each hit is enough to
    // catch its peak. Hits of 300 and 200 in the same second raise it to 500, and the maximum
    // follows if it was lower.
    m_sessionDamageTaken = analytics::saturatingAdd(m_sessionDamageTaken, amount);
    m_seconds.back() = analytics::saturatingAdd(m_seconds.back(), amount);
    m_maxDamageTakenPerSecond = std::max(m_maxDamageTakenPerSecond, m_seconds.back());
    TDamageTakenHit hit { amount, damageType, sourceName, now };
    addToTypes(m_sessionByType, damageType, amount);
    const auto source = std::lower_bound(m_sessionSources.begin(), m_sessionSources.end(), sourceName,
        [](const TDamageTakenSource &entry, const QString &name) { return entry.m_name < name; });
    if (source != m_sessionSources.end() && source->m_name == sourceName)
        addToSource(*source, damageType, amount);
    else
        m_sessionSources.insert(source, newSource(hit));
    // Moved only now, because newSource above still reads the hit.
    m_recentHits.push_back(std::move(hit));
}

void TDamageInputStorage::updateForFrame(const ::shared::TMilliseconds &now)
{
    // Runs before the graph is drawn, so that a graph due in the same frame is built from seconds
    // that have already been moved on.
    if (now > m_lastSecondsUpdate + analytics::DataInterval)
        updateRecentValues(now);
    const ::shared::TMilliseconds graphInterval =
        m_showSessionValues ? analytics::SessionGraphInterval : analytics::RecentGraphInterval;
    if (m_lastGraphUpdate == 0 || now > m_lastGraphUpdate + graphInterval) {
        updateGraph();
        m_lastGraphUpdate = now;
    }
}

void TDamageInputStorage::updateRecentValues(::shared::TMilliseconds now)
{
    // A hit exactly at the limit stays. With now at 1000000 the limit is 700000, so a hit at
    // 700000 still counts and one at 699999 is removed.
    const ::shared::TMilliseconds oldest = now - RecentHitsWindow;
    m_recentHits.erase(std::remove_if(m_recentHits.begin(), m_recentHits.end(),
                           [oldest](const TDamageTakenHit &hit) { return hit.m_time < oldest; }),
        m_recentHits.end());
    // The recent figures are added up anew from the hits that are left, so nothing has to be
    // subtracted for those that expired.
    m_recentDamageTaken = 0;
    m_topRecentSources.clear();
    m_recentByType.clear();
    // Works on a copy, because keepTopSources reorders and cuts its list, while m_sessionSources
    // has to stay complete and sorted by name for the search in addDamageTaken.
    m_topSessionSources = m_sessionSources;
    keepTopSources(m_topSessionSources);
    for (const TDamageTakenHit &hit : m_recentHits) {
        m_recentDamageTaken = analytics::saturatingAdd(m_recentDamageTaken, hit.m_amount);
        // This list is in the order of the first hits, not by name, so a binary search would not
        // work here.
        const auto source = std::find_if(m_topRecentSources.begin(), m_topRecentSources.end(),
            [&hit](const TDamageTakenSource &entry) { return entry.m_name == hit.m_sourceName; });
        if (source != m_topRecentSources.end())
            addToSource(*source, hit.m_damageType, hit.m_amount);
        else
            m_topRecentSources.push_back(newSource(hit));
        const auto type = std::find_if(m_recentByType.begin(), m_recentByType.end(),
            [&hit](const TDamageTypeAmount &entry) { return entry.m_damageType == hit.m_damageType; });
        if (type != m_recentByType.end())
            type->m_amount = analytics::saturatingAdd(type->m_amount, hit.m_amount);
        else
            m_recentByType.push_back({ hit.m_damageType, hit.m_amount });
    }
    keepTopSources(m_topRecentSources);
    // Needs the time of the previous update, which is why m_lastSecondsUpdate is set only after
    // this.
    analytics::advanceSeconds(m_seconds, analytics::elapsedSeconds(m_lastSecondsUpdate, now));
    emit damageTakenDataChanged();
    m_lastSecondsUpdate = now;
}

void TDamageInputStorage::updateGraph()
{
    const auto valueOf = [](std::uint64_t second) { return second; };
    const analytics::TGraph graph = m_showSessionValues
        ? analytics::weightedGraph(
              m_seconds, analytics::sessionWeights(), analytics::SessionGraphStep, valueOf)
        : analytics::weightedGraph(
              m_seconds, analytics::recentWeights(), analytics::RecentGraphStep, valueOf);
    // The transform does not check its target, so the weighted graph must not have more points
    // than m_graph has places.
    std::transform(graph.begin(), graph.end(), m_graph.begin(), graphValue);
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::reset()
{
    // Both update times stay as they are, so the next shift covers only the time since the last
    // one.
    m_sessionDamageTaken = 0;
    m_recentDamageTaken = 0;
    m_maxDamageTakenPerSecond = 0;
    // Zeroed rather than cleared: the list has to keep its length for the hits and the graph to
    // come.
    std::fill(m_seconds.begin(), m_seconds.end(), 0);
    m_graph = {};
    m_sessionByType.clear();
    m_sessionSources.clear();
    m_recentHits.clear();
    m_topSessionSources.clear();
    m_topRecentSources.clear();
    m_recentByType.clear();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::setShowSessionValues(bool show)
{
    if (!analytics::changeSetting(*this, m_showSessionValues, show))
        return;
    // The old points were made with the other mode's weights and step, so they are blanked until
    // the next frame draws new ones.
    m_graph = {};
    m_lastGraphUpdate = 0;
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::setShowDamageGraph(bool show)
{
    analytics::changeSetting(*this, m_showDamageGraph, show);
}

void TDamageInputStorage::setShowDamageTypes(bool show)
{
    analytics::changeSetting(*this, m_showDamageTypes, show);
}

void TDamageInputStorage::setShowDamageSources(bool show)
{
    analytics::changeSetting(*this, m_showDamageSources, show);
}

} // namespace dravo::cyclopedia
