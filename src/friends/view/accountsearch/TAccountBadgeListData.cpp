#include "friends/view/accountsearch/TAccountBadgeListData.h"

namespace dravo::friends {

TAccountBadgeListData::TAccountBadgeListData(std::vector<TAccountBadge> badges)
    // A child, so that QML never takes it over.
    : m_accountBadgesModel(this)
{
    m_accountBadgesModel.setElements(std::move(badges));
}

TAccountBadgeListData::~TAccountBadgeListData() = default;

QObject *TAccountBadgeListData::accountBadgesModel()
{
    return &m_accountBadgesModel;
}

} // namespace dravo::friends
