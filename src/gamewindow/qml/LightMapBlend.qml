import QtQuick 2.15
import QtGraphicalEffects 1.15

// The world map multiplied by its light map. A file of its own, so that the
// graphical effects are loaded only where the light map is used, and not for
// the start screen.
Blend {
    mode: "multiply"
}
