#include "AppearancesWriter.h"

#include "appearances.pb.h"

namespace dravo::assetgenerator {

namespace pb = protobuf::appearances;
namespace pbshared = protobuf::shared;
namespace ids = generatedappearances;

namespace {

pb::SpriteInfo *addGroup(pb::Appearance *appearance, pb::FIXED_FRAME_GROUP key, std::uint32_t width,
    std::uint32_t height, std::uint32_t layers, std::uint32_t firstSprite, std::uint32_t count)
{
    pb::FrameGroup *group = appearance->add_frame_group();
    group->set_fixed_frame_group(key);
    pb::SpriteInfo *info = group->mutable_sprite_info();
    info->set_pattern_width(width);
    info->set_pattern_height(height);
    info->set_pattern_depth(1);
    info->set_layers(layers);
    for (std::uint32_t i = 0; i < count; ++i)
        info->add_sprite_id(firstSprite + i);
    return info;
}

void animate(pb::SpriteInfo *info, int phases, std::uint32_t duration, pbshared::ANIMATION_LOOP_TYPE loop)
{
    pb::SpriteAnimation *animation = info->mutable_animation();
    animation->set_loop_type(loop);
    animation->set_synchronized(false);
    for (int i = 0; i < phases; ++i) {
        pb::SpritePhase *phase = animation->add_sprite_phase();
        phase->set_duration_min(duration);
        phase->set_duration_max(duration);
    }
}

pb::Appearance *addObject(
    pb::Appearances &appearances, std::uint32_t id, const char *name, std::uint32_t sprite)
{
    pb::Appearance *object = appearances.add_object();
    object->set_id(id);
    object->set_name(name);
    addGroup(object, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, sprite, 1);
    return object;
}

void addObjects(pb::Appearances &appearances, std::uint32_t s)
{
    pb::Appearance *ground = addObject(appearances, ids::Ground, "grass", s);
    ground->mutable_flags()->mutable_bank()->set_waypoints(150);
    ground->mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    pb::Appearance *stone = addObject(appearances, ids::StoneFloor, "stone floor", s + 117);
    stone->mutable_flags()->mutable_bank()->set_waypoints(100);
    stone->mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    // A wall stands on the ground, blocks walking and paths and hides what lies behind it.
    pb::Appearance *wall = addObject(appearances, ids::Wall, "wall", s + 118);
    wall->mutable_flags()->set_bottom(true);
    wall->mutable_flags()->set_unpass(true);
    wall->mutable_flags()->set_unmove(true);
    wall->mutable_flags()->set_avoid(true);
    wall->mutable_flags()->set_unsight(true);
    wall->mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);

    // Coins: eight pile sizes in a 4 x 2 pattern.
    for (const std::uint32_t coin : { ids::GoldCoin, ids::PlatinumCoin, ids::CrystalCoin }) {
        pb::Appearance *object = appearances.add_object();
        object->set_id(coin);
        addGroup(object, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 2, 1, s + 1, 8);
        object->mutable_flags()->set_cumulative(true);
        object->mutable_flags()->set_take(true);
    }

    pb::Appearance *bag = addObject(appearances, ids::Bag, "bag", s + 9);
    bag->mutable_flags()->set_container(true);
    bag->mutable_flags()->mutable_market()->set_category(pbshared::ITEM_CATEGORY_CONTAINERS);
    bag->mutable_flags()->mutable_market()->set_trade_as_object_id(ids::Bag);
    bag->mutable_flags()->mutable_market()->add_restrict_to_vocation(pbshared::VOCATION_NONE);

    // Liquids: nine colours in a 4 x 4 pattern would be too many; 3 x 3.
    pb::Appearance *vial = appearances.add_object();
    vial->set_id(ids::Vial);
    addGroup(vial, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, s + 10, 9);
    vial->mutable_flags()->set_liquidcontainer(true);
    vial->mutable_flags()->set_liquidpool(true);

    pb::Appearance *torch = addObject(appearances, ids::Torch, "torch", s + 19);
    torch->mutable_flags()->set_expirestop(true);
    pb::Appearance *burning = addObject(appearances, ids::BurningTorch, "burning torch", s + 20);
    burning->mutable_flags()->set_expire(true);
    burning->mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(ids::Torch);
    burning->mutable_flags()->mutable_light()->set_brightness(3);
    burning->mutable_flags()->mutable_light()->set_color(206);

    pb::Appearance *rope = addObject(appearances, ids::Rope, "rope", s + 21);
    rope->mutable_flags()->set_multiuse(true);
    pb::AppearanceFlagNPC *trader = rope->mutable_flags()->add_npcsaledata();
    trader->set_name("Alma");
    trader->set_location("Harbour");
    trader->set_sale_price(50);
    trader->set_currency_object_type_id(ids::GoldCoin);
    pb::AppearanceFlagNPC *buyer = rope->mutable_flags()->add_npcsaledata();
    buyer->set_name("Brom");
    buyer->set_location("Harbour");
    buyer->set_buy_price(8);

    pb::Appearance *sword = addObject(appearances, ids::Sword, "sword", s + 22);
    sword->mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(ids::Sword);
    sword->mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    sword->mutable_flags()->mutable_skillwheel_gem()->set_gem_quality_id(1);

    pb::Appearance *fountain = appearances.add_object();
    fountain->set_id(ids::Fountain);
    animate(addGroup(fountain, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 23, 3), 3, 200,
        pbshared::ANIMATION_LOOP_TYPE_INFINITE);
}

void addOutfits(pb::Appearances &appearances, std::uint32_t s)
{
    // Four directions, base and two add-ons, sprite and colour mask: 24 a phase.
    pb::Appearance *citizen = appearances.add_outfit();
    citizen->set_id(ids::Citizen);
    citizen->set_name("citizen");
    addGroup(citizen, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 3, 2, s + 30, 24);
    animate(addGroup(citizen, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 3, 2, s + 54, 48), 2, 100,
        pbshared::ANIMATION_LOOP_TYPE_INFINITE);
    citizen->mutable_flags()->set_reverse_addons_south(true);
}

void addEffectsAndMissiles(pb::Appearances &appearances, std::uint32_t s)
{
    pb::Appearance *sparkle = appearances.add_effect();
    sparkle->set_id(ids::Sparkle);
    addGroup(sparkle, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 102, 1);

    pb::Appearance *outfitTemplate = appearances.add_effect();
    outfitTemplate->set_id(ids::OutfitTemplateEffect);
    pb::SpriteInfo *info =
        addGroup(outfitTemplate, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 103, 4);
    animate(info, 4, 100, pbshared::ANIMATION_LOOP_TYPE_COUNTED);
    info->mutable_animation()->set_loop_count(1);

    // Nine flight directions in a 3 x 3 pattern.
    pb::Appearance *arrow = appearances.add_missile();
    arrow->set_id(ids::Arrow);
    addGroup(arrow, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, s + 107, 9);
}

void breakAppearances(pb::Appearances &appearances, EAppearancesFault fault)
{
    const auto object = [&appearances](std::uint32_t id) -> pb::AppearanceFlags * {
        for (pb::Appearance &appearance : *appearances.mutable_object()) {
            if (appearance.id() == id)
                return appearance.mutable_flags();
        }
        return nullptr;
    };
    switch (fault) {
    case EAppearancesFault::None:
    case EAppearancesFault::NotAMessage:
        break;
    case EAppearancesFault::ContainerAndCumulative:
        object(ids::Bag)->set_cumulative(true);
        break;
    case EAppearancesFault::WearoutAndExpire:
        object(ids::BurningTorch)->set_wearout(true);
        break;
    case EAppearancesFault::ExpireAndExpireStop:
        object(ids::BurningTorch)->set_expirestop(true);
        break;
    case EAppearancesFault::RefusedVocation:
        object(ids::Bag)->mutable_market()->add_restrict_to_vocation(pbshared::VOCATION_PROMOTED);
        break;
    case EAppearancesFault::MissingFormerExpireObject:
        object(ids::BurningTorch)->mutable_changedtoexpire()->set_former_object_typeid(9999);
        break;
    case EAppearancesFault::MissingOutfitTemplateEffect:
        appearances.mutable_effect()->RemoveLast();
        break;
    }
}

} // namespace

QByteArray makeAppearances(std::uint32_t firstSpriteID, EAppearancesFault fault)
{
    pb::Appearances appearances;
    pb::SpecialMeaningAppearanceIds *special = appearances.mutable_special_meaning_appearance_ids();
    special->set_gold_coin_id(ids::GoldCoin);
    special->set_platinum_coin_id(ids::PlatinumCoin);
    special->set_crystal_coin_id(ids::CrystalCoin);
    addObjects(appearances, firstSpriteID);
    addOutfits(appearances, firstSpriteID);
    addEffectsAndMissiles(appearances, firstSpriteID);
    breakAppearances(appearances, fault);

    const std::string bytes = appearances.SerializeAsString();
    QByteArray result(bytes.data(), static_cast<int>(bytes.size()));
    if (fault == EAppearancesFault::NotAMessage) {
        // A length-delimited field whose length runs far past the end.
        result.prepend(QByteArray("\x0a\xff\xff\x03", 4));
    }
    return result;
}

} // namespace dravo::assetgenerator
