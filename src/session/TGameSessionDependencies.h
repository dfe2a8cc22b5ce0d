#pragma once

#include <memory>

namespace shared {
class IClockService;
class TPlayerFileWriter;
} // namespace shared

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace dravo::appearances

namespace dravo::config {
class TClientOptions;
class TSettingsFilesHold;
} // namespace dravo::config

namespace dravo::cyclopedia {
class TItemPriceStorage;
}

namespace dravo::input {
class TKeyboardShortcutHandler;
}

namespace dravo::shared {
class TDravoClipboardHelper;
class TDravoFileSystemHelper;
class TDravoUrlTools;
} // namespace dravo::shared

namespace dravo::sound {
class TSoundController;
}

namespace dravo::game {

class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;

// What the game client lends every kind of session: its long-lived managers
// and storages. A session keeps the shared ones for its own life; the two
// info storages are the client's and outlive every session.
struct TGameSessionDependencies {
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    // Where the character's files wait while a settings backup is restored.
    std::shared_ptr<config::TSettingsFilesHold> pSettingsFilesHold;
    // The thread the character's files are written on, the program's.
    std::shared_ptr<::shared::TPlayerFileWriter> pPlayerFileWriter;
    std::shared_ptr<dravo::shared::TDravoClipboardHelper> pClipboardHelper;
    std::shared_ptr<dravo::shared::TDravoUrlTools> pUrlTools;
    std::shared_ptr<::shared::IClockService> pClockService;
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage;
    std::shared_ptr<sound::TSoundController> pSoundController;
    std::shared_ptr<input::TKeyboardShortcutHandler> pKeyboardShortcutHandler;
    std::shared_ptr<TSpellInfoStorage> pSpellInfoStorage;
    std::shared_ptr<const TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage;
};

} // namespace dravo::game
