#include "TranslatorFixture.h"
#include "proto/SharedStructures.pb.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

namespace pp = dravo::protobuf::protocol;

struct InstanceRow {
    const char *label;
    const char *hex; // starting with the u16 type id
    std::function<void(pp::AppearanceInstance &)> expected;
};

void PrintTo(const InstanceRow &row, std::ostream *os)
{
    *os << row.label;
}

class AppearanceInstanceReadTest : public ::testing::TestWithParam<InstanceRow> { };

TEST_P(AppearanceInstanceReadTest, ReadsExactlyTheExtraBytesOfItsKind)
{
    const InstanceRow &row = GetParam();
    const QByteArray bytes = hexBytes(row.hex);
    TranslatorFixture f(bytes + '\x5a');
    pp::AppearanceInstance instance;
    f.pTranslator->readAppearanceInstance(instance);
    pp::AppearanceInstance expected;
    row.expected(expected);
    EXPECT_EQ(instance.SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(bytes.size()));
}

void colors(pp::OutfitColor *p, unsigned head, unsigned body, unsigned legs, unsigned feet)
{
    p->set_head(head);
    p->set_body(body);
    p->set_legs(legs);
    p->set_feet(feet);
}

INSTANTIATE_TEST_SUITE_P(Objects, AppearanceInstanceReadTest,
    ::testing::Values(
        InstanceRow { "PlainObject", "c800", [](pp::AppearanceInstance &i) { i.set_type_id(200); } },
        // In both the cumulative and the container set: cumulative wins.
        InstanceRow { "CumulativeBeforeContainer",
            "6400"
            "05",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(100);
                i.MutableExtension(pp::cumulative_object)->set_count(5);
            } },
        InstanceRow { "Liquid",
            "6500"
            "03",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(101);
                i.MutableExtension(pp::liquid_object)->set_liquid_type(3);
            } },
        InstanceRow { "ContainerWithoutFlags",
            "6600"
            "00",
            [](pp::AppearanceInstance &i) { i.set_type_id(102); } },
        // Bit 4 carries no bytes.
        InstanceRow { "ContainerAllFlags",
            "6600"
            "0f"
            "01000000"
            "02000000"
            "08000000",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(102);
                auto *p = i.MutableExtension(pp::container_object);
                p->set_flags(15);
                p->set_flag1_value(1);
                p->set_flag2_value(2);
                p->set_flag8_value(8);
            } },
        InstanceRow { "ShowOffSocketWithObjectLook",
            "6700"
            "0000"
            "2c01"
            "0000"
            "03"
            "01",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(103);
                auto *p = i.MutableExtension(pp::show_off_socket_object);
                p->mutable_outfit()->set_object_look_type(300);
                p->mutable_mount();
                p->set_direction(3);
                p->set_flag(true);
            } },
        InstanceRow { "ShowOffSocketWithOutfitAndMount",
            "6700"
            "8000"
            "01020304"
            "03"
            "9000"
            "00000000"
            "07"
            "00",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(103);
                auto *p = i.MutableExtension(pp::show_off_socket_object);
                p->mutable_outfit()->set_look_type(128);
                colors(p->mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                p->mutable_outfit()->set_addons(3);
                p->mutable_mount()->set_look_type(144);
                p->set_direction(7);
                p->set_flag(false);
            } },
        InstanceRow { "Upgradeable",
            "6800"
            "02",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(104);
                i.MutableExtension(pp::upgradeable_object)->set_tier(2);
            } },
        InstanceRow { "Wearout",
            "6900"
            "10000000"
            "01",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(105);
                auto *p = i.MutableExtension(pp::wearout_object);
                p->set_value(16);
                p->set_flag(true);
            } },
        InstanceRow { "Expiring",
            "6a00"
            "20000000"
            "00",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(106);
                auto *p = i.MutableExtension(pp::expire_object);
                p->set_value(32);
                p->set_flag(false);
                p->set_is_expire_stop(false);
            } },
        InstanceRow { "ExpireStop",
            "6b00"
            "20000000"
            "02",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(107);
                auto *p = i.MutableExtension(pp::expire_object);
                p->set_value(32);
                p->set_flag(true);
                p->set_is_expire_stop(true);
            } },
        InstanceRow { "DecorationKit",
            "6c00"
            "3412",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(108);
                i.MutableExtension(pp::deco_item_kit_object)->set_decoration_type_id(0x1234);
            } },
        // Creature turn: id, direction, unpassable flag.
        InstanceRow { "CreatureTurn",
            "6300"
            "44332211"
            "02"
            "01",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(99);
                auto *c = i.MutableExtension(pp::creature_data);
                c->set_known_creature_id(0x11223344);
                c->set_creature_id(0x11223344);
                c->set_direction(2);
                c->set_unpassable(true);
            } },
        // New creature of type 0 replacing nobody; vocation byte 13 is stored as 3,
        // icons of category 2 keep only their value.
        InstanceRow { "NewCreature",
            "6100"
            "00000000"
            "0a000000"
            "00"
            "0200"
            "4142"
            "64"
            "01"
            "8000"
            "00000000"
            "00" // outfit: look 128, colours all zero, no addons
            "0000" // mount: none
            "05"
            "d7"
            "dc00" // light, colour, speed
            "03"
            "01"
            "00"
            "0100"
            "02"
            "01"
            "0200"
            "09"
            "02"
            "0300"
            "01"
            "02"
            "04"
            "00"
            "0d"
            "05"
            "06"
            "07"
            "01",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(97);
                auto *c = i.MutableExtension(pp::creature_data);
                c->set_creature_id(10);
                c->set_creature_type(0);
                c->set_name("AB");
                c->set_health(100);
                c->set_direction(1);
                c->mutable_outfit()->set_look_type(128);
                c->mutable_mount();
                c->set_light_intensity(5);
                c->set_light_color(215);
                c->set_speed(220);
                c->set_icons_set(true);
                auto *icon = c->add_icons();
                icon->set_icon(1);
                icon->set_value(1);
                icon = c->add_icons();
                icon->set_special_icon(2);
                icon->set_value(2);
                c->add_icons()->set_value(3);
                c->set_skull(1);
                c->set_party(2);
                c->set_new_creature_marker(4);
                c->set_vocation(3);
                c->set_creature_sub_kind(5);
                c->set_creature_value_a(6);
                c->set_creature_value_b(7);
                c->set_unpassable(true);
            } },
        // Known creature summoned by another: owner id follows the second type byte.
        InstanceRow { "KnownSummon",
            "6200"
            "07000000"
            "32"
            "03"
            "0000"
            "0000"
            "0000"
            "00"
            "00"
            "0000"
            "00"
            "00"
            "00"
            "03"
            "09000000"
            "00"
            "00"
            "00"
            "00",
            [](pp::AppearanceInstance &i) {
                i.set_type_id(98);
                auto *c = i.MutableExtension(pp::creature_data);
                c->set_known_creature_id(7);
                c->set_creature_id(7);
                c->set_health(50);
                c->set_direction(3);
                c->mutable_outfit()->set_look_type(0);
                c->mutable_mount();
                c->set_light_intensity(0);
                c->set_light_color(0);
                c->set_speed(0);
                c->set_icons_set(true);
                c->set_skull(0);
                c->set_party(0);
                c->set_creature_type(3);
                c->set_owner_creature_id(9);
                c->set_creature_sub_kind(0);
                c->set_creature_value_a(0);
                c->set_creature_value_b(0);
                c->set_unpassable(false);
            } }),
    [](const ::testing::TestParamInfo<InstanceRow> &info) { return std::string(info.param.label); });

TEST(OutfitReadTest, ObjectLookFlagDecidesWhatFollowsALookOfZero)
{
    TranslatorFixture f(hexBytes("0000"
                                 "0000"
                                 "0000"));
    pp::Outfit withObjectLook;
    f.pTranslator->readOutfit(withObjectLook, true, true, true);
    EXPECT_TRUE(withObjectLook.has_look_type());
    EXPECT_EQ(withObjectLook.look_type(), 0u);
    EXPECT_EQ(f.pDeviceReader->pos(), 4u);
    pp::Outfit without;
    f.pTranslator->readOutfit(without, true, true, false);
    EXPECT_EQ(without.ByteSizeLong(), 0u);
    EXPECT_EQ(f.pDeviceReader->pos(), 6u);
}

struct MapRow {
    const char *label;
    const char *hex;
    int width;
    int height;
    int floors;
    const char *error; // nullptr: reads without error
};

TEST(MapFieldsReadTest, SkipCountsAndZeroIdsAreChecked)
{
    const MapRow rows[] = {
        { "skip ends at the volume", "01ff", 2, 1, 1, nullptr },
        { "skip to the last field", "02ff", 3, 1, 1, nullptr },
        { "skip past the volume", "03ff", 2, 1, 1, "Skip fields exceeds the number of fields to read" },
        { "zero id", "c8000000", 1, 1, 1, "field has more than one zero id appearance" },
        { "empty volume reads nothing", "", 0, 5, 1, nullptr },
        { "cut field", "c800", 1, 1, 1, "not enough bytes (2) available at position 2" },
    };
    for (const MapRow &row : rows) {
        TranslatorFixture f(hexBytes(row.hex));
        pp::MapArea area;
        try {
            f.pTranslator->readMapFields(area, { 100, 100, 7 }, row.width, row.height, row.floors);
            EXPECT_EQ(row.error, nullptr) << row.label;
        } catch (const std::runtime_error &error) {
            ASSERT_NE(row.error, nullptr) << row.label << ": " << error.what();
            EXPECT_STREQ(error.what(), row.error) << row.label;
        }
    }
}

// Above ground the highest floor comes first, shifted one field toward the
// origin per floor; fields are ordered by floor, then x, then y.
TEST(MapFieldsReadTest, FieldsCarryTheirCoordinates)
{
    // Eight floors of 1x1, then two floors of 2x1 with things on the first field.
    TranslatorFixture f(hexBytes("00ff00ff00ff00ff00ff00ff00ff00ff"));
    pp::MapArea area;
    f.pTranslator->readMapFields(area, { 100, 200, 0 }, 1, 1, 8);
    const auto &fields = area.field_data().fields().fields();
    ASSERT_EQ(fields.size(), 8);
    const pp::Coordinate &first = fields.Get(0).GetExtension(pp::map_field_extra_data).coordinate();
    EXPECT_EQ(std::make_tuple(first.x(), first.y(), first.z()), std::make_tuple(93u, 193u, 7u));
    const pp::Coordinate &last = fields.Get(7).GetExtension(pp::map_field_extra_data).coordinate();
    EXPECT_EQ(std::make_tuple(last.x(), last.y(), last.z()), std::make_tuple(100u, 200u, 0u));

    TranslatorFixture g(hexBytes("c800"
                                 "6400"
                                 "02"
                                 "01ff"
                                 "0100"
                                 "00ff"));
    pp::MapArea area2;
    g.pTranslator->readMapFields(area2, { 50, 60, 7 }, 3, 1, 1);
    const auto &fields2 = area2.field_data().fields().fields();
    ASSERT_EQ(fields2.size(), 2);
    EXPECT_EQ(fields2.Get(0).things_size(), 2);
    EXPECT_EQ(fields2.Get(0).things(1).GetExtension(pp::cumulative_object).count(), 2u);
    EXPECT_EQ(fields2.Get(0).skip_count(), 1u);
    EXPECT_EQ(fields2.Get(1).GetExtension(pp::map_field_extra_data).coordinate().x(), 52u);
    EXPECT_FALSE(fields2.Get(1).has_skip_count());
}

TEST(StoreStructuresReadTest, KindBytesChooseTheOneOfAndUnknownKindsReadNothingMore)
{
    TranslatorFixture f(hexBytes("02"
                                 "0100"
                                 "61"
                                 "0000"
                                 "01"
                                 "02" // category and filter
                                 "09"
                                 "03"
                                 "00" // unknown kind
                                 "04"
                                 "02"
                                 "0100"
                                 "0200"
                                 "0a0b0c0d" // both gender outfits
                                 "07")); // unknown visualisation
    pp::StoreOpenParameters open;
    f.pTranslator->readStoreOpenParameters(open);
    EXPECT_EQ(open.category_and_filter().category(), "a");
    EXPECT_TRUE(open.category_and_filter().has_filter());
    EXPECT_EQ(open.option_b(), 2);
    pp::StoreOpenParameters unknown;
    f.pTranslator->readStoreOpenParameters(unknown);
    EXPECT_EQ(unknown.parameter_case(), pp::StoreOpenParameters::PARAMETER_NOT_SET);
    EXPECT_EQ(unknown.option_a(), 3);
    pp::StoreVisualisation both;
    f.pTranslator->readStoreVisualisation(both);
    EXPECT_EQ(both.both_gender_outfits().gender_mode(), 2);
    EXPECT_EQ(both.both_gender_outfits().colors().feet(), 0x0du);
    pp::StoreVisualisation none;
    f.pTranslator->readStoreVisualisation(none);
    EXPECT_EQ(none.visualisation_case(), pp::StoreVisualisation::VISUALISATION_NOT_SET);
    EXPECT_EQ(f.pDeviceReader->pos(), f.pDeviceReader->size());
}

TEST(BossSlotReadTest, LockedOpenAndEmptySlots)
{
    TranslatorFixture f(hexBytes("00"
                                 "05000000" // locked: unlock value
                                 "01"
                                 "00000000" // open, no boss
                                 "01"
                                 "07000000"
                                 "02"
                                 "01000000"
                                 "0200"
                                 "03"
                                 "09"
                                 "04000000"
                                 "01"));
    pp::BossSlotData locked;
    f.pTranslator->readBossSlotData(locked);
    EXPECT_EQ(locked.unlock_value(), 5u);
    pp::BossSlotData empty;
    f.pTranslator->readBossSlotData(empty);
    EXPECT_TRUE(empty.has_boss());
    EXPECT_FALSE(empty.has_value_a());
    pp::BossSlotData open;
    f.pTranslator->readBossSlotData(open);
    EXPECT_EQ(open.boss().category(), 2);
    EXPECT_EQ(open.value_d(), 9);
    EXPECT_TRUE(open.flag());
    EXPECT_EQ(f.pDeviceReader->pos(), f.pDeviceReader->size());
}

TEST(SmallStructuresReadTest, OutfitEntriesHistoryAndStatistics)
{
    TranslatorFixture f(hexBytes("8000"
                                 "0100"
                                 "61"
                                 "03"
                                 "01"
                                 "2a000000" // outfit entry with addons, availability 1
                                 "8100"
                                 "0000"
                                 "00" // without addons, availability 0
                                 "01000000"
                                 "02"
                                 "0100"
                                 "78"
                                 "01" // history entry
                                 "05000000"
                                 "0100000000000000"
                                 "0200000000000000"
                                 "0300000000000000"
                                 "6800"
                                 "04"
                                 "6900")); // upgradeable with tier, plain
    pp::AvailableOutfitData withAddons;
    f.pTranslator->readAvailableOutfitData(withAddons, true);
    EXPECT_EQ(withAddons.addons(), 3u);
    EXPECT_EQ(withAddons.availability_value(), 42u);
    pp::AvailableOutfitData plain;
    f.pTranslator->readAvailableOutfitData(plain, false);
    EXPECT_FALSE(plain.has_addons());
    EXPECT_FALSE(plain.has_availability_value());
    pp::HistoryEntry entry;
    f.pTranslator->readHistoryEntry(entry);
    EXPECT_EQ(entry.text(), "x");
    pp::MarketTransactionStatisticsForOneDay statistics;
    f.pTranslator->readMarketTransactionStatisticsForOneDay(statistics);
    EXPECT_EQ(statistics.value_c(), 3u);
    pp::AppearanceTypeUpgradeable upgradeable;
    f.pTranslator->readAppearanceTypeUpgradeable(upgradeable);
    EXPECT_EQ(upgradeable.tier(), 4u);
    pp::AppearanceTypeUpgradeable other;
    f.pTranslator->readAppearanceTypeUpgradeable(other);
    EXPECT_FALSE(other.has_tier());
    EXPECT_EQ(f.pDeviceReader->pos(), f.pDeviceReader->size());
}

} // namespace
