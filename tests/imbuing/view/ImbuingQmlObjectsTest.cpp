/*
 * Checks the objects the dialog reads its values from, each built directly without a controller or
 * a view. Numbers given to the constructors come back as finished texts, with limits for prices
 * too large for QML, and the slot object is watched through its change signal.
 */
#include "imbuing/view/ImbuingQmlObjects.h"

#include "imbuing/view/ImbuingTestTranslation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::imbuing;

TImbuementInformation priced(double successRate, std::uint32_t gold, std::uint32_t protection)
{
    TImbuementInformation imbuement;
    imbuement.successRate = successRate;
    imbuement.goldCost = gold;
    imbuement.protectionGoldCost = protection;
    return imbuement;
}

TEST(ImbuingQmlObjectsTest, ChancesAndPricesReadAsTheDialogShowsThem)
{
    struct TCase {
        double rate;
        QString text;
    };
    // The last row shows that chances are rounded, not cut: 0.336 is 33.6% and reads as 34%.
    for (const TCase &row :
        { TCase { 1.0, "100%" }, TCase { 0.0, "0%" }, TCase { 0.75, "75%" }, TCase { 0.336, "34%" } }) {
        const TQmlImbuementData data(priced(row.rate, 0, 0), {}, false, false);
        EXPECT_EQ(data.successRateString(), row.text) << row.rate;
    }
    const TQmlImbuementData data(priced(0.5, 10000, 5000), {}, true, false);
    EXPECT_EQ(data.goldCostString(), "10,000");
    EXPECT_EQ(data.goldPlusProtectionGoldCost(), 15000);
    EXPECT_EQ(data.goldPlusProtectionGoldCostString(), "15,000");

    // Prices past what QML reads as int show as the largest one, never negative.
    const TQmlImbuementData huge(priced(0.5, 0xffffffffu, 0xffffffffu), {}, true, false);
    EXPECT_EQ(huge.goldCost(), std::numeric_limits<int>::max());
    // The sum is 2 * 4,294,967,295. The text is made from the full sum, which needs more than 32
    // bits, while the number above stops at the largest int.
    EXPECT_EQ(huge.goldPlusProtectionGoldCostString(), "8,589,934,590");
}

TEST(ImbuingQmlObjectsTest, ASourceTellsWhatIsHeldAgainstWhatIsNeeded)
{
    test::TImbuingTestTranslation translation;
    const TQmlAstralSource plenty("Wolf Paw", nullptr, 3, 12000);
    // Only the held amount is shortened, 12000 to 12k.
    EXPECT_EQ(plenty.resourceString(), "12k/3");
    EXPECT_TRUE(plenty.hasEnoughToImbue());
    EXPECT_EQ(plenty.objectID(), 0u);
    EXPECT_EQ(plenty.objectCount(), 1u);

    const TQmlAstralSource lacking("Apple", nullptr, 2, 1);
    EXPECT_EQ(lacking.resourceString(), "1/2");
    EXPECT_FALSE(lacking.hasEnoughToImbue());

    // Fills a place without a source. Holding 0 of 0 counts as enough, so a filler does not hold
    // back an imbuement.
    const TQmlAstralSource placeholder({}, nullptr, 0, 0);
    EXPECT_TRUE(placeholder.resourceString().isEmpty());
    EXPECT_TRUE(placeholder.hasEnoughToImbue());
}

TEST(ImbuingQmlObjectsTest, ASlotSaysOnlyWhatChanges)
{
    TQmlImbuementSlots slot;
    QSignalSpy changed(&slot, &TQmlImbuementSlots::changed);
    // These three are the values a new slot already has, so none of them is a change.
    slot.setIsActiveInUi(false);
    slot.setSlotId(0);
    slot.setImageSource({});
    EXPECT_EQ(changed.count(), 0);
    slot.setIsActiveInUi(true);
    slot.setIsAvailableForImbuement(true);
    slot.setImageSource("/images/imbuing/imbuing-slot-empty.png");
    EXPECT_EQ(changed.count(), 3);
    // Writes through the property system, as QML does, and an equal value must stay silent on that
    // way too.
    slot.setProperty("isActiveInUi", true);
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
