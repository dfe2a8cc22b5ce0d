#pragma once

#include "AppearancesWriter.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <memory>

// An appearance-instance factory over the generated appearances.
inline std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> makeGeneratedAppearanceFactory()
{
    auto pMapping = std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    auto pManager = std::make_shared<dravo::appearances::TAppearancesManager>(pMapping);
    auto pMetadata = std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet(QStringLiteral("sheet.png"), 1, 144, 0);
    pManager->loadAppearances(
        dravo::assetgenerator::makeAppearances(1, dravo::assetgenerator::EAppearancesFault::None), pMetadata);
    pManager->postprocessAppearances(*pMetadata);
    return std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(
        pManager, std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(pMapping), 150);
}
