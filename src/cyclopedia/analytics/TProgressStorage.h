#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QVariantList>

#include <cstdint>
#include <memory>

namespace dravo::cyclopedia {

class TExperienceChangeTracker;

// The experience the character gains in the hunting session, counted twice as
// the server reports it: the base experience and the experience after all
// bonuses. Keeps the experience analyser's settings with the character.
class TProgressStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TProgressStorage();
    ~TProgressStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // Moves both counts to the frame's time; announces a change whenever the
    // time moved, since the rates move with it.
    virtual void updateForFrame(const ::shared::TMilliseconds &now);
    virtual void reset();

    virtual bool getDesiredExperienceGaugeVisible() const { return m_desiredExperienceGaugeVisible; }
    virtual void setDesiredExperienceGaugeVisible(bool visible);
    // Experience points per second.
    virtual double getExperienceGaugeTargetValue() const { return m_experienceGaugeTargetValue; }
    virtual void setExperienceGaugeTargetValue(double target);
    virtual bool getDesiredXPGraphVisible() const { return m_desiredXPGraphVisible; }
    virtual void setDesiredXPGraphVisible(bool visible);
    // Each point becomes (x of the first point + its index, the rate per hour
    // of the actual experience as it stood one minute per point earlier than
    // the last point); at most 61 points reach back into the history.
    virtual void getExperienceGraphValues(QVariantList &points, double &axisMaximum) const;

    bool getShowBaseXp() const { return m_showBaseXp; }
    void setShowBaseXp(bool show);

    const std::shared_ptr<TExperienceChangeTracker> &getActualExperienceTracker() const
    {
        return m_pActualExperienceTracker;
    }
    const std::shared_ptr<TExperienceChangeTracker> &getBaseExperienceTracker() const
    {
        return m_pBaseExperienceTracker;
    }

signals:
    void experienceDataChanged();
    void experienceDataReset();

public slots:
    void onExperienceGained(std::int64_t baseExperiencePoints, std::int64_t actualExperiencePoints,
        const ::shared::TMilliseconds &now);

private:
    std::shared_ptr<TExperienceChangeTracker> m_pActualExperienceTracker;
    std::shared_ptr<TExperienceChangeTracker> m_pBaseExperienceTracker;
    bool m_desiredExperienceGaugeVisible = true;
    double m_experienceGaugeTargetValue = 0.0;
    bool m_desiredXPGraphVisible = true;
    bool m_showBaseXp = false;
};

} // namespace dravo::cyclopedia
