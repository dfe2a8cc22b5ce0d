#include "creatures/view/CreatureSidebarWidgets.h"

#include "creatures/view/battlelist/TBattleListControllerStorage.h"
#include "creatures/view/vip/TVipWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::gamewindow {

void addCreatureSidebarWidgets(
    TSidebarWidgetsManager &widgetsManager, std::shared_ptr<TBattleListControllerStorage> pBattleLists)
{
    TSidebarWidgetsManager *pManager = &widgetsManager;
    TBattleListControllerStorage *pLists = pBattleLists.get();
    QObject::connect(pLists, &TBattleListControllerStorage::publishGameAction, pManager,
        &TSidebarWidgetsManager::publishGameAction);
    QObject::connect(pLists, &TBattleListControllerStorage::widgetVisible, pManager,
        &TSidebarWidgetsManager::widgetVisible);
    QObject::connect(
        pLists, &TBattleListControllerStorage::widgetHidden, pManager, &TSidebarWidgetsManager::widgetHidden);
    QObject::connect(pLists, &TBattleListControllerStorage::battleListRemovedFromStorage, pManager,
        &TSidebarWidgetsManager::saveCurrentOpenWidgets);
    widgetsManager.addWidgetCollection(std::move(pBattleLists));

    widgetsManager.registerWidget(
        widgettype::VipList, [](const TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TVipWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, in.pMouseMapper);
        });
}

} // namespace dravo::gamewindow
