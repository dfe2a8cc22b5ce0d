/*
 * Stores count, name and weight for each kind of object and reports changes late and bundled.
 * Setters and the reset only start a timer; objectInfosChanged follows once control is back in the
 * event loop, however many values changed by then. Callers turn a type id into a key with keyOf,
 * and a key without an entry reads as 0 or an empty name.
 */
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"

namespace dravo::container {

using appearances::TObjectAppearanceInstanceTypeID;

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage()
{
    m_NotificationTimer.setSingleShot(true);
    // A zero interval fires on the next pass of the event loop, and starting the running timer
    // again adds no second timeout.
    m_NotificationTimer.setInterval(0);
    connect(&m_NotificationTimer, &QTimer::timeout, this,
        &TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged);
}

// The second part of the key is the liquid type or the tier, depending on the kind. Type 100 at
// tier 2 becomes {100, 2}; at tier 0 it shares {100, 0} with a plain object of that type.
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

void TObjectAppearanceInstanceInfoStorage::resetObjectCounts()
{
    for (auto info = m_ObjectInfos.begin(); info != m_ObjectInfos.end();) {
        // A kind the player no longer carries must not go on showing its count.
        if (info->second.count != 0)
            m_NotificationTimer.start();
        info->second.count = 0;
        // With its count at 0, an entry without name and weight says nothing more than a missing
        // one and is dropped. The others stay, so their names and weights outlast the reset.
        if (info->second.name.isEmpty() && info->second.weight == 0)
            info = m_ObjectInfos.erase(info);
        else
            ++info;
    }
}

template<typename Value>
void TObjectAppearanceInstanceInfoStorage::setValue(
    const TObjectKey &key, Value TObjectInfo::*pField, Value value)
{
    // The lookup creates a missing entry. If the value equals what the new entry holds, the entry
    // stays but no signal is scheduled.
    Value &stored = m_ObjectInfos[key].*pField;
    if (stored == value)
        return;
    stored = std::move(value);
    m_NotificationTimer.start();
}

void TObjectAppearanceInstanceInfoStorage::setObjectCount(const TObjectKey &key, std::uint16_t count)
{
    setValue(key, &TObjectInfo::count, count);
}

void TObjectAppearanceInstanceInfoStorage::setObjectName(const TObjectKey &key, const QString &name)
{
    setValue(key, &TObjectInfo::name, name);
}

void TObjectAppearanceInstanceInfoStorage::setObjectWeight(const TObjectKey &key, std::int32_t weight)
{
    setValue(key, &TObjectInfo::weight, weight);
}

// The pointer leads into the storage itself, so it is for immediate use: resetObjectCounts may
// erase the entry behind it.
const TObjectAppearanceInstanceInfoStorage::TObjectInfo *TObjectAppearanceInstanceInfoStorage::findObjectInfo(
    const TObjectKey &key) const
{
    const auto found = m_ObjectInfos.find(key);
    return found != m_ObjectInfos.end() ? &found->second : nullptr;
}

std::uint16_t TObjectAppearanceInstanceInfoStorage::getObjectCount(const TObjectKey &key) const
{
    const TObjectInfo *pInfo = findObjectInfo(key);
    return pInfo ? pInfo->count : 0;
}

QString TObjectAppearanceInstanceInfoStorage::getObjectName(const TObjectKey &key) const
{
    const TObjectInfo *pInfo = findObjectInfo(key);
    return pInfo ? pInfo->name : QString();
}

std::int32_t TObjectAppearanceInstanceInfoStorage::getObjectWeight(const TObjectKey &key) const
{
    const TObjectInfo *pInfo = findObjectInfo(key);
    return pInfo ? pInfo->weight : 0;
}

void TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged()
{
    emit objectInfosChanged();
}

} // namespace dravo::container
