#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"

namespace dravo::config {

// A part whose settings are not interpreted yet: it keeps the object it was
// loaded with and saves it unchanged, so a save of the other parts never
// empties its file.
class TJsonObjectCharacterConfiguration : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    explicit TJsonObjectCharacterConfiguration(const QString &configurationName);

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

private:
    QString m_configurationName;
    QJsonObject m_configuration;
};

} // namespace dravo::config
