/*
 * Registers the sidebar types with Qt's meta-type system and looks up the sidebar options behind a
 * game session.
 */
#include "gamewindow/sidebar/SidebarTypes.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"

#include <QMetaType>

#include <cstddef>

namespace dravo::gamewindow {

void registerSidebarMetaTypes()
{
    // The signals name these types by their aliases.
    qRegisterMetaType<std::size_t>("std::size_t");
    // Queued connections find a type by the name spelled in the signal, so the qualified and the
    // short spelling are both registered for the same type.
    qRegisterMetaType<TSidebarID>("dravo::gamewindow::TSidebarID");
    qRegisterMetaType<TSidebarID>("TSidebarID");
    qRegisterMetaType<EWidgetType>("dravo::gamewindow::EWidgetType");
    qRegisterMetaType<EWidgetType>("EWidgetType");
}

std::shared_ptr<config::TSidebarOptions> sidebarOptionsOf(const game::IGameSession *pGameSession)
{
    if (pGameSession == nullptr)
        return nullptr;
    const auto pConfiguration = pGameSession->getCharacterConfigurationManager();
    return pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
}

} // namespace dravo::gamewindow
