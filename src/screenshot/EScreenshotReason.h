#pragma once

#include <QString>

#include <cstdint>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::screenshot {

// Why a screenshot is taken: 1 to 13 are the server's events, 50 to 53 the
// client's own, 100 a backlog capture (never written alone), 101 the hotkey.
enum class EScreenshotReason : std::int32_t {
    None = 0,
    Achievement = 1,
    BestiaryEntryCompleted = 2,
    BestiaryEntryUnlocked = 3,
    BossDefeated = 4,
    DeathPvE = 5,
    DeathPvP = 6,
    LevelUp = 7,
    PlayerKillAssist = 8,
    PlayerKill = 9,
    PlayerAttacking = 10,
    TreasureFound = 11,
    SkillUp = 12,
    GiftOfLife = 13,
    HighestDamageDealt = 50,
    HighestHealingDone = 51,
    ValuableLoot = 52,
    LowHealth = 53,
    BacklogCapture = 100,
    Hotkey = 101,
};

// Reasons without an option of their own are always enabled; the others need
// the automatic screenshots and their own option.
bool isScreenshotEnabledForReason(const config::TClientOptions &clientOptions, EScreenshotReason reason);
// The name in file names and in the saved message; "Screenshot" for values
// without one.
QString getScreenshotReasonName(EScreenshotReason reason);

} // namespace dravo::screenshot
