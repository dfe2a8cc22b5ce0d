#pragma once

#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::creatures {

// The world map's highlighted thing. The world-map render provider stands
// above the creature handlers and takes the highlight through this; an empty
// instance removes it.
class ICreatureHighlight {
public:
    virtual ~ICreatureHighlight() = default;
    virtual void setHighlightedInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance) = 0;
};

} // namespace dravo::creatures
