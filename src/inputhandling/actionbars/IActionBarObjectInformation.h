#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <set>

namespace dravo::input {

// What the action bars learn about the objects on their buttons from the
// session's containers: the amount the player owns, the object's name, a
// way to ask the server for the names still missing, and what the character
// wears. The containers of a session implement it; the action bars only read it.
class IActionBarObjectInformation : public QObject {
    Q_OBJECT

public:
    using TObjectTypeSet = appearances::TObjectAppearanceInstanceTypeSet;

    // 0 while the server has not told.
    virtual std::uint16_t getOwnedAmount(
        const appearances::TObjectAppearanceInstanceTypeID &objectType) const = 0;
    // Empty while the server has not told.
    virtual QString getObjectName(const appearances::TObjectAppearanceInstanceTypeID &objectType) const = 0;
    virtual void requestObjectInformation(const TObjectTypeSet &objectTypes) = 0;
    // Whether the character wears an object of the type; an upgradeable one
    // only with the type's tier. Without an inventory nothing is worn.
    virtual bool isEquipped(const appearances::TObjectAppearanceInstanceTypeID &) const { return false; }

signals:
    void objectInfosChanged();
    void inventoryChanged();
};

} // namespace dravo::input
