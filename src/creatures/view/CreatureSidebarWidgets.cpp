/*
 * Connects the creature widgets to the sidebar's widgets manager. The battle lists come as a ready
 * collection whose signals are passed on, while the VIP list and the unjustified-points widget are
 * registered as factories that build a controller from the environment they are given.
 */
#include "creatures/view/CreatureSidebarWidgets.h"

#include "creatures/view/battlelist/TBattleListControllerStorage.h"
#include "creatures/view/unjustifiedpoints/TUnjustifiedPointsWidgetController.h"
#include "creatures/view/vip/TVipWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::creatures {

void addCreatureSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TBattleListControllerStorage> pBattleLists)
{
    gamewindow::TSidebarWidgetsManager *pManager = &widgetsManager;
    // Taken before the shared pointer is moved into the manager below; pBattleLists must not be
    // relied on after that.
    TBattleListControllerStorage *pLists = pBattleLists.get();
    QObject::connect(pLists, &TBattleListControllerStorage::publishGameAction, pManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    QObject::connect(pLists, &TBattleListControllerStorage::widgetVisible, pManager,
        &gamewindow::TSidebarWidgetsManager::widgetVisible);
    QObject::connect(pLists, &TBattleListControllerStorage::widgetHidden, pManager,
        &gamewindow::TSidebarWidgetsManager::widgetHidden);
    // Dropping a list changes which widgets are open, so it triggers the save of that set.
    QObject::connect(pLists, &TBattleListControllerStorage::battleListRemovedFromStorage, pManager,
        &gamewindow::TSidebarWidgetsManager::saveCurrentOpenWidgets);
    widgetsManager.addWidgetCollection(std::move(pBattleLists));

    // Both factories capture nothing and take what they need from their argument, so they can
    // outlive this call.
    widgetsManager.registerWidget(gamewindow::widgettype::VipList,
        [](const gamewindow::TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TVipWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, in.pMouseMapper);
        });
    widgetsManager.registerWidget(gamewindow::widgettype::UnjustifiedPoints,
        [](const gamewindow::TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TUnjustifiedPointsWidgetController>(in.pGameWindowQuickItem, in.pEngine);
        });
}

} // namespace dravo::creatures
