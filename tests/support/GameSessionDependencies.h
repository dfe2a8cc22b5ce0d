#pragma once

#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "session/TGameSessionDependencies.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/controller/TSoundController.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayerManager.h"

#include <memory>

namespace dravo::test {

// A sound controller over the catalogue, with a cache and settings of its
// own and no pool of players: it follows a session and plays nothing.
inline std::shared_ptr<dravo::sound::TSoundController> makeSoundController(
    std::shared_ptr<dravo::sound::TSoundMetadataManager> pMetadata,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper = nullptr)
{
    auto pSoundManager = std::make_shared<dravo::sound::TSoundManager>(
        pMetadata, std::make_shared<dravo::assets::TAssetFileSystemHelper>(std::move(pFileSystemHelper)));
    return std::make_shared<dravo::sound::TSoundController>(pMetadata, pSoundManager,
        std::weak_ptr<dravo::sound::TSoundPlayerManager>(),
        std::make_shared<dravo::sound::TSoundConfiguration>(
            std::make_shared<dravo::config::TClientOptions>()));
}

// What the game client lends a session, made fresh for a test or benchmark:
// options, prices, sounds and keyboard shortcuts of their own, over the given
// files, appearances and clock. A caller drops or swaps a part by assigning
// its member.
inline dravo::game::TGameSessionDependencies makeGameSessionDependencies(
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<dravo::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<dravo::game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const dravo::game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
{
    dravo::game::TGameSessionDependencies dependencies;
    dependencies.pFileSystemHelper = std::move(pFileSystemHelper);
    dependencies.pAppearancesManager = std::move(pAppearancesManager);
    dependencies.pAppearanceInstanceFactory = std::move(pAppearanceInstanceFactory);
    dependencies.pClientOptions = std::make_shared<dravo::config::TClientOptions>();
    dependencies.pClockService = std::move(pClockService);
    dependencies.pItemPriceStorage = std::make_shared<dravo::cyclopedia::TItemPriceStorage>();
    dependencies.pUrlTools = std::make_shared<dravo::shared::TDravoUrlTools>();
    dependencies.pSoundController = makeSoundController(
        std::make_shared<dravo::sound::TSoundMetadataManager>(), dependencies.pFileSystemHelper);
    dependencies.pKeyboardShortcutHandler = std::make_shared<dravo::input::TKeyboardShortcutHandler>(
        dependencies.pClientOptions, std::make_shared<dravo::chat::TChatModeManager>(),
        dependencies.pClockService, dravo::input::TSpellIDFromText());
    dependencies.pSpellInfoStorage = std::move(pSpellInfoStorage);
    dependencies.pPassiveAbilityInfoStorage = std::move(pPassiveAbilityInfoStorage);
    return dependencies;
}

} // namespace dravo::test
