/*
 * Registers a factory for each analytics sidebar widget with the widgets manager. No widget is
 * built here: a factory receives the window item and the QML engine when it is called and returns
 * a new controller that the caller owns. The factories run after this function has returned, so
 * they capture the shared services by value. Most of them pass their controller through one helper
 * that attaches the premium time storage.
 */
#include "cyclopedia/view/analytics/AnalyticsSidebarWidgets.h"

#include "cyclopedia/view/analytics/TAnalyticsSelectorWidgetController.h"
#include "cyclopedia/view/analytics/TDamageInputWidgetController.h"
#include "cyclopedia/view/analytics/THuntingSessionWidgetController.h"
#include "cyclopedia/view/analytics/TImpactWidgetController.h"
#include "cyclopedia/view/analytics/TLootAndWasteWidgetController.h"
#include "cyclopedia/view/analytics/TLootTrackerWidgetController.h"
#include "cyclopedia/view/analytics/TPartyHuntWidgetController.h"
#include "cyclopedia/view/analytics/TProgressWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::cyclopedia {

void addAnalyticsSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
{
    using Environment = gamewindow::TSidebarWidgetsManager::TWidgetEnvironment;
    // The manager hands a widget its session after making it; the premium
    // state comes with it from here.
    const auto withPremium = [pPremiumTimeStorage](auto pController) {
        // The call needs the concrete controller type, so it comes before the pointer is converted
        // to the base class. The generic parameter lets one helper serve the different
        // controllers.
        pController->connectToPremiumTimeStorage(pPremiumTimeStorage);
        return std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>(std::move(pController));
    };
    // One controller class serves both analysers. The mode is captured by value, so each factory
    // keeps its own after the loop has moved on.
    for (const auto mode : { TLootAndWasteWidgetController::Loot, TLootAndWasteWidgetController::Waste }) {
        widgetsManager.registerWidget(mode == TLootAndWasteWidgetController::Loot
                ? gamewindow::widgettype::LootAnalyser
                : gamewindow::widgettype::WasteAnalyser,
            [withPremium, mode](const Environment &in) {
                return withPremium(std::make_unique<TLootAndWasteWidgetController>(
                    mode, in.pGameWindowQuickItem, in.pEngine));
            });
    }
    // This tracker and the damage input analyser are returned directly, without the premium
    // storage.
    widgetsManager.registerWidget(gamewindow::widgettype::LootTracker, [](const Environment &in) {
        return std::make_unique<TLootTrackerWidgetController>(in.pGameWindowQuickItem, in.pEngine);
    });
    widgetsManager.registerWidget(
        gamewindow::widgettype::ProgressAnalyser, [withPremium](const Environment &in) {
            return withPremium(
                std::make_unique<TProgressWidgetController>(in.pGameWindowQuickItem, in.pEngine));
        });
    widgetsManager.registerWidget(
        gamewindow::widgettype::ImpactAnalyser, [withPremium](const Environment &in) {
            return withPremium(
                std::make_unique<TImpactWidgetController>(in.pGameWindowQuickItem, in.pEngine));
        });
    widgetsManager.registerWidget(gamewindow::widgettype::DamageInputAnalyser, [](const Environment &in) {
        return std::make_unique<TDamageInputWidgetController>(in.pGameWindowQuickItem, in.pEngine);
    });
    widgetsManager.registerWidget(
        gamewindow::widgettype::PartyHuntAnalyser, [withPremium](const Environment &in) {
            return withPremium(
                std::make_unique<TPartyHuntWidgetController>(in.pGameWindowQuickItem, in.pEngine));
        });
    // The factory captures a pointer because a by-value capture of the reference would try to copy
    // the manager, which as a QObject cannot be copied. The manager must still exist when the
    // factory runs.
    gamewindow::TSidebarWidgetsManager *pManager = &widgetsManager;
    widgetsManager.registerWidget(
        gamewindow::widgettype::AnalyticsSelector, [withPremium, pManager](const Environment &in) {
            auto pSelector =
                std::make_unique<TAnalyticsSelectorWidgetController>(in.pGameWindowQuickItem, in.pEngine);
            using Selector = TAnalyticsSelectorWidgetController;
            // With the selector as receiver, Qt drops both connections when the selector is
            // destroyed, so a closed selector gets no more calls.
            QObject::connect(pManager, &gamewindow::TSidebarWidgetsManager::widgetVisible, pSelector.get(),
                &Selector::onWidgetVisible);
            QObject::connect(pManager, &gamewindow::TSidebarWidgetsManager::widgetHidden, pSelector.get(),
                &Selector::onWidgetHidden);
            // The widgets already open show as checked from the start.
            for (gamewindow::EWidgetType type = gamewindow::widgettype::BossTracker;
                 type <= gamewindow::widgettype::PartyHuntAnalyser; ++type) {
                // The signals only tell of later changes, so the current state is fetched once
                // here. The loop covers the consecutive types from BossTracker to
                // PartyHuntAnalyser, both included; a type numbered outside that range would not
                // start as checked.
                if (pManager->openWidget(type) != nullptr)
                    pSelector->onWidgetVisible(type);
            }
            // Moving the unique_ptr leaves the controller at its address, so the connections made
            // above stay valid.
            return withPremium(std::move(pSelector));
        });
    // The file system helper and the writer go to this widget alone. The copied shared pointers
    // keep both alive for as long as the factory exists, even if the caller lets go of its own.
    widgetsManager.registerWidget(gamewindow::widgettype::HuntingSessionAnalyser,
        [withPremium, pFileSystemHelper, pWriter](const Environment &in) {
            return withPremium(std::make_unique<THuntingSessionWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, pFileSystemHelper, pWriter));
        });
}

} // namespace dravo::cyclopedia
