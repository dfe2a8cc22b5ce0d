#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"

#include <cstdint>
#include <map>

namespace dravo::config {

// Remembers how far the character scrolled each action bar: the number of the
// first button each bar shows. A bar without an entry shows from button 0.
class TActionBarOptions : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    using ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    virtual std::int32_t getFirstVisibleButton(std::uint8_t actionBar) const;
    virtual void setFirstVisibleButton(std::uint8_t actionBar, std::int32_t button);

private:
    std::map<std::uint8_t, std::int32_t> m_firstVisibleButtons;
};

} // namespace dravo::config
