/*
 * Turns one protobuf appearance record into a TAppearanceType. convertAppearance copies the flags,
 * builds the frame groups from their sprite ids, adds market, trade and other optional data, and
 * hands the result to completeFrameGroups, which fills in missing groups. The helpers write
 * straight into the type or group they are given, so an optional field whose message is absent
 * keeps its default. Market data must follow the cyclopedia data, whose object category it
 * replaces.
 */
#include "appearances/types/AppearanceConversion.h"

#include "appearances.pb.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QtGlobal>

#include <algorithm>

namespace dravo::appearances {

namespace pb = protobuf::appearances;

namespace {

const char *const UnhandledEnumValue = "unhandled enum value";
constexpr std::uint32_t FirstLensHelpID = 1100;
constexpr std::uint32_t LastLensHelpID = 1112;
// Side of the box a direction gets when the record gives neither a box for it nor a bounding
// square.
constexpr std::uint32_t DefaultBoxSide = 32;
// The sprite size a bounding square is measured in when a group has no sprite.
constexpr std::uint32_t SpritelessSide = 64;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A group kind without a case is not an error but falls under FRAME_GROUP_OTHER, so several such
// groups of one record share a key and the last one converted remains.
int frameGroupKey(int fixedFrameGroup)
{
    switch (fixedFrameGroup) {
    case pb::FIXED_FRAME_GROUP_OUTFIT_IDLE:
        return FRAME_GROUP_OUTFIT_IDLE;
    case pb::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return FRAME_GROUP_OUTFIT_MOVING;
    case pb::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return FRAME_GROUP_OBJECT_INITIAL;
    default:
        return FRAME_GROUP_OTHER;
    }
}

// Adds to the totals instead of setting them, so it expects a freshly made group. Phases of 100 to
// 100 and 100 to 300 add 200 to the minimum and 400 to the maximum, and the second clears
// m_HasFixedPhaseDurations.
void readAnimation(const pb::SpriteAnimation &animation, TFrameGroup &group)
{
    group.m_IsAnimated = true;
    for (const pb::SpritePhase &phase : animation.sprite_phase()) {
        const TAnimationPhase entry { phase.duration_min(), phase.duration_max() };
        group.m_Phases.push_back(entry);
        group.m_TotalMinDuration += entry.m_MinDuration;
        group.m_TotalMaxDuration += entry.m_MaxDuration;
        if (entry.m_MinDuration != entry.m_MaxDuration)
            group.m_HasFixedPhaseDurations = false;
    }
    switch (animation.loop_type()) {
    case protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
        group.m_LoopKind = ANIMATION_LOOP_PINGPONG;
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        group.m_LoopKind = ANIMATION_LOOP_COUNTED;
        group.m_LoopCount = animation.loop_count();
        break;
    default:
        group.m_LoopKind = ANIMATION_LOOP_INFINITE;
        break;
    }
    group.m_DefaultStartPhase = animation.default_start_phase();
    group.m_IsSynchronized = animation.synchronized();
    // Synchronized wins: a record with both flags set does not start at a random phase.
    group.m_IsRandomStartPhase = animation.random_start_phase() && !animation.synchronized();
}

// Needs m_Sprites filled, because a bounding square is placed within the first sprite's size.
// Boxes from the file keep their order, and directions after them get the default box: a pattern
// width of 4 with one box given adds three.
void readBoundingBoxes(const pb::SpriteInfo &info, TFrameGroup &group)
{
    for (const pb::Box &box : info.bounding_box_per_direction()) {
        // Widths and heights of 0 would make right or bottom wrap below left or top.
        const std::uint32_t width = std::max<std::uint32_t>(box.width(), 1);
        const std::uint32_t height = std::max<std::uint32_t>(box.height(), 1);
        // Corners are inclusive: x 8 and width 16 give left 8 and right 23.
        group.m_BoundingBoxes.push_back({ box.x(), box.y(), box.x() + width - 1, box.y() + height - 1 });
    }
    TBoundingBox defaultBox { 0, 0, DefaultBoxSide - 1, DefaultBoxSide - 1 };
    if (info.has_bounding_square()) {
        std::uint32_t w = SpritelessSide;
        std::uint32_t h = SpritelessSide;
        // A first sprite without width or height would make w - 1 or h - 1 wrap, so it too is
        // measured as SpritelessSide.
        if (!group.m_Sprites.empty() && group.m_Sprites.front()->m_Width != 0 &&
            group.m_Sprites.front()->m_Height != 0) {
            w = group.m_Sprites.front()->m_Width;
            h = group.m_Sprites.front()->m_Height;
        }
        const std::uint32_t side = info.bounding_square();
        // The square sits in the lower right corner: side 40 on a 64 by 64 sprite spans 24 to 63
        // on both axes. A side of 100 is cut to 64 and starts at 0, where 64 - 100 would wrap.
        defaultBox = { w - std::min(w, side), h - std::min(h, side), w - 1, h - 1 };
    }
    while (group.m_BoundingBoxes.size() < info.pattern_width())
        group.m_BoundingBoxes.push_back(defaultBox);
}

// A sprite list that does not fit its patterns does not stop the conversion: the half-built group,
// animation included, is dropped for the default group.
TFrameGroup buildFrameGroup(const pb::SpriteInfo &info, sprites::TSpritesheetsMetadataManager &metadata)
{
    TFrameGroup group;
    group.m_PatternWidth = info.pattern_width();
    group.m_PatternHeight = info.pattern_height();
    group.m_PatternDepth = info.pattern_depth();
    group.m_Layers = info.layers();
    group.m_Sprites.reserve(static_cast<std::size_t>(info.sprite_id_size()));
    for (const std::uint32_t spriteID : info.sprite_id()) {
        group.m_Sprites.push_back(std::make_shared<sprites::TSpriteFromSpritesheetInfo>(
            sprites::TSpriteFromSpritesheetInfo::locate(metadata, spriteID, info.is_opaque())));
    }
    if (info.has_animation())
        readAnimation(info.animation(), group);

    // With 4 sprites per phase, 12 sprites pass as three phases, while 10 leave a remainder of 2
    // and are refused. Zero is tested first, so the remainder is never taken by 0.
    const std::uint64_t perPhase = group.getSpritesPerPhase();
    // A group without sprites would leave nothing to draw for any pattern, so
    // it counts as unusable like a sprite list that does not fill its patterns.
    if (perPhase == 0 || group.m_Sprites.empty() || group.m_Sprites.size() % perPhase != 0)
        return TFrameGroup::defaultFrameGroup();

    // The per-direction boxes follow the pattern width, which is only
    // trustworthy once the sprite list has been found to fill the patterns.
    readBoundingBoxes(info, group);
    group.m_IsOpaque = info.is_opaque();
    return group;
}

// An object traded under another object's id gets no market data of its own. The properties are
// filled aside and attached at the end, so a refused value leaves the type as it was.
void readMarketProperties(const pb::Appearance &appearance, TAppearanceType &type)
{
    const pb::AppearanceFlags &flags = appearance.flags();
    if (!flags.has_market() || flags.market().trade_as_object_id() != appearance.id())
        return;
    const pb::AppearanceFlagMarket &market = flags.market();
    const int category = market.category();
    // The enum also names 28 and 30, but a record carrying either is refused here, just like 0 or
    // 27.
    if (category < common::OBJECT_CATEGORY_FIRST_ITEM_CATEGORY ||
        category > common::OBJECT_CATEGORY_LAST_ITEM_CATEGORY)
        throw std::runtime_error(UnhandledEnumValue);
    auto properties = std::make_shared<TAppearanceMarketProperties>();
    for (const int vocation : market.restrict_to_vocation()) {
        // Checked before the cast to eight bits, which would turn an unknown 256 into a valid 0.
        if (vocation < protobuf::shared::VOCATION_NONE || vocation > protobuf::shared::VOCATION_DRUID)
            throw std::runtime_error(UnhandledEnumValue);
        properties->m_RestrictToVocations.push_back(static_cast<std::uint8_t>(vocation));
    }
    properties->m_Name = appearance.has_name() ? fromUtf8(appearance.name()) : qtTrId("dummy_unknown");
    properties->m_ShowAsObjectID = static_cast<std::uint16_t>(market.show_as_object_id());
    properties->m_MinimumLevel = static_cast<std::uint16_t>(market.minimum_level());
    properties->m_Category = static_cast<common::EObjectCategory>(category);
    type.m_pMarketProperties = std::move(properties);
    type.m_ObjectCategory = static_cast<common::EObjectCategory>(category);
}

// No value stands for the gold coin, so an entry naming its id equals one naming no currency, and
// the two merge for the same NPC. An object id takes precedence over a quest flag name, even when
// it is the gold coin's.
std::optional<TNpcTradeCurrency> readCurrency(const pb::AppearanceFlagNPC &entry)
{
    if (entry.has_currency_object_type_id()) {
        const auto objectID = static_cast<std::uint16_t>(entry.currency_object_type_id());
        if (objectID == TSpecialMeaningAppearanceIds::current().m_GoldCoinID)
            return std::nullopt;
        return TNpcTradeCurrency(objectID);
    }
    if (entry.has_currency_quest_flag_display_name())
        return TNpcTradeCurrency(fromUtf8(entry.currency_quest_flag_display_name()));
    return std::nullopt;
}

// The entry must carry a location, and just its first is taken over. A sale price of 0 counts as
// none given, so the lowest other price is kept: 0, 50, 40 and 0 in turn leave 40. Of the buy
// prices the highest stays: 10 and then 25 leave 25.
void mergeNpcTradeEntry(TNpcTradeData &stored, const TNpcTradeData &entry)
{
    const QString &location = entry.m_Locations.front();
    if (!stored.m_Locations.contains(location)) {
        stored.m_Locations.append(location);
        std::sort(stored.m_Locations.begin(), stored.m_Locations.end());
    }
    if (stored.m_SalePrice == 0)
        stored.m_SalePrice = entry.m_SalePrice;
    else if (entry.m_SalePrice != 0)
        stored.m_SalePrice = std::min(stored.m_SalePrice, entry.m_SalePrice);
    stored.m_BuyPrice = std::max(stored.m_BuyPrice, entry.m_BuyPrice);
}

// Entries with the same NPC name and currency become one that gathers their locations; another
// currency makes a separate entry. The vector is made with the first entry, so the pointer stays
// null for a type without trade data.
void readNpcTradeData(const pb::AppearanceFlags &flags, TAppearanceType &type)
{
    for (const pb::AppearanceFlagNPC &npc : flags.npcsaledata()) {
        TNpcTradeData entry;
        entry.m_NpcName = fromUtf8(npc.name());
        entry.m_Locations = QStringList { fromUtf8(npc.location()) };
        entry.m_SalePrice = npc.sale_price();
        entry.m_BuyPrice = npc.buy_price();
        entry.m_Currency = readCurrency(npc);

        if (!type.m_pNpcTradeData)
            type.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
        std::vector<TNpcTradeData> &entries = *type.m_pNpcTradeData;
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&entry](const TNpcTradeData &stored) {
                return stored.m_NpcName == entry.m_NpcName && stored.m_Currency == entry.m_Currency;
            });
        if (found == entries.end())
            entries.push_back(std::move(entry));
        else
            mergeNpcTradeEntry(*found, entry);
    }
}

void readFlags(const pb::AppearanceFlags &flags, TAppearanceType &type)
{
    // Set whenever the message is present, so a bank with 0 waypoints still differs from no bank,
    // which drawOrderClass relies on.
    if (flags.has_bank())
        type.m_BankWaypoints = static_cast<std::uint16_t>(flags.bank().waypoints());
    type.m_IsClip = flags.clip();
    type.m_IsBottom = flags.bottom();
    type.m_IsTop = flags.top();
    type.m_IsContainer = flags.container();
    type.m_IsCumulative = flags.cumulative();
    type.m_IsForceUse = flags.forceuse();
    type.m_IsMultiUse = flags.multiuse();
    // For write, wrap and the like the presence of the message is the flag; its contents are not
    // read here.
    type.m_IsWritable = flags.has_write();
    type.m_IsWritableOnce = flags.has_write_once();
    type.m_IsReportable = flags.reportable();
    type.m_IsWrappable = flags.has_wrap();
    type.m_IsUnwrappable = flags.has_unwrap();
    type.m_IsTopEffect = flags.topeffect();
    type.m_IsCorpse = flags.corpse();
    type.m_IsPlayerCorpse = flags.player_corpse();
    type.m_IsLiquidPool = flags.liquidpool();
    type.m_IsLiquidContainer = flags.liquidcontainer();
    type.m_IsUnpassable = flags.unpass();
    type.m_IsUnmovable = flags.unmove();
    type.m_IsBlockingSight = flags.unsight();
    type.m_IsAvoid = flags.avoid();
    type.m_HasNoMovementAnimation = flags.no_movement_animation();
    type.m_IsTakeable = flags.take();
    type.m_IsHangable = flags.hang();
    type.m_IsAmmo = flags.ammo();
    type.m_IsRotatable = flags.rotate();
    type.m_IsDontHide = flags.dont_hide();
    type.m_IsTranslucent = flags.translucent();
    // Height and shift need no presence test, as protobuf reads an absent message as its defaults.
    type.m_Elevation = static_cast<std::uint8_t>(flags.height().elevation());
    type.m_ShiftX = flags.shift().x();
    type.m_ShiftY = flags.shift().y();
    type.m_IsLyingObject = flags.lying_object();
    type.m_IsFullBank = flags.fullbank();
    type.m_IsIgnoreLook = flags.ignore_look();
    type.m_IsUsable = flags.usable();
    type.m_IsShowOffSocket = flags.show_off_socket();
    type.m_IsWearout = flags.wearout();
    type.m_IsExpire = flags.expire() || flags.clockexpire();
    type.m_IsExpireStop = flags.expirestop();
    type.m_IsReverseAddonsEast = flags.reverse_addons_east();
    type.m_IsReverseAddonsWest = flags.reverse_addons_west();
    type.m_IsReverseAddonsNorth = flags.reverse_addons_north();
    type.m_IsReverseAddonsSouth = flags.reverse_addons_south();
    type.m_IsDecoItemKit = flags.has_deco_item_kit();
}

void readOptionalMessages(const pb::AppearanceFlags &flags, TAppearanceType &type)
{
    if (flags.has_automap())
        type.m_AutomapColor =
            dravo::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(flags.automap().color()));
    if (flags.has_hook())
        type.m_HookDirection = static_cast<std::uint32_t>(flags.hook().direction());
    if (flags.has_clothes())
        type.m_ClothesSlot = static_cast<std::uint16_t>(flags.clothes().slot());
    if (flags.has_light()) {
        type.m_LightBrightness = static_cast<std::uint8_t>(flags.light().brightness());
        type.m_LightColor =
            dravo::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(flags.light().color()));
    }
    if (flags.has_default_action())
        type.m_DefaultAction = flags.default_action().action();
    if (flags.has_skillwheel_gem())
        type.m_SkillWheelGem =
            std::make_pair(flags.skillwheel_gem().gem_quality_id(), flags.skillwheel_gem().vocation_id());
}

} // namespace

TAppearanceType convertAppearance(const pb::Appearance &appearance, EAppearanceCategory category,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &metadata)
{
    TAppearanceType type;
    type.m_Category = category;
    type.m_ID = static_cast<std::uint16_t>(appearance.id());
    const pb::AppearanceFlags &flags = appearance.flags();
    readFlags(flags, type);
    if (appearance.has_name())
        type.m_Name = fromUtf8(appearance.name());
    if (appearance.has_description())
        type.m_Description = fromUtf8(appearance.description());
    readOptionalMessages(flags, type);

    type.m_IsOpaque = true;
    for (const pb::FrameGroup &frameGroup : appearance.frame_group()) {
        TFrameGroup group = buildFrameGroup(frameGroup.sprite_info(), *metadata);
        const int key = frameGroupKey(frameGroup.fixed_frame_group());
        // Read before the group is moved into the map. A single group that is not opaque makes the
        // whole type not opaque.
        type.m_IsOpaque = type.m_IsOpaque && group.m_IsOpaque;
        type.m_FrameGroups[key] = std::move(group);
    }

    if (flags.has_cyclopediaitem()) {
        type.m_CyclopediaType = static_cast<std::uint16_t>(flags.cyclopediaitem().cyclopedia_type());
        type.m_ObjectCategory = common::OBJECT_CATEGORY_UNSORTED;
    }
    readMarketProperties(appearance, type);
    readNpcTradeData(flags, type);

    // An id outside the range, such as 1113, is passed over without an exception, unlike an
    // unknown market category.
    if (flags.has_lenshelp() && flags.lenshelp().id() >= FirstLensHelpID &&
        flags.lenshelp().id() <= LastLensHelpID)
        type.m_LensHelpID = flags.lenshelp().id();
    if (flags.has_changedtoexpire())
        type.m_ChangedToExpireFormerID =
            static_cast<std::uint16_t>(flags.changedtoexpire().former_object_typeid());
    if (flags.has_upgradeclassification())
        type.m_UpgradeClassification =
            static_cast<std::uint8_t>(flags.upgradeclassification().upgrade_classification());
    return completeFrameGroups(std::move(type));
}

// Leaves the given type at its defaults, since the result is made by TAppearanceType's move
// constructor, which resets its source.
TAppearanceType completeFrameGroups(TAppearanceType &&type)
{
    std::map<int, TFrameGroup> &groups = type.m_FrameGroups;
    if (groups.empty())
        groups[FRAME_GROUP_OBJECT_INITIAL] = TFrameGroup::defaultFrameGroup();
    if (type.m_Category == APPEARANCE_CATEGORY_OUTFIT) {
        // One outfit group can serve as both: an outfit with just a moving group gets a copy of it
        // as idle, and the other way round below.
        if (groups.count(FRAME_GROUP_OUTFIT_IDLE) == 0)
            groups[FRAME_GROUP_OUTFIT_IDLE] = groups[FRAME_GROUP_OUTFIT_MOVING];
        if (groups.count(FRAME_GROUP_OUTFIT_MOVING) == 0)
            groups[FRAME_GROUP_OUTFIT_MOVING] = groups[FRAME_GROUP_OUTFIT_IDLE];
    }
    return std::move(type);
}

} // namespace dravo::appearances
