/*
 * Merges lists of character item details into one summary and checks which lines come out, in
 * which order and with which amounts. Each test builds protobuf rows with details() and passes
 * them to the fixture's merge(), which names the amount field to fill by a pointer to member. All
 * merges of a test go into the same m_Summary, so a later list meets the lines that earlier ones
 * left there. A type's name comes from the appearances manager behind the factory, its loot class
 * from a callback.
 */
#include "cyclopedia/characterinfo/CharacterInfoItemDetails.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/TAppearanceType.h"
#include "proto/CyclopediaCharacterMessages.pb.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using dravo::cyclopedia::TItemInformation;
using dravo::protobuf::protocol::CharacterInfoItemDetail;
using TDetails = google::protobuf::RepeatedPtrField<CharacterInfoItemDetail>;

// One row of a message in short form. A tier of std::nullopt leaves the field unset, which the
// merge treats as a different item from tier 0.
struct Detail {
    std::uint32_t typeID;
    std::optional<std::uint32_t> tier;
    std::uint32_t count;
};

TDetails details(std::initializer_list<Detail> rows)
{
    TDetails list;
    for (const Detail &row : rows) {
        CharacterInfoItemDetail *pDetail = list.Add();
        pDetail->set_appearance_type_id(row.typeID);
        // Tests whether a tier is present, not its value, so a tier of 0 is still written to the
        // message.
        if (row.tier)
            pDetail->set_upgrade_tier(*row.tier);
        pDetail->set_count(row.count);
    }
    return list;
}

// Lines as (type id, tier or -1 without one).
std::vector<std::pair<int, int>> keys(const std::vector<TItemInformation> &summary)
{
    std::vector<std::pair<int, int>> result;
    for (const TItemInformation &line : summary)
        result.emplace_back(line.m_TypeID, line.m_HasTier ? line.m_Tier : -1);
    return result;
}

class CharacterInfoItemDetailsTest : public testing::Test {
protected:
    // Registers type 31 as the one type with a name of its own. The factory already exists here,
    // but it shares the manager, so it sees the insertion.
    CharacterInfoItemDetailsTest()
    {
        dravo::appearances::TAppearanceType sword;
        sword.m_ID = 31;
        sword.m_Name = QStringLiteral("sword");
        m_pManager->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, 31, sword);
    }

    // Adds the list's counts to the field that amount points to. The callback gives type 31 the
    // loot class 3 and the others 1, so a test can tell whether it was asked with the right id.
    void merge(const TDetails &list, std::uint32_t TItemInformation::*amount)
    {
        dravo::cyclopedia::mergeCharacterInfoItemDetails(
            m_Factory, [](std::uint16_t typeID) { return typeID == 31 ? 3 : 1; }, m_Summary, list, amount);
    }

    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pManager =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    // Has to stay below m_pMapping and m_pManager: members are initialised in the order of their
    // declaration, and this one takes both.
    dravo::appearances::TAppearanceInstanceFactory m_Factory { m_pManager,
        std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping), 150 };
    std::vector<TItemInformation> m_Summary;
};

TEST_F(CharacterInfoItemDetailsTest, OneItemInTwoPlacesIsOneLineWithBothAmounts)
{
    merge(details({ { 31, std::nullopt, 5 } }), &TItemInformation::m_InventoryAmount);
    merge(details({ { 31, std::nullopt, 2 } }), &TItemInformation::m_DepotAmount);
    ASSERT_EQ(m_Summary.size(), 1U);
    const TItemInformation &line = m_Summary[0];
    EXPECT_EQ(line.m_Name, "sword");
    EXPECT_EQ(line.m_LootValueClass, 3);
    EXPECT_EQ(line.m_InventoryAmount, 5U);
    EXPECT_EQ(line.m_DepotAmount, 2U);
    EXPECT_EQ(line.m_StashAmount + line.m_InboxAmount + line.m_StoreInboxAmount, 0U);
    EXPECT_FALSE(line.m_HasTier);
}

TEST_F(CharacterInfoItemDetailsTest, UnknownTypeTakesTheBuiltInName)
{
    merge(details({ { 4000, 1, 1 } }), &TItemInformation::m_StashAmount);
    ASSERT_EQ(m_Summary.size(), 1U);
    // Type 4000 was not inserted, so the expected name is read from the factory's default type and
    // not spelled out here.
    EXPECT_EQ(m_Summary[0].m_Name, m_Factory.getAppearanceTypeOrDefault(0, 4000).m_Name);
    EXPECT_EQ(m_Summary[0].m_LootValueClass, 1);
    EXPECT_EQ(m_Summary[0].m_Tier, 1);
}

struct OrderCase {
    const char *name;
    std::vector<std::vector<Detail>> lists;
    std::vector<std::pair<int, int>> lines;
};

class CharacterInfoItemOrderTest : public CharacterInfoItemDetailsTest,
                                   public testing::WithParamInterface<OrderCase> { };

TEST_P(CharacterInfoItemOrderTest, KeepsLinesSortedByTypeThenTier)
{
    for (const std::vector<Detail> &list : GetParam().lists) {
        TDetails rows;
        // The rows are appended one at a time because details() takes an initializer list, which a
        // vector cannot supply. MergeFrom appends, so the order of the case is kept.
        for (const Detail &row : list)
            rows.MergeFrom(details({ row }));
        merge(rows, &TItemInformation::m_InboxAmount);
    }
    EXPECT_EQ(keys(m_Summary), GetParam().lines);
}

// EmptyList holds one list without rows, so merge() does run and must add nothing. The case names
// become part of the test names and so must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Lists, CharacterInfoItemOrderTest,
    testing::Values(OrderCase { "EmptyList", { {} }, {} },
        // The line merged later stands before the other of the same sort key.
        OrderCase { "TierZeroAndNoTierAreTwoLines", { { { 100, 0, 1 }, { 100, std::nullopt, 1 } } },
            { { 100, -1 }, { 100, 0 } } },
        OrderCase { "TiersAscendAndSmallerTypesGoFirst",
            { { { 200, 2, 1 }, { 200, 1, 1 } }, { { 150, std::nullopt, 1 } } },
            { { 150, -1 }, { 200, 1 }, { 200, 2 } } },
        OrderCase { "TierZeroFindsItsLineBehindTheOneWithout",
            { { { 100, 0, 1 }, { 100, std::nullopt, 1 } }, { { 100, 0, 4 }, { 100, std::nullopt, 2 } } },
            { { 100, -1 }, { 100, 0 } } }),
    [](const testing::TestParamInfo<OrderCase> &info) { return info.param.name; });

TEST_F(CharacterInfoItemDetailsTest, RepeatedItemsAddUpInTheirLine)
{
    merge(details({ { 100, 0, 1 }, { 100, std::nullopt, 1 } }), &TItemInformation::m_StoreInboxAmount);
    // Now the line without a tier stands first, so the tier 0 row has to look past it. The sums
    // are 1 + 2 = 3 without a tier and 1 + 4 = 5 for tier 0.
    merge(details({ { 100, 0, 4 }, { 100, std::nullopt, 2 } }), &TItemInformation::m_StoreInboxAmount);
    ASSERT_EQ(m_Summary.size(), 2U);
    EXPECT_EQ(m_Summary[0].m_StoreInboxAmount, 3U);
    EXPECT_EQ(m_Summary[1].m_StoreInboxAmount, 5U);
}

TEST_F(CharacterInfoItemDetailsTest, AmountsStopAtTheLargestCountInsteadOfWrapping)
{
    // 0xFFFFFFF0 + 0x20 is 0x100000010, which would wrap to 0x10 in 32 bits. The sum has to stay
    // at 0xFFFFFFFF instead.
    merge(details({ { 31, std::nullopt, 0xFFFFFFF0U }, { 31, std::nullopt, 0x20U } }),
        &TItemInformation::m_DepotAmount);
    ASSERT_EQ(m_Summary.size(), 1U);
    EXPECT_EQ(m_Summary[0].m_DepotAmount, 0xFFFFFFFFU);
}

} // namespace
