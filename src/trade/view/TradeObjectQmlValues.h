#pragma once

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::trade {

// The liquid and the hook direction of a traded object as QML names them; a
// value the view has no name for shows as none.
std::uint8_t qmlLiquidType(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject);
std::uint8_t qmlHookDirection(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject);

} // namespace dravo::trade
