#pragma once

#include "AppearancesWriter.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace dravo::test {

// A factory over the generated appearances, drawn from sprite ids 1 on.
class GeneratedAppearancesFactoryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto pMetadata = std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
        pMetadata->addSpritesheet(QStringLiteral("sheet.png"), 1, 144, 0);
        m_pManager->loadAppearances(
            dravo::assetgenerator::makeAppearances(1, dravo::assetgenerator::EAppearancesFault::None),
            pMetadata);
        m_pManager->postprocessAppearances(*pMetadata);
    }

    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pManager =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    std::shared_ptr<dravo::appearances::TAppearanceInstanceTracker> m_pTracker =
        std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping);
    dravo::appearances::TAppearanceInstanceFactory m_Factory { m_pManager, m_pTracker, 150 };
};

} // namespace dravo::test
