/*
 * Turns the server's character-info answer into the records the cyclopedia keeps and hands them to
 * the character-info storage. The handler at the end picks one part of the message by its type,
 * the helpers before it convert that part, and the finished record goes to the storage. An answer
 * with an error takes a shorter way: it only raises errorReceived and leaves the stored data
 * alone. Values with a fixed range pass through checkedEnum, while ids, colours and small counts
 * are narrowed with plain casts.
 */
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "cyclopedia/characterinfo/CharacterInfoItemDetails.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <QCoreApplication>

#include <array>

namespace dravo::cyclopedia {

namespace {

namespace pp = protobuf::protocol;

// Upper bounds for checkedEnum. A value above its bound is refused, so a new kind, source or
// element in the protocol needs its bound raised here too. The bound of the data type serves the
// error path only; the switch of the handler does not look at it.
constexpr int HighestCharacterInfoDataType = 12;
constexpr int HighestCharacterInfoError = 3;
constexpr int HighestKillKind = 4;
constexpr int HighestOutfitSource = 2;
constexpr int HighestMagicSkillElement = 11;
constexpr int FirstInventorySlot = 1;
constexpr int LastInventorySlot = 13;
// Marks an inspected object that came without a slot. It lies outside 1 to 13, so it cannot be
// mistaken for a slot that passed the check.
constexpr int NoInventorySlot = 99;
constexpr std::uint8_t InspectedOutfitDirection = 2;

// What hireling job 0 to 3 is called; another job gets an empty name.
QString hirelingJobName(int job)
{
    // The job number is the index into this array, so the order of the ids must follow the
    // protocol.
    static const std::array<const char *, 4> Jobs { "charinfo_hireling_job_banker",
        "charinfo_hireling_job_trader", "charinfo_hireling_job_cook", "charinfo_hireling_job_steward" };
    // The signed number is tested before the cast, because -1 as a size_t would be a huge index.
    return job >= 0 && job < static_cast<int>(Jobs.size()) ? qtTrId(Jobs[static_cast<std::size_t>(job)])
                                                           : QString();
}

// Flattens the nested outfit and its colours into one record. Protobuf getters return defaults for
// a submessage that was not sent, so a missing outfit is no failure here.
TCharacterInfoBaseData baseDataOf(const pp::CharacterInfoBaseInformation &base)
{
    TCharacterInfoBaseData data;
    data.name = textOf(base.name());
    data.title = textOf(base.title());
    data.vocation = textOf(base.vocation());
    data.level = static_cast<std::uint16_t>(base.level());
    data.outfitId = static_cast<std::uint16_t>(base.outfit().look_type());
    data.headColor = static_cast<std::uint8_t>(base.outfit().colors().head());
    data.torsoColor = static_cast<std::uint8_t>(base.outfit().colors().body());
    data.legsColor = static_cast<std::uint8_t>(base.outfit().colors().legs());
    data.detailColor = static_cast<std::uint8_t>(base.outfit().colors().feet());
    // The addons are bits: 1 is the first and 2 the second, so 3 sets both flags and 2 only the
    // second.
    data.firstAddon = (base.outfit().addons() & 1U) != 0;
    data.secondAddon = (base.outfit().addons() & 2U) != 0;
    data.isOwnCharacter = base.is_own_character();
    return data;
}

// Only the skill boosts and the gain factors are converted here; the other statistics are reached
// through the copy of the message in the record.
TCharacterInfoGeneralStatistics generalStatisticsOf(const pp::CharacterInfoGeneralStatistics &statistics)
{
    TCharacterInfoGeneralStatistics general;
    for (const pp::CharacterInfoMagicSkillBoost &boost : statistics.magic_skill_boosts())
        general.magicSkillBoosts.emplace_back(
            shared::checkedEnum<int>(boost.damage_type(), 0, HighestMagicSkillElement), boost.value());
    // The order of these four decides their index in experienceGainFactors, so whoever reads that
    // array depends on it. The values come in hundredths: 150 becomes 1.5. Dividing by 100.0
    // matters, as an integer division would make it 1.
    const std::array<std::uint32_t, 4> gains { statistics.base_xp_gain(), statistics.low_level_xp_bonus(),
        statistics.store_xp_boost(), statistics.hunting_xp_factor() };
    for (std::size_t i = 0; i < gains.size(); ++i)
        general.experienceGainFactors[i] = gains[i] / 100.0;
    // The record outlives the handled message, so it owns a copy; a pointer to the parameter would
    // dangle.
    general.pMessage = std::make_shared<const pp::CharacterInfoGeneralStatistics>(statistics);
    return general;
}

// The braces fill the result by position: head, body, legs, feet. Changing the order of the
// members of TOutfitColours would swap colours without a compile error.
TOutfitColours coloursOf(const pp::OutfitColor &colours)
{
    return { static_cast<std::uint8_t>(colours.head()), static_cast<std::uint8_t>(colours.body()),
        static_cast<std::uint8_t>(colours.legs()), static_cast<std::uint8_t>(colours.feet()) };
}

// Serves mounts and summon skins alike, since both arrive as AvailableOutfitData; TRecord picks
// the record to build. It must take id, name, availability and source in this order.
template<typename TRecord, typename TEntries>
std::vector<TRecord> mountsOf(const TEntries &entries)
{
    std::vector<TRecord> records;
    records.reserve(static_cast<std::size_t>(entries.size()));
    for (const pp::AvailableOutfitData &entry : entries)
        records.push_back({ static_cast<std::uint16_t>(entry.outfit_id()), textOf(entry.name()),
            entry.availability_value(), shared::checkedEnum<int>(entry.source(), 0, HighestOutfitSource) });
    return records;
}

// Outfits have a loop of their own because their records hold the addons between availability and
// source, which mountsOf does not fill. Outfits and mounts each bring one set of colours, summon
// skins none.
TOutfitsMountsSummonSkinsStorage outfitsOf(const pp::CharacterInfoOutfitsMountsSummonSkins &message)
{
    TOutfitsMountsSummonSkinsStorage outfits;
    for (const pp::AvailableOutfitData &entry : message.outfits())
        outfits.outfits.push_back({ static_cast<std::uint16_t>(entry.outfit_id()), textOf(entry.name()),
            entry.availability_value(), static_cast<std::uint8_t>(entry.addons()),
            shared::checkedEnum<int>(entry.source(), 0, HighestOutfitSource) });
    outfits.outfitColours = coloursOf(message.outfit_colors());
    outfits.mounts = mountsOf<TCharacterInfoMountData>(message.mounts());
    outfits.mountColours = coloursOf(message.mount_colors());
    outfits.summonSkins = mountsOf<TCharacterInfoSummonSkinData>(message.summon_skins());
    return outfits;
}

// Works for any list whose entries have name() and count(), which is why the entry type is left to
// auto. House items also carry a type id and are therefore converted apart.
template<typename TEntries>
std::vector<TNameAndCount> namesAndCountsOf(const TEntries &entries)
{
    std::vector<TNameAndCount> records;
    for (const auto &entry : entries)
        records.push_back({ textOf(entry.name()), static_cast<std::int32_t>(entry.count()) });
    return records;
}

TStorePurchasesStorage storePurchasesOf(const pp::CharacterInfoStorePurchases &message)
{
    TStorePurchasesStorage purchases;
    purchases.remainingStoreExperienceBoost = message.remaining_store_xp_boost();
    purchases.remainingDailyRewardExperienceBoost = message.remaining_daily_reward_xp_boost();
    purchases.preySlots = static_cast<std::uint8_t>(message.prey_slots());
    purchases.preyWildcards = static_cast<std::uint8_t>(message.prey_wildcards());
    purchases.collectionTokens = static_cast<std::uint8_t>(message.collection_tokens());
    purchases.hirelings = static_cast<std::uint8_t>(message.hirelings());
    purchases.charmExpansion = message.has_charm_expansion();
    // An unknown job still adds its empty name, so the list has one entry for each job sent: jobs
    // 0 and 7 give the banker's name and an empty one.
    for (const int job : message.hireling_jobs())
        purchases.hirelingJobs.append(hirelingJobName(job));
    purchases.hirelingOutfits = namesAndCountsOf(message.hireling_outfits());
    purchases.storeBlessings = namesAndCountsOf(message.store_blessings());
    for (const pp::CharacterInfoHouseItemDetail &item : message.house_items())
        purchases.houseItems.push_back({ static_cast<std::uint16_t>(item.appearance_type_id()),
            textOf(item.name()), static_cast<std::int32_t>(item.count()) });
    return purchases;
}

TAccountInfosStorage accountInfosOf(const pp::CharacterInfoAccountInfos &message)
{
    TAccountInfosStorage account { message.can_show_account_infos(), message.is_online(),
        message.is_premium(), textOf(message.loyalty_title()), {} };
    // Only the id and the name come from the message; the empty text and the two flags are the
    // same for every badge.
    for (const pp::FriendAccountSearchBadgeInfo &badge : message.account_badges())
        account.badges.push_back({ badge.badge_id(), textOf(badge.badge_name()), QString(), true, true });
    return account;
}

// The current title travels as an id only, apart from the list, whose entries carry the texts and
// the permanent and unlocked flags.
TCharacterTitlesInfoStorage titlesOf(const pp::CharacterInfoTitles &message)
{
    TCharacterTitlesInfoStorage titles { static_cast<std::uint8_t>(message.current_title_id()), {} };
    for (const pp::CharacterTitle &title : message.title_list())
        titles.titles.push_back({ static_cast<std::uint8_t>(title.title_id()), textOf(title.name()),
            textOf(title.description()), title.is_permanent(), title.is_unlocked() });
    return titles;
}

} // namespace

void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const pp::GameserverMessageCyclopediaCharacterInfo &message)
{
    TCharacterInfoStorage &storage = *m_pCharacterInfoStorage;
    // An error answer carries no data to store. Listeners get the type along with the error, so
    // they can tell which request failed. Both numbers are checked first, since no switch filters
    // them on this path.
    if (message.error() != 0) {
        const auto error = static_cast<ECharacterInfoErrorType>(
            shared::checkedEnum<int>(message.error(), 0, HighestCharacterInfoError));
        const auto type = static_cast<ECharacterInfoDataType>(
            shared::checkedEnum<int>(message.type(), 0, HighestCharacterInfoDataType));
        emit storage.errorReceived(type, error);
        return;
    }
    // Each kind is stored only once its records are complete, so that a bad
    // value leaves the stored kind as it was.
    switch (static_cast<ECharacterInfoDataType>(message.type())) {
    case ECharacterInfoDataType::BaseInformation:
        storage.setBaseInformation(baseDataOf(message.base_information()));
        break;
    case ECharacterInfoDataType::GeneralStats:
        storage.setGeneralStatistics(generalStatisticsOf(message.general_statistics()));
        break;
    case ECharacterInfoDataType::CombatStats:
        // The combat statistics are not converted but kept as a whole message, again as a copy of
        // their own.
        storage.setCombatStatistics(
            { std::make_shared<const pp::CharacterInfoCombatStatistics>(message.combat_statistics()) });
        break;
    // Deaths and kills come in pages: the setter gets the records of this page together with its
    // number and the page count.
    case ECharacterInfoDataType::RecentDeaths: {
        std::vector<TCharacterInfoDeathData> deaths;
        for (const pp::CharacterInfoDeath &death : message.deaths())
            deaths.push_back({ static_cast<std::int32_t>(death.timestamp()), textOf(death.description()) });
        storage.setRecentDeaths(std::move(deaths), message.current_page(), message.page_count());
        break;
    }
    case ECharacterInfoDataType::RecentPvpKills: {
        std::vector<TCharacterInfoKillData> kills;
        for (const pp::CharacterInfoKill &kill : message.kills()) {
            // Called for the check alone: its result is dropped and the message's own kind is
            // stored below. A kind of 5 is refused here, before it gets into the list.
            shared::checkedEnum<int>(kill.kill_kind(), 0, HighestKillKind, "kill kind");
            kills.push_back({ static_cast<std::int32_t>(kill.timestamp()), textOf(kill.description()),
                kill.kill_kind() });
        }
        storage.setRecentPvpKills(std::move(kills), message.current_page(), message.page_count());
        break;
    }
    case ECharacterInfoDataType::Achievements: {
        const pp::CharacterInfoAchievements &achievements = message.achievements();
        std::vector<TAchievementEntry> entries;
        const auto &pCatalogue = storage.getAchievementStorage()->pStaticAchievementStorage;
        for (const pp::AchievementData &data : achievements.achievement_list()) {
            TAchievementEntry entry { static_cast<std::uint16_t>(data.achievement_id()), data.unlock_time(),
                data.secret(), textOf(data.name()), textOf(data.description()),
                static_cast<std::uint8_t>(data.grade()) };
            // Only secret achievements keep the texts and the grade of the message. The others
            // take them from the catalogue, and an id it does not know gets the placeholder text
            // and grade 1.
            if (!entry.secret) {
                const auto known = pCatalogue->findAchievement(entry.id);
                entry.name = known ? known->m_Name : qtTrId("dummy_unknown");
                entry.description = known ? known->m_Description : qtTrId("dummy_unknown");
                entry.grade = known ? known->m_Grade : 1;
            }
            entries.push_back(std::move(entry));
        }
        // This kind is written into the existing record instead of being passed to a setter, so
        // setAchievementsReceived has to follow the last assignment.
        TAchievementStorage &record = *storage.getAchievementStorage();
        record.achievementPoints = static_cast<std::uint16_t>(achievements.achievement_points());
        record.totalSecretAchievements = static_cast<std::uint16_t>(achievements.total_secret_achievements());
        // The answer lists all achievements; a repeated answer must not show them twice.
        record.entries = std::move(entries);
        storage.setAchievementsReceived();
        break;
    }
    case ECharacterInfoDataType::ItemSummary: {
        const pp::CharacterInfoItemList &lists = message.item_summary();
        // The five lists below share this one vector. Each call names the member that takes the
        // amounts of its list, so a list paired with the wrong member would show its items in the
        // wrong place.
        std::vector<TItemInformation> summary;
        // Without a price storage every item gets tier 0, and the summary is still built.
        const TItemValueClassSource valueTier = [this](std::uint16_t typeId) {
            return m_pItemPriceStorage ? m_pItemPriceStorage->getValueTier(typeId) : 0;
        };
        const auto &factory = *m_pAppearanceInstanceFactory;
        mergeCharacterInfoItemDetails(
            factory, valueTier, summary, lists.inventory_items(), &TItemInformation::m_InventoryAmount);
        mergeCharacterInfoItemDetails(
            factory, valueTier, summary, lists.stash_items(), &TItemInformation::m_StashAmount);
        mergeCharacterInfoItemDetails(
            factory, valueTier, summary, lists.depot_items(), &TItemInformation::m_DepotAmount);
        mergeCharacterInfoItemDetails(
            factory, valueTier, summary, lists.inbox_items(), &TItemInformation::m_InboxAmount);
        mergeCharacterInfoItemDetails(
            factory, valueTier, summary, lists.store_inbox_items(), &TItemInformation::m_StoreInboxAmount);
        storage.setItemSummary(std::move(summary));
        break;
    }
    case ECharacterInfoDataType::OutfitsAndMounts:
        storage.setOutfitsMountsSummonSkins(outfitsOf(message.outfits_mounts_summon_skins()));
        break;
    case ECharacterInfoDataType::StoreSummary:
        storage.setStorePurchases(storePurchasesOf(message.store_purchases()));
        break;
    case ECharacterInfoDataType::Inspection: {
        std::vector<TCharacterInfoInspectedObject> inspection;
        for (const pp::InspectObjectInformation &object : message.inspected_objects()) {
            TCharacterInfoInspectedObject inspected;
            inspected.name = textOf(object.name());
            inspected.slot = object.has_inventory_slot()
                ? shared::checkedEnum<int>(object.inventory_slot(), FirstInventorySlot, LastInventorySlot)
                : NoInventorySlot;
            // A type id of 0 counts as no object, so the outfit is tried instead. An entry with
            // neither keeps an empty picture but is still listed with its name and details.
            if (object.has_object() && object.object().type_id() != 0) {
                const auto pObject = m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(
                    object.object(), {}, { m_pClockService->getCurrentTimeMilliseconds() });
                // The cast yields null for an object that does not stack. A stack of 5 gets the
                // text 5; a single piece gets none.
                if (const auto pStack =
                        std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(pObject);
                    pStack && pStack->getCount() > 1)
                    inspected.countText = QString::number(pStack->getCount());
                inspected.pAppearanceInstance = pObject;
            } else if (object.has_outfit()) {
                inspected.pAppearanceInstance =
                    m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(
                        object.outfit(), InspectedOutfitDirection);
            }
            for (const std::uint32_t value : object.imbuement_icon_ids())
                inspected.imbuementSlotValues.push_back(static_cast<int>(value));
            for (const auto &detail : object.details())
                inspected.details.emplace_back(textOf(detail.key()), textOf(detail.value()));
            inspection.push_back(std::move(inspected));
        }
        storage.setInspection(std::move(inspection));
        break;
    }
    // Badges arrive as part of the account infos and are stored together with them.
    case ECharacterInfoDataType::Badges:
        storage.setAccountInfos(accountInfosOf(message.account_infos()));
        break;
    case ECharacterInfoDataType::Titles:
        storage.setTitles(titlesOf(message.titles()));
        break;
    // A type without a case is ignored: nothing is stored.
    default:
        break;
    }
}

} // namespace dravo::cyclopedia
