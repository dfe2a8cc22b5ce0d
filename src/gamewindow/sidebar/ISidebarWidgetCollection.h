#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"
#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::gamewindow {

class TSidebarWidgetControllerBase;

// The owner of a kind of widget that stands open many times over, each under
// a number of its own (the battle lists, the containers). The widgets manager
// keeps where they stand in the character's layout and hands them the game
// session and the game actions; the owner makes, places and closes them.
class ISidebarWidgetCollection {
public:
    virtual ~ISidebarWidgetCollection() = default;

    // The kind the stored layout keeps them under.
    virtual EWidgetType widgetType() const = 0;
    // The open widgets by number, in ascending order.
    virtual std::map<std::int32_t, TSidebarWidgetControllerBase *> openWidgets() const = 0;
    // The action that opens a stored widget again in the given sidebar.
    virtual std::shared_ptr<input::IGameAction> makeReopenAction(
        TSidebarID sidebarId, std::uint8_t instance) const = 0;
    // The number under which makeReopenAction opens an open widget of the
    // collection again as it is now, once its sidebar has closed it for
    // room; none for one that cannot come back (a container, which the world
    // closes with its window; a widget only the server opens).
    virtual std::optional<std::int32_t> reopenedInstanceOf(const TSidebarWidgetControllerBase &) const
    {
        return std::nullopt;
    }
    // Whether the widget that number opens stands open.
    virtual bool isInstanceOpen(std::int32_t instance) const { return openWidgets().count(instance) != 0; }

    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions) = 0;
    // When the sessions switch and before a stored layout is brought back;
    // the widgets' options are not saved.
    virtual void closeAllWidgets() = 0;
    // Around bringing back a stored layout: what stays open is taken out of
    // the sidebars first and placed again after.
    virtual void beginLayoutRestore() = 0;
    virtual void finishLayoutRestore() = 0;
    virtual void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction) = 0;
    virtual void updateWithTimestamp(::shared::TMilliseconds currentTimestamp) = 0;
};

} // namespace dravo::gamewindow
