/*
 * Checks the gem list model, the sort and filter proxy on top of it, and the free functions that
 * look up gem rows, search texts and item types. The model holds the gems, but its roles stay
 * empty until setGemContext supplies a wheel, so tests call giveContext before they read a role.
 * Roles are read straight from the model by row, whereas shownGems walks the proxy and so reflects
 * the filters.
 */
#include "skillwheel/view/GemInventoryModels.h"

#include "SkillWheelViewRig.h"
#include "skillwheel/texts/SkillWheelTexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using test::inventoryGem;

class GemInventoryModelsTest : public ::testing::Test {
protected:
    GemInventoryModelsTest()
    {
        proxy.setGemListModel(&model);
        // One gem for each affinity 0 to 3, with ids one above their row. They differ in mods: gem
        // 1 has one, gem 2 two, gem 3 three, and gem 4 lacks the second but has a third.
        model.setElements({ inventoryGem(1, 0, 1), inventoryGem(2, 1, 2, 3), inventoryGem(3, 2, 4, 5, 0),
            inventoryGem(4, 3, 6, std::nullopt, 7) });
    }

    // The defaults give a plain wheel with nothing socketed, which is enough to make the roles
    // answer.
    void giveContext(const TSkillWheelData &wheel = {}, const TSocketedGems &serverSockets = {})
    {
        model.setGemContext(wheel, serverSockets, {}, {});
    }

    QVariant role(int row, int role) const { return model.data(model.index(row), role); }

    QList<int> shownGems() const
    {
        QList<int> ids;
        for (int row = 0; row < proxy.rowCount(); ++row)
            ids << proxy.data(proxy.index(row, 0), TInventoryGemListModel::GemIdRole).toInt();
        return ids;
    }

    TInventoryGemListModel model;
    TInventoryGemSortFilterProxyModel proxy;
};

TEST_F(GemInventoryModelsTest, WithoutAContextWheelNoRoleHasAValue)
{
    EXPECT_FALSE(role(0, TInventoryGemListModel::GemIdRole).isValid());
    EXPECT_FALSE(role(0, TInventoryGemListModel::GemImageSourceRole).isValid());
    giveContext();
    EXPECT_EQ(role(0, TInventoryGemListModel::GemIdRole).toInt(), 1);
    // Even with a context, a role number the model does not serve yields an invalid value.
    EXPECT_FALSE(role(0, 283).isValid());
}

TEST_F(GemInventoryModelsTest, ASupremeModWithoutASecondModIsALesserGem)
{
    TSkillWheelData paladin;
    paladin.vocation = WheelPaladin;
    giveContext(paladin);
    // Affinity 3 and quality 0 give 12 + 9 + 0 = 21: the third mod, 7, is still reported but does
    // not raise the quality.
    EXPECT_EQ(role(3, TInventoryGemListModel::GemImageSourceRole).toUrl().toString(),
        QStringLiteral("image://icons-skillwheel-gemvariants/%1").arg(12 + 3 * 3 + 0));
    EXPECT_EQ(role(3, TInventoryGemListModel::Mod3IdRole).toInt(), 7);
    // Gem 3 has all three mods, so quality 2 at affinity 2 gives 12 + 6 + 2 = 20.
    EXPECT_EQ(role(2, TInventoryGemListModel::GemImageSourceRole).toUrl().toString(),
        QStringLiteral("image://icons-skillwheel-gemvariants/%1").arg(12 + 2 * 3 + 2));
    proxy.setFilterGemQuality(0);
    EXPECT_EQ(shownGems(), (QList<int> { 1, 4 }));
}

TEST_F(GemInventoryModelsTest, SocketsAndDismantlingFollowTheContext)
{
    TSkillWheelData edited;
    // The two wheels differ on purpose: the edited one holds gem 2, the server's holds gem 1.
    // IsSocketedRole follows the edited wheel and CanBeDismantledRole the server's, so gem 1 reads
    // as not socketed and yet cannot be dismantled.
    edited.socketedGems[1] = inventoryGem(2, 1, 2, 3);
    TSocketedGems server;
    server[0] = inventoryGem(1, 0, 1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    giveContext(edited, server);
    EXPECT_EQ(changed.count(), 1);
    giveContext(edited, server);
    EXPECT_EQ(changed.count(), 1) << "the same context";
    EXPECT_TRUE(role(1, TInventoryGemListModel::IsSocketedRole).toBool());
    EXPECT_FALSE(role(0, TInventoryGemListModel::IsSocketedRole).toBool());
    EXPECT_FALSE(role(0, TInventoryGemListModel::CanBeDismantledRole).toBool()) << "in the server's wheel";
    EXPECT_TRUE(role(1, TInventoryGemListModel::CanBeDismantledRole).toBool());
    // Gem 1 is the only gem of affinity 0 in the inventory.
    EXPECT_TRUE(role(0, TInventoryGemListModel::IsLastOfDomainAffinityRole).toBool());
}

TEST_F(GemInventoryModelsTest, FiltersCompareWithTheHeldValueFirst)
{
    giveContext();
    QSignalSpy filterChanged(&proxy, &TInventoryGemSortFilterProxyModel::filterChanged);
    // -1 means no filter and is the initial value, so setting it again emits nothing.
    proxy.setFilterGemQuality(-1);
    EXPECT_EQ(filterChanged.count(), 0);
    proxy.setFilterDomainAffinity(2);
    EXPECT_EQ(filterChanged.count(), 1);
    EXPECT_EQ(shownGems(), (QList<int> { 3 }));
    EXPECT_FALSE(findGemRow(proxy, 1).isValid()) << "a gem the filter hides";
    EXPECT_TRUE(findGemRow(proxy, 3).isValid());
    // The affinity filter is lifted first, so the empty list that follows comes from the locked
    // filter alone.
    proxy.setFilterDomainAffinity(-1);
    proxy.setShowLockedOnly(true);
    EXPECT_TRUE(shownGems().isEmpty());
}

TEST_F(GemInventoryModelsTest, TheModTextFilterIgnoresCase)
{
    giveContext();
    const QStringList texts = gemSearchTexts(model.elements()[2], 0, {});
    ASSERT_FALSE(texts.isEmpty());
    // The search word is cut from the gem's own text, which keeps the test independent of the
    // wording of the mod texts.
    const QString word = texts.first().section(QLatin1Char(' '), -1);
    proxy.setFilterModName(word.toUpper());
    EXPECT_TRUE(shownGems().contains(3)) << word.toStdString();
    proxy.setFilterModName(QStringLiteral("no gem says this"));
    EXPECT_TRUE(shownGems().isEmpty());
}

// The server's gems are not checked against the client's tables: a gem of
// mods the client does not know is listed and searched with unknown texts.
TEST_F(GemInventoryModelsTest, ModsTheClientDoesNotKnowReadAsUnknown)
{
    model.setElements({ inventoryGem(9, 0, 60, 200, 99) });
    giveContext();
    const QString unknown = getSupremeModText(99, 0);
    for (const int textRole : { TInventoryGemListModel::Mod1EffectStringRole,
             TInventoryGemListModel::Mod2EffectStringRole, TInventoryGemListModel::Mod3EffectStringRole })
        EXPECT_EQ(role(0, textRole).toString(), unknown) << textRole;
    // Three letters of the unknown text are enough to find the gem, so that text takes part in the
    // search like any other.
    proxy.setFilterModName(unknown.left(3));
    EXPECT_EQ(shownGems(), (QList<int> { 9 }));
}

TEST(GemInventoryModels, TheGemItemIsTheFirstOfItsQualityAndVocation)
{
    dravo::appearances::TAppearanceType other;
    other.m_ID = 10;
    other.m_Name = QStringLiteral("plain stone");
    dravo::appearances::TAppearanceType lesser;
    lesser.m_ID = 11;
    lesser.m_Name = QStringLiteral("lesser guardian gem");
    // The pair is quality, then vocation. The other type carries no pair and must be passed over,
    // although it comes first in the list.
    lesser.m_SkillWheelGem = std::make_pair(0U, 2U);
    const std::vector<dravo::appearances::TAppearanceType> types { other, lesser };
    EXPECT_EQ(getGemItemName(types, 0, 2), QStringLiteral("Lesser Guardian Gem"));
    EXPECT_EQ(getGemItemType(types, 0, 2), 11);
    // With no matching type the name is empty and the type id is 0.
    EXPECT_TRUE(getGemItemName(types, 1, 2).isEmpty());
    EXPECT_EQ(getGemItemType(types, 0, 3), 0);
}

} // namespace
} // namespace skillwheel
