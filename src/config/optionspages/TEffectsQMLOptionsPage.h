#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

namespace dravo::config {

// Light effects and three light levels, shown in percent while the options
// keep fractions. The software renderer in use draws no light effects.
class TEffectsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(int ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed)
    Q_PROPERTY(int levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed)
    Q_PROPERTY(int lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE
            setLightAttenuationCloudsIndoor NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)

public:
    explicit TEffectsQMLOptionsPage(int activeRenderer = 0);

    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    bool lightEffects() const { return m_lightEffects && !rendererLimitationsActive(); }
    void setLightEffects(bool enabled);
    // Percent values are rounded both ways, so that a value written reads back the same.
    int ambientLightLevel() const;
    void setAmbientLightLevel(int percent);
    int levelSeparatorLevel() const;
    void setLevelSeparatorLevel(int percent);
    // 0 percent is no attenuation (1.0), 100 percent halves the light (0.5).
    int lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(int percent);
    bool rendererLimitationsActive() const;

signals:
    void changed();

private:
    void setLevel(double &level, double value);

    int m_activeRenderer;
    bool m_lightEffects = true;
    double m_ambientLightLevel = 0.25;
    double m_levelSeparatorLevel = 0.8;
    double m_lightAttenuationCloudsIndoor = 0.75;
};

} // namespace dravo::config
