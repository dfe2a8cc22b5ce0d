#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

#include <cstdint>

namespace skillwheel {

// The character's skill-wheel plans and the fragments it holds.
// Its per-character settings are kept as stored until the feature reads them.
class TSkillWheelStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TSkillWheelStorage();

    void setLesserFragments(std::int32_t count);
    void setGreaterFragments(std::int32_t count);
    std::int32_t getLesserFragments() const { return m_LesserFragments; }
    std::int32_t getGreaterFragments() const { return m_GreaterFragments; }

signals:
    void lesserFragmentsChanged();
    void greaterFragmentsChanged();

private:
    std::int32_t m_LesserFragments = 0;
    std::int32_t m_GreaterFragments = 0;
};

} // namespace skillwheel
