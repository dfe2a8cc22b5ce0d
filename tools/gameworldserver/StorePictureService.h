#pragma once

namespace httptest {
class TStoreImageService;
}

namespace dravo::gameworld {

// Every picture of the scripted world's store and its banner, as the asset
// generator paints them, served by the stand-in image service.
void serveStorePictures(httptest::TStoreImageService &service);

} // namespace dravo::gameworld
