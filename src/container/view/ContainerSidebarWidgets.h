#pragma once

#include "container/view/dialogs/TWorldTraderNames.h"
#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/TSessionOpenedSidebarWidgetCollection.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TSidebarManager;
class TSidebarWidgetsManager;
} // namespace dravo::gamewindow

namespace dravo::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace dravo::input

namespace dravo::container {

class TContainerStorageController;
class TDepotSearchDetailListStorage;
class TDepotSearchWidgetController;

// Hands the widgets manager the container storage as the owner of the
// container widgets.
void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers);

// The depot search widget: opened when the server starts a depot search,
// removed when the server ends it or the player closes it.
class TDepotSearchWidgetCollection : public gamewindow::TSessionOpenedSidebarWidgetCollection {
    Q_OBJECT

public:
    // A kind of its own, which the stored layouts have no name for.
    static constexpr gamewindow::EWidgetType WidgetType = 9;

    TDepotSearchWidgetCollection(std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
        QQuickItem *pGameWindowQuickItem, std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames worldTraders = {});

    TDepotSearchWidgetController *widget() const;

private:
    void connectToGameSession(
        game::IGameSession &session, ::shared::TQtConnectionManager &connections) override;
    std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> makeWidget() override;
    // The search takes the keyboard at once, so that the player can type the name.
    void placeWidget(gamewindow::TSidebarWidgetControllerBase &widget) override;

    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TWorldTraderNames m_WorldTraders;
};

} // namespace dravo::container
