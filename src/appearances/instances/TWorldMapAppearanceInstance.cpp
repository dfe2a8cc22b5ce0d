#include "appearances/instances/TWorldMapAppearanceInstance.h"

namespace dravo::appearances {

TWorldMapAppearanceInstance::~TWorldMapAppearanceInstance() = default;

} // namespace dravo::appearances
