#include "TAssetGenerator.h"

#include "AppearancesWriter.h"
#include "LzmaContainer.h"
#include "MapPictures.h"
#include "MapWriter.h"
#include "ReadableSprites.h"
#include "SoundsWriter.h"
#include "SpritesheetImage.h"
#include "StaticDataWriter.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TWorldFile.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <stdexcept>
#include <zlib.h>

namespace dravo::assetgenerator {

namespace {

void writeFileBytes(const QDir &directory, const QString &name, const QByteArray &bytes)
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("Cannot write " + file.fileName().toStdString());
}

QJsonObject entry(const QString &type, const QString &file)
{
    return QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("file"), file } };
}

std::uint32_t cellsOf(int spriteType)
{
    const auto layout = sprites::spriteLayoutForType(spriteType);
    return static_cast<std::uint32_t>(layout->cellsPerRow * layout->rows);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray typed = type + data;
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    char crc[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()),
                              static_cast<uInt>(typed.size()))),
        crc);
    return QByteArray(length, 4) + typed + QByteArray(crc, 4);
}

// A PNG file whose header declares a picture far larger than any sheet; a
// reader that trusted it would allocate gigabytes before finding the pixel data short.
QByteArray pngOfHugeImage()
{
    char header[13] = {};
    qToBigEndian<quint32>(50000, header);
    qToBigEndian<quint32>(50000, header + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", QByteArray(header, sizeof header)) +
        pngChunk("IDAT", QByteArray(16, '\0')) + pngChunk("IEND", QByteArray());
}

// What the village's traders buy and sell, as its world file has them deal.
std::vector<TTraderOffer> villageTraderOffers()
{
    std::vector<TTraderOffer> offers;
    for (const auto &npc : testserver::readWorldFile(testserver::TScriptedWorld::villageFile()).npcs) {
        for (const auto &ware : npc.wares) {
            offers.push_back(
                { ware.typeID, npc.creature.name.toStdString(), VillageName, ware.buyPrice, ware.sellPrice });
        }
    }
    return offers;
}

} // namespace

TAssetGenerator::TAssetGenerator(const QString &baseDirectory)
    : m_BaseDirectory(baseDirectory)
{
    if (!m_BaseDirectory.mkpath(QStringLiteral("assets")) ||
        !m_BaseDirectory.mkpath(QStringLiteral("sounds")))
        throw std::runtime_error("Cannot create the asset directories under " + baseDirectory.toStdString());
}

QDir TAssetGenerator::getContentDirectory() const
{
    return QDir(m_BaseDirectory.filePath(QStringLiteral("assets")));
}

QDir TAssetGenerator::getSoundDirectory() const
{
    return QDir(m_BaseDirectory.filePath(QStringLiteral("sounds")));
}

void TAssetGenerator::writeContentFile(const QString &name, const QByteArray &bytes) const
{
    writeFileBytes(getContentDirectory(), name, bytes);
}

void TAssetGenerator::writeSoundFile(const QString &name, const QByteArray &bytes) const
{
    writeFileBytes(getSoundDirectory(), name, bytes);
}

void TAssetGenerator::writeContentCatalog(const QJsonArray &entries) const
{
    writeContentFile(QStringLiteral("catalog-content.json"), QJsonDocument(entries).toJson());
}

void TAssetGenerator::writeSoundCatalog(const QJsonArray &entries) const
{
    writeSoundFile(QStringLiteral("catalog-sound.json"), QJsonDocument(entries).toJson());
}

void TAssetGenerator::writeCompleteAssets(bool includeDamagedSpritesheets, EAssetSet set)
{
    // The sheets are laid out before they are drawn: the appearances name
    // their sprite ids, and the readable pictures follow the appearances.
    // One sheet of every layout for the tests, then the world object table's
    // two of small sprites and one of large ones.
    struct TSheet {
        int spriteType;
        std::uint32_t first;
    };
    const bool withWorlds = set != EAssetSet::Tests;
    std::vector<TSheet> sheets;
    // Ids between sheets stay unused.
    constexpr std::uint32_t Gap = 10;
    std::uint32_t next = m_NextSpriteID;
    for (const int spriteType : { 0, 1, 2, 3, 0, 3, 0 }) {
        if (sheets.size() == 4 && !withWorlds)
            break;
        sheets.push_back({ spriteType, next });
        next += cellsOf(spriteType) + Gap;
    }
    std::optional<TWorldSpriteSheets> world;
    if (withWorlds)
        world = TWorldSpriteSheets { sheets[4].first, sheets[5].first, sheets[6].first };
    const auto appearances = buildAppearances(sheets.front().first, EAppearancesFault::None, world,
        withWorlds ? villageTraderOffers() : std::vector<TTraderOffer> {});
    const bool readable = set == EAssetSet::Readable;
    const TSpriteRoles roles = readable ? spriteRolesOf(appearances) : TSpriteRoles {};

    for (const TSheet &sheet : sheets) {
        const std::uint32_t count = cellsOf(sheet.spriteType);
        const QImage image = readable ? paintReadableSpritesheet(sheet.spriteType, sheet.first, count, roles)
                                      : makeSpritesheetImage(sheet.spriteType, sheet.first, count);
        const QByteArray packed = packLzmaContainer(encodePng(image));
        const QString name =
            QStringLiteral("sprites-%1-%2.png").arg(sheet.first).arg(sheet.first + count - 1);
        // The first sheet is listed without its ".lzma" suffix: the client finds it all the same.
        const QString catalogName = &sheet == &sheets.front() ? name : name + QStringLiteral(".lzma");
        m_NextSpriteID = sheet.first;
        addSpritesheet(
            catalogName, name + QStringLiteral(".lzma"), packed, sheet.spriteType, count, QString());
    }
    m_NextSpriteID += Gap;
    addStaticData(withWorlds);
    if (includeDamagedSpritesheets) {
        addDamagedSpritesheets();
        addDamagedStaticData();
    }

    // The appearances stay the catalog's first entry.
    writeContentFile(QStringLiteral("appearances.dat"), serialize(appearances));
    m_ContentEntries.prepend(entry(QStringLiteral("appearances"), QStringLiteral("appearances.dat")));

    writeContentCatalog(m_ContentEntries);
    writeSoundCatalog(m_SoundEntries);
}

void TAssetGenerator::addSpritesheet(const QString &catalogName, const QString &storedName,
    const QByteArray &bytes, int spriteType, std::uint32_t count, const QString &fault)
{
    writeContentFile(storedName, bytes);
    const std::uint32_t last = m_NextSpriteID + count - 1;
    QJsonObject object = entry(QStringLiteral("sprite"), catalogName);
    object.insert(QStringLiteral("firstspriteid"), static_cast<qint64>(m_NextSpriteID));
    object.insert(QStringLiteral("lastspriteid"), static_cast<qint64>(last));
    object.insert(QStringLiteral("spritetype"), spriteType);
    m_ContentEntries.append(object);
    m_Spritesheets.push_back(TGeneratedSpritesheet { catalogName, m_NextSpriteID, last, spriteType, fault });
    m_NextSpriteID = last + 1;
}

void TAssetGenerator::addStaticData(bool withWorlds)
{
    writeContentFile(QStringLiteral("map.dat"), serialize(withWorlds ? makeVillageMap() : makeMap()));
    m_ContentEntries.append(entry(QStringLiteral("map"), QStringLiteral("map.dat")));
    // The map asks for its resource files itself; they are in no catalog.
    writeContentFile(QLatin1String(MapMaskFileName) + QStringLiteral(".lzma"),
        packLzmaContainer(encodePng(makeSpritesheetImage(0, 1, 1))));
    if (withWorlds) {
        const testserver::TWorldDescription village =
            testserver::readWorldFile(testserver::TScriptedWorld::villageFile());
        writeContentFile(QLatin1String(VillageSatellitePictureFileName) + QStringLiteral(".lzma"),
            packLzmaContainer(encodePng(paintSatellitePicture(village.map, VillageMapPictureArea))));
        writeContentFile(QLatin1String(VillageMinimapPictureFileName) + QStringLiteral(".lzma"),
            packLzmaContainer(encodePng(paintMinimapPicture(village.map, VillageMapPictureArea))));
    }

    writeSoundFile(QStringLiteral("sounds.dat"), serialize(makeSounds()));
    m_SoundEntries.append(entry(QStringLiteral("sounds"), QStringLiteral("sounds.dat")));
    for (const generatedsounds::TGeneratedSoundFile &file : generatedsounds::files())
        writeSoundFile(QLatin1String(file.fileName), makeSoundFile(file));
    // The catalogue asks for the sounds it keeps in memory; this one is listed as well.
    m_SoundEntries.append(entry(QStringLiteral("sound"), QLatin1String(generatedsounds::Unused)));

    writeContentFile(QStringLiteral("staticdata.dat"),
        serialize(withWorlds ? makeStaticDataWithVillage() : makeStaticData()));
    m_ContentEntries.append(entry(QStringLiteral("staticdata"), QStringLiteral("staticdata.dat")));
    // Listed without its suffix, like the first sprite sheet.
    writeContentFile(QStringLiteral("staticmapdata.dat.lzma"),
        packLzmaContainer(serialize(withWorlds ? makeStaticMapDataWithVillage() : makeStaticMapData())));
    m_ContentEntries.append(entry(QStringLiteral("staticmapdata"), QStringLiteral("staticmapdata.dat")));
}

void TAssetGenerator::addDamagedStaticData()
{
    const QByteArray staticData = serialize(makeStaticData());
    const QByteArray mapData = serialize(makeStaticMapData());
    const QByteArray map = serialize(makeMap());
    const QByteArray sounds = serialize(makeSounds());
    // A length prefix of 2^31 - 1 bytes for the first monster, with a few bytes behind it.
    const QByteArray hugeLength = QByteArray("\x0a\xff\xff\xff\xff\x07", 6) + QByteArray(8, '\x08');
    const QByteArray stream = compressLzmaAlone(staticData);

    struct TDamage {
        const char *keyword;
        const char *fault;
        QByteArray bytes;
        bool packed = false;
        bool sound = false;
    };
    const TDamage damages[] = {
        { "staticdata", "truncated", staticData.left(staticData.size() - 3) },
        { "staticdata", "huge-length", hugeLength },
        { "staticdata", "end-group", QByteArray("\x0c", 1) },
        { "staticdata", "huge-declared-size",
            writeLzmaContainer({ std::uint64_t(1) << 40, static_cast<std::uint64_t>(stream.size()) }, stream),
            true },
        { "staticmapdata", "truncated", mapData.left(mapData.size() - 2) },
        { "staticmapdata", "not-protobuf", QByteArray("these bytes are no message") },
        { "map", "truncated", map.left(map.size() - 2) },
        { "map", "not-protobuf", QByteArray("these bytes are no message") },
        { "sounds", "truncated", sounds.left(sounds.size() - 2), false, true },
        { "sounds", "not-protobuf", QByteArray("these bytes are no message"), false, true },
    };
    for (const TDamage &damage : damages) {
        const QString name = QStringLiteral("damaged-%1-%2.dat")
                                 .arg(QLatin1String(damage.keyword), QLatin1String(damage.fault));
        if (damage.sound) {
            writeSoundFile(name, damage.bytes);
            m_SoundEntries.append(entry(QLatin1String(damage.keyword), name));
        } else {
            writeContentFile(damage.packed ? name + QStringLiteral(".lzma") : name, damage.bytes);
            m_ContentEntries.append(entry(QLatin1String(damage.keyword), name));
        }
        m_DamagedStaticData.push_back(TDamagedStaticData { name, QLatin1String(damage.fault) });
    }
}

void TAssetGenerator::addDamagedSpritesheets()
{
    const QByteArray png = encodePng(makeSpritesheetImage(3, m_NextSpriteID, 36));
    const QByteArray stream = compressLzmaAlone(png);
    const auto unpacked = static_cast<std::uint64_t>(png.size());
    const auto packed = static_cast<std::uint64_t>(stream.size());

    QByteArray badProperties = stream;
    badProperties[0] = static_cast<char>(225);
    const QByteArray truncated = stream.left(stream.size() / 2);

    struct TDamage {
        const char *fault;
        QByteArray bytes;
    };
    const TDamage damages[] = {
        { "bad-properties", writeLzmaContainer({ unpacked, packed }, badProperties) },
        { "truncated-stream",
            writeLzmaContainer({ unpacked, static_cast<std::uint64_t>(truncated.size()) }, truncated) },
        { "size-past-end", writeLzmaContainer({ unpacked, packed + 100000 }, stream) },
        { "huge-declared-size", writeLzmaContainer({ std::uint64_t(1) << 50, packed }, stream) },
        { "wrong-dimensions",
            packLzmaContainer(encodePng(makeSpritesheetImage(0, 1, 1).copy(0, 0, 100, 60))) },
        { "huge-dimensions", packLzmaContainer(pngOfHugeImage()) },
        { "not-an-image", packLzmaContainer(QByteArray("these bytes are no picture at all")) },
        { "no-container", QByteArray("neither packed nor a picture") },
    };
    for (const TDamage &damage : damages) {
        const QString name = QStringLiteral("damaged-%1.png.lzma").arg(QLatin1String(damage.fault));
        addSpritesheet(name, name, damage.bytes, 3, 36, QLatin1String(damage.fault));
    }
}

} // namespace dravo::assetgenerator
