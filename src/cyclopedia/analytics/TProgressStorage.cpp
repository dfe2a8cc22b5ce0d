/*
 * Keeps two running counts of gained experience, base and actual, together with the settings that
 * say how they are shown. Time and gains go to both trackers in step, and the trackers are brought
 * to the current time before a gain is added. Changes are announced through signals, while the
 * graph is worked out on request from the actual count alone. The settings are written to and read
 * from JSON.
 */
#include "cyclopedia/analytics/TProgressStorage.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "shared/json/JsonReaders.h"

#include <QVector2D>

#include <algorithm>

namespace dravo::cyclopedia {

namespace {
// Each key is used for both saving and loading, so renaming one loses the values already saved
// under it.
const QString ExperienceGaugeVisibleKey = QStringLiteral("desiredExperienceGaugeVisible");
const QString ExperienceGaugeTargetKey = QStringLiteral("experienceGaugeTargetValue");
const QString ExperienceGraphVisibleKey = QStringLiteral("desiredXPGraphVisible");
const QString ProgressShowBaseXpKey = QStringLiteral("showBaseXp");
} // namespace

TProgressStorage::TProgressStorage()
    : m_pActualExperienceTracker(std::make_shared<TExperienceChangeTracker>())
    , m_pBaseExperienceTracker(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::getConfigurationName() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::saveConfiguration() const
{
    return { { ExperienceGaugeVisibleKey, m_desiredExperienceGaugeVisible },
        { ExperienceGaugeTargetKey, m_experienceGaugeTargetValue },
        { ExperienceGraphVisibleKey, m_desiredXPGraphVisible }, { ProgressShowBaseXpKey, m_showBaseXp } };
}

void TProgressStorage::loadConfiguration(const QJsonObject &configuration)
{
    // Loading writes the fields directly and emits nothing itself.
    m_desiredExperienceGaugeVisible = ::shared::getJsonBool(configuration, ExperienceGaugeVisibleKey, true);
    m_experienceGaugeTargetValue = ::shared::getJsonDoubleClamped(configuration, ExperienceGaugeTargetKey,
        analytics::MinimumGaugeTarget, analytics::MaximumGaugeTarget, analytics::DefaultGaugeTarget);
    m_desiredXPGraphVisible = ::shared::getJsonBool(configuration, ExperienceGraphVisibleKey, true);
    m_showBaseXp = ::shared::getJsonBoolOrFalse(configuration, ProgressShowBaseXpKey);
}

void TProgressStorage::updateForFrame(const ::shared::TMilliseconds &now)
{
    // Compared before the trackers advance; afterwards the tracker would already carry the new
    // time and the change would go unannounced.
    const bool moved = now != m_pActualExperienceTracker->getLastUpdate();
    m_pActualExperienceTracker->advance(now);
    m_pBaseExperienceTracker->advance(now);
    if (moved)
        emit experienceDataChanged();
}

void TProgressStorage::reset()
{
    m_pActualExperienceTracker->reset();
    m_pBaseExperienceTracker->reset();
    emit experienceDataChanged();
    emit experienceDataReset();
}

void TProgressStorage::onExperienceGained(std::int64_t baseExperiencePoints,
    std::int64_t actualExperiencePoints, const ::shared::TMilliseconds &now)
{
    // A gain that comes with a new time sends experienceDataChanged twice, once from here and once
    // below. One at an unchanged time still sends the second.
    updateForFrame(now);
    m_pBaseExperienceTracker->addExperience(baseExperiencePoints);
    m_pActualExperienceTracker->addExperience(actualExperiencePoints);
    emit experienceDataChanged();
}

void TProgressStorage::setDesiredExperienceGaugeVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredExperienceGaugeVisible, visible);
}

void TProgressStorage::setExperienceGaugeTargetValue(double target)
{
    analytics::changeSetting(*this, m_experienceGaugeTargetValue, target);
}

void TProgressStorage::setDesiredXPGraphVisible(bool visible)
{
    analytics::changeSetting(*this, m_desiredXPGraphVisible, visible);
}

void TProgressStorage::setShowBaseXp(bool show)
{
    analytics::changeSetting(*this, m_showBaseXp, show);
}

void TProgressStorage::getExperienceGraphValues(QVariantList &points, double &axisMaximum) const
{
    // An empty list leaves axisMaximum untouched as well, and front() below needs at least one
    // point.
    if (points.isEmpty())
        return;
    // Read before the loop overwrites the points; the x values of the later points are dropped.
    // Three points starting at x 10 end up at 10, 11 and 12 and look 2, 1 and 0 minutes back.
    const float x0 = points.front().value<QVector2D>().x();
    double largest = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        // A point older than the history weighs no seconds and stays 0.
        const double perHour = std::max(0.0,
            3600.0 *
                m_pActualExperienceTracker->weightedSumMinutesBefore(
                    static_cast<std::size_t>(points.size() - 1 - i)));
        largest = std::max(largest, perHour);
        points[i] = QVector2D(x0 + static_cast<float>(i), static_cast<float>(perHour));
    }
    analytics::fitAxisMaximum(largest, axisMaximum);
}

} // namespace dravo::cyclopedia
