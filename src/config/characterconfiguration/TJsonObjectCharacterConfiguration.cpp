/*
 * Carries one named configuration as a raw JSON object from load to save. A new instance saves an
 * empty object until loadConfiguration replaces the stored one whole, without checking or merging
 * members.
 */
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::config {

TJsonObjectCharacterConfiguration::TJsonObjectCharacterConfiguration(const QString &configurationName)
    : m_configurationName(configurationName)
{
}

QString TJsonObjectCharacterConfiguration::getConfigurationName() const
{
    return m_configurationName;
}

QJsonObject TJsonObjectCharacterConfiguration::saveConfiguration() const
{
    return m_configuration;
}

void TJsonObjectCharacterConfiguration::loadConfiguration(const QJsonObject &configuration)
{
    m_configuration = configuration;
}

} // namespace dravo::config
