// The item-type and item-instance list models: their role values, the keyed
// replacement of rows, the sort and filters of the type list, the padded
// instance list, and the item filter of the market-like dialogs.
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "appearances/view/lists/TAppearanceTypeFilter.h"
#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/storage/TObjectCountStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "game/player/TPlayerData.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <map>

namespace {

using dravo::appearances::TAppearanceInstanceListModel;
using dravo::appearances::TAppearanceType;
using dravo::appearances::TAppearanceTypeFilter;
using dravo::appearances::TAppearanceTypeFilterSettings;
using dravo::appearances::TAppearanceTypeListModel;
using dravo::appearances::TAppearanceTypeListModelSortFilterProxy;
using dravo::appearances::TUpgradeableAppearanceType;
using Role = TAppearanceTypeListModel::ERoles;

// Builds a list entry with just the fields the models read. An alternativeId of 0 means none, and
// m_CyclopediaType is then left unset.
TUpgradeableAppearanceType entry(std::uint16_t id, const QString &name, int category = 0,
    std::optional<std::uint8_t> tier = std::nullopt, std::uint16_t alternativeId = 0)
{
    TUpgradeableAppearanceType result;
    result.m_AppearanceType.m_ID = id;
    result.m_AppearanceType.m_Name = name;
    result.m_AppearanceType.m_ObjectCategory = static_cast<dravo::common::EObjectCategory>(category);
    if (alternativeId != 0)
        result.m_AppearanceType.m_CyclopediaType = alternativeId;
    result.m_UpgradeTier = tier;
    return result;
}

// A row beyond the end gives an invalid index and so an invalid QVariant. That converts quietly to
// 0 or an empty string, which is why tests of missing data ask isValid instead.
QVariant roleOf(const QAbstractItemModel &model, int row, int role)
{
    return model.index(row, 0).data(role);
}

std::shared_ptr<dravo::container::TObjectCountStorage> countsOf(std::uint16_t id, std::uint32_t count)
{
    auto pCounts = std::make_shared<dravo::container::TObjectCountStorage>();
    // The key is a pair, the type id first. Counts kept under different second parts of one id are
    // added up by the model, as the test with 10 and 60 shows.
    pCounts->setObjectCounts({ { { id, 0 }, count } });
    return pCounts;
}

TEST(AppearanceTypeListModel, CountsAndNamesAsTheSlotsAndTooltipsShowThem)
{
    struct TCase {
        std::uint32_t count;
        bool shortCounts;
        unsigned cumulative;
        const char *countString;
        const char *tooltip;
    };
    // The slot text and the tooltip shorten at different limits: 65000 is already "65k+" in the
    // slot but still "65,000x" in the tooltip, and 70000 is "65k+" in both. With short counts 9999
    // stays ungrouped in the slot, while the tooltip groups it.
    const TCase cases[] {
        { 300, false, 255, "300", "300x sword" },
        { 70000, true, 255, "65k+", "65k+x sword" },
        { 65000, true, 255, "65k+", "65,000x sword" },
        { 12345, true, 255, "12k", "12,345x sword" },
        { 12345, false, 255, "12,345", "12,345x sword" },
        { 9999, true, 255, "9999", "9,999x sword" },
        { 0, true, 0, "0", "0x sword" },
    };
    for (const TCase &row : cases) {
        TAppearanceTypeListModel model(row.shortCounts, false, false, nullptr);
        // The count is filed under 7, the alternative id, and not under the entry's own 3. A
        // lookup by the own id would find nothing here.
        model.connectToStorages(nullptr, nullptr, countsOf(7, row.count));
        model.setItems({ entry(3, QStringLiteral("sword"), 0, std::nullopt, 7) });
        // The cumulative count stops at 255, so 300 and 70000 both give 255, while TypeCountRole
        // keeps the full number.
        EXPECT_EQ(roleOf(model, 0, Role::CumulativeCountRole).toUInt(), row.cumulative) << row.count;
        EXPECT_EQ(roleOf(model, 0, Role::TypeCountRole).toUInt(), row.count);
        EXPECT_EQ(roleOf(model, 0, Role::CountStringRole).toString(), QLatin1String(row.countString))
            << row.count;
        EXPECT_EQ(roleOf(model, 0, Role::CountAndNameTooltipRole).toString(), QLatin1String(row.tooltip));
    }

    // No storages are connected to this model, so there is no count to put before the name.
    TAppearanceTypeListModel model(false, false, false, nullptr);
    model.setItems({ entry(3, QString()), entry(4, QStringLiteral("axe"), 0, std::uint8_t(2)) });
    // A type without a name shows a translated placeholder in the list, but its tooltip stays
    // empty.
    EXPECT_EQ(roleOf(model, 0, Role::TypeNameRole).toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(roleOf(model, 0, Role::CountAndNameTooltipRole).toString(), QString());
    EXPECT_EQ(roleOf(model, 1, Role::CountAndNameTooltipRole).toString(), QStringLiteral("axe"))
        << "without counts the name alone";
    EXPECT_EQ(roleOf(model, 1, Role::UpgradeTierRole).toInt(), 2);
    // A role the model does not know gives an invalid value rather than a default one.
    EXPECT_FALSE(roleOf(model, 0, Qt::UserRole + 40).isValid());
    EXPECT_FALSE(model.index(5, 0).data(Role::TypeIdRole).isValid());
    // Row 9 of two rows: the lookup answers with an empty entry of id 0 instead of reading past
    // the list.
    EXPECT_EQ(model.getAppearanceTypeInfo(model.index(9, 0)).m_AppearanceType.m_ID, 0);
}

TEST(AppearanceTypeListModel, CountsAndShowsTheOwnOrTheAlternativeId)
{
    // Three ids compete here: the own id 3, the alternative 7 and the market's display id 9. The
    // counts 30, 10 and 60 are chosen so that each wrong lookup gives a different sum.
    TUpgradeableAppearanceType market = entry(3, QStringLiteral("ring"), 0, std::nullopt, 7);
    market.m_AppearanceType.m_pMarketProperties =
        std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
    market.m_AppearanceType.m_pMarketProperties->m_ShowAsObjectID = 9;
    auto pCounts = std::make_shared<dravo::container::TObjectCountStorage>();
    pCounts->setObjectCounts({ { { 3, 0 }, 30 }, { { 7, 0 }, 10 }, { { 7, 2 }, 60 } });

    // The third constructor flag selects the own id, under which 30 pieces are stored. The shown
    // id then comes from the market properties, 9 instead of 3.
    TAppearanceTypeListModel own(false, false, true, nullptr);
    own.connectToStorages(nullptr, nullptr, pCounts);
    own.setItems({ market });
    EXPECT_EQ(roleOf(own, 0, Role::TypeCountRole).toUInt(), 30U);
    EXPECT_EQ(roleOf(own, 0, Role::DisplayTypeIdRole).toInt(), 9);

    TAppearanceTypeListModel alternative(false, false, false, nullptr);
    alternative.connectToStorages(nullptr, nullptr, pCounts);
    alternative.setItems({ market, entry(4, QStringLiteral("plain")) });
    // Counting by the alternative id adds both entries of 7, 10 + 60 = 70, and leaves out the 30
    // under the own id. The display id is 7 as well, so the market's 9 has no say.
    EXPECT_EQ(roleOf(alternative, 0, Role::TypeCountRole).toUInt(), 70U);
    EXPECT_EQ(roleOf(alternative, 0, Role::DisplayTypeIdRole).toInt(), 7);
    EXPECT_EQ(roleOf(alternative, 1, Role::DisplayTypeIdRole).toInt(), 4) << "no alternative: its own id";
}

TEST(AppearanceTypeListModel, LootValuesAndTrackingFollowTheirStorages)
{
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    auto pPrices = std::make_shared<dravo::cyclopedia::TItemPriceStorage>();
    auto pTracking = std::make_shared<dravo::cyclopedia::TItemTrackingStorage>(nullptr, nullptr, nullptr);
    // The player's own price counts with premium time.
    pPrices->setCustomSalePricesEnabled(true);
    // The price is set for 7, the alternative id of the entry added below, so the loot value is
    // looked up by that id too.
    pPrices->setCustomSalePrice(7, 50000);
    // Style 1 draws the value as an image under the item, style 2 as one over it. The role not in
    // use returns an empty string, so a view has no image to load.
    pOptions->setIntOption(dravo::config::EClientOption::colorizeLootStyle, 1);
    TAppearanceTypeListModelSortFilterProxy proxy(false, true, false, pOptions);
    // The proxy owns its source model. The rows are set and read on that model directly, so the
    // proxy's filter plays no part in this test.
    TAppearanceTypeListModel &model = proxy.typeModel();
    proxy.connectToStorages(nullptr, pPrices, pTracking, nullptr);
    model.setItems({ entry(3, QStringLiteral("ring"), 0, std::nullopt, 7) });
    EXPECT_EQ(roleOf(model, 0, Role::LootValueUnderItemRole).toString(),
        QStringLiteral("image://containerslot-glowingborders/2"));
    EXPECT_EQ(roleOf(model, 0, Role::LootValueOverItemRole).toString(), QString());

    // Created after the rows are in place, so the counts below cover nothing but the option and
    // tracking changes.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    pOptions->setIntOption(dravo::config::EClientOption::colorizeLootStyle, 2);
    emit pOptions->appearanceTypeListModelOptionsChanged();
    ASSERT_EQ(changed.size(), 1);
    // The third argument of dataChanged lists the roles. Naming just the two loot roles spares the
    // views from reading names and counts again.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(),
        QVector<int>({ Role::LootValueUnderItemRole, Role::LootValueOverItemRole }));
    EXPECT_EQ(roleOf(model, 0, Role::LootValueUnderItemRole).toString(), QString());
    EXPECT_EQ(roleOf(model, 0, Role::LootValueOverItemRole).toString(),
        QStringLiteral("image://containerslot-coloredges/2"));

    EXPECT_FALSE(roleOf(model, 0, Role::HighlightTextRole).toBool());
    // Tracking is also keyed by the alternative id 7. It adds one more dataChanged, for the
    // highlight role alone.
    pTracking->trackItem(7, false, true);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int>({ Role::HighlightTextRole }));
    EXPECT_TRUE(roleOf(model, 0, Role::HighlightTextRole).toBool());
}

TEST(AppearanceTypeListModel, ReplacesRowsByKindAndTierWithoutAReset)
{
    TAppearanceTypeListModel model(false, false, false, nullptr);
    // Checks the model's signals and row counts on each change and aborts the run on a mismatch,
    // so the begin and end calls of the row merge have to fit the rows really moved.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A reset makes views drop their selection and scroll position, which is what the row-by-row
    // replacement avoids.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setItems({ entry(1, QStringLiteral("a"), 0, std::uint8_t(2)),
        entry(2, QStringLiteral("b"), 0, std::uint8_t(1)) });
    EXPECT_EQ(inserted.size(), 1) << "an empty model takes the list in one insertion";
    // The first fill keeps the order given: tier 2 stands before tier 1.
    EXPECT_EQ(roleOf(model, 0, Role::TypeIdRole).toInt(), 1) << "unsorted";

    model.setItems({ entry(1, QStringLiteral("a"), 0, std::uint8_t(2)),
        entry(2, QStringLiteral("b"), 0, std::uint8_t(1)) });
    // The 1 is the insertion from the first call. The spies are not cleared, so any further signal
    // would raise the sum.
    EXPECT_EQ(inserted.size() + removed.size() + changed.size(), 1) << "the same list changes nothing";

    // Sorted by tier, the rows meet: tier 1 is inserted before tier 2, whose
    // row is overwritten in place with the new type id, and the old tier-1 row goes.
    model.setItems({ entry(5, QStringLiteral("e"), 0, std::uint8_t(2)),
        entry(6, QStringLiteral("f"), 0, std::uint8_t(0)) });
    EXPECT_EQ(model.rowCount(), 2);
    // Merging into existing rows leaves them in tier order: id 6 with tier 0 comes first although
    // it was passed second, and id 5 with tier 2 follows.
    EXPECT_EQ(roleOf(model, 0, Role::TypeIdRole).toInt(), 6);
    EXPECT_EQ(roleOf(model, 1, Role::TypeIdRole).toInt(), 5);
    EXPECT_GE(changed.size(), 1);

    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
    // Covers the whole test, including the step that empties the model, which removes rows instead
    // of resetting.
    EXPECT_TRUE(reset.isEmpty());
}

// The player's language, as a collator sees it; the tests' own locale is C,
// in which collators neither sort numbers as numbers nor ignore case alike.
struct TEnglishLocale {
    TEnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The default locale belongs to the whole process. Without this, tests run later would format
    // and sort as English.
    ~TEnglishLocale() { QLocale::setDefault(m_Previous); }
    // A default-constructed QLocale takes the current default, and members are built before the
    // constructor body runs, so this holds the locale from before the change.
    QLocale m_Previous;
};

class AppearanceTypeProxyTest : public ::testing::Test {
protected:
    AppearanceTypeProxyTest()
    {
        m_pPlayer->setLevel(50);
        m_Proxy.connectToStorages(m_pPlayer, nullptr, nullptr, m_pCounts);
        // The names differ in case and in the length of their numbers to test the sorting.
        // Categories 16, 18 and 29 belong to the weapons, 5 does not.
        m_Proxy.setAppearanceTypes(
            { entry(1, QStringLiteral("Sword 10"), 18), entry(2, QStringLiteral("sword 2"), 29),
                entry(3, QStringLiteral("Axe"), 16), entry(4, QStringLiteral("Potion"), 5) });
    }
    // Reads the rows through the proxy, so the list reflects both its filter and its order.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < m_Proxy.rowCount(); ++row)
            names << roleOf(m_Proxy, row, Role::TypeNameRole).toString();
        return names;
    }

    // Has to stay the first member: the proxy below is then built with English as the default
    // locale, and the old locale returns after the proxy is gone.
    TEnglishLocale m_Locale;
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    // One piece of type 3, the axe, is the whole property of this character. The filters for owned
    // objects rely on that.
    std::shared_ptr<dravo::container::TObjectCountStorage> m_pCounts = countsOf(3, 1);
    TAppearanceTypeListModelSortFilterProxy m_Proxy { false, false, true, nullptr };
    // Declared after the proxy it watches, and so destroyed before it.
    QAbstractItemModelTester m_Tester { &m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(AppearanceTypeProxyTest, WithoutAFilterItShowsNothingUnlessAskedToShowAll)
{
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    // A plain field that does not refilter by itself; resetFilter applies it.
    m_Proxy.showAllWithoutFilter = true;
    m_Proxy.resetFilter();
    // A comparison by character codes would put "Sword 10" before "sword 2", once for the capital
    // letter and once for 1 against 2.
    EXPECT_EQ(shownNames(), QStringList({ "Axe", "Potion", "sword 2", "Sword 10" }))
        << "by name, numbers as numbers, case aside";

    // showAllWithoutFilter is still set here. The missing player alone empties the list.
    m_Proxy.connectToStorages(nullptr, nullptr, nullptr, nullptr);
    m_Proxy.resetFilter();
    EXPECT_EQ(m_Proxy.rowCount(), 0) << "no character, no rows";
}

TEST_F(AppearanceTypeProxyTest, TheWeaponsCategoryGathersTheWeaponKinds)
{
    const TAppearanceTypeFilterSettings none;
    // Category 18 also takes in the type filed under 29, so both swords appear.
    m_Proxy.setCategoryFilter(18, none, false);
    EXPECT_EQ(shownNames(), QStringList({ "sword 2", "Sword 10" }));
    // 29 gathers the weapon kinds: the axe of category 16 and both swords, while the potion of
    // category 5 stays out.
    m_Proxy.setCategoryFilter(29, none, false);
    EXPECT_EQ(shownNames(), QStringList({ "Axe", "sword 2", "Sword 10" }));
    // 255 lets every category through, the potion included.
    m_Proxy.setCategoryFilter(255, none, false);
    EXPECT_EQ(m_Proxy.rowCount(), 4);
    // The last argument keeps what the count storage holds, which leaves the axe with its one
    // piece.
    m_Proxy.setCategoryFilter(29, none, true);
    EXPECT_EQ(shownNames(), QStringList({ "Axe" })) << "only what the character has";

    // The name is matched without regard to case, and the ownership limit is lifted again by the
    // false.
    m_Proxy.setNameFilter(QStringLiteral("SWORD"), none, false);
    EXPECT_EQ(shownNames(), QStringList({ "sword 2", "Sword 10" }));
    // Another plain field, so invalidate has to follow. It narrows the name filter that is still
    // in force: of the two swords the one with id 2 remains.
    m_Proxy.displayIdFilter = 2;
    m_Proxy.invalidate();
    EXPECT_EQ(shownNames(), QStringList({ "sword 2" }));
}

TEST_F(AppearanceTypeProxyTest, AnUnchangedFilterFiltersOnceAndTheLockerFlagAlone)
{
    const TAppearanceTypeFilterSettings none;
    // Counts layout changes as a sign of filter work, since the rows shown would look the same
    // after a needless second run.
    QSignalSpy layouts(&m_Proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy locker(&m_Proxy, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged);
    m_Proxy.setCategoryFilter(18, none, false);
    const int afterFirst = layouts.size();
    m_Proxy.setCategoryFilter(18, none, false);
    EXPECT_EQ(layouts.size(), afterFirst);

    // The filter changes from category to name but the flag stays false, so its signal must keep
    // quiet.
    m_Proxy.setNameFilter(QStringLiteral("a"), none, false);
    EXPECT_TRUE(locker.isEmpty());
    // Same text, other flag: this must not be taken for an unchanged filter.
    m_Proxy.setNameFilter(QStringLiteral("a"), none, true);
    EXPECT_EQ(locker.size(), 1);
    EXPECT_EQ(shownNames(), QStringList({ "Axe" }));
}

TEST_F(AppearanceTypeProxyTest, KnowsWhetherACategoryHoldsClassifiedObjects)
{
    // The bow carries a classification and the sword does not, which lets the answers for 17 and
    // 18 differ.
    TUpgradeableAppearanceType classified = entry(9, QStringLiteral("Bow"), 17);
    classified.m_AppearanceType.m_UpgradeClassification = std::uint8_t(2);
    m_Proxy.setAppearanceTypes({ entry(1, QStringLiteral("Sword"), 18), classified });
    EXPECT_TRUE(m_Proxy.hasClassifiedObjectInCategory(17));
    // The question follows the same grouping as the filter: the bow of category 17 counts for the
    // weapons group 29 and for 255.
    EXPECT_TRUE(m_Proxy.hasClassifiedObjectInCategory(29));
    EXPECT_TRUE(m_Proxy.hasClassifiedObjectInCategory(255));
    EXPECT_FALSE(m_Proxy.hasClassifiedObjectInCategory(18));
}

TEST(AppearanceTypeFilter, EachTestOfTheItemFilter)
{
    // Three types cover the tests: one with level 40 and vocation 2 required, one with no data at
    // all, and one for two hands with a buying trader. In the cases below slot 6 counts as
    // one-handed and slot 0 as two-handed.
    TAppearanceType weapon;
    weapon.m_ClothesSlot = std::uint16_t(6);
    weapon.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
    weapon.m_pMarketProperties->m_MinimumLevel = 40;
    weapon.m_pMarketProperties->m_RestrictToVocations = { 2 };
    TAppearanceType free;
    TAppearanceType twoHanded;
    twoHanded.m_ClothesSlot = std::uint16_t(0);
    // One trade entry is created up front, so at(0) below has something to fill.
    twoHanded.m_pNpcTradeData = std::make_shared<std::vector<dravo::appearances::TNpcTradeData>>(1);
    twoHanded.m_pNpcTradeData->at(0).m_NpcName = QStringLiteral("Rashid");
    twoHanded.m_pNpcTradeData->at(0).m_BuyPrice = 100;

    struct TCase {
        const char *what;
        TAppearanceTypeFilterSettings settings;
        // Points to the types above, which outlive the table.
        const TAppearanceType *pType;
        std::uint16_t tierWord;
        bool accepted;
    };
    // Each settings object switches on a single test, except bothHands with its two hand options,
    // so a wrong result points to the test at fault.
    TAppearanceTypeFilterSettings level;
    level.FilterByLevel = true;
    TAppearanceTypeFilterSettings vocation;
    vocation.FilterByVocation = true;
    TAppearanceTypeFilterSettings bothHands;
    // The two options are both demands, not alternatives. No weapon meets them together, so the
    // one-handed weapon is refused.
    bothHands.OnlyOneHandWeapons = bothHands.OnlyTwoHandWeapons = true;
    TAppearanceTypeFilterSettings oneHand;
    oneHand.OnlyOneHandWeapons = true;
    TAppearanceTypeFilterSettings tierZero;
    // The second value is the tier asked for. Tier 0 accepts an object without a tier, tier 1 does
    // not.
    tierZero.tier = { 3, 0, QString() };
    TAppearanceTypeFilterSettings tierOne;
    tierOne.tier = { 3, 1, QString() };
    TAppearanceTypeFilterSettings unclassified;
    unclassified.classification = { 1, 0, QString() };
    TAppearanceTypeFilterSettings rashid;
    rashid.trader = { 3, 0, QStringLiteral("Rashid") };
    // Packs the tier into the word that accepts expects. The other rows pass 0, an object without
    // a tier.
    const std::uint16_t tierOneWord = TAppearanceTypeFilter::tierWord(true, 1);
    const TCase cases[] {
        { "level 30 is below 40", level, &weapon, 0, false },
        { "no requirement, no level test", level, &free, 0, true },
        { "vocation 1 may not", vocation, &weapon, 0, false },
        { "no restriction passes", vocation, &free, 0, true },
        { "both hand options let nothing through", bothHands, &weapon, 0, false },
        { "a one-hand weapon", oneHand, &weapon, 0, true },
        { "a two-hand weapon is no one-hand weapon", oneHand, &twoHanded, 0, false },
        { "tier 0 lets untiered objects through", tierZero, &free, 0, true },
        { "tier 1 does not", tierOne, &free, 0, false },
        { "tier 1 of a tier-1 object", tierOne, &free, tierOneWord, true },
        { "without classification passes 'unclassified'", unclassified, &free, 0, true },
        { "a trader who buys it", rashid, &twoHanded, 0, true },
        { "no trader buys it", rashid, &free, 0, false },
    };
    // All rows run as a character of level 30 and vocation 1. That fails the weapon's level 40 and
    // its vocation list of 2, while a type without requirements passes.
    for (const TCase &row : cases)
        EXPECT_EQ(TAppearanceTypeFilter::accepts(row.settings, *row.pType, row.tierWord, 30, 1), row.accepted)
            << row.what;
}

// Instances refer to their type, which the appearances keep for the whole run.
std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> stackOf(std::uint16_t id, std::uint8_t count)
{
    // Static, and a std::map because its elements keep their address when others are added.
    // Instances made earlier would otherwise refer to a type that has moved.
    static std::map<std::uint16_t, TAppearanceType> types;
    // Creates the type on first use. Later calls with the same id fill in the same object again,
    // so stacks of one id share their type.
    TAppearanceType &type = types[id];
    type.m_ID = id;
    dravo::appearances::TFrameGroup group;
    // Gives the type one default sprite, so its initial frame group is not empty.
    group.m_Sprites.push_back(std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
    type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OBJECT_INITIAL] = group;
    return std::make_shared<dravo::appearances::TCumulativeObjectAppearanceInstance>(
        type, count, dravo::appearances::TAnimationInfo {});
}

// The tier box beside the classification box: every classified type is
// listed once per tier, the tiers are offered beside "all" and one
// classification only, and an index picks the tier at that place.
TEST(AppearanceTypeFilter, TiersFollowTheClassificationChoice)
{
    TAppearanceType sword;
    sword.m_ID = 10;
    sword.m_UpgradeClassification = std::uint8_t(2);
    TAppearanceType apple;
    apple.m_ID = 11;
    const auto data =
        dravo::appearances::TUpgradeClassificationData::fromAppearanceTypes({ { sword, {} }, { apple, {} } });
    // Lists the classifications that occur; the apple without one adds no entry.
    EXPECT_EQ(data.classifications, std::vector<std::uint8_t> { 2 });
    const auto listed = data.withTiers({ { sword, {} }, { apple, {} } });
    ASSERT_EQ(listed.size(), 12u) << "tiers 0 to 10 of the sword, the apple once";
    // The sword's tiers fill places 0 to 10 in order, so place 3 is tier 3. The apple follows at
    // place 11 without a tier.
    EXPECT_EQ(listed[3].m_UpgradeTier, std::optional<std::uint8_t>(3));
    EXPECT_FALSE(listed.back().m_UpgradeTier.has_value());

    using dravo::appearances::TAppearanceTypeFilterSelection;
    const TAppearanceTypeFilterSelection all { TAppearanceTypeFilterSettings::AnyValue, 0, {} };
    const TAppearanceTypeFilterSelection none { TAppearanceTypeFilterSettings::OnlyUnclassified, 0, {} };
    const TAppearanceTypeFilterSelection two { TAppearanceTypeFilterSettings::OnlyThisValue, 2, {} };
    // texts is the number of entries the tier box should offer, index the entry chosen in it.
    struct TCase {
        const char *what;
        bool enabled;
        TAppearanceTypeFilterSelection classification;
        int index;
        TAppearanceTypeFilterSelection tier;
        int texts;
    };
    const TAppearanceTypeFilterSelection tier4 { TAppearanceTypeFilterSettings::OnlyThisValue, 4, {} };
    // The texts are the tiers 0 to 10, eleven in number, so index 4 is tier 4, and both 11 and -1
    // fall outside and give the default selection. For unclassified objects the box is empty, and
    // with the boxes off it holds one text and the index is ignored.
    for (const TCase &c :
        { TCase { "all classes", true, all, 4, tier4, 11 }, TCase { "one class", true, two, 4, tier4, 11 },
            TCase { "no class", true, none, 4, {}, 0 }, TCase { "beyond the tiers", true, all, 11, {}, 11 },
            TCase { "no index", true, all, -1, {}, 11 }, TCase { "boxes off", false, all, 4, {}, 1 } }) {
        EXPECT_EQ(dravo::appearances::tierFilterFromIndex(c.enabled, c.classification, c.index, data), c.tier)
            << c.what;
        EXPECT_EQ(dravo::appearances::tierFilterTexts(c.enabled, c.classification, data).size(), c.texts)
            << c.what;
    }
}

TEST(AppearanceInstanceListModel, PadsToItsMinimumWithEmptySlots)
{
    // The second argument is the minimum number of rows, here 32 for three stacks.
    TAppearanceInstanceListModel model(nullptr, 32, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    using Value = dravo::appearances::EAppearanceInstanceValue;
    // The roles follow the enum, starting one above Qt::UserRole. Reordering the enum moves the
    // role numbers along with it.
    const auto role = [](Value value) { return Qt::UserRole + 1 + static_cast<int>(value); };
    model.setItems({ stackOf(1, 5), stackOf(2, 7), stackOf(3, 9) });
    EXPECT_EQ(model.rowCount(), 32);
    EXPECT_EQ(roleOf(model, 1, role(Value::TypeId)).toInt(), 2);
    EXPECT_EQ(roleOf(model, 1, role(Value::CumulativeCount)).toInt(), 7);
    EXPECT_EQ(roleOf(model, 1, role(Value::TypeCount)).toUInt(), 7U) << "without counts the stack";
    // The first and the last padded row. An empty slot reports a cumulative count of 1 but a type
    // count of 0 and no text, so a view must not read the 1 as an object being there.
    for (int row : { 3, 31 }) {
        EXPECT_EQ(roleOf(model, row, role(Value::CumulativeCount)).toInt(), 1);
        EXPECT_EQ(roleOf(model, row, role(Value::TypeCount)).toUInt(), 0U);
        EXPECT_EQ(roleOf(model, row, role(Value::CountString)).toString(), QString());
    }
    EXPECT_FALSE(roleOf(model, 0, Qt::UserRole + 20).isValid());

    // Once counts are connected they win over the stack: the slot of type 2 holds 7 pieces but
    // shows the stored 1500, grouped.
    model.connectToStorages(nullptr, countsOf(2, 1500));
    EXPECT_EQ(roleOf(model, 1, role(Value::CountString)).toString(), QStringLiteral("1,500"));
}

TEST(AppearanceInstanceListModel, ChangesOnlyWhatChanged)
{
    // With a minimum of 0 there is no padding, so the row count is the number of instances.
    TAppearanceInstanceListModel model(nullptr, 0, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Kept in variables so that the second setItems passes the very same instances and not equal
    // copies.
    const auto first = stackOf(1, 5);
    const auto second = stackOf(2, 7);
    model.setItems({ first, second });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setItems({ first, second });
    EXPECT_TRUE(changed.isEmpty());

    // Two rows become three: the third is inserted, and the change to the others is reported as
    // one range from row 0 to row 1, not as a signal per row.
    model.setItems({ first, stackOf(3, 1), stackOf(4, 1) });
    EXPECT_EQ(inserted.size(), 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    model.setItems({});
    // The three rows leave in a single removal, and nothing is padded back in.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
