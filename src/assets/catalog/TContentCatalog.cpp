#include "assets/catalog/TContentCatalog.h"

#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <cmath>
#include <limits>

namespace dravo::assets {

namespace {

bool isIntegral(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()
        && number == std::trunc(number);
}

} // namespace

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

void TContentCatalog::handleCatalogEntry(const TAsset &entry, const QJsonObject &object)
{
    if (entry.m_Type != SPRITESHEET)
        return;
    const QJsonValue spriteType = object.value(QLatin1String("spritetype"));
    const QJsonValue first = object.value(QLatin1String("firstspriteid"));
    const QJsonValue last = object.value(QLatin1String("lastspriteid"));
    if (!isIntegral(spriteType) || !isIntegral(first) || !isIntegral(last))
        return;
    // Sprite ids are unsigned; a negative value wraps like the 32-bit integer it was read as.
    m_pSpritesheetsMetadataManager->addSpritesheet(entry.m_FileName, static_cast<std::uint32_t>(first.toInt()),
                                                   static_cast<std::uint32_t>(last.toInt()), spriteType.toInt());
}

} // namespace dravo::assets
