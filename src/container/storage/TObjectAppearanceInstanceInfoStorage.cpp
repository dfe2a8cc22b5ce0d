#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"

#include <QMetaObject>

namespace dravo::container {

using appearances::TObjectAppearanceInstanceTypeID;

TObjectAppearanceInstanceInfoStorage::TObjectKey TObjectAppearanceInstanceInfoStorage::keyOf(
    const TObjectAppearanceInstanceTypeID &typeId)
{
    switch (typeId.m_Kind) {
    case TObjectAppearanceInstanceTypeID::KIND_LIQUID:
        return { typeId.m_TypeID, static_cast<std::uint8_t>(typeId.m_LiquidType) };
    case TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE:
        return { typeId.m_TypeID, typeId.m_Tier };
    default:
        return { typeId.m_TypeID, 0 };
    }
}

std::uint16_t TObjectAppearanceInstanceInfoStorage::getOwnedAmount(
    const TObjectAppearanceInstanceTypeID &typeId) const
{
    const auto found = m_ownedAmounts.find(keyOf(typeId));
    return found == m_ownedAmounts.end() ? 0 : found->second;
}

QString TObjectAppearanceInstanceInfoStorage::getName(const TObjectAppearanceInstanceTypeID &typeId) const
{
    const auto found = m_names.find(keyOf(typeId));
    return found == m_names.end() ? QString() : found->second;
}

void TObjectAppearanceInstanceInfoStorage::addNames(const std::map<TObjectKey, QString> &names)
{
    for (const auto &[key, name] : names)
        m_names[key] = name;
    announceChange();
}

void TObjectAppearanceInstanceInfoStorage::setOwnedAmounts(std::map<TObjectKey, std::uint16_t> amounts)
{
    m_ownedAmounts = std::move(amounts);
    announceChange();
}

void TObjectAppearanceInstanceInfoStorage::announceChange()
{
    if (m_changeAnnounced)
        return;
    m_changeAnnounced = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changeAnnounced = false;
            emit objectInfosChanged();
        },
        Qt::QueuedConnection);
}

} // namespace dravo::container
