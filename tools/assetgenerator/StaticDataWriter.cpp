#include "StaticDataWriter.h"

#include "MapWriter.h"
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TWorldFile.h"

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

// The houses the village's world file builds.
const std::vector<testserver::TWorldDescription::THouse> &villageHouses(
    const testserver::TWorldDescription &village)
{
    static const std::vector<testserver::TWorldDescription::THouse> None;
    return village.cyclopedia ? village.cyclopedia->buildings : None;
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
    const testserver::TWorldDescription village =
        testserver::readWorldFile(testserver::TScriptedWorld::villageFile());
    for (const testserver::TWorldDescription::THouse &house : villageHouses(village)) {
        const testserver::TWorldPosition &first = house.firstCorner;
        const testserver::TWorldPosition &last = house.lastCorner;
        pb::staticdata::HouseMapArea &area = *data.add_house_map_areas();
        setArea(area, house.id, static_cast<std::uint32_t>(first.x), static_cast<std::uint32_t>(first.y),
            static_cast<std::uint32_t>(first.z), static_cast<std::uint32_t>(last.x - first.x + 1),
            static_cast<std::uint32_t>(last.y - first.y + 1));
        pb::protocol::MapArea &mapArea = *area.mutable_area();
        mapArea.mutable_extent()->set_floors(static_cast<std::uint32_t>(last.z - first.z + 1));
        // The fields as the world lays them out, the y counted fastest, then
        // the x, then the floor; a run of empty fields is skipped.
        pb::protocol::MapFields fields;
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                for (int y = first.y; y <= last.y; ++y) {
                    const std::vector<testserver::TWorldObject> &objects = village.map.objectsAt({ x, y, z });
                    if (objects.empty() && fields.fields_size() > 0) {
                        pb::protocol::MapField &before = *fields.mutable_fields(fields.fields_size() - 1);
                        before.set_skip_count(before.skip_count() + 1);
                        continue;
                    }
                    pb::protocol::MapField &field = *fields.add_fields();
                    for (const testserver::TWorldObject &object : objects)
                        field.add_things()->set_type_id(object.typeID);
                }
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
    // player as the village's creatures. The rat and the wolf, named as the
    // village names them, are those of its bestiary, prey and hunting tasks.
    data.clear_monsters();
    struct TVillageRace {
        std::uint32_t id;
        const char *name;
        const char *outfit;
    };
    const TVillageRace races[] = { { 38, "Rat", "rat" }, { 27, "Wolf", "wolf" } };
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
    const testserver::TWorldDescription described =
        testserver::readWorldFile(testserver::TScriptedWorld::villageFile());
    for (const testserver::TWorldDescription::THouse &village : villageHouses(described)) {
        pb::staticdata::House &house = *data.add_houses();
        house.set_house_id(village.id);
        house.set_name(village.name.toStdString());
        house.set_rent(static_cast<std::int32_t>(village.rent));
        house.set_beds(village.beds);
        house.mutable_position()->set_x(static_cast<std::uint32_t>(village.entrance.x));
        house.mutable_position()->set_y(static_cast<std::uint32_t>(village.entrance.y));
        house.mutable_position()->set_z(static_cast<std::uint32_t>(village.entrance.z));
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
