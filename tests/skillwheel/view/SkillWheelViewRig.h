#pragma once

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "support/TMockGameSession.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace skillwheel::test {

inline gems::TInventoryGem inventoryGem(std::uint16_t id, int domain, int basicMod1,
    std::optional<int> basicMod2 = {}, std::optional<int> supremeMod = {})
{
    gems::TInventoryGem gem;
    gem.gemId = id;
    gem.domainAffinity = domain;
    gem.basicMod1 = basicMod1;
    gem.hasBasicMod2 = basicMod2.has_value();
    gem.basicMod2 = basicMod2.value_or(0);
    gem.hasSupremeMod = supremeMod.has_value();
    gem.supremeMod = supremeMod.value_or(0);
    return gem;
}

inline int maxOf(int slot)
{
    return StandardGridConfiguration.getSlotMaxPoints(slot);
}

// A wheel with the given points on the given slots.
inline TSkillWheelData wheelWith(std::initializer_list<std::pair<int, int>> slotPoints, int vocation = 0)
{
    TSkillWheelData wheel;
    wheel.vocation = vocation;
    for (const auto &[slot, points] : slotPoints)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    return wheel;
}

// A quiet session whose character configuration holds a skill-wheel storage.
class TSkillWheelSessionRig {
public:
    TSkillWheelSessionRig()
    {
        m_pConfigurationManager->registerPart(pStorage);
        pSession = dravo::test::makeQuietGameSession(nullptr, m_pConfigurationManager);
    }

    // The own wheel as the server sends it, also made the edited one.
    void setOwnWheel(const TSkillWheelData &wheel, std::int32_t regularPoints, std::int32_t changeMode = 1)
    {
        pStorage->setServerSkillWheel(
            changeMode, QStringLiteral("Knight"), true, regularPoints, 0, {}, wheel);
        pStorage->setCurrentSkillWheel(wheel);
    }

    std::shared_ptr<TSkillWheelStorage> pStorage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> pSession;

private:
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfigurationManager =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
};

} // namespace skillwheel::test
