/*
 * A list model over a vector of badges, whose role names and per-badge values are supplied by two
 * overrides.
 */
#pragma once

#include "friends/values/TAccountBadge.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

namespace dravo::gamewindow {

// The badges of another account, for its information page.
class TAccountBadgesModel
    : public dravo::shared::TSimpleVectorAbstractListModel<dravo::friends::TAccountBadge> {
    Q_OBJECT

public:
    enum ERole {
        // Starts above Qt::UserRole so that no role collides with those Qt defines itself.
        BadgeIdRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeIconRole,
    };

    explicit TAccountBadgesModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const dravo::friends::TAccountBadge &badge, int role) const override;
};

} // namespace dravo::gamewindow
