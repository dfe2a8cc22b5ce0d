/*
 * Holds a snapshot of account data that is filled once in the constructor and then only read, with
 * the badges kept both as a plain vector and as a list model for QML.
 */
#include "gamewindow/account/TAccountInfoQmlData.h"

#include "gamewindow/account/TAccountBadgesModel.h"

namespace dravo::gamewindow {

TAccountInfoQmlData::TAccountInfoQmlData(bool canShowAccountInfos, bool isOnline, bool isPremium,
    const QString &loyaltyTitle, std::vector<dravo::friends::TAccountBadge> badges)
    : m_canShowAccountInfos(canShowAccountInfos)
    , m_isOnline(isOnline)
    , m_isPremium(isPremium)
    , m_loyaltyTitle(loyaltyTitle)
    , m_badges(std::move(badges))
    // A child, so that QML never takes it over and it goes with its owner.
    , m_pBadgesModel(new TAccountBadgesModel(this))
{
    // Reads the member, because the parameter of nearly the same name was moved from above. The
    // vector stays filled afterwards, since badges() hands out a reference to it.
    m_pBadgesModel->setElements(m_badges);
}

TAccountInfoQmlData::~TAccountInfoQmlData() = default;

bool TAccountInfoQmlData::canShowAccountInfos() const
{
    return m_canShowAccountInfos;
}

bool TAccountInfoQmlData::isOnline() const
{
    return m_isOnline;
}

bool TAccountInfoQmlData::isPremium() const
{
    return m_isPremium;
}

QString TAccountInfoQmlData::loyaltyTitle() const
{
    return m_loyaltyTitle;
}

QObject *TAccountInfoQmlData::accountBadges() const
{
    return m_pBadgesModel;
}

const std::vector<dravo::friends::TAccountBadge> &TAccountInfoQmlData::badges() const
{
    return m_badges;
}

} // namespace dravo::gamewindow
