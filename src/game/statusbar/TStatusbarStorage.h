#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"

#include <cstdint>

namespace dravo::game {

// Where the character's status bar stands, how it is drawn and which values
// it shows. The status bar's controller and context menu write the fields
// directly and then emit configurationChangedFromUserInput, which saves them.
class TStatusbarStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    enum EStatusbarPosition : std::int32_t {
        OFF = 0,
        TOP = 1,
        BOTTOM = 2,
        LEFT = 3,
        RIGHT = 4,
    };
    enum EStatusbarStyle : std::int32_t {
        DEFAULT = 0,
        COMPACT = 1,
        LARGE = 2,
        PARALLEL = 3,
    };

    QString getConfigurationName() const override;
    // Throws std::runtime_error for a position or style outside its range.
    QJsonObject saveConfiguration() const override;
    // Applies every key that holds a value of its type; an unknown position or
    // style text reads as the first value. Reading is no change of the
    // player's, so nothing is announced: readers follow the configuration
    // manager's configurationLoadedForCharacter.
    void loadConfiguration(const QJsonObject &configuration) override;

    EStatusbarPosition m_Position = OFF;
    EStatusbarStyle m_Style = DEFAULT;
    bool m_ShowExperience = true;
    bool m_ShowMagicLevel = false;
    bool m_ShowAxeFighting = false;
    bool m_ShowClubFighting = false;
    bool m_ShowFistFighting = false;
    bool m_ShowSwordFighting = false;
    bool m_ShowShielding = false;
    bool m_ShowDistanceFighting = false;
    bool m_ShowFishing = false;
};

} // namespace dravo::game
