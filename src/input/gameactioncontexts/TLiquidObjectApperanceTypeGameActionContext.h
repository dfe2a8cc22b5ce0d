/*
 * Extends the plain object context with a liquid type and reports its own variant, while the kind
 * stays the inherited 8.
 */
#pragma once

#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

// A fluid container together with the liquid it holds.
class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext {
public:
    // Differs from PlainVariant (0) and the upgradeable variant (2).
    static constexpr std::int32_t Variant = 1;

    TLiquidObjectApperanceTypeGameActionContext(std::uint16_t appearanceTypeID, std::int32_t liquidType);

    std::int32_t getVariant() const override { return Variant; }
    std::int32_t getLiquidType() const { return m_liquidType; }

private:
    std::int32_t m_liquidType;
};

} // namespace dravo::input
