#pragma once

#include "assets/catalog/TAssetCatalog.h"

#include <memory>

namespace dravo::sprites {
class TSpritesheetsMetadataManager;
}

namespace dravo::assets {

// The content catalog also collects the sprite-id ranges of its sprite sheets.
class TContentCatalog : public TAssetCatalog {
public:
    TContentCatalog();

    const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &getSpritesheetsMetadataManager() const
    {
        return m_pSpritesheetsMetadataManager;
    }

protected:
    // A sheet without all three integral sprite keys stays a valid entry but
    // registers no range. A duplicate or overlapping range throws
    // std::invalid_argument out of loadFromJson.
    void handleCatalogEntry(const TAsset &entry, const QJsonObject &object) override;

private:
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

} // namespace dravo::assets
