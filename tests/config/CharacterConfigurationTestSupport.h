/*
 * Builds the parts of a character's configuration for a test and registers them with a manager.
 * Default member initializers create the parts in declaration order, so a part that takes another
 * one is declared below it. The manager is given shared pointers to the objects the struct holds,
 * which lets a test change a part and then save through the manager, or load through the manager
 * and then look at the part. Copying the struct copies pointers, not storages: a second
 * independent character needs a second struct.
 */
#pragma once

#include "config/actionbars/TActionBarOptions.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <memory>
#include <vector>

namespace dravo::test {

// The fifteen parts a session hands to its character configuration manager.
struct TCharacterConfigurationParts {
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPrices =
        std::make_shared<cyclopedia::TItemPriceStorage>();
    // Reads pItemPrices while it is being constructed, so it has to stay below that member. The
    // same goes for pGainWaste, which shares the same price storage.
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTracking =
        std::make_shared<cyclopedia::TItemTrackingStorage>(nullptr, pItemPrices, nullptr);
    std::shared_ptr<questlog::TQuestLogStorage> pQuestLog = std::make_shared<questlog::TQuestLogStorage>();
    std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWaste =
        std::make_shared<cyclopedia::TGainWasteStorage>(pItemPrices, nullptr);
    std::shared_ptr<cyclopedia::TImpactStorage> pImpact = std::make_shared<cyclopedia::TImpactStorage>();
    std::shared_ptr<cyclopedia::TDamageInputStorage> pDamageInput =
        std::make_shared<cyclopedia::TDamageInputStorage>();
    std::shared_ptr<cyclopedia::TProgressStorage> pProgress =
        std::make_shared<cyclopedia::TProgressStorage>();
    // Has to stay below pProgress, because the initializer passes that pointer on.
    std::shared_ptr<cyclopedia::THuntingSessionStorage> pHuntingSession =
        std::make_shared<cyclopedia::THuntingSessionStorage>(pProgress);
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists =
        std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TSidebarOptions> pSidebars = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<config::TActionBarOptions> pActionBars = std::make_shared<config::TActionBarOptions>();
    std::shared_ptr<game::TStatusbarStorage> pStatusbar = std::make_shared<game::TStatusbarStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap =
        std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    std::shared_ptr<game::TOutfitDialogStorage> pOutfitDialog =
        std::make_shared<game::TOutfitDialogStorage>();
    // The leading colons start the lookup at the global namespace; without them a namespace of the
    // same name inside dravo would be found first.
    std::shared_ptr<::skillwheel::TSkillWheelStorage> pSkillWheel =
        std::make_shared<::skillwheel::TSkillWheelStorage>();

    // In the order the session registers them, which is the order of reading and writing.
    std::vector<std::shared_ptr<config::ICharacterConfigurationBase>> all() const
    {
        // Has to match the calls in makeManager entry for entry. A part added to the struct needs
        // a line in both places, at the same position.
        return { pItemPrices, pItemTracking, pQuestLog, pGainWaste, pImpact, pDamageInput, pHuntingSession,
            pProgress, pLootLists, pSidebars, pActionBars, pStatusbar, pCyclopediaMap, pOutfitDialog,
            pSkillWheel };
    }

    // With the program's writer when one is given, as the sessions share it.
    std::shared_ptr<config::TCharacterConfigurationManager> makeManager(
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pHelper,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr) const
    {
        // A call makes a new manager but no new parts, so two managers made from one struct work
        // on the same storages.
        auto pManager = std::make_shared<config::TCharacterConfigurationManager>(
            std::move(pHelper), nullptr, std::move(pWriter));
        pManager->registerPart(pItemPrices);
        pManager->registerPart(pItemTracking);
        pManager->registerPart(pQuestLog);
        pManager->registerPart(pGainWaste);
        pManager->registerPart(pImpact);
        pManager->registerPart(pDamageInput);
        // Goes in ahead of pProgress although it was constructed after it: the registration order
        // is not the declaration order and cannot be read off the members.
        pManager->registerPart(pHuntingSession);
        pManager->registerPart(pProgress);
        pManager->registerPart(pLootLists);
        pManager->registerPart(pSidebars);
        pManager->registerPart(pActionBars);
        pManager->registerPart(pStatusbar);
        pManager->registerPart(pCyclopediaMap);
        pManager->registerPart(pOutfitDialog);
        pManager->registerPart(pSkillWheel);
        return pManager;
    }
};

} // namespace dravo::test
