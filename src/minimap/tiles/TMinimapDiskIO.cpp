#include "minimap/tiles/TMinimapDiskIO.h"

namespace dravo::minimap {

TMinimapDiskIO::~TMinimapDiskIO() = default;

} // namespace dravo::minimap
