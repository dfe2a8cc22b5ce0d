#pragma once

#include <QByteArray>

#include <memory>

namespace dravo::sprites {
class TSpritesheetsMetadataManager;
}

namespace dravo::assets {

// Takes the bytes of the appearances asset: loads and post-processes the
// appearance types over the sprite-sheet metadata and hands the types traded
// by NPCs to the trader storage. Throws when the appearances cannot be used.
class IAppearancesAssetConsumer
{
public:
    virtual ~IAppearancesAssetConsumer() = default;

    virtual void loadAppearancesAsset(const QByteArray &bytes,
                                      const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &pMetadata) = 0;
};

} // namespace dravo::assets
