/*
 * Converts light levels between the fractions kept in the options and the whole percentages shown
 * in QML. Getters round the stored fraction, and setters store a new one only if the percentage
 * differs from the rounded one. The light effects switch also depends on the renderer given to the
 * constructor.
 */
#include "config/optionspages/TEffectsQMLOptionsPage.h"

#include "config/clientoptions/TClientOptions.h"
#include "config/optionspages/TGraphicsQMLOptionsPage.h"

#include <QtGlobal>

namespace dravo::config {

namespace {

// One percent takes 0.005 off a factor of 1.0, so 50 percent is 0.75.
constexpr double AttenuationPerPercent = 0.005;

} // namespace

TEffectsQMLOptionsPage::TEffectsQMLOptionsPage(int activeRenderer)
    : m_activeRenderer(activeRenderer)
{
}

void TEffectsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    m_lightEffects = options.getBoolOption(EClientOption::lightEffectsEnabled);
    m_ambientLightLevel = options.getFloatOption(EClientOption::lightAmbientLevel);
    m_levelSeparatorLevel = options.getFloatOption(EClientOption::lightLevelSeparatorLevel);
    m_lightAttenuationCloudsIndoor = options.getFloatOption(EClientOption::lightAttenuationCloudsIndoor);
    emit changed();
}

void TEffectsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Writes the stored choice, not what lightEffects() reports, so saving under the software
    // renderer does not switch the effects off in the options.
    options.setBoolOption(EClientOption::lightEffectsEnabled, m_lightEffects);
    options.setFloatOption(EClientOption::lightAmbientLevel, static_cast<float>(m_ambientLightLevel));
    options.setFloatOption(
        EClientOption::lightLevelSeparatorLevel, static_cast<float>(m_levelSeparatorLevel));
    options.setFloatOption(
        EClientOption::lightAttenuationCloudsIndoor, static_cast<float>(m_lightAttenuationCloudsIndoor));
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive() const
{
    return m_activeRenderer == TGraphicsQMLOptionsPage::SoftwareRenderer;
}

void TEffectsQMLOptionsPage::setLightEffects(bool enabled)
{
    // Under the software renderer the getter reports false whatever is stored; refusing the edit
    // here protects the stored choice.
    if (enabled == m_lightEffects || rendererLimitationsActive())
        return;
    m_lightEffects = enabled;
    emit changed();
}

// The reference must be to one of the page's own levels, as changed is emitted for this page.
// Callers have already checked that the percentage differs.
void TEffectsQMLOptionsPage::setLevel(double &level, double value)
{
    level = value;
    emit changed();
}

int TEffectsQMLOptionsPage::ambientLightLevel() const
{
    return qRound(m_ambientLightLevel * 100.0);
}

void TEffectsQMLOptionsPage::setAmbientLightLevel(int percent)
{
    // A stored 0.254 shows as 25. Setting 25 again leaves 0.254 in place instead of replacing it
    // with 0.25, and sends no signal.
    if (percent != ambientLightLevel())
        setLevel(m_ambientLightLevel, percent * 0.01);
}

int TEffectsQMLOptionsPage::levelSeparatorLevel() const
{
    return qRound(m_levelSeparatorLevel * 100.0);
}

void TEffectsQMLOptionsPage::setLevelSeparatorLevel(int percent)
{
    if (percent != levelSeparatorLevel())
        setLevel(m_levelSeparatorLevel, percent * 0.01);
}

int TEffectsQMLOptionsPage::lightAttenuationCloudsIndoor() const
{
    // The inverse of the setter: 0.75 gives 0.25 / 0.005, which is 50. Rounding is needed because
    // the division may land just beside the whole number.
    return qRound((1.0 - m_lightAttenuationCloudsIndoor) / AttenuationPerPercent);
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(int percent)
{
    if (percent != lightAttenuationCloudsIndoor())
        setLevel(m_lightAttenuationCloudsIndoor, 1.0 - percent * AttenuationPerPercent);
}

} // namespace dravo::config
