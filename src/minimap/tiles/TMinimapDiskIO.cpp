/*
 * Registers the types carried by the minimap's signals with Qt's meta-type system, and gives the
 * abstract disk interface its constructor, which keeps the file system helper for the subclasses.
 */
#include "minimap/tiles/TMinimapDiskIO.h"

namespace dravo::minimap {

void registerMinimapMetaTypes()
{
    // Both spellings are registered because Qt looks up a queued argument by the type name written
    // in the signal's signature; the short name alone would not match the qualified one.
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    qRegisterMetaType<TMinimapTile>("dravo::minimap::TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<TMinimapTileID>("dravo::minimap::TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<dravo::minimap::TMinimapTile>");
    qRegisterMetaType<protobuf::minimap::MinimapMarkerFileContent>(
        "dravo::protobuf::minimap::MinimapMarkerFileContent");
    qRegisterMetaType<std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent>");
}

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

} // namespace dravo::minimap
