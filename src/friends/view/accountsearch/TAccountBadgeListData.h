#pragma once

#include "friends/values/TAccountBadge.h"
#include "gamewindow/account/TAccountBadgesModel.h"

#include <QObject>

#include <vector>

namespace dravo::friends {

// The badges of the account an account search found; remade for every result.
class TAccountBadgeListData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *accountBadgesModel READ accountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(std::vector<TAccountBadge> badges = {});
    ~TAccountBadgeListData() override;

    QObject *accountBadgesModel();

private:
    gamewindow::TAccountBadgesModel m_accountBadgesModel;
};

} // namespace dravo::friends
