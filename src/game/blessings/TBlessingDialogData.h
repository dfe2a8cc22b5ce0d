#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::game {

// The nine blessings are single bits; throws shared::TUnhandledEnumValue for
// any other value.
std::int32_t toBlessing(std::int32_t value);
constexpr std::int32_t AdventurersBlessing = 1;

struct TBlessingCount {
    std::int32_t blessing = 0;
    std::uint8_t charges = 0;
    std::uint8_t chargesFromStore = 0;
};

struct TBlessingHistoryEntry {
    // Unix seconds.
    std::uint32_t time = 0;
    // 0..6; 0 and 5 tell of a blessing lost.
    std::int32_t eventKind = 0;
    QString description;
};

// The blessing state, the death penalties it leaves and the history of
// blessing events, as the blessings dialog shows them. Percentages and
// counts are bytes; larger values from the server show as 255.
struct TBlessingDialogData {
    std::vector<TBlessingCount> blessings;
    std::vector<TBlessingHistoryEntry> history;
    std::uint8_t promotionLossReduction = 0;
    std::uint8_t pvpDeathLower = 0;
    std::uint8_t pvpDeathUpper = 0;
    std::uint8_t pveDeath = 0;
    std::uint8_t backpackLossFirst = 0;
    std::uint8_t itemLossFirst = 0;
    std::uint8_t backpackLossSecond = 0;
    std::uint8_t itemLossSecond = 0;
    bool promoted = false;
    bool hasSkull = false;
    bool amuletOfLoss = false;
};

} // namespace dravo::game

Q_DECLARE_METATYPE(dravo::game::TBlessingDialogData)
