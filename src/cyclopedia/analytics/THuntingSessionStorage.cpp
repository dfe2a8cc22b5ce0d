/*
 * Frames drive the session clock: updateForFrame sets the start once and moves the next tick on,
 * and the session length is the distance between the two. Kills are counted by name apart from
 * that clock. A reset moves the start up to the pending tick and also resets the progress storage,
 * if there is one.
 */
#include "cyclopedia/analytics/THuntingSessionStorage.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "shared/json/JsonReaders.h"

#include <limits>

namespace dravo::cyclopedia {

namespace {
const QString HuntingShowBaseXpKey = QStringLiteral("showBaseXp");
constexpr ::shared::TMilliseconds TickMilliseconds = 1000;
} // namespace

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage)
    : m_pProgressStorage(std::move(pProgressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::getConfigurationName() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::saveConfiguration() const
{
    return { { HuntingShowBaseXpKey, m_showBaseXp } };
}

void THuntingSessionStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_showBaseXp = ::shared::getJsonBoolOrFalse(configuration, HuntingShowBaseXpKey);
}

void THuntingSessionStorage::updateForFrame(::shared::TMilliseconds now)
{
    if (m_sessionStart == 0)
        m_sessionStart = now;
    // At a first frame of 5000 the tick becomes 6000 and the length 1000; a frame at exactly 6000
    // still returns here.
    if (m_nextTick >= now)
        return;
    m_nextTick = now + TickMilliseconds;
    emit sessionLengthChanged();
    emit experienceChanged();
}

void THuntingSessionStorage::addKilledMonster(const QString &name)
{
    // A name not seen before is inserted with 0. The count stops at 2147483647, since overflowing
    // a signed integer is undefined.
    std::int32_t &count = m_killedMonsters[name];
    if (count < std::numeric_limits<std::int32_t>::max())
        ++count;
    emit killedMonstersChanged();
}

void THuntingSessionStorage::reset()
{
    // The length reads 0 until the next tick. Before the first frame both are 0, so that frame
    // still begins the session.
    m_sessionStart = m_nextTick;
    if (m_pProgressStorage)
        m_pProgressStorage->reset();
    m_killedMonsters.clear();
    emit experienceChanged();
    emit sessionLengthChanged();
    emit killedMonstersChanged();
}

void THuntingSessionStorage::setShowBaseXp(bool show)
{
    analytics::changeSetting(*this, m_showBaseXp, show);
}

} // namespace dravo::cyclopedia
