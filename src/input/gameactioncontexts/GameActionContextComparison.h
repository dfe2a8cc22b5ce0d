#pragma once

namespace dravo::input {

class IGameActionContext;
class TObjectApperanceTypeGameActionContext;

// Exact equality of two contexts. Contexts of the trade windows, the unknown
// location and action buttons are never equal, not even to themselves: they
// do not name one place that two actions could share.
bool isEqualGameActionContext(const IGameActionContext &a, const IGameActionContext &b);

// Equality that ignores what does not change the place or the object: a field
// with and without its stack position, an object type whatever its liquid,
// tier or decoration. A drop onto the same place and the tutorial's expected
// actions are recognised with it.
bool isEquivalentGameActionContext(const IGameActionContext &a, const IGameActionContext &b);

// Same variant, same variant value (liquid or tier) and same type id; a
// decoration kit's object is not compared.
bool isEqualObjectAppearanceTypeContext(
    const TObjectApperanceTypeGameActionContext &a, const TObjectApperanceTypeGameActionContext &b);

} // namespace dravo::input
