#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::authentication {

// One character of the account as the login service lists it.
struct TCharacterListEntry {
    QString name;
    std::int32_t worldId = 0;
    std::int32_t level = 0;
    QString vocation;
    bool isMale = false;
    bool isHidden = false;
    bool isMainCharacter = false;
    bool tutorial = false;
    // 0 collected, 1 not collected, 2 not available.
    static constexpr std::int32_t DailyRewardCollected = 0, DailyRewardNotCollected = 1;
    std::int32_t dailyRewardState = 2;
    std::uint16_t outfitId = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
};

// In the order of the login reply; names may repeat.
using TCharacterList = std::vector<TCharacterListEntry>;

} // namespace dravo::authentication

Q_DECLARE_METATYPE(dravo::authentication::TCharacterList)
