/*
 * Maps slot numbers to objects and to tutorial markers, and signals inventoryChanged after changes
 * to either. An emptied slot may stay in the object map with a null pointer, so code that walks
 * the map has to test the pointer as well as the slot. The counting and equipment queries read
 * that map directly, while getSlotDescriptions combines both maps with the slot texts into what a
 * view shows.
 */
#include "container/storage/TInventoryContainer.h"

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <array>
#include <limits>

namespace dravo::container {

namespace {

// The names of the empty slots' pictures, slot 1 first.
constexpr std::array<const char *, 11> SlotImageNames { "head", "neck", "back", "torso", "right-hand",
    "left-hand", "legs", "feet", "finger", "hip", "store-inbox" };

// Builds the one text a slot has room for. Each later match overwrites the earlier one, so the
// order of the tests is the ranking: wear-out, then duration, then pile count, then container
// value.
QString slotText(const appearances::TAppearanceInstance &object, const TInventorySlotTextOptions &options)
{
    QString text;
    if (options.showExpireInInventory) {
        // The formatter is tested as well as the type, because calling an empty std::function
        // throws.
        if (const auto *pWearout =
                dynamic_cast<const appearances::TWearoutObjectAppearanceInstance *>(&object);
            pWearout && options.wearoutText)
            text = options.wearoutText(*pWearout, options.showExpireWhenUnused);
        if (const auto *pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance *>(&object))
            text = pExpire->getObjectDurationText(options.showExpireWhenUnused);
    }
    // A pile of one shows no number and keeps any text set above.
    if (const auto *pPile = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&object);
        pPile && pPile->getCount() > 1)
        text = QString::number(pPile->getCount());
    if (const auto *pContainer =
            dynamic_cast<const appearances::TContainerObjectAppearanceInstance *>(&object);
        pContainer && pContainer->m_IsValueValid)
        text = ::dravo::shared::formatCompactCount(pContainer->m_Value);
    return text;
}

} // namespace

bool TInventoryContainer::isInventorySlot(std::int32_t slot)
{
    return slot >= FirstSlot && slot <= StoreInboxSlot;
}

bool TInventoryContainer::isEquipmentSlot(std::int32_t slot)
{
    return slot >= FirstSlot && slot <= LastEquipmentSlot;
}

QString TInventoryContainer::slotImageUrl(std::int32_t slot)
{
    // This check also guards the array access below: slot 1 reads index 0 and gives
    // "/images/inventory-head.png", slot 11 reads index 10, the last one.
    if (!isInventorySlot(slot))
        return QString();
    return QStringLiteral("/images/inventory-%1.png")
        .arg(QLatin1String(SlotImageNames[static_cast<std::size_t>(slot - FirstSlot)]));
}

void TInventoryContainer::setObject(
    std::int32_t slot, std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    if (!isValidSlot(slot))
        return;
    const auto held = m_Objects.find(slot);
    // A slot without an entry counts as holding null, so emptying an empty slot is no change.
    // Pointers are compared, not contents: setting the same object again after altering it sends
    // no signal.
    const bool unchanged = held != m_Objects.end() ? held->second == pObject : !pObject;
    if (unchanged)
        return;
    m_Objects[slot] = std::move(pObject);
    emit inventoryChanged();
}

std::shared_ptr<appearances::TAppearanceInstance> TInventoryContainer::getObject(std::int32_t slot) const
{
    const auto held = m_Objects.find(slot);
    return held != m_Objects.end() ? held->second : nullptr;
}

std::uint8_t TInventoryContainer::countObjectsOfType(std::uint16_t typeID) const
{
    // Summed wide, so that piles never wrap; the count held at what a byte shows.
    std::uint32_t count = 0;
    for (const auto &[slot, pObject] : m_Objects) {
        if (!pObject || !isInventorySlot(slot) || pObject->getAppearanceType().m_ID != typeID)
            continue;
        const auto *pPile =
            dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pObject.get());
        // Three piles of 100 add up to 300 here and are returned as 255. The store inbox slot is
        // included, unlike in isEquipped.
        count += pPile ? pPile->getCount() : 1;
    }
    return static_cast<std::uint8_t>(
        std::min<std::uint32_t>(count, std::numeric_limits<std::uint8_t>::max()));
}

bool TInventoryContainer::isEquipped(const appearances::TObjectAppearanceInstanceTypeID &key) const
{
    for (const auto &[slot, pObject] : m_Objects) {
        if (!pObject || !isEquipmentSlot(slot) || pObject->getAppearanceType().m_ID != key.m_TypeID)
            continue;
        // Without an upgrade classification the type id alone decides, and the key's kind and tier
        // are not looked at.
        if (!pObject->getAppearanceType().m_UpgradeClassification)
            return true;
        const auto *pUpgradeable =
            dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(pObject.get());
        // A classified object that is not an upgradeable instance is taken as tier 0, so it
        // matches an upgradeable key of tier 0 only.
        const std::uint8_t tier = pUpgradeable ? pUpgradeable->getTier() : 0;
        return key.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE &&
            key.m_Tier == tier;
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(std::uint32_t marker, std::int32_t slot)
{
    // Setting a marker of 0 reads back the same as having none, since getTutorialMarker gives 0
    // for a slot without an entry. The signal is sent even when the value stays the same.
    m_TutorialMarkers[slot] = marker;
    emit inventoryChanged();
}

std::uint32_t TInventoryContainer::getTutorialMarker(std::int32_t slot) const
{
    const auto marker = m_TutorialMarkers.find(slot);
    return marker != m_TutorialMarkers.end() ? marker->second : 0;
}

void TInventoryContainer::clearTutorialMarkers()
{
    m_TutorialMarkers.clear();
    emit inventoryChanged();
}

std::map<std::int32_t, TInventorySlotDescription> TInventoryContainer::getSlotDescriptions(
    const TInventorySlotTextOptions &options) const
{
    std::map<std::int32_t, TInventorySlotDescription> descriptions;
    // Goes by slot number instead of by the stored objects, so the result has all 11 entries. An
    // empty slot gets a null object and no text, but still its marker.
    for (std::int32_t slot = FirstSlot; slot <= StoreInboxSlot; ++slot) {
        TInventorySlotDescription &description = descriptions[slot];
        description.slotID = slot;
        description.pObject = getObject(slot);
        if (description.pObject)
            description.text = slotText(*description.pObject, options);
        description.tutorialMarkerID = getTutorialMarker(slot);
    }
    return descriptions;
}

} // namespace dravo::container
