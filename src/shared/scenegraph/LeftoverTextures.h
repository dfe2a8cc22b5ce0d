#pragma once

namespace shared {

// Frees the textures that Qt Quick's software scene graph keeps of the last
// pictures of windows that are gone. Qt keeps a picture that no item shows in
// a cache, which a window empties as it ends, after its last frame; and the
// software scene graph frees a picture's texture only in a frame drawn after
// the picture went. So the textures of a window's last pictures would stay
// until the program ends (the OpenGL scene graph frees all of its textures
// with its last window). A window of its own empties the cache and draws that
// frame. Call once the windows are gone, before the application object ends.
void freeLeftoverTextures();

} // namespace shared
