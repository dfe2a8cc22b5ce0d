/*
 * Collects sprite-id ranges while the base class reads the catalog: the override passes each
 * sheet's file name, first and last id and sprite type to a metadata manager. Other asset types
 * pass through untouched.
 */
#include "assets/catalog/TContentCatalog.h"

#include "shared/json/TJsonObjectValidator.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

namespace dravo::assets {

// The manager exists from construction on, so the getter returns a non-null pointer even before
// loading or when the catalog lists no sheets.
TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

void TContentCatalog::handleCatalogEntry(const TAsset &entry, const QJsonObject &object)
{
    if (entry.m_Type != SPRITESHEET)
        return;
    ::shared::TJsonObjectValidator validator(object);
    const ::shared::TJsonValueValidator spriteType = validator.getValue(QStringLiteral("spritetype")).isInt();
    const ::shared::TJsonValueValidator first = validator.getValue(QStringLiteral("firstspriteid")).isInt();
    const ::shared::TJsonValueValidator last = validator.getValue(QStringLiteral("lastspriteid")).isInt();
    if (!spriteType.isValid() || !first.isValid() || !last.isValid())
        return;
    // Sprite ids are unsigned; a negative value wraps like the 32-bit integer it was read as.
    m_pSpritesheetsMetadataManager->addSpritesheet(entry.m_FileName,
        static_cast<std::uint32_t>(first.value().toInt()), static_cast<std::uint32_t>(last.value().toInt()),
        spriteType.value().toInt());
}

} // namespace dravo::assets
