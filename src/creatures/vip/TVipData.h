#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::creatures {

using TCharacterID = std::uint32_t;

// The online state of a watched character; 4 and 5 say that it has just
// logged in or out.
enum EVipState : std::int32_t {
    VipStateOffline = 0,
    VipStateOnline = 1,
    VipStatePending = 2,
    VipStateExerciseWeaponTraining = 3,
    VipStateLoggedIn = 4,
    VipStateLoggedOut = 5,
};

// One entry of the VIP list. The default entry stands for a missing one.
struct TVipData {
    TCharacterID characterID = 0;
    QString name;
    QString description;
    std::uint8_t iconID = 0;
    bool notifyAtLogin = false;
    EVipState state = VipStateOffline;
    std::vector<std::int8_t> groupIDs;
};

// One VIP group. The default group, id 255, stands for a missing one.
struct TVipGroupData {
    std::uint8_t groupID = 255;
    QString name;
    bool editable = false;
};

} // namespace dravo::creatures

Q_DECLARE_METATYPE(dravo::creatures::TVipData)
Q_DECLARE_METATYPE(dravo::creatures::EVipState)
