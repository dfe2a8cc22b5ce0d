#pragma once

#include "input/gameactions/IGameAction.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::game {
class IPremiumStatusProvider;
}

namespace dravo::creatures {

class ILocateWhitelist;
class TVipStorage;

// The entries of the VIP widget's menus: the widget's own, a group's and a VIP's.
class TVipWidgetGameActionProvider {
public:
    // Before the server names the world type, no locate-whitelist entry is offered.
    static constexpr std::int32_t UnknownWorldType = -1;
    static constexpr std::int32_t OptionalPvpWorldType = 1;

    TVipWidgetGameActionProvider(
        std::shared_ptr<TVipStorage> pVipStorage, std::shared_ptr<ILocateWhitelist> pLocateOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    virtual input::TGameActionList getGameActions(bool offlineVipsHidden, bool vipGroupsHidden) const;
    virtual input::TGameActionList getGameActionsForVip(
        const QString &vipName, const QString &groupName, bool offlineVipsHidden, bool vipGroupsHidden) const;
    virtual input::TGameActionList getGameActionsForGroup(const QString &groupName) const;
    virtual void setPremiumTimeStorage(std::shared_ptr<game::IPremiumStatusProvider> pPremiumTimeStorage);
    virtual void setWorldType(std::int32_t worldType);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<ILocateWhitelist> m_pLocateOptionsStorage;
    std::shared_ptr<game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    std::int32_t m_worldType = UnknownWorldType;
};

} // namespace dravo::creatures
