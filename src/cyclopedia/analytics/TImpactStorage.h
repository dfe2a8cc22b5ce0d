#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "input/gameactions/IGameAction.h"
#include "shared/valuetypes/TimeTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::cyclopedia {

// The damage types an impact is told apart by: physical, fire, earth, energy,
// ice, holy, death, healing, drowning, life leech and mana drain. Agony has no
// place among them and counts in the totals only.
constexpr std::size_t ImpactDamageTypes = 11;
constexpr int HealingDamageType = 7;

// A sum of impacts, in all and by damage type.
struct TImpactAmounts {
    std::uint64_t m_total = 0;
    std::array<std::uint64_t, ImpactDamageTypes> m_byType {};

    void add(std::uint64_t amount, int damageType);
    TImpactAmounts &operator+=(const TImpactAmounts &other);
};

// What is derived from the seconds of one kind of impact.
struct TImpactData {
    TImpactAmounts m_lastHour;
    TImpactAmounts m_session;
    TImpactAmounts m_last15Seconds;
    double m_sessionPerSecond = 0.0;
    double m_maxSessionPerSecond = 0.0;
    double m_currentPerSecond = 0.0;
    double m_maxCurrentPerSecond = 0.0;
};

// The damage the character deals and the healing it does: totals of the
// analytics session and of the last hour, the average per second over the
// session, a weighted current rate over the last 15 seconds with its peak, the
// largest single hit and heal ever (kept with the character) and the graphs.
// Keeps the impact analyser's settings with the character.
class TImpactStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TImpactStorage();
    ~TImpactStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    virtual bool hasImpactData() const { return m_hasData; }
    // Recomputes the sums at most every 401 ms and the graphs every 4 s (the
    // recent graph) or 30 s, while there is anything to show.
    virtual void updateForFrame(const ::shared::TMilliseconds &now);
    // Starts a new analytics session; the all-time maxima stay.
    virtual void reset();
    virtual void resetAllTimeMaximum();
    virtual void addDamageDealt(std::uint64_t amount, int damageType, const ::shared::TMilliseconds &now);
    virtual void addHealingDone(std::uint64_t amount, const ::shared::TMilliseconds &now);

    virtual std::uint64_t getLastHourDamage() const { return m_damage.m_lastHour.m_total; }
    virtual std::uint64_t getSessionDamage() const { return m_damage.m_session.m_total; }
    virtual std::uint64_t getMaxDamageImpact() const { return m_maxDamageImpact; }
    virtual std::uint64_t getLastHourHealing() const { return m_healing.m_lastHour.m_total; }
    virtual std::uint64_t getSessionHealing() const { return m_healing.m_session.m_total; }
    virtual std::uint64_t getMaxHealingImpact() const { return m_maxHealingImpact; }
    virtual std::array<std::uint64_t, ImpactDamageTypes> getLastHourDamageByType() const
    {
        return m_damage.m_lastHour.m_byType;
    }
    virtual std::array<std::uint64_t, ImpactDamageTypes> getSessionDamageByType() const
    {
        return m_damage.m_session.m_byType;
    }
    virtual double getSessionDamagePerSecond() const { return m_damage.m_sessionPerSecond; }
    virtual double getMaxSessionDamagePerSecond() const { return m_damage.m_maxSessionPerSecond; }
    virtual double getSessionHealingPerSecond() const { return m_healing.m_sessionPerSecond; }
    virtual double getMaxSessionHealingPerSecond() const { return m_healing.m_maxSessionPerSecond; }
    virtual double getCurrentDamagePerSecond() const { return m_damage.m_currentPerSecond; }
    virtual double getMaxCurrentDamagePerSecond() const { return m_damage.m_maxCurrentPerSecond; }
    virtual double getCurrentHealingPerSecond() const { return m_healing.m_currentPerSecond; }
    virtual double getMaxCurrentHealingPerSecond() const { return m_healing.m_maxCurrentPerSecond; }
    virtual analytics::TGraph getDamageGraphValues() const { return m_damageGraph; }
    virtual analytics::TGraph getHealingGraphValues() const { return m_healingGraph; }
    // At least a second.
    virtual ::shared::TMilliseconds getSessionLength() const;
    // The session length within one to fifteen seconds.
    virtual ::shared::TMilliseconds getRecentValuesWindow() const;

    // Session values (true) or those of the last 15 seconds; the graphs
    // follow at the next frame.
    virtual bool getShowSessionValues() const { return m_showSessionValues; }
    virtual void setShowSessionValues(bool show);
    virtual bool getDesiredDpsGaugeVisible() const { return m_desiredDpsGaugeVisible; }
    virtual void setDesiredDpsGaugeVisible(bool visible);
    virtual double getDpsGaugeTargetValue() const { return m_dpsGaugeTargetValue; }
    virtual void setDpsGaugeTargetValue(double target);
    virtual bool getDesiredHpsGaugeVisible() const { return m_desiredHpsGaugeVisible; }
    virtual void setDesiredHpsGaugeVisible(bool visible);
    virtual double getHpsGaugeTargetValue() const { return m_hpsGaugeTargetValue; }
    virtual void setHpsGaugeTargetValue(double target);
    virtual bool getDesiredDpsGraphVisible() const { return m_desiredDpsGraphVisible; }
    virtual void setDesiredDpsGraphVisible(bool visible);
    virtual bool getDesiredHpsGraphVisible() const { return m_desiredHpsGraphVisible; }
    virtual void setDesiredHpsGraphVisible(bool visible);
    virtual bool getDesiredDamageTypesVisible() const { return m_desiredDamageTypesVisible; }
    virtual void setDesiredDamageTypesVisible(bool visible);

signals:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onTriggerUpdateImpactData(const ::shared::TMilliseconds &now);
    void onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds &now);

private:
    using TSeconds = std::vector<TImpactAmounts>;

    void advanceSeconds(::shared::TMilliseconds now);
    void recompute(TImpactData &data, const TSeconds &seconds) const;
    void addImpact(TImpactData &data, TSeconds &seconds, std::uint64_t amount, int damageType,
        ::shared::TMilliseconds now);
    // A new all-time maximum is kept and photographed.
    void raiseMaximum(std::uint64_t &maximum, std::uint64_t amount, int screenshotEvent);
    analytics::TGraph graphOf(const TSeconds &seconds) const;

    bool m_hasData = false;
    TImpactData m_damage;
    TImpactData m_healing;
    // Oldest first; the last is the current second.
    TSeconds m_damageSeconds;
    TSeconds m_healingSeconds;
    analytics::TGraph m_damageGraph {};
    analytics::TGraph m_healingGraph {};
    ::shared::TMilliseconds m_sessionStart = 0;
    ::shared::TMilliseconds m_lastSecondsUpdate = 0;
    ::shared::TMilliseconds m_lastGraphUpdate = 0;
    bool m_showSessionValues = false;
    bool m_desiredDpsGaugeVisible = true;
    double m_dpsGaugeTargetValue = 0.0;
    bool m_desiredHpsGaugeVisible = true;
    double m_hpsGaugeTargetValue = 0.0;
    bool m_desiredDpsGraphVisible = true;
    bool m_desiredHpsGraphVisible = true;
    bool m_desiredDamageTypesVisible = true;
    std::uint64_t m_maxDamageImpact = 0;
    std::uint64_t m_maxHealingImpact = 0;
};

} // namespace dravo::cyclopedia
