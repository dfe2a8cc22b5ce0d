/*
 * Builds the protobuf message that describes objects, outfits, effects and missiles to the client:
 * first a small fixed set for tests, then, if world sheets are given, the entries of the worlds'
 * tables. buildAppearances runs the steps in order, and makeAppearances turns the result into
 * bytes. The fixed entries use hand-numbered offsets from the first sprite id, while the world
 * entries draw theirs from one shared TWorldSpriteCursor, so the order of the calls decides which
 * sprites each one gets. A requested fault goes in before the world entries, since one of the
 * faults finds its effect by its place at the end of the list.
 */
#include "AppearancesWriter.h"

#include "WorldObjectTypes.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <stdexcept>
#include <utility>

namespace dravo::assetgenerator {

namespace pb = protobuf::appearances;
namespace pbshared = protobuf::shared;
namespace ids = generatedappearances;
namespace wo = dravo::worldobjects;

namespace {

// What a writable object of the worlds takes, as the client's text area does.
constexpr std::uint32_t WritableTextLength = 250;
// The classification of every good of the worlds that carries a tier.
constexpr std::uint32_t WorldsUpgradeClassification = 2;

// Appends a frame group whose sprite ids run on without a gap from firstSprite. The count is
// passed apart from the pattern because phases multiply it: the fountain is 1 x 1 with one layer
// but takes 3 sprites, one a phase. The caller must keep count equal to width x height x layers x
// phases. The returned pointer belongs to the appearance.
pb::SpriteInfo *addGroup(pb::Appearance *appearance, pb::FIXED_FRAME_GROUP key, std::uint32_t width,
    std::uint32_t height, std::uint32_t layers, std::uint32_t firstSprite, std::uint32_t count)
{
    pb::FrameGroup *group = appearance->add_frame_group();
    group->set_fixed_frame_group(key);
    pb::SpriteInfo *info = group->mutable_sprite_info();
    info->set_pattern_width(width);
    info->set_pattern_height(height);
    // Depth 1 means standing pictures only; letRide later raises it to 2 for outfits that ride.
    info->set_pattern_depth(1);
    info->set_layers(layers);
    for (std::uint32_t i = 0; i < count; ++i)
        info->add_sprite_id(firstSprite + i);
    return info;
}

// Gives a group its timing. The number of phases must match the sprites addGroup put in, as
// nothing here compares the two.
void animate(pb::SpriteInfo *info, int phases, std::uint32_t duration, pbshared::ANIMATION_LOOP_TYPE loop)
{
    pb::SpriteAnimation *animation = info->mutable_animation();
    animation->set_loop_type(loop);
    animation->set_synchronized(false);
    for (int i = 0; i < phases; ++i) {
        pb::SpritePhase *phase = animation->add_sprite_phase();
        // Equal minimum and maximum give each phase a fixed length, so the animation runs the same
        // way each time.
        phase->set_duration_min(duration);
        phase->set_duration_max(duration);
    }
}

// Covers the plain case of one still sprite. Objects with a pattern or several phases call
// addGroup themselves. The group made here has index 0, which callers rely on when they mark it
// opaque.
pb::Appearance *addObject(
    pb::Appearances &appearances, std::uint32_t id, const char *name, std::uint32_t sprite)
{
    pb::Appearance *object = appearances.add_object();
    object->set_id(id);
    object->set_name(name);
    addGroup(object, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, sprite, 1);
    return object;
}

// Writes the fixed objects on offsets s to s + 25, and the two later tiles on s + 117 and s + 118,
// behind the outfits, effects and missiles. A new object needs offsets that none of the add
// functions uses, unless it is meant to share a picture.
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
    for (const auto &[coin, name] :
        { std::pair { ids::GoldCoin, "gold coin" }, std::pair { ids::PlatinumCoin, "platinum coin" },
            std::pair { ids::CrystalCoin, "crystal coin" } }) {
        pb::Appearance *object = appearances.add_object();
        object->set_id(coin);
        object->set_name(name);
        // All three coins share the eight sprites s + 1 to s + 8, so they differ in id and name
        // but not in looks.
        addGroup(object, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 2, 1, s + 1, 8);
        object->mutable_flags()->set_cumulative(true);
        object->mutable_flags()->set_take(true);
    }

    pb::Appearance *bag = addObject(appearances, ids::Bag, "bag", s + 9);
    bag->mutable_flags()->set_container(true);
    bag->mutable_flags()->mutable_market()->set_category(pbshared::ITEM_CATEGORY_CONTAINERS);
    bag->mutable_flags()->mutable_market()->set_trade_as_object_id(ids::Bag);
    // The fault RefusedVocation adds a second entry to this list, so the bag must keep its market
    // flag.
    bag->mutable_flags()->mutable_market()->add_restrict_to_vocation(pbshared::VOCATION_NONE);

    // Liquids: nine colours in a 4 x 4 pattern would be too many; 3 x 3.
    pb::Appearance *vial = appearances.add_object();
    vial->set_id(ids::Vial);
    // 3 x 3 patterns with one layer take nine sprites, s + 10 to s + 18, which is why the torch
    // starts at s + 19.
    addGroup(vial, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, s + 10, 9);
    vial->mutable_flags()->set_liquidcontainer(true);
    vial->mutable_flags()->set_liquidpool(true);

    pb::Appearance *torch = addObject(appearances, ids::Torch, "torch", s + 19);
    torch->mutable_flags()->set_expirestop(true);
    torch->mutable_flags()->set_take(true);
    pb::Appearance *burning = addObject(appearances, ids::BurningTorch, "burning torch", s + 20);
    burning->mutable_flags()->set_expire(true);
    // Links the burning torch back to the torch it came from. MissingFormerExpireObject overwrites
    // this id, and two other faults add a flag that contradicts the expire flag set above.
    burning->mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(ids::Torch);
    burning->mutable_flags()->mutable_light()->set_brightness(3);
    burning->mutable_flags()->mutable_light()->set_color(206);

    pb::Appearance *rope = addObject(appearances, ids::Rope, "rope", s + 21);
    rope->mutable_flags()->set_multiuse(true);
    rope->mutable_flags()->set_take(true);
    // The rope carries two offers, one with only a sale price and one with only a buy price, so
    // both directions of trade occur in the fixed set. The price left out stays unset here,
    // whereas addTraderOffers writes a 0.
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
    sword->mutable_flags()->set_take(true);
    sword->mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(ids::Sword);
    sword->mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    sword->mutable_flags()->mutable_skillwheel_gem()->set_gem_quality_id(1);

    pb::Appearance *fountain = appearances.add_object();
    fountain->set_id(ids::Fountain);
    // Three sprites, s + 23 to s + 25, make three phases of 200 each that repeat without end.
    animate(addGroup(fountain, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 23, 3), 3, 200,
        pbshared::ANIMATION_LOOP_TYPE_INFINITE);
}

// Writes the one fixed outfit, on s + 30 to s + 101.
void addOutfits(pb::Appearances &appearances, std::uint32_t s)
{
    // Four directions, base and two add-ons, sprite and colour mask: 24 a phase.
    pb::Appearance *citizen = appearances.add_outfit();
    citizen->set_id(ids::Citizen);
    citizen->set_name("citizen");
    // 4 directions x 3 rows x 2 layers make 24 sprites, s + 30 to s + 53.
    addGroup(citizen, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 3, 2, s + 30, 24);
    // Walking has two phases of 24, so its 48 sprites fill s + 54 to s + 101, and the effects
    // begin right after at s + 102.
    animate(addGroup(citizen, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 3, 2, s + 54, 48), 2, 100,
        pbshared::ANIMATION_LOOP_TYPE_INFINITE);
    citizen->mutable_flags()->set_reverse_addons_south(true);
}

// Continues the numbering after the outfit: s + 102 for the first effect, s + 103 to s + 106 for
// the second and s + 107 to s + 115 for the missile.
void addEffectsAndMissiles(pb::Appearances &appearances, std::uint32_t s)
{
    pb::Appearance *sparkle = appearances.add_effect();
    sparkle->set_id(ids::Sparkle);
    addGroup(sparkle, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 102, 1);

    // This has to stay the last effect of the fixed set, because MissingOutfitTemplateEffect
    // removes whichever effect stands at the end.
    pb::Appearance *outfitTemplate = appearances.add_effect();
    outfitTemplate->set_id(ids::OutfitTemplateEffect);
    pb::SpriteInfo *info =
        addGroup(outfitTemplate, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, s + 103, 4);
    animate(info, 4, 100, pbshared::ANIMATION_LOOP_TYPE_COUNTED);
    // The loop count goes with the counted loop type set just above: the four phases run through
    // once.
    info->mutable_animation()->set_loop_count(1);

    // Nine flight directions in a 3 x 3 pattern.
    pb::Appearance *arrow = appearances.add_missile();
    arrow->set_id(ids::Arrow);
    addGroup(arrow, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, s + 107, 9);
}

// Damages the finished fixed set in exactly one way. It must run after the add functions, since it
// looks up their objects by id and changes them in place, and before the world entries are
// appended.
void breakAppearances(pb::Appearances &appearances, EAppearancesFault fault)
{
    // Finds an object by id and hands out its flags for changing; the first match wins. The cases
    // below use the result without a check, so each id they name must be one that addObjects
    // writes.
    const auto object = [&appearances](std::uint32_t id) -> pb::AppearanceFlags * {
        for (pb::Appearance &appearance : *appearances.mutable_object()) {
            if (appearance.id() == id)
                return appearance.mutable_flags();
        }
        return nullptr;
    };
    switch (fault) {
    case EAppearancesFault::None:
    // This fault concerns the bytes and not the message, so makeAppearances applies it after
    // serializing.
    case EAppearancesFault::NotAMessage:
        break;
    case EAppearancesFault::ContainerAndCumulative:
        // The bag is already a container, so this one flag makes the contradiction.
        object(ids::Bag)->set_cumulative(true);
        break;
    case EAppearancesFault::WearoutAndExpire:
        object(ids::BurningTorch)->set_wearout(true);
        break;
    case EAppearancesFault::ExpireAndExpireStop:
        object(ids::BurningTorch)->set_expirestop(true);
        break;
    case EAppearancesFault::RefusedVocation:
        // The refused vocation joins the allowed one already in the list; it does not replace it.
        object(ids::Bag)->mutable_market()->add_restrict_to_vocation(pbshared::VOCATION_PROMOTED);
        break;
    case EAppearancesFault::MissingFormerExpireObject:
        // 9999 is none of the ids that addObjects writes, so the reference leads to no object of
        // the fixed set.
        object(ids::BurningTorch)->mutable_changedtoexpire()->set_former_object_typeid(9999);
        break;
    case EAppearancesFault::MissingOutfitTemplateEffect:
        appearances.mutable_effect()->RemoveLast();
        break;
    }
}

// Hands out the sprite ids of the world sheets, one size after the other.
// A group's sprites lie on one sheet: one that does not fit on the first
// small sheet starts the second.
class TWorldSpriteCursor {
public:
    // Each end is the first id past its sheet: with 144 cells and a first id of 1000, the last
    // usable id is 1143 and the end is 1144.
    explicit TWorldSpriteCursor(const TWorldSpriteSheets &sheets)
        : m_NextSmall(sheets.firstSmallSpriteID)
        , m_NextLarge(sheets.firstLargeSpriteID)
        , m_EndSmall(sheets.firstSmallSpriteID + cellsOfType(SmallSpriteType))
        , m_EndLarge(sheets.firstLargeSpriteID + cellsOfType(LargeSpriteType))
        , m_SecondSmall(sheets.firstSecondSmallSpriteID)
    {
    }

    // Reserves count consecutive ids and returns the first. The size of the shape picks the sheet:
    // above 32 the large one, otherwise a small one.
    std::uint32_t take(const wo::TSpriteShape &shape, int count)
    {
        const bool large = shape.size > 32;
        const auto taken = static_cast<std::uint32_t>(count);
        // With 140 of 144 cells used, a group of 8 would end at 148, so it starts the second sheet
        // and the 4 cells left over stay empty. A first id of 0 for the second sheet means there
        // is none, and the group then runs into the throw below.
        if (!large && m_SecondSmall != 0 && m_NextSmall + taken > m_EndSmall) {
            // Swapping in 0 makes the move a one-time step; once the second sheet is full as well,
            // take throws.
            m_NextSmall = std::exchange(m_SecondSmall, 0);
            m_EndSmall = m_NextSmall + cellsOfType(SmallSpriteType);
        }
        std::uint32_t &next = large ? m_NextLarge : m_NextSmall;
        const std::uint32_t first = next;
        next += taken;
        // Reaching the end exactly is allowed, as it is the first id past the sheet. The check
        // comes after the cursor has moved, so a cursor that threw should not be used further.
        if (next > (large ? m_EndLarge : m_EndSmall))
            throw std::logic_error("the world object table outgrew its sprite sheets");
        return first;
    }

private:
    static constexpr int SmallSpriteType = 0;
    static constexpr int LargeSpriteType = 3;

    // Takes the cell count from the same layout table as the rest of the sprite code, so the
    // limits follow the real sheets. The layout is used unchecked, which needs both type constants
    // to be known there.
    static std::uint32_t cellsOfType(int spriteType)
    {
        const auto layout = sprites::spriteLayoutForType(spriteType);
        return static_cast<std::uint32_t>(layout->cellsPerRow * layout->rows);
    }

    std::uint32_t m_NextSmall;
    std::uint32_t m_NextLarge;
    std::uint32_t m_EndSmall;
    std::uint32_t m_EndLarge;
    // The second small sheet's first id until the cursor moves on to it.
    std::uint32_t m_SecondSmall;
};

// Joins addGroup to the cursor, so that a world entry gets its pattern, sprites and timing from
// its shape alone. Each call uses up ids, even for a shape that looks like an earlier one.
pb::SpriteInfo *addShapedGroup(pb::Appearance *appearance, pb::FIXED_FRAME_GROUP key,
    const wo::TSpriteShape &shape, std::uint32_t layers, TWorldSpriteCursor &cursor,
    pbshared::ANIMATION_LOOP_TYPE loop = pbshared::ANIMATION_LOOP_TYPE_INFINITE)
{
    // The shape counts the sprites of one layer, so a colour mask as second layer doubles the
    // number.
    const int count = shape.spriteCount() * static_cast<int>(layers);
    pb::SpriteInfo *info = addGroup(appearance, key, shape.patternWidth, shape.patternHeight, layers,
        cursor.take(shape, count), static_cast<std::uint32_t>(count));
    // A single phase gets no animation here, and the loop type passed in then has no effect.
    if (shape.phases > 1)
        animate(info, shape.phases, shape.phaseDuration, loop);
    return info;
}

// Translates a row of the object table into protobuf flags. The frame group must exist before this
// runs, because the opaque mark is written into group 0.
void setObjectFlags(pb::Appearance *appearance, const wo::TObjectType &type)
{
    pb::AppearanceFlags *flags = appearance->mutable_flags();
    if (type.isGround())
        flags->mutable_bank()->set_waypoints(type.groundSpeed);
    // Pairs each table flag with the setter it switches on. A new plain on/off flag needs only a
    // line here; flags that carry a value are handled one by one below.
    const std::pair<wo::TObjectFlags, void (pb::AppearanceFlags::*)(bool)> switches[] = {
        { wo::Unpassable, &pb::AppearanceFlags::set_unpass },
        { wo::Unmovable, &pb::AppearanceFlags::set_unmove },
        { wo::Takeable, &pb::AppearanceFlags::set_take },
        { wo::Cumulative, &pb::AppearanceFlags::set_cumulative },
        { wo::Container, &pb::AppearanceFlags::set_container },
        { wo::Bottom, &pb::AppearanceFlags::set_bottom },
        { wo::BlocksSight, &pb::AppearanceFlags::set_unsight },
        { wo::Usable, &pb::AppearanceFlags::set_usable },
        { wo::Avoid, &pb::AppearanceFlags::set_avoid },
        { wo::Corpse, &pb::AppearanceFlags::set_corpse },
        { wo::MultiUse, &pb::AppearanceFlags::set_multiuse },
    };
    for (const auto &[flag, set] : switches) {
        // Setters are called only for flags the type has, so the others stay absent from the
        // message and are not written as false.
        if (type.has(flag))
            (flags->*set)(true);
    }
    // What a player does with a container is open it: a smart click opens it,
    // as it uses a usable thing, where a thing without a default only looks.
    if (type.has(wo::Container))
        flags->mutable_default_action()->set_action(pbshared::PLAYER_ACTION_OPEN);
    if (type.has(wo::Opaque))
        appearance->mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    // Colour 0 stands for no colour on the minimap, so the field is left out; paintMinimapPicture
    // reads 0 the same way.
    if (type.automapColour != 0)
        flags->mutable_automap()->set_color(type.automapColour);
    if (type.clothesSlot != 0)
        flags->mutable_clothes()->set_slot(type.clothesSlot);
    // What the market trades is an item of the cyclopedia under its own id,
    // by which the depot search and the stash count, price and track it.
    if (type.has(wo::InCyclopedia) || type.marketCategory != 0)
        flags->mutable_cyclopediaitem()->set_cyclopedia_type(type.id);
    if (type.has(wo::Writable))
        flags->mutable_write()->set_max_text_length(WritableTextLength);
    if (type.marketCategory != 0) {
        flags->mutable_market()->set_category(static_cast<pbshared::ITEM_CATEGORY>(type.marketCategory));
        flags->mutable_market()->set_trade_as_object_id(type.id);
    }
    // The worlds' goods with tiers all belong to one classification.
    if (type.has(wo::Upgradeable))
        flags->mutable_upgradeclassification()->set_upgrade_classification(WorldsUpgradeClassification);
    if (type.skillWheelGem) {
        flags->mutable_skillwheel_gem()->set_gem_quality_id(type.skillWheelGem->quality);
        flags->mutable_skillwheel_gem()->set_vocation_id(type.skillWheelGem->vocation);
    }
}

// Copies the offers for this one object, in the order of the list. It compares ids, so the
// object's id must be set first; an object without offers gets no entry.
void addTraderOffers(pb::Appearance *object, const std::vector<TTraderOffer> &traderOffers)
{
    for (const TTraderOffer &offer : traderOffers) {
        if (offer.typeID != object->id())
            continue;
        pb::AppearanceFlagNPC *npc = object->mutable_flags()->add_npcsaledata();
        npc->set_name(offer.trader);
        npc->set_location(offer.location);
        npc->set_sale_price(offer.salePrice);
        npc->set_buy_price(offer.buyPrice);
    }
}

// Appends the worlds' objects, then outfits, then effects, skipping rows with another writer. The
// cursor moves with each group, so adding or reordering a row shifts the sprite ids of what
// follows on the same sheet size, and the sheets must be painted in that same order.
void addWorldAppearances(
    pb::Appearances &appearances, TWorldSpriteCursor &cursor, const std::vector<TTraderOffer> &traderOffers)
{
    for (const wo::TObjectType &type : wo::objectTypes()) {
        if (type.writer != wo::EWriter::Worlds)
            continue;
        pb::Appearance *object = appearances.add_object();
        object->set_id(type.id);
        object->set_name(type.name);
        addShapedGroup(object, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, type.shape, 1, cursor);
        setObjectFlags(object, type);
        addTraderOffers(object, traderOffers);
    }
    // Creatures of the worlds: four directions, one still phase and two of
    // walking. A coloured one, as the citizen, also has its two add-ons and
    // a colour mask for each picture.
    for (const wo::TOutfitType &type : wo::outfitTypes()) {
        if (type.writer != wo::EWriter::Worlds)
            continue;
        pb::Appearance *outfit = appearances.add_outfit();
        outfit->set_id(type.id);
        outfit->set_name(type.name);
        const quint8 variants = type.coloured ? 3 : 1;
        // A coloured outfit has 4 x 3 x 2 = 24 sprites idle and 48 walking, while a plain one has
        // 4 and 8.
        const std::uint32_t layers = type.coloured ? 2 : 1;
        // The values in braces are size, pattern width, pattern height, phases and phase duration.
        addShapedGroup(outfit, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, { 32, 4, variants, 1, 0 }, layers, cursor);
        addShapedGroup(
            outfit, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, { 32, 4, variants, 2, 100 }, layers, cursor);
        if (type.coloured)
            outfit->mutable_flags()->set_reverse_addons_south(true);
    }
    // Effects play once and are gone.
    for (const wo::TEffectType &type : wo::effectTypes()) {
        if (type.writer != wo::EWriter::Worlds)
            continue;
        pb::Appearance *effect = appearances.add_effect();
        effect->set_id(type.id);
        effect->set_name(type.name);
        pb::SpriteInfo *info = addShapedGroup(effect, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, type.shape, 1,
            cursor, pbshared::ANIMATION_LOOP_TYPE_COUNTED);
        info->mutable_animation()->set_loop_count(1);
    }
}

// The outfit may ride: its pattern z 1 shows it seated on a mount, as the
// client draws a creature that rides. Each phase's riding sprites follow its
// standing ones. A rider sits still while the mount walks: every phase of
// both groups rides on the same sprites, taken once from the cursor.
void letRide(pb::Appearance &outfit, TWorldSpriteCursor &cursor)
{
    std::optional<std::uint32_t> riding;
    std::uint32_t ridingCount = 0;
    // For an outfit of 24 sprites a phase, the idle group grows from 24 to 48 ids and the walking
    // group from 48 to 96: standing 1, riding, standing 2, riding. Run it once for each outfit, as
    // a second run would take the riding ids for standing ones.
    for (pb::FrameGroup &group : *outfit.mutable_frame_group()) {
        pb::SpriteInfo *info = group.mutable_sprite_info();
        const std::uint32_t perPhase = info->pattern_width() * info->pattern_height() * info->layers();
        if (!riding) {
            riding = cursor.take(wo::TSpriteShape {}, static_cast<int>(perPhase));
            ridingCount = perPhase;
        } else if (perPhase != ridingCount) {
            // The riding sprites are reserved for the size of the first group, so a group with
            // another pattern could not share them.
            throw std::logic_error("an outfit that rides has groups of different patterns");
        }
        // The ids are copied out first, because clearing the field below would lose them before
        // they are woven back in.
        const std::vector<std::uint32_t> standing(info->sprite_id().begin(), info->sprite_id().end());
        info->clear_sprite_id();
        info->set_pattern_depth(2);
        for (std::size_t phase = 0; phase + perPhase <= standing.size(); phase += perPhase) {
            for (std::uint32_t i = 0; i < perPhase; ++i)
                info->add_sprite_id(standing[phase + i]);
            for (std::uint32_t i = 0; i < perPhase; ++i)
                info->add_sprite_id(*riding + i);
        }
    }
}

// Returns the outfit itself for changing, not a copy. A missing id throws, since the callers ask
// only for outfits that were written earlier in the same run.
pb::Appearance &outfitOf(pb::Appearances &appearances, std::uint32_t id)
{
    for (pb::Appearance &outfit : *appearances.mutable_outfit()) {
        if (outfit.id() == id)
            return outfit;
    }
    throw std::logic_error("the appearances lack an outfit the generator wrote");
}

} // namespace

// The calls below depend on their order: the fault needs the fixed set complete, and letRide needs
// the outfits it looks up.
pb::Appearances buildAppearances(std::uint32_t firstSpriteID, EAppearancesFault fault,
    const std::optional<TWorldSpriteSheets> &world, const std::vector<TTraderOffer> &traderOffers)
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
    // The citizen and the worlds' other coloured outfits ride the worlds'
    // mounts, on pictures after the worlds' own on their sheet. The tests'
    // own set has no room for them, and keeps its citizen as the tests know
    // it.
    if (world) {
        // One cursor serves all the world steps. A second one would start again at the first ids
        // and hand out sprites already in use.
        TWorldSpriteCursor cursor(*world);
        addWorldAppearances(appearances, cursor, traderOffers);
        letRide(outfitOf(appearances, ids::Citizen), cursor);
        for (const wo::TOutfitType &type : wo::outfitTypes()) {
            // The same test as in addWorldAppearances, so that outfitOf finds each outfit asked
            // for. Plain creatures do not ride and take no riding sprites.
            if (type.writer == wo::EWriter::Worlds && type.coloured)
                letRide(outfitOf(appearances, type.id), cursor);
        }
    }
    return appearances;
}

// Passes no trader offers on, so world objects written this way carry none.
QByteArray makeAppearances(
    std::uint32_t firstSpriteID, EAppearancesFault fault, const std::optional<TWorldSpriteSheets> &world)
{
    const std::string bytes = buildAppearances(firstSpriteID, fault, world).SerializeAsString();
    QByteArray result(bytes.data(), static_cast<int>(bytes.size()));
    if (fault == EAppearancesFault::NotAMessage) {
        // A length-delimited field whose length runs far past the end.
        result.prepend(QByteArray("\x0a\xff\xff\x03", 4));
    }
    return result;
}

} // namespace dravo::assetgenerator
