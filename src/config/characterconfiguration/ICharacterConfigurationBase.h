#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace dravo::config {

// One feature's share of a character's settings, stored in the character's
// directory as "<configuration name>.json".
class ICharacterConfigurationBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QString getConfigurationName() const = 0;
    virtual QJsonObject saveConfiguration() const = 0;
    // Keys the object lacks leave the part's defaults in place.
    virtual void loadConfiguration(const QJsonObject &configuration) = 0;

signals:
    void configurationChangedFromUserInput();
};

} // namespace dravo::config
