#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "skillwheel/values/SkillWheelAccess.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace skillwheel {

using TSkillWheelPresets = std::map<QString, TSkillWheelData>;

// The skill wheel of one session: the wheel the server sent last (perhaps of
// an inspected character), the wheel being edited, the player's presets (kept
// in the character's configuration), the gem atelier's gems, mod grades and
// mod list, and the fragment and point balances.
class TSkillWheelStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TSkillWheelStorage() = default;

    QString getConfigurationName() const override;
    // The presets as export codes under "presets".
    QJsonObject saveConfiguration() const override;
    // Adds or replaces the valid presets of the object; others are skipped.
    void loadConfiguration(const QJsonObject &configuration) override;

    virtual std::int32_t getUnspentSkillPoints() const;
    virtual void setUnspentSkillPoints(std::int32_t points);

    virtual void setPresets(const TSkillWheelPresets &presets);
    virtual TSkillWheelPresets getPresets() const;
    virtual void savePreset(const QString &name, const TSkillWheelData &wheel);
    virtual std::optional<TSkillWheelData> getPreset(const QString &name) const;
    virtual void deletePreset(const QString &name);
    virtual bool hasPreset(const QString &name) const;
    virtual bool renamePreset(const QString &oldName, const QString &newName);

    virtual void setCurrentSkillWheel(const TSkillWheelData &wheel);
    virtual void clearCurrentSkillWheel();
    virtual std::optional<TSkillWheelData> getCurrentSkillWheel() const;
    // Whether the edited wheel differs from the server's, in presence or in data.
    virtual bool isCurrentSkillWheelModified() const;

    // 0 nothing may change, 1 points may be added and removed, 2 only added.
    virtual std::int32_t getChangeMode() const;
    virtual QString getPlayerName() const;
    virtual bool isLocalPlayer() const;
    virtual std::int32_t getRegularSkillPoints() const;
    virtual std::int32_t getSpecialSkillPoints() const;
    virtual std::vector<std::uint16_t> getBonusPointItemTypes() const;
    virtual std::optional<TSkillWheelData> getServerSkillWheel() const;
    // Emits serverSkillWheelChanged every time.
    virtual void setServerSkillWheel(std::int32_t changeMode, const QString &playerName, bool isLocalPlayer,
        std::int32_t regularSkillPoints, std::int32_t specialSkillPoints,
        std::vector<std::uint16_t> bonusPointItemTypes, const TSkillWheelData &wheel);
    // A read-only empty wheel of the own character, to look at.
    virtual void resetServerSkillWheel(const QString &playerName, std::int32_t vocation);
    virtual void clearServerSkillWheel();

    virtual const std::vector<gems::TInventoryGem> &getGemInventory() const;
    // Emits gemInventoryChanged every time.
    virtual void setGemInventory(std::vector<gems::TInventoryGem> &&gems);
    virtual std::optional<gems::TInventoryGem> findGemById(std::uint16_t gemId) const;
    // The inventory gem with the same mods, the one of the same id first.
    virtual std::optional<gems::TInventoryGem> findMatchingGem(const gems::TInventoryGem &gem) const;
    virtual void setModGrades(TModGrades &&grades);
    virtual const TModGrades &getModGrades() const;
    // Per quality: 0 lesser, 1 regular, 2 greater.
    virtual void setUnrevealedGemCount(std::int32_t quality, std::int32_t count);
    virtual std::int32_t getUnrevealedGemCount(std::int32_t quality) const;
    virtual const std::vector<TMod> &getModList() const;
    virtual void setModList(const std::vector<TMod> &modList);
    virtual void setLesserFragments(std::int32_t count);
    virtual void setGreaterFragments(std::int32_t count);

    // The supreme mods (only those of the current wheel's vocation once it is
    // valid), then the basic mods, with their gems and grades.
    void rebuildModList();

    std::int32_t getLesserFragments() const { return m_LesserFragments; }
    std::int32_t getGreaterFragments() const { return m_GreaterFragments; }

signals:
    void unspentSkillPointsChanged();
    void currentSkillWheelChanged();
    void serverSkillWheelChanged();
    void gemInventoryChanged();
    void unrevealedGemsChanged();
    void modGradesChanged();
    void modListChanged();
    void lesserFragmentsChanged();
    void greaterFragmentsChanged();

private:
    std::int32_t m_UnspentSkillPoints = 0;
    TSkillWheelPresets m_Presets;
    std::map<std::int32_t, std::int32_t> m_UnrevealedGems;
    std::optional<TSkillWheelData> m_CurrentSkillWheel;
    // An ESkillWheelChangeMode.
    std::int32_t m_ChangeMode = NothingChangeable;
    QString m_PlayerName;
    bool m_IsLocalPlayer = false;
    std::int32_t m_RegularSkillPoints = 0;
    std::int32_t m_SpecialSkillPoints = 0;
    std::vector<std::uint16_t> m_BonusPointItemTypes;
    std::optional<TSkillWheelData> m_ServerSkillWheel;
    std::vector<gems::TInventoryGem> m_GemInventory;
    TModGrades m_ModGrades;
    std::vector<TMod> m_ModList;
    std::int32_t m_LesserFragments = 0;
    std::int32_t m_GreaterFragments = 0;
};

} // namespace skillwheel
