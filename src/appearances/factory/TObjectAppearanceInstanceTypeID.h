#pragma once

#include "appearances/instances/TLiquidObjectAppearanceInstance.h"

#include <QMetaType>

#include <cstdint>
#include <set>

namespace dravo::appearances {

// What identifies the look of an object without the object itself.
struct TObjectAppearanceInstanceTypeID {
    enum EKind : std::int32_t {
        KIND_PLAIN = 0,
        KIND_LIQUID = 1,
        KIND_CUMULATIVE = 2,
        KIND_HANGABLE = 3,
        KIND_UPGRADEABLE = 4,
        KIND_DECO_ITEM_KIT = 5,
    };

    std::uint16_t m_TypeID = 0;
    std::int32_t m_Kind = KIND_PLAIN;
    ELiquidType m_LiquidType = LIQUID_EMPTY;
    std::uint8_t m_Count = 0;
    std::int32_t m_HookDirection = 0;
    std::uint8_t m_Tier = 0;
    std::uint16_t m_DecorationObjectID = 0;

    // Orders by type id, liquid type and tier; a pile's count does not count.
    struct TCompareWithoutCount {
        bool operator()(
            const TObjectAppearanceInstanceTypeID &left, const TObjectAppearanceInstanceTypeID &right) const;
    };
};

// Kinds of object, each once whatever its count.
using TObjectAppearanceInstanceTypeSet =
    std::set<TObjectAppearanceInstanceTypeID, TObjectAppearanceInstanceTypeID::TCompareWithoutCount>;

} // namespace dravo::appearances

Q_DECLARE_METATYPE(dravo::appearances::TObjectAppearanceInstanceTypeID)
