/*
 * Builds one matching set of appearance objects for a test: a mapping shared by the manager and
 * the tracker, and a factory over those two. The sprite sheet is entered first, then the
 * appearances are loaded and postprocessed, and the tracker and factory come last.
 */
#pragma once

#include "AppearancesWriter.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <memory>

// The generated appearances, loaded and postprocessed, with what tracks and
// makes their instances; sprite ids are drawn from 1 on.
struct TGeneratedAppearances {
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> pMapping;
    std::shared_ptr<dravo::appearances::TAppearancesManager> pManager;
    std::shared_ptr<dravo::appearances::TAppearanceInstanceTracker> pTracker;
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pFactory;
};

inline TGeneratedAppearances makeGeneratedAppearances()
{
    TGeneratedAppearances generated;
    generated.pMapping = std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    generated.pManager = std::make_shared<dravo::appearances::TAppearancesManager>(generated.pMapping);
    auto pMetadata = std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
    // Entered before the load and the postprocessing, since both are handed this metadata.
    pMetadata->addSpritesheet(QStringLiteral("sheet.png"), 1, 144, 0);
    generated.pManager->loadAppearances(
        dravo::assetgenerator::makeAppearances(1, dravo::assetgenerator::EAppearancesFault::None), pMetadata);
    generated.pManager->postprocessAppearances(*pMetadata);
    // Takes the manager's own mapping; a fresh one here would share nothing with it.
    generated.pTracker = std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(generated.pMapping);
    generated.pFactory = std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(
        generated.pManager, generated.pTracker, 150);
    return generated;
}

// An appearance-instance factory over the generated appearances.
inline std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> makeGeneratedAppearanceFactory()
{
    // Each call builds a new set and keeps only the factory from it. A test that also needs the
    // manager or tracker behind the factory keeps the whole struct instead.
    return makeGeneratedAppearances().pFactory;
}
