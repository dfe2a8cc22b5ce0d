/*
 * Parses two protobuf messages into the client's own structs: monsters, bosses, achievements,
 * houses and quests from one, house map areas from the other. The parse comes first, so results
 * are built only from a message that was read completely; after that no record is rejected. Masked
 * numbers keep just their low bits, while coordinates are clamped to the world. No state is kept
 * between calls, and records keep the order of the message.
 */
#include "assets/handler/StaticDataReading.h"

#include "proto/StaticData.pb.h"
#include "proto/StaticMapData.pb.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::assets {

namespace {

namespace pb = dravo::protobuf;

// Both limits are the highest valid coordinate, not a count: floors run from 0 to 15.
constexpr std::uint32_t HighestFieldCoordinate = 0xFFFF;
constexpr std::uint32_t HighestFloor = 15;

// The length is passed explicitly, so a NUL inside the text does not end it. Malformed UTF-8 turns
// into replacement characters instead of failing.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Indices past the palette's 133 colours draw as its first colour.
std::uint8_t paletteIndex(std::uint32_t value)
{
    // The low byte is taken before the range check, so 300 becomes 44 and is kept, while 200
    // becomes 0.
    const auto index = static_cast<std::uint8_t>(value & 0xFF);
    return index > 133 ? 0 : index;
}

// ParseFromArray also returns false when a required field is missing, so the failure text covers
// more than damaged bytes.
template<typename TMessage>
void parseOrThrow(TMessage &message, const QByteArray &bytes, const char *failure)
{
    if (!message.ParseFromArray(bytes.constData(), bytes.size()))
        throw std::runtime_error(failure);
}

// A template because the two monster messages are separate generated classes that share accessor
// names. A boss is filled through its TStaticMonster part, and the caller adds the flag. An unset
// outfit or colour message reads as its default instance, so no presence check is needed.
template<typename TMonsterMessage>
void readMonster(const TMonsterMessage &source, cyclopedia::TStaticMonster &monster)
{
    monster.m_RaceID = static_cast<std::uint16_t>(source.race_id() & 0xFFFF);
    monster.m_Name = fromUtf8(source.name());
    const pb::protocol::Outfit &outfit = source.outfit();
    monster.m_LookType = static_cast<std::uint16_t>(outfit.look_type() & 0xFFFF);
    monster.m_ObjectTypeID = static_cast<std::uint16_t>(outfit.object_look_type() & 0xFFFF);
    const pb::protocol::OutfitColor &colors = outfit.colors();
    monster.m_OutfitConfiguration.m_HeadColor = paletteIndex(colors.head());
    monster.m_OutfitConfiguration.m_TorsoColor = paletteIndex(colors.body());
    monster.m_OutfitConfiguration.m_LegsColor = paletteIndex(colors.legs());
    monster.m_OutfitConfiguration.m_DetailColor = paletteIndex(colors.feet());
    // The add-ons are a bit mask: 1 sets the first, 2 the second, 3 both.
    monster.m_OutfitConfiguration.m_HasFirstAddOn = outfit.addons() & 1;
    monster.m_OutfitConfiguration.m_HasSecondAddOn = (outfit.addons() >> 1) & 1;
}

// Caps a position to the world and its extent to what remains of the world after it.
void capToWorld(std::uint32_t &position, std::uint32_t &extent, std::uint32_t highest)
{
    // The position must be capped first, because the unsigned subtraction below would wrap for a
    // position beyond the limit. At x 65000 with width 1000 the extent shrinks to 535; at x 70000
    // the position becomes 65535 and the extent 0.
    position = std::min(position, highest);
    extent = std::min(extent, highest - position);
}

} // namespace

cyclopedia::TStaticContentInformation readStaticContentInformation(const QByteArray &bytes)
{
    pb::staticdata::StaticData data;
    parseOrThrow(data, bytes, "Invalid static data.");

    cyclopedia::TStaticContentInformation information;
    information.m_Monsters.reserve(static_cast<std::size_t>(data.monsters_size()));
    for (const pb::staticdata::Monster &source : data.monsters())
        readMonster(source, information.m_Monsters.emplace_back());

    information.m_Bosses.reserve(static_cast<std::size_t>(data.boss_monsters_size()));
    for (const pb::staticdata::BossMonster &source : data.boss_monsters()) {
        cyclopedia::TStaticBoss &boss = information.m_Bosses.emplace_back();
        readMonster(source, boss);
        boss.m_Flag = source.flag();
    }

    information.m_Achievements.reserve(static_cast<std::size_t>(data.achievements_size()));
    for (const pb::staticdata::Achievement &source : data.achievements()) {
        cyclopedia::TStaticAchievement &achievement = information.m_Achievements.emplace_back();
        // Larger ids lose their upper bits: 65537 is stored as 1.
        achievement.m_ID = static_cast<std::uint16_t>(source.id() & 0xFFFF);
        achievement.m_Grade = static_cast<std::uint8_t>(source.grade() & 0xFF);
        achievement.m_Name = fromUtf8(source.name());
        achievement.m_Description = fromUtf8(source.description());
    }

    information.m_Houses.reserve(static_cast<std::size_t>(data.houses_size()));
    for (const pb::staticdata::House &source : data.houses()) {
        cyclopedia::TStaticHouse &house = information.m_Houses.emplace_back();
        house.m_HouseID = source.house_id();
        house.m_Name = fromUtf8(source.name());
        house.m_Description = fromUtf8(source.description());
        house.m_Town = fromUtf8(source.town());
        house.m_Size = static_cast<std::uint16_t>(source.size() & 0xFFFF);
        house.m_Beds = static_cast<std::uint8_t>(source.beds() & 0xFF);
        house.m_Rent = source.rent();
        house.m_GuildHall = source.guild_hall();
        house.m_Shop = source.shop();
        const pb::protocol::Coordinate &position = source.position();
        // The clamp works on the unsigned value, before the cast. Cast first, 4294967295 would
        // become -1 and slip under the upper limit; this way it becomes 65535.
        house.m_Position = worldmap::TWorldMapCoordinate(
            static_cast<std::int32_t>(std::min(position.x(), HighestFieldCoordinate)),
            static_cast<std::int32_t>(std::min(position.y(), HighestFieldCoordinate)),
            static_cast<std::int32_t>(std::min(position.z(), HighestFloor)));
    }

    information.m_Quests.reserve(static_cast<std::size_t>(data.quests_size()));
    for (const pb::staticdata::Quest &source : data.quests()) {
        cyclopedia::TStaticQuest &quest = information.m_Quests.emplace_back();
        quest.m_ID = source.id();
        quest.m_Name = fromUtf8(source.name());
    }
    return information;
}

cyclopedia::TStaticMapData readStaticMapData(const QByteArray &bytes)
{
    pb::staticdata::StaticMapData data;
    parseOrThrow(data, bytes, "Invalid static map data.");

    cyclopedia::TStaticMapData areas;
    areas.reserve(static_cast<std::size_t>(data.house_map_areas_size()));
    for (const pb::staticdata::HouseMapArea &source : data.house_map_areas()) {
        cyclopedia::THouseMapArea &area = areas.emplace_back();
        area.m_HouseID = source.house_id();
        const pb::protocol::MapArea &mapArea = source.area();
        // Local copies, because capToWorld changes both of its arguments in place.
        std::uint32_t x = mapArea.origin().x();
        std::uint32_t y = mapArea.origin().y();
        std::uint32_t z = mapArea.origin().z();
        std::uint32_t width = mapArea.extent().width();
        std::uint32_t height = mapArea.extent().height();
        std::uint32_t floors = mapArea.extent().floors();
        // All three axes are capped before the corners are computed, so the sums below neither
        // wrap nor leave the world, and the casts to signed keep their values.
        capToWorld(x, width, HighestFieldCoordinate);
        capToWorld(y, height, HighestFieldCoordinate);
        capToWorld(z, floors, HighestFloor);
        const auto signedOf = [](std::uint32_t value) { return static_cast<std::int32_t>(value); };
        area.m_TopLeft = worldmap::TWorldMapCoordinate(signedOf(x), signedOf(y), signedOf(z));
        // The corner is origin plus capped extent: x 100 with width 10 gives 110.
        area.m_BottomRight =
            worldmap::TWorldMapCoordinate(signedOf(x + width), signedOf(y + height), signedOf(z + floors));
        area.m_Extent = worldmap::TWorldMapExtent { signedOf(width), signedOf(height), signedOf(floors) };
        // An area without raw fields keeps its default field data. Otherwise the bytes are copied,
        // since the message that owns them is destroyed on return.
        if (mapArea.field_data().has_raw_fields()) {
            const std::string &raw = mapArea.field_data().raw_fields();
            area.m_FieldData = QByteArray(raw.data(), static_cast<int>(raw.size()));
        }
    }
    return areas;
}

} // namespace dravo::assets
