#pragma once

#include "game/spells/PassiveAbilityInfo.h"
#include "game/spells/TInfoTableIterator.h"

#include <QObject>

#include <cstddef>
#include <optional>

namespace dravo::game {

// Reads the passive-ability table for the whole client, the way the spell
// information storage reads spells.
class TPassiveAbilityInfoStorage : public QObject {
    Q_OBJECT

public:
    struct TUnchanged {
        void operator()(TPassiveAbilityInfo &) const { }
    };
    using TPassiveAbilityIterator = TInfoTableIterator<std::uint8_t, TPassiveAbilityInfo, TUnchanged>;

    using QObject::QObject;

    // Throws std::out_of_range for an id the table lacks.
    virtual TPassiveAbilityInfo passiveAbilityInfo(std::uint8_t abilityId) const;
    virtual std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(std::uint8_t abilityId) const;
    virtual std::size_t passiveAbilityCount() const;
    virtual TPassiveAbilityIterator begin() const;
    virtual TPassiveAbilityIterator end() const;
    // Empty for an id the table lacks.
    virtual QString passiveAbilityName(std::uint8_t abilityId) const;
};

} // namespace dravo::game
