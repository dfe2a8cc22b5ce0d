#pragma once

#include <QtGlobal>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::container {

// What an object slot's renderer needs of an object; each value is 0 for no
// object or one without that trait, the count 1 for anything but a pile.
uint objectTypeIdOf(const appearances::TAppearanceInstance *pObject);
uint objectCountOf(const appearances::TAppearanceInstance *pObject);
uint upgradeTierOf(const appearances::TAppearanceInstance *pObject);
uint liquidTypeOf(const appearances::TAppearanceInstance *pObject);
uint hookDirectionOf(const appearances::TAppearanceInstance *pObject);
uint decoItemObjectIdOf(const appearances::TAppearanceInstance *pObject);

} // namespace dravo::container
