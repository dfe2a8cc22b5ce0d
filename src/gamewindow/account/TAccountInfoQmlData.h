#pragma once

#include "friends/values/TAccountBadge.h"

#include <QObject>
#include <QString>

#include <vector>

namespace dravo::gamewindow {

class TAccountBadgesModel;

// The public account data of a character, as the character-information page
// shows it. Read-only: new data make a new object.
class TAccountInfoQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos READ canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle CONSTANT)
    Q_PROPERTY(QObject *accountBadges READ accountBadges CONSTANT)

public:
    TAccountInfoQmlData(bool canShowAccountInfos, bool isOnline, bool isPremium, const QString &loyaltyTitle,
        std::vector<dravo::friends::TAccountBadge> badges);
    ~TAccountInfoQmlData() override;

    bool canShowAccountInfos() const;
    bool isOnline() const;
    bool isPremium() const;
    QString loyaltyTitle() const;
    // Owned by this object and deleted with it.
    QObject *accountBadges() const;
    const std::vector<dravo::friends::TAccountBadge> &badges() const;

private:
    bool m_canShowAccountInfos = false;
    bool m_isOnline = false;
    bool m_isPremium = false;
    QString m_loyaltyTitle;
    std::vector<dravo::friends::TAccountBadge> m_badges;
    TAccountBadgesModel *m_pBadgesModel = nullptr;
};

} // namespace dravo::gamewindow
