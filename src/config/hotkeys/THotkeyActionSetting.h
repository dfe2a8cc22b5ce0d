#pragma once

#include <QString>

#include <cstdint>

namespace dravo::config {

enum class EHotkeyUseObjectType : std::int32_t {
    Use = 0,
    UseOnYourself = 1,
    UseOnTarget = 2,
    SelectUseTarget = 3,
    Equip = 4,
};

// What one hotkey or one action-bar button does: a chat text, a named game
// action, the use of an object or a passive ability, tested in that order.
class THotkeyActionSetting {
public:
    bool isEmpty() const;
    QString getDisplayText() const;

    bool operator==(const THotkeyActionSetting &other) const;
    bool operator!=(const THotkeyActionSetting &other) const { return !(*this == other); }

    QString chatText;
    bool sendAutomatically = false;
    QString action;
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    std::uint16_t useObject = 0;
    bool hasLiquidType = false;
    std::int32_t liquidType = 0;
    bool hasUpgradeTier = false;
    std::uint8_t upgradeTier = 0;
    bool equipSmartMode = false;
    std::uint8_t passiveAbility = 0;
};

} // namespace dravo::config
