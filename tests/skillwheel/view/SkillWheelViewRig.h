/*
 * Shared tools for the view tests: small functions that build and measure wheels, and a rig that
 * ties a skill-wheel storage to a mocked game session. The rig creates the storage, registers it
 * with a configuration manager over a temporary directory, and passes that manager to the session.
 * Tests then change the storage or the player through the rig and let the code under test read
 * them from the session.
 */
#pragma once

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/player/TPlayerData.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/valuetypes/EVocation.h"
#include "skillwheel/SkillWheelTestGems.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "support/TMockGameSession.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace skillwheel::test {

inline int maxOf(int slot)
{
    return StandardGridConfiguration.getSlotMaxPoints(slot);
}

inline std::int32_t spentPoints(const TSkillWheelData &wheel)
{
    std::int32_t sum = 0;
    for (const std::int32_t points : wheel.slotPoints)
        sum += points;
    return sum;
}

// A wheel with the given points on the given slots.
inline TSkillWheelData wheelWith(
    std::initializer_list<std::pair<int, int>> slotPoints, int vocation = WheelKnight)
{
    TSkillWheelData wheel;
    wheel.vocation = vocation;
    // Writes the points as given, without regard to slot maximum or grid. Of two pairs for one
    // slot the later wins, and a slot number must lie within slotPoints.
    for (const auto &[slot, points] : slotPoints)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    return wheel;
}

// A quiet session whose character configuration holds a skill-wheel storage.
class TSkillWheelSessionRig {
public:
    TSkillWheelSessionRig()
    {
        // The manager gets the very storage that pStorage points to, so what a test sets there is
        // what the session's configuration holds.
        m_pConfigurationManager->registerPart(pStorage);
        pSession = dravo::test::makeQuietGameSession(nullptr, m_pConfigurationManager);
    }

    // The own wheel as the server sends it, also made the edited one.
    void setOwnWheel(const TSkillWheelData &wheel, std::int32_t regularPoints,
        std::int32_t changeMode = PointsAddedAndRemoved)
    {
        pStorage->setServerSkillWheel(
            changeMode, QStringLiteral("Knight"), true, regularPoints, 0, {}, wheel);
        // The server's wheel and the edited one are set separately; without this call a test would
        // start with the two apart.
        pStorage->setCurrentSkillWheel(wheel);
    }

    void setPlayerVocation(::shared::EVocation vocation)
    {
        pPlayerData->setVocation(::shared::vocationByte(vocation));
        // Until this is called, getPlayerData keeps the answer that makeQuietGameSession gave it.
        ON_CALL(*pSession, getPlayerData()).WillByDefault(::testing::Return(pPlayerData));
    }

    std::shared_ptr<TSkillWheelStorage> pStorage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> pSession;

private:
    // Must stay ahead of m_pConfigurationManager: members are initialised in the order of
    // declaration, and the manager's initialiser reads this directory's path.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfigurationManager =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
};

} // namespace skillwheel::test
