#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
class TWearoutObjectAppearanceInstance;
struct TObjectAppearanceInstanceTypeID;
} // namespace dravo::appearances

namespace dravo::container {

// What one inventory slot shows.
struct TInventorySlotDescription {
    std::int32_t slotID = 0;
    std::shared_ptr<appearances::TAppearanceInstance> pObject;
    QString text;
    bool acceptsDrop = true;
    bool isUpdatable = true;
    std::uint32_t tutorialMarkerID = 0;
    QString managedContainerTooltip;

    bool hasObject() const { return pObject != nullptr; }
};

// How the slot texts show what wears out or expires: the expiry options of
// the client (show expiry in the inventory, show it while unused too) and the
// charges text of a wear-out object, which the interface formats.
struct TInventorySlotTextOptions {
    bool showExpireInInventory = false;
    bool showExpireWhenUnused = false;
    std::function<QString(const appearances::TWearoutObjectAppearanceInstance &object, bool force)>
        wearoutText;
};

// The slots the character wears and carries, with the object in each and the
// tutorial markers that point at them.
class TInventoryContainer : public QObject {
    Q_OBJECT

public:
    static constexpr std::int32_t FirstSlot = 1;
    static constexpr std::int32_t LastEquipmentSlot = 10;
    static constexpr std::int32_t StoreInboxSlot = 11;

    TInventoryContainer() = default;

    // Slots 1 to 11; the store inbox is no equipment.
    static bool isInventorySlot(std::int32_t slot);
    static bool isEquipmentSlot(std::int32_t slot);
    // The picture of the empty slot; empty for a slot without one.
    static QString slotImageUrl(std::int32_t slot);

    // A slot outside the inventory is ignored; a change is announced.
    virtual void setObject(std::int32_t slot, std::shared_ptr<appearances::TAppearanceInstance> pObject);
    virtual std::shared_ptr<appearances::TAppearanceInstance> getObject(std::int32_t slot) const;
    virtual bool isValidSlot(std::int32_t slot) const { return isInventorySlot(slot); }
    // A pile counts its pieces, any other object one; the sum is held at 255.
    virtual std::uint8_t countObjectsOfType(std::uint16_t typeID) const;
    // The first worn object of the type decides; an upgradeable one must
    // match the key's tier, which the key must then have.
    virtual bool isEquipped(const appearances::TObjectAppearanceInstanceTypeID &key) const;
    virtual void setTutorialMarker(std::uint32_t marker, std::int32_t slot);
    virtual std::uint32_t getTutorialMarker(std::int32_t slot) const;
    virtual void clearTutorialMarkers();

    // One description per inventory slot, by slot id.
    std::map<std::int32_t, TInventorySlotDescription> getSlotDescriptions(
        const TInventorySlotTextOptions &options) const;

signals:
    void inventoryChanged();

private:
    std::map<std::int32_t, std::shared_ptr<appearances::TAppearanceInstance>> m_Objects;
    std::map<std::int32_t, std::uint32_t> m_TutorialMarkers;
};

} // namespace dravo::container
