/*
 * Decodes the server's character information reply from the binary stream into a protobuf message.
 * The entry method reads a type and an error code, and on error 0 hands over to the section reader
 * which that type selects. The section readers take their fields from the translator's shared
 * device reader, whose position carries over from one read to the next, so a dropped, added or
 * reordered read shifts whatever follows it. Lists arrive as a count and then that many entries,
 * and some fields are present only when an earlier value calls for them.
 */
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// These values are compared directly with the type byte from the wire, so they are part of the
// protocol and must not be renumbered. The enum is unscoped so that its names convert to integers
// in the switch of readCyclopediaCharacterInfo. A new value also needs a case there, or it ends in
// the default branch.
enum ECharacterInfoType {
    BaseInformation = 0,
    GeneralStatistics = 1,
    CombatStatistics = 2,
    RecentDeaths = 3,
    RecentKills = 4,
    Achievements = 5,
    ItemSummary = 6,
    OutfitsMountsSummonSkins = 7,
    StorePurchases = 8,
    Inspection = 9,
    AccountInformation = 10,
    Titles = 11,
};

// Upper bound for the error code, handed to readKnownCode along with the text that names the
// field.
constexpr int kLastCharacterInfoError = 3;

// Appends one counted item list to the given field. The wire has no marker for the optional tier
// byte, so the reader decides from the appearance type whether it is there. An upgradeable type
// therefore takes 2 + 1 + 4 = 7 bytes and any other type 2 + 4 = 6. The set must agree with the
// server's view of the types, or the list goes out of step by one byte at the first item on which
// they differ.
void readItemDetails(dravo::shared::TIODeviceReader &reader,
    const TSpecialAppearancesForProtocolParsing &sets,
    google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail> &items)
{
    const quint16 count = reader.readUInt16();
    // The index is an int, wider than the count, so even 65535 entries cannot make it wrap around.
    // A count of 0 leaves the list empty.
    for (int i = 0; i < count; ++i) {
        pp::CharacterInfoItemDetail *pItem = items.Add();
        pItem->set_appearance_type_id(reader.readUInt16());
        // The type id must be stored before this test, which reads it back from the message.
        // Protobuf has no 16-bit field type, so the value comes back wider; the cast loses nothing
        // because it was read as 16 bits.
        if (sets.upgradeable.count(static_cast<std::uint16_t>(pItem->appearance_type_id())) != 0) {
            pItem->set_upgrade_tier(reader.readUInt8());
        }
        pItem->set_count(reader.readUInt32());
    }
}

// Four single bytes in the fixed order head, body, legs, feet. There is no presence marker, so the
// caller has to know that the colors are on the wire before calling.
void readColorBytes(dravo::shared::TIODeviceReader &reader, pp::OutfitColor &colors)
{
    colors.set_head(reader.readUInt8());
    colors.set_body(reader.readUInt8());
    colors.set_legs(reader.readUInt8());
    colors.set_feet(reader.readUInt8());
}

// An outfit, mount or summon skin of the character's collection: the
// availability value is always on the wire and the availability itself never.
void readCollectedOutfits(dravo::shared::TIODeviceReader &reader,
    google::protobuf::RepeatedPtrField<pp::AvailableOutfitData> &outfits, bool withAddons)
{
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::AvailableOutfitData *pOutfit = outfits.Add();
        pOutfit->set_outfit_id(reader.readUInt16());
        pOutfit->set_name(reader.readString().toStdString());
        // The caller states whether the entries have an addons byte, as the data itself does not
        // tell. It is true for outfits and false for mounts and summon skins; the wrong value
        // would misplace the source byte and all that follows.
        if (withAddons) {
            pOutfit->set_addons(reader.readUInt8());
        }
        pOutfit->set_source(reader.readUInt8());
        pOutfit->set_availability_value(reader.readUInt32());
    }
}

// Here both the list length and the count of an entry are single bytes, unlike the 16-bit length
// and 32-bit counts in readItemDetails.
void readStoreBlessings(dravo::shared::TIODeviceReader &reader,
    google::protobuf::RepeatedPtrField<pp::CharacterInfoStoreBlessingDetail> &entries)
{
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::CharacterInfoStoreBlessingDetail *pEntry = entries.Add();
        pEntry->set_name(reader.readString().toStdString());
        pEntry->set_count(reader.readUInt8());
    }
}

// Appends key and value texts in wire order. A repeated key gives a second entry instead of
// replacing the first. Inspected objects and the character itself both end with such a block, so
// they share this helper.
void readDetailLines(dravo::shared::TIODeviceReader &reader, pp::InspectObjectInformation &information)
{
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::KeyValuePair *pDetail = information.add_details();
        pDetail->set_key(reader.readString().toStdString());
        pDetail->set_value(reader.readString().toStdString());
    }
}

} // namespace

// Fills in the type and the error before anything else, so the receiver can tell which request
// failed even when no section follows. With error 0, exactly one section is read per message.
void TProtobufServerMessageTranslator::readCyclopediaCharacterInfo(
    pp::GameserverMessageCyclopediaCharacterInfo &message)
{
    auto &reader = deviceReader();
    message.set_type(reader.readUInt8());
    message.set_error(readKnownCode(reader, "character information error", kLastCharacterInfoError));
    // A reply with an error ends after these two bytes. Reading a section here would consume bytes
    // that belong to whatever comes next.
    if (message.error() != 0) {
        return;
    }
    // Most sections have a submessage of their own, which mutable_...() creates as the case is
    // entered, so its presence shows which section arrived. Deaths, kills and inspection get the
    // whole message instead, because their fields lie directly on it.
    switch (message.type()) {
    case BaseInformation:
        readCharacterInfoBaseInformation(*message.mutable_base_information());
        break;
    case GeneralStatistics:
        readCharacterInfoGeneralStatistics(*message.mutable_general_statistics());
        break;
    case CombatStatistics:
        readCharacterInfoCombatStatistics(*message.mutable_combat_statistics());
        break;
    case RecentDeaths:
        readCharacterInfoRecentDeaths(message);
        break;
    case RecentKills:
        readCharacterInfoRecentKills(message);
        break;
    case Achievements:
        readCharacterInfoAchievements(*message.mutable_achievements());
        break;
    case ItemSummary:
        readCharacterInfoItemSummary(*message.mutable_item_summary());
        break;
    case OutfitsMountsSummonSkins:
        readCharacterInfoOutfitsMountsSummonSkins(*message.mutable_outfits_mounts_summon_skins());
        break;
    case StorePurchases:
        readCharacterInfoStorePurchases(*message.mutable_store_purchases());
        break;
    case Inspection:
        readCharacterInfoInspection(message);
        break;
    case AccountInformation:
        readCharacterInfoAccountInfos(*message.mutable_account_infos());
        break;
    case Titles:
        readCharacterInfoTitles(*message.mutable_titles());
        break;
    // A type without a case, such as 12, has an unknown layout, so there is no way to tell how
    // many bytes to read for it.
    default:
        throwUnknownBranch("character information type", message.type());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoBaseInformation(
    pp::CharacterInfoBaseInformation &information)
{
    auto &reader = deviceReader();
    information.set_name(readText());
    information.set_vocation(readText());
    information.set_level(reader.readUInt16());
    // The three flags steer which parts readOutfit takes from the stream. They have to match what
    // the server writes at this place; the inspected character below uses the same combination.
    readOutfit(*information.mutable_outfit(), true, true, true);
    information.set_is_own_character(reader.readBool());
    information.set_title(readText());
}

// A long run of fixed fields followed by two counted lists. The widths differ between neighbours,
// for example 16 bits for the level but 8 for its percentage, so each read call has to keep its
// exact width as well as its place.
void TProtobufServerMessageTranslator::readCharacterInfoGeneralStatistics(
    pp::CharacterInfoGeneralStatistics &statistics)
{
    auto &reader = deviceReader();
    statistics.set_experience(reader.readUInt64());
    statistics.set_level(reader.readUInt16());
    statistics.set_level_percent(reader.readUInt8());
    statistics.set_base_xp_gain(reader.readUInt16());
    statistics.set_low_level_xp_bonus(reader.readUInt16());
    statistics.set_store_xp_boost(reader.readUInt16());
    statistics.set_hunting_xp_factor(reader.readUInt16());
    statistics.set_store_xp_boost_seconds(reader.readUInt16());
    statistics.set_show_xp_boost_button(reader.readBool());
    statistics.set_hitpoints(reader.readUInt32());
    statistics.set_max_hitpoints(reader.readUInt32());
    statistics.set_mana(reader.readUInt32());
    statistics.set_max_mana(reader.readUInt32());
    statistics.set_soulpoints(reader.readUInt8());
    statistics.set_stamina_minutes(reader.readUInt16());
    statistics.set_food_seconds(reader.readUInt16());
    statistics.set_offline_training_minutes(reader.readUInt16());
    // Speed and capacity are pairs of current value and base value, in this order. Speed uses 16
    // bits for each half, capacity 32. Repeated mutable calls return the same submessage, so the
    // second line adds to the first.
    statistics.mutable_speed()->set_value(reader.readUInt16());
    statistics.mutable_speed()->set_base_value(reader.readUInt16());
    statistics.mutable_capacity()->set_value(reader.readUInt32());
    statistics.mutable_capacity()->set_base_value(reader.readUInt32());
    statistics.set_free_capacity(reader.readUInt32());
    const quint8 skillCount = reader.readUInt8();
    for (int i = 0; i < skillCount; ++i) {
        pp::CharacterInfoSkill *pSkill = statistics.add_skills();
        pSkill->set_skill_type(reader.readUInt8());
        // The type byte read just before belongs to the list entry; the skill values after it have
        // the layout that readSkillInfo handles.
        readSkillInfo(*pSkill->mutable_skill());
    }
    const quint8 boostCount = reader.readUInt8();
    for (int i = 0; i < boostCount; ++i) {
        pp::CharacterInfoMagicSkillBoost *pBoost = statistics.add_magic_skill_boosts();
        pBoost->set_damage_type(reader.readUInt8());
        // Signed, unlike most values here, so a boost can be negative: the bytes of -5 read as
        // unsigned would give 65531.
        pBoost->set_value(reader.readInt16());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoCombatStatistics(
    pp::CharacterInfoCombatStatistics &statistics)
{
    auto &reader = deviceReader();
    // The order of this list is the wire order of the eight skills, which carry no type byte to
    // identify them. Swapping two entries would still read the right number of bytes but store the
    // values under the wrong names. All eight submessages are created, even when their values are
    // zero.
    for (pp::PercentSkillInfo *pSkill :
        { statistics.mutable_critical_hit_chance(), statistics.mutable_critical_extra_damage(),
            statistics.mutable_life_leech(), statistics.mutable_mana_leech(), statistics.mutable_onslaught(),
            statistics.mutable_ruse(), statistics.mutable_momentum(), statistics.mutable_transcendence() }) {
        readPercentSkillInfo(*pSkill);
    }
    statistics.set_cleave_percent(reader.readUInt16());
    statistics.set_magic_shield_capacity_flat_bonus(reader.readUInt16());
    statistics.set_magic_shield_capacity_percent_bonus(reader.readUInt16());
    // Five separate fields rather than a repeated one: the wire has no count here, and all five
    // values are read each time.
    statistics.set_perfect_shot_damage_1(reader.readUInt16());
    statistics.set_perfect_shot_damage_2(reader.readUInt16());
    statistics.set_perfect_shot_damage_3(reader.readUInt16());
    statistics.set_perfect_shot_damage_4(reader.readUInt16());
    statistics.set_perfect_shot_damage_5(reader.readUInt16());
    statistics.set_damage_reflection(reader.readUInt16());
    statistics.set_current_blessings(reader.readUInt8());
    statistics.set_max_blessings(reader.readUInt8());
    statistics.set_attack_value(reader.readUInt16());
    statistics.set_attack_damage_type(reader.readUInt8());
    statistics.set_special_attack_conversion(reader.readUInt8());
    statistics.set_special_attack_damage_type(reader.readUInt8());
    statistics.set_defense_value(reader.readUInt16());
    statistics.set_armor_value(reader.readUInt16());
    // Taken through the protocol reader, not the device reader, because this value has the
    // protocol's own encoding for fractions. It has to stay between the armor value and the
    // reduction count.
    statistics.set_mitigation_percent(protocolReader().readDouble());
    const quint8 reductionCount = reader.readUInt8();
    for (int i = 0; i < reductionCount; ++i) {
        pp::EquipmentDamageReduction *pReduction = statistics.add_damage_reductions();
        pReduction->set_damage_type(reader.readUInt8());
        // Read as signed, so a negative percentage keeps its sign.
        pReduction->set_reduction_percent(reader.readInt16());
    }
    const quint8 concoctionCount = reader.readUInt8();
    for (int i = 0; i < concoctionCount; ++i) {
        pp::ConcoctionInformation *pConcoction = statistics.add_concoctions();
        pConcoction->set_appearance_type_id(reader.readUInt16());
        pConcoction->set_seconds_remaining(reader.readUInt16());
    }
}

// Works on the whole message because the page fields lie there and are shared with the kills. The
// count gives the entries in this reply, separately from the page count: page 2 of 5 with 10
// entries adds 10 deaths.
void TProtobufServerMessageTranslator::readCharacterInfoRecentDeaths(
    pp::GameserverMessageCyclopediaCharacterInfo &message)
{
    auto &reader = deviceReader();
    message.set_current_page(reader.readUInt16());
    message.set_page_count(reader.readUInt16());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::CharacterInfoDeath *pDeath = message.add_deaths();
        pDeath->set_timestamp(reader.readUInt32());
        pDeath->set_description(readText());
    }
}

// Same page header as the deaths, but each entry has one more byte at its end for the kind of
// kill. That byte is why the two lists cannot share a loop as it stands.
void TProtobufServerMessageTranslator::readCharacterInfoRecentKills(
    pp::GameserverMessageCyclopediaCharacterInfo &message)
{
    auto &reader = deviceReader();
    message.set_current_page(reader.readUInt16());
    message.set_page_count(reader.readUInt16());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::CharacterInfoKill *pKill = message.add_kills();
        pKill->set_timestamp(reader.readUInt32());
        pKill->set_description(readText());
        pKill->set_kill_kind(reader.readUInt8());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoAchievements(
    pp::CharacterInfoAchievements &achievements)
{
    auto &reader = deviceReader();
    achievements.set_achievement_points(reader.readUInt16());
    achievements.set_total_secret_achievements(reader.readUInt16());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::AchievementData *pAchievement = achievements.add_achievement_list();
        pAchievement->set_achievement_id(reader.readUInt16());
        pAchievement->set_unlock_time(reader.readUInt32());
        pAchievement->set_secret(reader.readBool());
        // Name, description and grade are sent for secret achievements only. For the others the
        // entry ends after the flag and the three fields stay unset, so a consumer has to find
        // them by the achievement id.
        if (pAchievement->secret()) {
            pAchievement->set_name(readText());
            pAchievement->set_description(readText());
            pAchievement->set_grade(reader.readUInt8());
        }
    }
}

// Five lists of the same layout follow each other with nothing on the wire to name them, so the
// order of these calls alone decides which place an item is assigned to. An empty list still takes
// its two count bytes and must be read.
void TProtobufServerMessageTranslator::readCharacterInfoItemSummary(pp::CharacterInfoItemList &items)
{
    auto &reader = deviceReader();
    readItemDetails(reader, specialAppearances(), *items.mutable_inventory_items());
    readItemDetails(reader, specialAppearances(), *items.mutable_store_inbox_items());
    readItemDetails(reader, specialAppearances(), *items.mutable_stash_items());
    readItemDetails(reader, specialAppearances(), *items.mutable_depot_items());
    readItemDetails(reader, specialAppearances(), *items.mutable_inbox_items());
}

void TProtobufServerMessageTranslator::readCharacterInfoOutfitsMountsSummonSkins(
    pp::CharacterInfoOutfitsMountsSummonSkins &outfits)
{
    auto &reader = deviceReader();
    readCollectedOutfits(reader, *outfits.mutable_outfits(), true);
    // The colors follow only when the list has entries, so an empty list is followed directly by
    // the mount count. The size is that of the message field, which is why the message has to be
    // empty when reading starts. Without outfits the colors stay unset.
    if (outfits.outfits_size() > 0) {
        readColorBytes(reader, *outfits.mutable_outfit_colors());
    }
    readCollectedOutfits(reader, *outfits.mutable_mounts(), false);
    if (outfits.mounts_size() > 0) {
        readColorBytes(reader, *outfits.mutable_mount_colors());
    }
    // Summon skins have neither addons nor a color block after them, even when the list has
    // entries.
    readCollectedOutfits(reader, *outfits.mutable_summon_skins(), false);
}

// Mixes fixed fields with four counted lists. Three of them have an 8-bit length, while the house
// items have a 16-bit one.
void TProtobufServerMessageTranslator::readCharacterInfoStorePurchases(
    pp::CharacterInfoStorePurchases &purchases)
{
    auto &reader = deviceReader();
    purchases.set_remaining_store_xp_boost(reader.readUInt32());
    purchases.set_remaining_daily_reward_xp_boost(reader.readUInt32());
    readStoreBlessings(reader, *purchases.mutable_store_blessings());
    purchases.set_prey_slots(reader.readUInt8());
    purchases.set_prey_wildcards(reader.readUInt8());
    purchases.set_collection_tokens(reader.readUInt8());
    purchases.set_has_charm_expansion(reader.readBool());
    purchases.set_hirelings(reader.readUInt8());
    const quint8 jobCount = reader.readUInt8();
    // The length is known and at most 255, so the space is set aside once instead of growing
    // during the loop. Reserve does not change the size; the entries still have to be added.
    purchases.mutable_hireling_jobs()->Reserve(jobCount);
    for (int i = 0; i < jobCount; ++i) {
        purchases.add_hireling_jobs(reader.readUInt8());
    }
    const quint8 outfitCount = reader.readUInt8();
    for (int i = 0; i < outfitCount; ++i) {
        pp::CharacterInfoHirelingOutfitDetail *pOutfit = purchases.add_hireling_outfits();
        pOutfit->set_name(readText());
        pOutfit->set_count(reader.readUInt8());
    }
    const quint16 houseItemCount = reader.readUInt16();
    for (int i = 0; i < houseItemCount; ++i) {
        pp::CharacterInfoHouseItemDetail *pItem = purchases.add_house_items();
        pItem->set_appearance_type_id(reader.readUInt16());
        pItem->set_name(readText());
        pItem->set_count(reader.readUInt8());
    }
}

// Puts the inspected objects and the character into one repeated field. The character comes last
// and is not part of the count, so a count of 3 yields 4 entries and a count of 0 still yields
// one. Consumers can tell it apart by its outfit, as the entries before it have an object and a
// slot instead.
void TProtobufServerMessageTranslator::readCharacterInfoInspection(
    pp::GameserverMessageCyclopediaCharacterInfo &message)
{
    auto &reader = deviceReader();
    const quint8 objectCount = reader.readUInt8();
    for (int i = 0; i < objectCount; ++i) {
        pp::InspectObjectInformation *pObject = message.add_inspected_objects();
        pObject->set_inventory_slot(reader.readUInt8());
        pObject->set_name(readText());
        readAppearanceInstance(*pObject->mutable_object());
        const quint8 iconCount = reader.readUInt8();
        // The icon ids are 16 bits each although their count is a single byte. They have to be
        // read before the detail lines, which start with a count of their own.
        for (int icon = 0; icon < iconCount; ++icon) {
            pObject->add_imbuement_icon_ids(reader.readUInt16());
        }
        readDetailLines(reader, *pObject);
    }
    pp::InspectObjectInformation *pCharacter = message.add_inspected_objects();
    pCharacter->set_name(readText());
    readOutfit(*pCharacter->mutable_outfit(), true, true, true);
    readDetailLines(reader, *pCharacter);
}

void TProtobufServerMessageTranslator::readCharacterInfoAccountInfos(pp::CharacterInfoAccountInfos &infos)
{
    auto &reader = deviceReader();
    infos.set_can_show_account_infos(reader.readBool());
    // When the flag is false the section ends here, with online state, premium state, loyalty
    // title and badges all unset. Unset must not be taken for offline or not premium, so check the
    // flag first.
    if (!infos.can_show_account_infos()) {
        return;
    }
    infos.set_is_online(reader.readBool());
    infos.set_is_premium(reader.readBool());
    infos.set_loyalty_title(readText());
    const quint8 badgeCount = reader.readUInt8();
    for (int i = 0; i < badgeCount; ++i) {
        pp::FriendAccountSearchBadgeInfo *pBadge = infos.add_account_badges();
        pBadge->set_badge_id(reader.readUInt32());
        pBadge->set_badge_name(readText());
    }
}

// The current title comes ahead of the list as a mere id; its name has to be found among the
// entries. Locked titles are listed too, marked by the last flag of each entry.
void TProtobufServerMessageTranslator::readCharacterInfoTitles(pp::CharacterInfoTitles &titles)
{
    auto &reader = deviceReader();
    titles.set_current_title_id(reader.readUInt8());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::CharacterTitle *pTitle = titles.add_title_list();
        pTitle->set_title_id(reader.readUInt8());
        pTitle->set_name(readText());
        pTitle->set_description(readText());
        pTitle->set_is_permanent(reader.readBool());
        pTitle->set_is_unlocked(reader.readBool());
    }
}

} // namespace dravo::protocol
