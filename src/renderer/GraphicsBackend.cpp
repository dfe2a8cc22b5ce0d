/*
 * Gives the renderer's two shared variables their storage and starting values.
 */
#include "renderer/GraphicsBackend.h"

namespace dravo::renderer {

int graphicsBackendValue = GRAPHICS_BACKEND_OPENGL;
float highlightPulseOpacity = 0.0f;

} // namespace dravo::renderer
