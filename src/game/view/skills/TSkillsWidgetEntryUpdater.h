#pragma once

#include "game/skills/TSkillsWidgetEntryData.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::cyclopedia {
class IExperiencePerHourProvider;
}

namespace dravo::shared {
class IExperienceGainChangeTracker;
}

namespace dravo::game {

class IPlayerDataProvider;
class IPremiumStatusProvider;
struct TExperienceGainFactors;

// The texts, colours and bar of an experience or skill line, before they go
// into an entry.
struct TSkillEntryContent {
    QString valueString;
    double progress = 0.0;
    QString tooltip;
    QColor progressColor = QColor(shared::style::LevelBarColor);
    TSkillsWidgetEntryData::EValueColorType valueColor = TSkillsWidgetEntryData::DEFAULT;
};

// Turns the character's values into what one line of a value list shows: the
// value text and its colour, the bar, the icon, and a tooltip that explains
// how the number is made up. Lines of kinds it does not know stay as they are.
class TSkillsWidgetEntryUpdater {
public:
    explicit TSkillsWidgetEntryUpdater(bool preciseSkillPercent = false);

    void setPlayerDataProvider(std::shared_ptr<const IPlayerDataProvider> pPlayerData);
    void setExperiencePerHourProvider(
        std::shared_ptr<const cyclopedia::IExperiencePerHourProvider> pProvider);
    void setPremiumStatusProvider(std::shared_ptr<const IPremiumStatusProvider> pProvider);
    void setExperienceGainChangeTracker(std::shared_ptr<shared::IExperienceGainChangeTracker> pTracker);

    // Does nothing while the player data, the experience rate or the change
    // tracker is missing.
    void updateSkillsWidgetEntry(TSkillsWidgetEntryData &entry) const;

    static TSkillEntryContent buildExperienceEntryContent(
        const IPlayerDataProvider &playerData, const cyclopedia::IExperiencePerHourProvider *pExperienceRate);
    static TSkillEntryContent buildSkillEntryContent(
        const IPlayerDataProvider *pPlayerData, int kind, bool precise);
    static QString buildExperienceGainTooltip(double gainPercent, const TExperienceGainFactors &factors,
        std::int64_t staminaMinutes, bool hasPremium, std::int64_t storeBoostSeconds);
    static void updateStaminaEntry(TSkillsWidgetEntryData &entry, const IPlayerDataProvider &playerData);
    // The skill icon of the kind; empty for kinds without one.
    static QString getSkillEntryIconSource(int kind);
    // The experience a character needs to reach the level.
    static std::int64_t experienceForLevel(std::uint16_t level);

private:
    void updateExperienceGainEntry(TSkillsWidgetEntryData &entry, bool hasPremium) const;

    std::shared_ptr<const IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<const cyclopedia::IExperiencePerHourProvider> m_pExperiencePerHourProvider;
    std::shared_ptr<const IPremiumStatusProvider> m_pPremiumStatusProvider;
    std::shared_ptr<shared::IExperienceGainChangeTracker> m_pExperienceGainChangeTracker;
    bool m_PreciseSkillPercent;
};

} // namespace dravo::game
