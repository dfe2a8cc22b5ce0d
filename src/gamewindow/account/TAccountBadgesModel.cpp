/*
 * Turns each badge into the values a QML delegate reads by role name: its id, its name and the
 * address of its icon, which is derived from the id.
 */
#include "gamewindow/account/TAccountBadgesModel.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"

namespace dravo::gamewindow {

TAccountBadgesModel::TAccountBadgesModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { BadgeIdRole, "badgeID" },
        { BadgeNameRole, "badgeName" },
        { BadgeIconRole, "badgeIcon" },
    };
    return names;
}

QVariant TAccountBadgesModel::elementData(const dravo::friends::TAccountBadge &badge, int role) const
{
    switch (role) {
    case BadgeIdRole:
        return QVariant::fromValue(static_cast<uint>(badge.badgeId));
    case BadgeNameRole:
        return badge.name;
    case BadgeIconRole:
        return dravo::appearances::getFriendBadgeIconUrl(badge.badgeId);
    // A role outside the three, Qt::DisplayRole included, gives an invalid QVariant, which QML
    // sees as undefined.
    default:
        return QVariant();
    }
}

} // namespace dravo::gamewindow
