/*
 * Holds one group entry whose id and name stay as constructed, while its tick can change and is
 * then announced.
 */
#include "creatures/view/vip/TVipGroupInfo.h"

#include <utility>

namespace dravo::creatures {

TVipGroupInfo::TVipGroupInfo(int groupID, QString groupName, bool selected)
    : m_GroupID(groupID)
    , m_GroupName(std::move(groupName))
    , m_Selected(selected)
{
}

void TVipGroupInfo::setSelected(bool selected)
{
    // Without this check a two-way QML binding could keep triggering itself.
    if (selected == m_Selected)
        return;
    m_Selected = selected;
    emit selectedChanged();
}

} // namespace dravo::creatures
