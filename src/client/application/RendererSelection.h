#pragma once

namespace dravo::client {

// The graphics back-end in use, as the crash reports name it; 3 is the
// software scene graph.
extern int activeRendererIndex;

// Chooses the graphics back-end for the option "rendererIndex" before any
// window exists and returns the back-end number in use.
int applyRendererChoice(int rendererIndex);

} // namespace dravo::client
