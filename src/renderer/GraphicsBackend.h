#pragma once

namespace dravo::renderer {

enum EGraphicsBackend : int {
    GRAPHICS_BACKEND_OPENGL = 1,
    GRAPHICS_BACKEND_SOFTWARE_OPENGL = 2,
    GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH = 3,
    GRAPHICS_BACKEND_ANGLE_V1 = 4,
    GRAPHICS_BACKEND_ANGLE_V2 = 5,
};

// Chosen once at start from the client options; the software scene graph has
// no atlas and runs no shaders, so textures and highlights take other paths.
extern int graphicsBackendValue;

// Alpha of the highlight colour, swinging with the frame timestamp; written
// by the game client before each frame, read while the scene graph syncs.
extern float highlightPulseOpacity;

inline bool isSoftwareSceneGraph()
{
    return graphicsBackendValue == GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH;
}

} // namespace dravo::renderer
