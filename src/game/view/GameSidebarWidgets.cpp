/*
 * Registers one factory per sidebar widget; the manager receives functions that build a controller
 * from the window item and engine given to them. Each factory holds shared ownership of the
 * storage it passes on, so that storage lives at least as long as the factory.
 */
#include "game/view/GameSidebarWidgets.h"

#include "game/premium/TPremiumTimeStorage.h"
#include "game/view/skills/TSkillsWidgetController.h"
#include "game/view/spelllist/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::game {

void addGameSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    using TEnvironment = gamewindow::TSidebarWidgetsManager::TWidgetEnvironment;
    // The manager hands the widget its session after making it; the premium
    // time is the client's and stays the same.
    widgetsManager.registerWidget(gamewindow::widgettype::Skills,
        [pPremiumTimeStorage = std::move(pPremiumTimeStorage)](const TEnvironment &in) {
            auto pController = std::make_unique<TSkillsWidgetController>(in.pGameWindowQuickItem, in.pEngine);
            // The captured pointer is copied, not moved, because the factory may run more than
            // once and each controller needs the storage.
            pController->setPremiumTimeStorage(pPremiumTimeStorage);
            return pController;
        });
    widgetsManager.registerWidget(
        gamewindow::widgettype::SpellList, [pSpellInfoStorage](const TEnvironment &in) {
            return std::make_unique<TSpellListWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, pSpellInfoStorage);
        });
}

} // namespace dravo::game
