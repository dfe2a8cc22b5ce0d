#pragma once

#include "skillwheel/values/SkillWheelAccess.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace dravo::game {
class IGameSession;
}

namespace skillwheel {

class TSkillWheelStorage;

// The points placed on the wheel's 36 slots.
std::int32_t spentSkillPoints(const TSkillWheelData &wheel);

// What the wheel page and its parts read: the game session, its skill-wheel
// storage and the points the player has and has spent. It keeps no wheel of
// its own: every reader asks the storage anew.
class TSkillWheelPageData {
public:
    void setGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);

    const std::shared_ptr<dravo::game::IGameSession> &gameSession() const { return m_pGameSession; }
    // Null without a session or before the session has its characters' configuration.
    TSkillWheelStorage *storage() const { return m_pStorage.get(); }

    std::optional<TSkillWheelData> currentWheel() const;
    // The storage's change mode of the shown wheel (an ESkillWheelChangeMode);
    // NothingChangeable without a storage.
    std::int32_t accessMode() const;
    bool isLocalPlayer() const;

    int regularSkillPoints() const;
    int specialSkillPoints() const;
    // One point for each mod of the highest grade.
    int modGradesSkillPoints() const;
    int totalSkillPoints() const;
    int spentSkillPoints() const;
    int availableSkillPoints() const;

private:
    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    std::shared_ptr<TSkillWheelStorage> m_pStorage;
};

} // namespace skillwheel
