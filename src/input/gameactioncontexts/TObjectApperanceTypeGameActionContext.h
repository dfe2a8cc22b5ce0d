#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// Which object an action is about, by its appearance type. Variants that carry
// a data byte (liquid, upgrade tier) derive from this class and name
// themselves through getVariant.
class TObjectApperanceTypeGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 8;
    static constexpr std::int32_t PlainVariant = 0;

    explicit TObjectApperanceTypeGameActionContext(std::uint16_t appearanceTypeID);

    int getKind() const override { return Kind; }
    virtual std::uint16_t getAppearanceTypeID() const { return m_appearanceTypeID; }
    virtual std::int32_t getVariant() const { return PlainVariant; }

private:
    std::uint16_t m_appearanceTypeID;
};

} // namespace dravo::input
