/*
 * Checks the list models that show spells and passive abilities, directly and through the proxies
 * that sort and filter them. The spell model turns the static spell table into rows, and its proxy
 * narrows these by what the player knows, by group and by vocation. Both are built on the same
 * spell storage, and player data is handed to a proxy separately. The tests therefore start
 * without a player and add one, or lift the filter for unknown spells, where rows or usability
 * depend on it.
 */
#include "game/player/TPlayerData.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "inputhandling/spelllists/TPassiveAbilityListDataModel.h"
#include "inputhandling/spelllists/TSpellListDataModel.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using Model = TSpellListDataModel;

constexpr std::uint16_t KalenSpellId = 1; // healing only, vocations 2, 3, 4

class SpellListModelTest : public ::testing::Test {
protected:
    QVariant roleOfSpell(std::uint16_t spellId, int role)
    {
        // The model's rows follow the order of the table, so the row is the spell's distance from
        // the beginning. An id that is not in the table gives the row after the last one, for
        // which the model returns an invalid value.
        const auto &table = dravo::game::getSpellInfoTable();
        const int row = static_cast<int>(std::distance(table.begin(), table.find(spellId)));
        return m_model.data(m_model.index(row), role);
    }

    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    // Built from the storage above and so declared after it.
    TSpellListDataModel m_model { m_pSpells };
};

TEST_F(SpellListModelTest, RowsDescribeTheSpell)
{
    EXPECT_EQ(m_model.rowCount(), static_cast<int>(dravo::game::getSpellInfoTable().size()));
    EXPECT_EQ(roleOfSpell(KalenSpellId, Model::EnumIdRole).toUInt(), KalenSpellId);
    EXPECT_EQ(roleOfSpell(KalenSpellId, Model::FormulaRawRole).toString(), QStringLiteral("kalen"));
    EXPECT_EQ(roleOfSpell(KalenSpellId, Model::GroupsRole).toString(), spellGroupDisplayName(2));
    const QString oneSecond = dravo::shared::formatMinutesAndSecondsShort(1);
    // Two cooldowns of one second each, joined by a slash. The expected text is made with the same
    // formatting function, so the test does not depend on how a second is written.
    EXPECT_EQ(roleOfSpell(KalenSpellId, Model::CooldownsRole).toString(),
        oneSecond + QStringLiteral(" / ") + oneSecond);
    using ::shared::EVocation;
    EXPECT_EQ(roleOfSpell(KalenSpellId, Model::AllowedVocationsRole).toString(),
        QStringList({ dravo::shared::vocationDisplayName(EVocation::Druid, false),
                        dravo::shared::vocationDisplayName(EVocation::Paladin, false),
                        dravo::shared::vocationDisplayName(EVocation::Sorcerer, false) })
            .join(QStringLiteral(", ")));
    EXPECT_TRUE(roleOfSpell(KalenSpellId, Model::CastPossibleRole).toBool());
    // The first row after the end and a role the model does not know both give an invalid
    // QVariant, so a view that asks too far gets nothing.
    EXPECT_FALSE(m_model.data(m_model.index(m_model.rowCount()), Model::NameRole).isValid());
    EXPECT_FALSE(roleOfSpell(KalenSpellId, Qt::UserRole + 99).isValid());
    EXPECT_EQ(m_model.roleNames().value(Model::DamageTypeRole), QByteArray("damagetype"));
}

TEST_F(SpellListModelTest, TheProxyFiltersByTheChoices)
{
    TSpellListDataModelSortFilterProxy proxy(m_pSpells);
    // Without player data no spell is known.
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setShowUnknownSpells(true);
    const int all = proxy.rowCount();
    EXPECT_GT(all, 0);
    EXPECT_FALSE(proxy.data(proxy.index(0, 0), Model::CastPossibleRole).toBool());
    // The two ways of reading are not interchangeable: data() answers false for this role while no
    // player is set, but the same role read by its name gives the text "true". An unknown name
    // gives an empty string.
    EXPECT_EQ(proxy.getDataWithRoleName(0, "castPossible").toString(), QStringLiteral("true"));
    EXPECT_EQ(proxy.getDataWithRoleName(0, "noSuchRole").toString(), QString());

    proxy.setShowHealingSpells(false);
    EXPECT_LT(proxy.rowCount(), all);
    proxy.setShowAttackSpells(false);
    proxy.setShowSupportSpells(false);
    // With the three groups hidden no row is left, so a spell is listed through at least one of
    // them. They are shown again before the vocations are switched off, so that the next 0 comes
    // from the vocations alone.
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setShowAttackSpells(true);
    proxy.setShowHealingSpells(true);
    proxy.setShowSupportSpells(true);
    for (auto setter : { &TSpellListDataModelSortFilterProxy::setShowDruidSpells,
             &TSpellListDataModelSortFilterProxy::setShowKnightSpells,
             &TSpellListDataModelSortFilterProxy::setShowPaladinSpells,
             &TSpellListDataModelSortFilterProxy::setShowSorcererSpells })
        (proxy.*setter)(false);
    EXPECT_EQ(proxy.rowCount(), 0);
}

TEST_F(SpellListModelTest, TheProxySortsByNameIgnoringCase)
{
    TSpellListDataModelSortFilterProxy proxy(m_pSpells);
    // Without this the list is empty, as no player data is set, and the loop would compare
    // nothing.
    proxy.setShowUnknownSpells(true);
    for (int row = 1; row < proxy.rowCount(); ++row) {
        const QString previous = proxy.data(proxy.index(row - 1, 0), Model::NameRole).toString().toLower();
        const QString current = proxy.data(proxy.index(row, 0), Model::NameRole).toString().toLower();
        EXPECT_LE(previous, current);
        if (previous == current) {
            // Names that differ in nothing but case count as equal, and then the smaller id comes
            // first. Ids are unique, so the order of the rows is fixed.
            EXPECT_LT(proxy.enumIdAtRow(row - 1), proxy.enumIdAtRow(row));
        }
    }
    // A row after the last one gives the id 0.
    EXPECT_EQ(proxy.enumIdAtRow(proxy.rowCount()), 0u);
}

TEST(PassiveAbilityListModelTest, UsabilityFollowsThePlayersVocation)
{
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    TPassiveAbilityListDataModelSortFilterProxy proxy(pAbilities);
    ASSERT_EQ(proxy.rowCount(), static_cast<int>(dravo::game::getPassiveAbilityInfoTable().size()));
    using Model = TPassiveAbilityListDataModel;
    // Model stands for the passive ability model inside this test and hides the alias of the same
    // name for spells. Without a player the rows are listed but marked as not usable: this proxy
    // takes no rows away.
    EXPECT_FALSE(proxy.data(proxy.index(0, 0), Model::UsableByCurrentVocationRole).toBool());
    auto pPlayer = std::make_shared<dravo::game::TPlayerData>();
    // The vocation is set before the proxy gets the player, and the first row then changes from
    // not usable to usable.
    pPlayer->setVocation(1);
    proxy.setPlayerData(pPlayer);
    EXPECT_TRUE(proxy.data(proxy.index(0, 0), Model::UsableByCurrentVocationRole).toBool());
    EXPECT_EQ(proxy.enumIdAtRow(0), proxy.data(proxy.index(0, 0), Model::EnumIdRole).toUInt());
}

} // namespace
} // namespace inputhandling
