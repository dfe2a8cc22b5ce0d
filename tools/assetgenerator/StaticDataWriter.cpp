#include "StaticDataWriter.h"

#include "AppearancesWriter.h"
#include "MapWriter.h"
#include "WorldObjectTypes.h"

namespace dravo::assetgenerator {

namespace {

namespace pb = protobuf;

void setOutfit(pb::protocol::Outfit &outfit, std::uint32_t lookType, std::uint32_t head, std::uint32_t addons)
{
    outfit.set_look_type(lookType);
    outfit.set_addons(addons);
    pb::protocol::OutfitColor &colors = *outfit.mutable_colors();
    colors.set_head(head);
    colors.set_body(133);
    colors.set_legs(17);
    colors.set_feet(0);
}

void setArea(pb::staticdata::HouseMapArea &area, std::uint32_t houseID, std::uint32_t x, std::uint32_t y,
    std::uint32_t z, std::uint32_t width, std::uint32_t height)
{
    area.set_house_id(houseID);
    pb::protocol::MapArea &mapArea = *area.mutable_area();
    mapArea.mutable_origin()->set_x(x);
    mapArea.mutable_origin()->set_y(y);
    mapArea.mutable_origin()->set_z(z);
    mapArea.mutable_extent()->set_width(width);
    mapArea.mutable_extent()->set_height(height);
    mapArea.mutable_extent()->set_floors(0);
}

} // namespace

pb::staticdata::StaticData makeStaticData()
{
    pb::staticdata::StaticData data;
    pb::staticdata::Monster &rat = *data.add_monsters();
    rat.set_race_id(21);
    rat.set_name("Sewer Rat");
    setOutfit(*rat.mutable_outfit(), 21, 0, 0);
    pb::staticdata::Monster &drake = *data.add_monsters();
    drake.set_race_id(70000);
    drake.set_name("Frostdrake \xc3\xa9");
    setOutfit(*drake.mutable_outfit(), 301, 200, 3);
    data.add_monsters()->set_name("Shapeless");

    pb::staticdata::BossMonster &boss = *data.add_boss_monsters();
    boss.set_race_id(1200);
    boss.set_name("The Old Warden");
    setOutfit(*boss.mutable_outfit(), 0, 40, 2);
    boss.mutable_outfit()->set_object_look_type(3031);
    boss.set_flag(true);

    pb::staticdata::Achievement &achievement = *data.add_achievements();
    achievement.set_id(65537);
    achievement.set_name("First Steps");
    achievement.set_description("Walk out of the temple.");
    achievement.set_grade(258);

    pb::staticdata::House &house = *data.add_houses();
    house.set_house_id(4000000000u);
    house.set_name("Harbour Lane 1");
    house.set_description("A small flat by the water.");
    house.set_rent(-5);
    house.set_beds(300);
    house.mutable_position()->set_x(32100);
    house.mutable_position()->set_y(31900);
    house.mutable_position()->set_z(7);
    house.set_size(70000);
    house.set_guild_hall(true);
    house.set_town("Portsend");
    house.set_shop(true);
    data.add_houses()->set_house_id(12);

    pb::staticdata::Quest &quest = *data.add_quests();
    quest.set_id(90000);
    quest.set_name("The Lost Key");
    return data;
}

pb::staticdata::StaticMapData makeStaticMapData()
{
    pb::staticdata::StaticMapData data;
    pb::staticdata::HouseMapArea &raw = *data.add_house_map_areas();
    setArea(raw, 12, 100, 200, 7, 10, 5);
    raw.mutable_area()->mutable_field_data()->set_raw_fields(std::string("\x01\x00\x02", 3));
    pb::staticdata::HouseMapArea &structured = *data.add_house_map_areas();
    setArea(structured, 7, 300, 300, 6, 2, 2);
    structured.mutable_area()->mutable_field_data()->mutable_fields();
    setArea(*data.add_house_map_areas(), 3, 65530, 70000, 20, 100, 1);
    return data;
}

pb::staticdata::StaticMapData makeStaticMapDataWithVillage()
{
    pb::staticdata::StaticMapData data = makeStaticMapData();
    struct TVillageArea {
        std::uint32_t houseID;
        std::uint32_t x, y, z;
        std::uint32_t side, floors;
    };
    // Each around its house's entrance, which lies on floor 7.
    const TVillageArea areas[] = { { 201, 32029, 32041, 7, 3, 1 }, { 202, 32045, 32030, 6, 3, 2 } };
    for (const TVillageArea &village : areas) {
        pb::staticdata::HouseMapArea &area = *data.add_house_map_areas();
        setArea(area, village.houseID, village.x, village.y, village.z, village.side, village.side);
        pb::protocol::MapArea &mapArea = *area.mutable_area();
        mapArea.mutable_extent()->set_floors(village.floors);
        pb::protocol::MapFields fields;
        for (std::uint32_t floor = village.z; floor < village.z + village.floors; ++floor) {
            for (std::uint32_t field = 0; field < village.side * village.side; ++field) {
                fields.add_fields()->add_things()->set_type_id(
                    floor == 7 ? generatedappearances::StoneFloor : generatedappearances::Ground);
            }
        }
        mapArea.mutable_field_data()->set_raw_fields(fields.SerializeAsString());
    }
    return data;
}

pb::staticdata::StaticData makeStaticDataWithVillage()
{
    pb::staticdata::StaticData data = makeStaticData();
    // The village's races stand alone as well: the tests' own, with a name
    // beyond ASCII and a race id cut to its 16 bits, would be shown to the
    // player as the village's creatures. Beside the bestiary's rat and wolf,
    // the sewer rat and the frostdrake of the hunting tasks.
    data.clear_monsters();
    struct TVillageRace {
        std::uint32_t id;
        const char *name;
        const char *outfit;
    };
    const TVillageRace races[] = { { 38, "rat", "rat" }, { 27, "wolf", "wolf" }, { 21, "Sewer Rat", "rat" },
        { 4464, "Frostdrake", "" } };
    for (const TVillageRace &race : races) {
        pb::staticdata::Monster &monster = *data.add_monsters();
        monster.set_race_id(race.id);
        monster.set_name(race.name);
        const worldobjects::TOutfitType *pOutfit = worldobjects::findOutfitType(QLatin1String(race.outfit));
        setOutfit(*monster.mutable_outfit(), pOutfit ? pOutfit->id : 0, 0, 0);
    }
    // The village's houses stand alone in its house list: the tests' own, a
    // house without name or town among them, would be listed beside them
    // and never hear from the world.
    data.clear_houses();
    struct TVillageHouse {
        std::uint32_t id;
        const char *name;
        std::uint32_t x, y, size;
    };
    const TVillageHouse houses[] = { { 201, "Cellar House", 32030, 32042, 63 },
        { 202, "Mill Loft", 32046, 32031, 20 } };
    for (const TVillageHouse &village : houses) {
        pb::staticdata::House &house = *data.add_houses();
        house.set_house_id(village.id);
        house.set_name(village.name);
        house.set_rent(400);
        house.set_beds(2);
        house.mutable_position()->set_x(village.x);
        house.mutable_position()->set_y(village.y);
        house.mutable_position()->set_z(7);
        house.set_size(village.size);
        house.set_town(VillageName);
    }
    return data;
}

QByteArray serialize(const google::protobuf::MessageLite &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace dravo::assetgenerator
