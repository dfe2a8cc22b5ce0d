/*
 * Calls the functions that turn ids, slot numbers and names into image addresses and compares the
 * results with literal addresses. The first test runs through a table of calls, the second takes
 * numbers for which there is no picture. Nothing is shared between them, so each can run alone.
 */
#include "appearances/imageaddresses/InterfaceImageAddresses.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;

TEST(InterfaceImageAddressesTest, Addresses)
{
    // Some functions put the number into the address as it is, others shift it: spell 12 stays 12,
    // but friend badge 3 ends in 2, slot border 1 in 0, and grade 0 goes up to modgrade1.
    const std::pair<QString, const char *> rows[] = {
        { getSpellIconUrl(12), "image://spell-icons-32x32/12" },
        { getPassiveAbilityIconUrl(3), "image://passiveability-icons-32x32/3" },
        { getFriendBadgeIconUrl(3), "image://friendbadge-icons/2" },
        { getSkillWheelGemVariantIconUrl(1, 2, 3), "image://icons-skillwheel-gemvariants/23" },
        { getSkillWheelGemBasicModIconUrl(-4), "image://icons-skillwheel-gem-basicmods/-4" },
        { getSkillWheelGemSupremeModIconUrl(7), "image://icons-skillwheel-gem-suprememods/7" },
        { getSkillWheelModGradeIconUrl(0), "/images/skillwheel/icon-modgrade1.png" },
        { getInventorySlotImageUrl(5), "/images/inventory-right-hand.png" },
        { getInventorySlotImageUrl(11), "/images/inventory-store-inbox.png" },
        { getMonsterBonusEffectIconUrl(255), "image://monster-bonus-effects/255" },
        { getSkillIconUrl(9), "image://skills-icons/9" },
        { getContainerSlotGlowingBorderUrl(1), "image://containerslot-glowingborders/0" },
        { getContainerSlotColorEdgeUrl(5), "image://containerslot-coloredges/4" },
        { getResourceImageUrl(1, "creaturestateflags-party"), "image://creaturestateflags-party/0" },
        { getMonsterClassificationIconUrl(QStringLiteral("Extra Dimensional")),
            "image://monster-classifications/21" },
        { getMonsterClassificationIconUrl(QStringLiteral("extra dimensional")),
            "image://monster-classifications/0" },
        // Without translations the identifier is the display name.
        { getMonsterResistIconUrl(9), "/images/monster-icon-damagetype_lifeleech-resist.png" },
        { getMonsterResistIconUrl(42), "/images/monster-icon-damagetype_physical-resist.png" },
    };
    // The conversion to std::string makes the comparison one of text, not of pointers.
    for (const auto &[address, expected] : rows)
        EXPECT_EQ(address.toStdString(), expected);
}

TEST(InterfaceImageAddressesTest, NothingToShowGivesEmptyAddresses)
{
    // isNull is stricter than isEmpty: a string that exists but has no characters would fail. Slot
    // 11 still has an address in the table above, slot 12 no longer.
    EXPECT_TRUE(getInventorySlotImageUrl(0).isNull());
    EXPECT_TRUE(getInventorySlotImageUrl(12).isNull());
    EXPECT_TRUE(getResourceImageUrl(0, "creaturestateflags-party").isNull());
}

} // namespace
