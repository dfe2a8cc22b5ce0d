#include "AssetFileReading.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "assets/catalog/TContentCatalog.h"
#include "assets/catalog/TSoundCatalog.h"
#include "assets/handler/StaticDataReading.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sprites/spritesheet/SpritesheetImageDecoding.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QImage>

#include <stdexcept>

// Named, so that the files of a unity build keep their helpers apart.
namespace assetfilereading {
namespace {

using namespace dravo;

constexpr std::int32_t HighestFieldCoordinate = 0xFFFF;
constexpr std::int32_t HighestFloor = 15;

bool insideWorld(const worldmap::TWorldMapCoordinate &position)
{
    return position.x >= 0 && position.x <= HighestFieldCoordinate && position.y >= 0 &&
        position.y <= HighestFieldCoordinate && position.z >= 0 && position.z <= HighestFloor;
}

// A valid catalog holds nothing but entries the loader may open.
QString readCatalog(assets::TAssetCatalog &catalog, const QByteArray &bytes)
{
    if (!catalog.loadFromJson(assets::parseJsonDocument(bytes)))
        throw std::runtime_error("Invalid catalog data.");
    for (const assets::TAsset &entry : catalog.getEntries()) {
        if (!entry.m_IsValid || !assets::isPlainAssetFileName(entry.m_FileName))
            return QStringLiteral("a valid catalog with the entry '%1' it cannot load").arg(entry.m_FileName);
    }
    return {};
}

// One sheet of every layout, as the generated content catalog lists them,
// so that sprite ids of the appearances are found in a sheet or between them.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheetRanges()
{
    auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    std::uint32_t first = 1;
    for (std::int32_t spriteType = 0; spriteType < 4; ++spriteType) {
        const auto layout = sprites::spriteLayoutForType(spriteType);
        const auto cells = static_cast<std::uint32_t>(layout->cellsPerRow * layout->rows);
        pMetadata->addSpritesheet(
            QStringLiteral("sprites-%1.png").arg(first), first, first + cells - 1, spriteType);
        first += cells + 10;
    }
    return pMetadata;
}

// The types are found by category and id as the translator finds them, and
// every frame group fills its patterns with whole phases of sprites. (A coin
// id the file lacks gets an empty type of its own from the post-processing,
// which the client has always done: those have no frame group. An outfit
// without an idle or a moving group gets an empty one, which draws nothing.)
QString readAppearances(const QByteArray &bytes)
{
    static const std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata = spritesheetRanges();
    appearances::TAppearancesManager manager(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>());
    manager.loadAppearances(bytes, pMetadata);
    manager.postprocessAppearances(*pMetadata);
    QString broken;
    manager.forEachAppearanceType([&](const appearances::TAppearanceType &type) {
        if (!type.m_FrameGroups.empty() && manager.findAppearanceType(type.m_Category, type.m_ID) != &type)
            broken = QStringLiteral("type %1 of category %2 not found by its id")
                         .arg(type.m_ID)
                         .arg(type.m_Category);
        for (const auto &[key, group] : type.m_FrameGroups) {
            const std::uint64_t perPhase = group.getSpritesPerPhase();
            if (perPhase == 0 || group.m_Sprites.size() % perPhase != 0)
                broken = QStringLiteral("type %1 with a frame group of %2 sprites for %3 a phase")
                             .arg(type.m_ID)
                             .arg(group.m_Sprites.size())
                             .arg(perPhase);
        }
        return broken.isEmpty();
    });
    return broken;
}

QString readStaticData(const QByteArray &bytes)
{
    const cyclopedia::TStaticContentInformation information = assets::readStaticContentInformation(bytes);
    for (const cyclopedia::TStaticHouse &house : information.m_Houses) {
        if (!insideWorld(house.m_Position))
            return QStringLiteral("house %1 outside the world").arg(house.m_HouseID);
    }
    return {};
}

QString readStaticMapData(const QByteArray &bytes)
{
    for (const cyclopedia::THouseMapArea &area : assets::readStaticMapData(bytes)) {
        if (!insideWorld(area.m_TopLeft) || !insideWorld(area.m_BottomRight) || area.m_Extent.width() < 0 ||
            area.m_Extent.height() < 0 || area.m_Extent.floorCount() < 0)
            return QStringLiteral("the area of house %1 reaches outside the world").arg(area.m_HouseID);
    }
    return {};
}

// The map is drawn from its bounds on: what lies there is looked up at once.
QString readMap(const QByteArray &bytes)
{
    cyclopedia::TCyclopediaMapStaticDataStorage storage;
    storage.loadStaticMapData(bytes);
    storage.getAreasInRect(storage.getMapBounds());
    return {};
}

QString readSounds(const QByteArray &bytes)
{
    sound::TSoundMetadataManager manager;
    manager.loadSoundMetadata(bytes, assets::TAsset(assets::SOUNDS, QStringLiteral("sounds.dat")));
    return {};
}

// A sheet decodes to the one size and format the sprites are cut from, or
// to nothing, which the client draws as a magenta sheet: a refused file.
QString readSpritesheet(const QByteArray &bytes)
{
    const QSize size(sprites::SpritesheetSize, sprites::SpritesheetSize);
    const std::shared_ptr<QImage> pImage =
        sprites::decodeSpritesheetImage(::shared::TReadOnlyMemoryBlob(bytes), size);
    if (!pImage || pImage->isNull())
        throw std::runtime_error("no picture");
    if (pImage->size() != size || pImage->format() != QImage::Format_ARGB32_Premultiplied)
        return QStringLiteral("a sheet of %1 x %2 pixels in format %3")
            .arg(pImage->width())
            .arg(pImage->height())
            .arg(pImage->format());
    return {};
}

QString readOfKind(EAssetFileKind kind, const QByteArray &bytes)
{
    switch (kind) {
    case EAssetFileKind::ContentCatalog: {
        assets::TContentCatalog catalog;
        return readCatalog(catalog, bytes);
    }
    case EAssetFileKind::SoundCatalog: {
        assets::TSoundCatalog catalog;
        return readCatalog(catalog, bytes);
    }
    case EAssetFileKind::Appearances:
        return readAppearances(bytes);
    case EAssetFileKind::StaticData:
        return readStaticData(bytes);
    case EAssetFileKind::StaticMapData:
        return readStaticMapData(bytes);
    case EAssetFileKind::Map:
        return readMap(bytes);
    case EAssetFileKind::Sounds:
        return readSounds(bytes);
    case EAssetFileKind::Spritesheet:
        return readSpritesheet(bytes);
    }
    return {};
}

} // namespace
} // namespace assetfilereading

TSelectedReadingResult readAssetFile(const QByteArray &input)
{
    using namespace assetfilereading;
    if (input.isEmpty())
        return {};
    const auto kind = selectedKind<EAssetFileKind>(input, AssetFileKindCount);
    const QByteArray bytes = input.mid(1);
    TSelectedReadingResult result;
    try {
        result.brokenInvariant = readOfKind(kind, bytes);
    } catch (const std::exception &) {
        return {};
    }
    result.taken = true;
    return result;
}
