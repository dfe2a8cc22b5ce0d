/*
 * Turns the serialized appearances message into lookup tables of appearance types, one id-ordered
 * map per category. loadAppearances fills the maps and derives from the objects the market and gem
 * lists, the useable ids and the id sets for the protocol reader; postprocessAppearances then adds
 * outfit 0, registers the types with the spritesheet mapping and marks the coins. Beside each map
 * runs an index of plain pointers into it, so code that adds entries must refresh the index as
 * well.
 */
#include "appearances/manager/TAppearancesManager.h"

#include "appearances.pb.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"

#include <set>

namespace dravo::appearances {

namespace pb = protobuf::appearances;

namespace {

// The effect whose frames postprocessAppearances turns into outfit 0.
constexpr std::uint16_t OutfitTemplateEffectID = 13;
constexpr std::uint32_t SynthesizedOutfitShift = 8;

TAppearanceIDSet newIDSet()
{
    TAppearanceIDSet set;
    set.max_load_factor(1.0f);
    return set;
}

// Two special kinds on one object would leave the protocol reader unable to
// tell which extra data follows it.
void validateDisjoint(const protocol::TSpecialAppearancesForProtocolParsing &sets)
{
    // The labels only serve the error text. Sets not listed here, such as decoItemKit, may share
    // ids with the others.
    const std::map<std::string, std::set<std::uint16_t>> labelled {
        { "cumulative appearance", { sets.cumulative.begin(), sets.cumulative.end() } },
        { "liquid appearance", { sets.liquid.begin(), sets.liquid.end() } },
        { "container appearances", { sets.container.begin(), sets.container.end() } },
        { "showoffplattform appearances", { sets.showOffSocket.begin(), sets.showOffSocket.end() } },
        { "upgradeable appearances", { sets.upgradeable.begin(), sets.upgradeable.end() } },
        { "wearout appearances", { sets.wearout.begin(), sets.wearout.end() } },
        { "expire appearances", { sets.expire.begin(), sets.expire.end() } },
        { "expirestop appearances", { sets.expireStop.begin(), sets.expireStop.end() } },
    };
    for (const auto &[labelA, setA] : labelled) {
        for (const auto &[labelB, setB] : labelled) {
            if (labelA == labelB)
                continue;
            // Each pair is compared until the first shared id turns up. The capture makes a fresh
            // name, for a C++17 lambda can't capture a structured binding itself.
            const bool overlap = std::any_of(
                setA.begin(), setA.end(), [&setB = setB](std::uint16_t id) { return setB.count(id) != 0; });
            if (overlap)
                throw std::invalid_argument(
                    "A " + labelA + " can't be at the same time a " + labelB + " and vice versa");
        }
    }
}

void storeSpecialMeaningIds(const pb::Appearances &appearances)
{
    const pb::SpecialMeaningAppearanceIds &ids = appearances.special_meaning_appearance_ids();
    // A shared object, where postprocessAppearances later finds the coin ids. The casts below keep
    // the low 16 bits, so 65537 would be stored as 1.
    TSpecialMeaningAppearanceIds &current = TSpecialMeaningAppearanceIds::current();
    current.m_GoldCoinID = static_cast<std::uint16_t>(ids.gold_coin_id());
    current.m_PlatinumCoinID = static_cast<std::uint16_t>(ids.platinum_coin_id());
    current.m_CrystalCoinID = static_cast<std::uint16_t>(ids.crystal_coin_id());
    current.m_DravoCoinID = static_cast<std::uint16_t>(ids.dravo_coin_id());
    current.m_StampedLetterID = static_cast<std::uint16_t>(ids.stamped_letter_id());
    current.m_SupplyStashID = static_cast<std::uint16_t>(ids.supply_stash_id());
    current.m_StandardRewardChestID = static_cast<std::uint16_t>(ids.standard_reward_chest_id());
}

} // namespace

TAppearancesManager::TAppearancesManager(
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pSpritesheetMapping)
    : m_pSpritesheetMapping(std::move(pSpritesheetMapping))
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
    // operator[] creates an empty map per category, so the at(category) calls elsewhere find one
    // even before anything is loaded.
    for (const int category : { APPEARANCE_CATEGORY_OBJECT, APPEARANCE_CATEGORY_OUTFIT,
             APPEARANCE_CATEGORY_EFFECT, APPEARANCE_CATEGORY_MISSILE })
        m_AppearanceTypes[category];
}

TAppearancesManager::~TAppearancesManager() = default;

void TAppearancesManager::loadAppearances(
    const QByteArray &bytes, const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &pMetadata)
{
    pb::Appearances appearances;
    // A file the parser rejects would otherwise load as whatever it kept and
    // leave the client drawing a partial world without a word.
    if (!appearances.ParseFromArray(bytes.constData(), bytes.size()))
        throw std::runtime_error("the appearances are no valid Appearances message");
    // Comes after the parse check, so a rejected message leaves ids and types as they were.
    storeSpecialMeaningIds(appearances);

    const std::pair<EAppearanceCategory, const google::protobuf::RepeatedPtrField<pb::Appearance> *>
        lists[] = {
            { APPEARANCE_CATEGORY_EFFECT, &appearances.effect() },
            { APPEARANCE_CATEGORY_MISSILE, &appearances.missile() },
            { APPEARANCE_CATEGORY_OBJECT, &appearances.object() },
            { APPEARANCE_CATEGORY_OUTFIT, &appearances.outfit() },
        };
    for (const auto &[category, list] : lists) {
        std::map<std::uint16_t, TAppearanceType> converted;
        for (const pb::Appearance &appearance : *list) {
            TAppearanceType type = convertAppearance(appearance, category, pMetadata);
            const std::uint16_t id = type.m_ID;
            converted[id] = std::move(type);
        }
        // merge moves over only ids not yet present: on a second load the types already there
        // stay, at their old addresses, and new ones of the same id are dropped with converted.
        m_AppearanceTypes.at(category).merge(converted);
        indexAppearanceTypes(category);
    }

    m_pMarketAppearanceTypes = std::make_shared<std::vector<TAppearanceType>>();
    m_pSkillWheelGemAppearanceTypes = std::make_unique<std::vector<TAppearanceType>>();
    // Built aside and published after validateDisjoint, so a conflict throws while the former sets
    // are still in place. The sets are filled by position, so one added to the struct needs its
    // own newIDSet() here.
    auto pSpecial = std::make_shared<protocol::TSpecialAppearancesForProtocolParsing>(
        protocol::TSpecialAppearancesForProtocolParsing { newIDSet(), newIDSet(), newIDSet(), newIDSet(),
            newIDSet(), newIDSet(), newIDSet(), newIDSet(), newIDSet() });
    TAppearanceIDSet useable = newIDSet();
    for (const auto &[id, type] : m_AppearanceTypes.at(APPEARANCE_CATEGORY_OBJECT)) {
        if (type.m_pMarketProperties)
            m_pMarketAppearanceTypes->push_back(type);
        // The conditions are independent: an object can land in several sets, and multi-use goes
        // to the useable ids rather than the protocol's.
        const std::pair<bool, TAppearanceIDSet *> kinds[] = {
            { type.m_IsCumulative, &pSpecial->cumulative },
            { type.m_IsLiquidPool || type.m_IsLiquidContainer, &pSpecial->liquid },
            { type.m_IsMultiUse, &useable },
            { type.m_IsContainer, &pSpecial->container },
            { type.m_IsShowOffSocket, &pSpecial->showOffSocket },
            { type.m_UpgradeClassification.has_value(), &pSpecial->upgradeable },
            { type.m_IsWearout, &pSpecial->wearout },
            { type.m_IsExpire, &pSpecial->expire },
            { type.m_IsExpireStop, &pSpecial->expireStop },
            { type.m_IsDecoItemKit, &pSpecial->decoItemKit },
        };
        for (const auto &[applies, set] : kinds) {
            if (applies)
                set->insert(id);
        }
        if (type.m_SkillWheelGem)
            m_pSkillWheelGemAppearanceTypes->push_back(type);
    }
    validateDisjoint(*pSpecial);

    m_pSpecialAppearancesForProtocolParsing = std::move(pSpecial);
    // Only the content is replaced, so whoever already holds the shared object from
    // getUseableAppearances sees the new ids.
    m_pUseableAppearances->m_Useable = std::move(useable);
    m_pMarketAppearanceTypes->shrink_to_fit();
    m_pSkillWheelGemAppearanceTypes->shrink_to_fit();
    linkExpireCounterparts();
}

void TAppearancesManager::linkExpireCounterparts()
{
    auto &objects = m_AppearanceTypes.at(APPEARANCE_CATEGORY_OBJECT);
    for (auto &[id, type] : objects) {
        if (!type.m_ChangedToExpireFormerID)
            continue;
        // If object 200 names 150 as its former id, 200 gets counterpart 150 and 150 gets 200.
        // at() throws std::out_of_range when the former object is missing. When two objects name
        // the same former one, the higher id is visited last and stays in it.
        TAppearanceType &former = objects.at(*type.m_ChangedToExpireFormerID);
        type.m_ExpireCounterpartID = former.m_ID;
        former.m_ExpireCounterpartID = type.m_ID;
    }
}

void TAppearancesManager::postprocessAppearances(const sprites::TSpritesheetsMetadataManager &metadata)
{
    // Needs effect 13 to be present, or getAppearanceType throws. Taken as a copy, so changing the
    // group below leaves the effect itself alone.
    const TAppearanceType effect = getAppearanceType(APPEARANCE_CATEGORY_EFFECT, OutfitTemplateEffectID);
    TFrameGroup group = effect.getInitialFrameGroup();
    group.m_LoopKind = ANIMATION_LOOP_INFINITE;
    group.m_IsSynchronized = true;

    TAppearanceType outfit;
    outfit.m_Category = APPEARANCE_CATEGORY_OUTFIT;
    outfit.m_ShiftX = SynthesizedOutfitShift;
    outfit.m_ShiftY = SynthesizedOutfitShift;
    outfit.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE] = std::move(group);
    // Replaces any earlier outfit 0. Stored before the walk below, so that the spritesheet mapping
    // gets it too.
    m_AppearanceTypes.at(APPEARANCE_CATEGORY_OUTFIT)[0] = completeFrameGroups(std::move(outfit));
    indexAppearanceTypes(APPEARANCE_CATEGORY_OUTFIT);

    forEachAppearanceType([this, &metadata](const TAppearanceType &type) {
        m_pSpritesheetMapping->addAppearanceType(metadata, type);
        return true;
    });

    const TSpecialMeaningAppearanceIds &ids = TSpecialMeaningAppearanceIds::current();
    auto &objects = m_AppearanceTypes.at(APPEARANCE_CATEGORY_OBJECT);
    // operator[] adds a default type for a coin id without an object, and the index is rebuilt
    // afterwards to cover such an entry.
    for (const std::uint16_t coin : { ids.m_GoldCoinID, ids.m_PlatinumCoinID, ids.m_CrystalCoinID })
        objects[coin].m_ObjectCategory = common::OBJECT_CATEGORY_GOLD;
    indexAppearanceTypes(APPEARANCE_CATEGORY_OBJECT);
}

void TAppearancesManager::indexAppearanceTypes(int category)
{
    const std::map<std::uint16_t, TAppearanceType> &byID = m_AppearanceTypes.at(category);
    std::vector<const TAppearanceType *> &index = m_AppearanceTypesByID.at(std::size_t(category));
    // One slot per id up to the highest: ids 3 and 7 give 8 slots, with null in the other six. An
    // empty category gives an empty index.
    index.assign(byID.empty() ? 0 : std::size_t(byID.rbegin()->first) + 1, nullptr);
    // The pointers aim into the map's nodes, which stay put when others are inserted; erasing a
    // type would leave its slot dangling.
    for (const auto &[id, type] : byID)
        index[id] = &type;
}

const TAppearanceType &TAppearancesManager::getAppearanceType(int category, const std::uint16_t &id) const
{
    // An unknown category makes at() throw std::out_of_range, while an unknown id ends in the
    // std::invalid_argument below.
    const auto &byID = m_AppearanceTypes.at(category);
    const auto it = byID.find(id);
    if (it == byID.end()) {
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(appearanceCategoryNames().at(category))
                                        .toStdString());
    }
    return it->second;
}

void TAppearancesManager::insertAppearanceType(
    int category, const std::uint16_t &id, const TAppearanceType &type)
{
    // An id that is taken keeps its old type, and the index then needs no change.
    const auto [it, isNew] = m_AppearanceTypes.at(category).emplace(id, type);
    if (!isNew)
        return;
    std::vector<const TAppearanceType *> &index = m_AppearanceTypesByID.at(std::size_t(category));
    // Inserting 10 into an index of 8 slots grows it to 11, with 8 and 9 left null.
    if (id >= index.size())
        index.resize(std::size_t(id) + 1, nullptr);
    index[id] = &it->second;
}

bool TAppearancesManager::hasAppearanceType(int category, const std::uint16_t &id) const
{
    return m_AppearanceTypes.at(category).count(id) != 0;
}

const protocol::TSpecialAppearancesForProtocolParsing &
TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    // Serves until the first load has succeeded. Each load makes a new object, so take the
    // reference again afterwards instead of keeping it.
    static const protocol::TSpecialAppearancesForProtocolParsing empty;
    return m_pSpecialAppearancesForProtocolParsing ? *m_pSpecialAppearancesForProtocolParsing : empty;
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    // Hands out a copy, which is empty before the first load.
    return m_pMarketAppearanceTypes ? *m_pMarketAppearanceTypes : std::vector<TAppearanceType>();
}

std::vector<TAppearanceType> TAppearancesManager::objectTypesWhere(
    const std::function<bool(const TAppearanceType &)> &condition) const
{
    // Collects copies in ascending id order.
    std::vector<TAppearanceType> types;
    for (const auto &[id, type] : m_AppearanceTypes.at(APPEARANCE_CATEGORY_OBJECT)) {
        if (condition(type))
            types.push_back(type);
    }
    return types;
}

std::vector<TAppearanceType> TAppearancesManager::getNpcTradedAppearanceTypes() const
{
    return objectTypesWhere([](const TAppearanceType &type) { return type.m_pNpcTradeData != nullptr; });
}

std::vector<TAppearanceType> TAppearancesManager::getCyclopediaAppearanceTypes() const
{
    return objectTypesWhere([](const TAppearanceType &type) {
        // Keeps an object that is its own entry: id 100 with type 100 is listed, id 101 pointing
        // to 100 is not.
        return type.m_CyclopediaType && *type.m_CyclopediaType == type.m_ID;
    });
}

std::vector<TAppearanceType> TAppearancesManager::getSkillWheelGemAppearanceTypes() const
{
    return m_pSkillWheelGemAppearanceTypes ? *m_pSkillWheelGemAppearanceTypes
                                           : std::vector<TAppearanceType>();
}

void TAppearancesManager::forEachAppearanceType(
    const std::function<bool(const TAppearanceType &)> &function) const
{
    for (const auto &[category, byID] : m_AppearanceTypes) {
        for (const auto &[id, type] : byID) {
            // Returning false ends the whole walk, not just the current category.
            if (!function(type))
                return;
        }
    }
}

std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping>
TAppearancesManager::getAppearanceTypeSpritesheetMapping() const
{
    return m_pSpritesheetMapping;
}

} // namespace dravo::appearances
