/*
 * Tests the fragment workshop in two layers. The first drives the mod list model and its filter
 * proxy directly, checking role texts, search and kind or grade filters. The second runs the page
 * controller against a session rig: the storage feeds the list, the list passes through the filter
 * into pages, and an enhancement leaves as a protocol message. The storage's later updates then
 * flow back into the selection and the filters. Grades count from 0 in the data, while role and
 * filter names count from 1.
 */
#include "SkillWheelViewRig.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/SkillWheelTestTranslation.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/ModListModels.h"
#include "skillwheel/view/TFragmentWorkshopPageController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace skillwheel {
namespace {

using test::inventoryGem;

// The first member marks the mod as basic and the last is its own grade, which may differ from the
// grade that a mod context gives it.
TMod basicMod(int id, int grade = 0)
{
    return { true, false, id, 0, grade };
}

TMod supremeMod(int id, int grade = 0)
{
    return { false, false, id, 0, grade };
}

class ModListModelsTest : public ::testing::Test {
protected:
    // Runs once all members exist. The filter is declared after the model it points to, so it is
    // also destroyed first.
    ModListModelsTest() { filter.setModListModel(&model); }

    QVariant role(int row, int role) const { return model.data(model.index(row), role); }

    // Reads through the filter, in its order, so a test sees just the rows that pass.
    QList<int> shownMods() const
    {
        QList<int> ids;
        for (int row = 0; row < filter.rowCount(); ++row)
            ids << filter.data(filter.index(row, 0), TModListModel::ModIdRole).toInt();
        return ids;
    }

    test::TSkillWheelTestTranslation translation;
    TModListModel model;
    TModListSortFilterProxyModel filter;
};

TEST_F(ModListModelsTest, ARowNamesItsModAtItsGradeAndAtEveryGrade)
{
    // Dodge, a revelation mastery, and a basic mod.
    model.setElements({ supremeMod(0, 2), supremeMod(5, 1), basicMod(3, 3) });
    // Dodge shows its value text alone, while the mastery in row 1 puts its name on a line above
    // the value.
    EXPECT_EQ(role(0, TModListModel::ModNameRole).toString(), getSupremeModText(0, 2));
    EXPECT_EQ(role(0, TModListModel::AugmentNameRole).toString(), getSupremeModName(0, false, false));
    EXPECT_EQ(role(1, TModListModel::ModNameRole).toString(),
        getSupremeModName(5, false, false) + QLatin1Char('\n') + getSupremeModText(5, 1));
    EXPECT_EQ(role(2, TModListModel::ModNameRole).toString(), getBasicModText(basicModStats(3), 0, 3));
    EXPECT_TRUE(role(2, TModListModel::AugmentNameRole).toString().isEmpty());
    // The role's number is one above the grade index: Grade2 reads index 1 and Grade4 reads index
    // 3.
    EXPECT_EQ(role(2, TModListModel::Grade2BonusRole).toString(), getBasicModText(basicModStats(3), 0, 1));
    EXPECT_EQ(role(0, TModListModel::Grade4BonusRole).toString(), getSupremeModText(0, 3));
    EXPECT_EQ(role(2, TModListModel::ModImageSourceRole).toUrl().toString(),
        QStringLiteral("image://icons-skillwheel-gem-basicmods/3"));
    // Row 3 is past the three elements, so its index is invalid and so is the answer; an unknown
    // role such as 300 behaves the same way on a valid row.
    EXPECT_FALSE(role(3, TModListModel::ModIdRole).isValid());
    EXPECT_FALSE(role(0, 300).isValid());

    // The model accepts an id without stats. The exception comes only when a text is read, so a
    // bad id surfaces in data() and not in setElements().
    model.setElements({ basicMod(49) });
    EXPECT_THROW(role(0, TModListModel::ModNameRole), std::out_of_range);
}

TEST_F(ModListModelsTest, TheBasicTextsFollowTheContextWheelsVocation)
{
    model.setElements({ basicMod(0) });
    TSkillWheelData druid;
    druid.vocation = WheelDruid;
    // Created after setElements so that only the context updates are counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateModContext({}, druid);
    // The druid is vocation index 3 in the text functions, and the row has to match the text for
    // that index.
    EXPECT_EQ(role(0, TModListModel::ModNameRole).toString(), getBasicModText(basicModStats(0), 3, 0));
    model.updateModContext({}, druid);
    // The count stays at 1 because a context equal to the current one emits nothing, which spares
    // the views a needless refresh.
    EXPECT_EQ(changed.count(), 1) << "the same context";
    // The first map holds the grades of basic mods by id, the second those of supreme mods. Here
    // basic mod 0 gets grade 2.
    model.updateModContext({ { { 0, 2 } }, {} }, druid);
    EXPECT_EQ(changed.count(), 2) << "new grades";
}

// The search reads a mod at the grade the grades give it, not at the row's own.
TEST_F(ModListModelsTest, TheSearchFindsNamesInAnyCaseAndBasicModsAtTheirGradeOnly)
{
    model.setElements({ supremeMod(0), basicMod(3), basicMod(4) });
    // Raises basic mod 3 to grade 2 in the context while its row still says 0. The search for the
    // grade 2 text has to find it, which it could not do from the row's own grade.
    model.updateModContext({ { { 3, 2 } }, {} }, TSkillWheelData {});
    filter.setFilterModName(getSupremeModName(0, false, false).toUpper());
    EXPECT_EQ(shownMods(), (QList<int> { 0 }));
    filter.setFilterModName(getBasicModText(basicModStats(3), 0, 2));
    EXPECT_TRUE(shownMods().contains(3));
    filter.setFilterModName(getBasicModText(basicModStats(4), 0, 2));
    EXPECT_FALSE(shownMods().contains(4)) << "mod 4 has grade 0";
    filter.setFilterModName(QStringLiteral("no mod says this"));
    EXPECT_TRUE(shownMods().isEmpty());
}

TEST(ModSearchTexts, ALineBreakMatchesOnlyWithinOneText)
{
    const QStringList texts { QStringLiteral("Augmented\nFire Wave"), QStringLiteral("Mana Cost") };
    // A space in the search also matches a line break and the gap between two texts, so "Fire Wave
    // Mana" is found. A line break in the search is stricter: "Wave\nMana" would have to cross
    // from one text to the next and fails.
    const std::pair<const char *, bool> cases[] { { "augmented\nfire", true }, { "Fire Wave Mana", true },
        { "augmented fire", true }, { "Wave\nMana", false }, { "Ice", false } };
    for (const auto &[search, found] : cases)
        EXPECT_EQ(searchTextsContain(texts, QString::fromUtf8(search)), found) << search;
}

TEST_F(ModListModelsTest, TheModFilterPassesItsKindSocketOrGrade)
{
    TMod socketed = basicMod(2, 1);
    socketed.isSocketed = true;
    model.setElements({ supremeMod(0, 3), basicMod(1, 0), socketed, basicMod(4, 1) });
    QSignalSpy filterChanged(&filter, &TModListSortFilterProxyModel::filterChanged);
    // The four rows cover both kinds, one socketed mod and the grades 0, 1 and 3. The filter
    // Grade1 therefore shows mod 1 with grade 0, and Grade3 shows nothing because no row has grade
    // 2.
    const std::pair<int, QList<int>> cases[] { { TSkillWheelEnums::All, { 0, 1, 2, 4 } },
        { TSkillWheelEnums::BasicMods, { 1, 2, 4 } }, { TSkillWheelEnums::SupremeMods, { 0 } },
        { TSkillWheelEnums::SocketedMods, { 2 } }, { TSkillWheelEnums::Grade1, { 1 } },
        { TSkillWheelEnums::Grade2, { 2, 4 } }, { TSkillWheelEnums::Grade3, {} },
        { TSkillWheelEnums::Grade4, { 0 } } };
    for (const auto &[modFilter, shown] : cases) {
        filter.setModFilter(modFilter);
        EXPECT_EQ(shownMods(), shown) << "filter " << modFilter;
    }
    // Eight filters are set but only seven signals come: All is already active at the start, and
    // setting the same filter again stays silent.
    EXPECT_EQ(filterChanged.count(), 7);
    filter.clearFilters();
    EXPECT_EQ(shownMods().size(), 4);
}

class FragmentWorkshopPageControllerTest : public ::testing::Test {
protected:
    // The handler must be in place before the page connects to the session, and the wheel and the
    // gems are stored before the tab is shown. Enhancement messages end up in a list as pairs of
    // the basic flag and the mod id.
    FragmentWorkshopPageControllerTest()
    {
        ON_CALL(*rig.pSession, getSkillWheelProtocolMessageHandler())
            .WillByDefault(::testing::Return(pHandler));
        QObject::connect(pHandler.get(), &TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const auto &message) {
                enhanced.emplace_back(message.mod_enhance().flag_1(), message.mod_enhance().value_2());
            });
        rig.setOwnWheel(test::wheelWith({}), 100);
        rig.pStorage->setGemInventory({ inventoryGem(1, 0, 7, 8) });
        page.connectToGameSession(rig.pSession);
        page.showDialogTab();
    }

    // The row of a mod in the storage's list.
    int rowOf(bool isBasicMod, int modId) const
    {
        const auto &mods = rig.pStorage->getModList();
        for (std::size_t row = 0; row < mods.size(); ++row) {
            if (mods[row].isBasicMod == isBasicMod && mods[row].modId == modId)
                return static_cast<int>(row);
        }
        return -1;
    }

    // The selected index belongs to the pagination model, so the roles have to be read from that
    // model and not from the full list.
    std::pair<bool, int> selectedMod() const
    {
        const auto *pPages = page.modPaginationModel();
        return { pPages->data(page.selectedModIndex(), TModListModel::IsBasicModRole).toBool(),
            pPages->data(page.selectedModIndex(), TModListModel::ModIdRole).toInt() };
    }

    test::TSkillWheelTestTranslation translation;
    test::TSkillWheelSessionRig rig;
    // Built from the rig's storage, so it has to stay declared after the rig.
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pHandler =
        std::make_shared<TSkillWheelProtocolMessageHandler>(rig.pStorage, nullptr, nullptr);
    TFragmentWorkshopPageController page;
    std::vector<std::pair<bool, std::uint32_t>> enhanced;
};

TEST_F(FragmentWorkshopPageControllerTest, TheListShowsTheStoragesModsSupremeFirst)
{
    EXPECT_EQ(page.modCount(), static_cast<int>(rig.pStorage->getModList().size()));
    EXPECT_EQ(page.modListModel()->rowCount(), page.modCount());
    EXPECT_FALSE(page.modListModel()->elements().front().isBasicMod);
    EXPECT_EQ(page.modPaginationModel()->rowCount(), 30);
    const int row = rowOf(true, 7);
    ASSERT_GE(row, 0);
    // The one gem in the inventory carries basic mod 7, so the amount is 1.
    EXPECT_EQ(
        page.modListModel()->data(page.modListModel()->index(row), TModListModel::AmountOnGemsInAtelierRole),
        QVariant(1));
}

TEST_F(FragmentWorkshopPageControllerTest, SelectingAHiddenModClearsTheFiltersAndTurnsToItsPage)
{
    // A page holds 30 mods, so position 30 in the list is the first row of page 2.
    const TMod thirtyFirst = rig.pStorage->getModList().at(30);
    page.modFilterModel()->setFilterModName(QStringLiteral("no mod says this"));
    page.setFilterMods(TSkillWheelEnums::Grade3);
    QSignalSpy pageFilterChanged(&page, &TFragmentWorkshopPageController::filterChanged);
    QSignalSpy selected(&page, &TFragmentWorkshopPageController::selectedModIndexChanged);

    page.selectMod(thirtyFirst.isBasicMod, thirtyFirst.modId);
    EXPECT_TRUE(page.modFilterModel()->filterModName().isEmpty());
    EXPECT_EQ(page.modFilterModel()->modFilter(), TSkillWheelEnums::All);
    EXPECT_EQ(page.filterMods(), 0);
    // The search text and the mod filter are both reset, yet the page reports this as one change.
    EXPECT_EQ(pageFilterChanged.count(), 1);
    EXPECT_EQ(page.modPaginationModel()->currentPage(), 2);
    EXPECT_EQ(page.selectedModIndex().row(), 0);
    EXPECT_EQ(selectedMod(), std::make_pair(thirtyFirst.isBasicMod, thirtyFirst.modId));
    EXPECT_EQ(selected.count(), 1);

    const QPersistentModelIndex before = page.selectedModIndex();
    page.selectMod(true, 42);
    EXPECT_EQ(page.selectedModIndex(), before) << "basic mod 42 is not in use";
}

TEST_F(FragmentWorkshopPageControllerTest, AnEnhancedModStaysSelectedWhenItsNewGradeLeavesTheGradeFilter)
{
    page.setFilterMods(TSkillWheelEnums::Grade1);
    EXPECT_EQ(page.modFilterModel()->modFilter(), TSkillWheelEnums::Grade1);
    // Mod 7 starts at grade 0 and thus passes the Grade1 filter, so selecting it leaves the filter
    // in place.
    page.selectMod(true, 7);
    page.enhanceModGrade(true, 7);
    EXPECT_EQ(enhanced, (std::vector<std::pair<bool, std::uint32_t>> { { true, 7 } }));

    // The server's answer.
    rig.pStorage->setModGrades({ { { 7, 1 } }, {} });
    EXPECT_EQ(page.filterMods(), 0);
    EXPECT_EQ(selectedMod(), std::make_pair(true, 7));
    EXPECT_EQ(
        page.modPaginationModel()->data(page.selectedModIndex(), TModListModel::GradeRole), QVariant(1));
}

TEST_F(FragmentWorkshopPageControllerTest, RaisingAGradeCostsByTheGradeAndTheModsKind)
{
    struct TCase {
        int grade;
        int basicGold;
        int supremeGold;
        int fragments;
    };
    // A supreme mod costs 2.5 times the gold of a basic one, as in 2000000 against 5000000, while
    // the fragments are the same for both. Grade 3 is the highest and has no next step, so it
    // gives -1 just like a grade below 0.
    const TCase cases[] { { 0, 2000000, 5000000, 5 }, { 1, 5000000, 12500000, 15 },
        { 2, 30000000, 75000000, 30 }, { 3, -1, -1, -1 }, { -1, -1, -1, -1 } };
    for (const TCase &cost : cases) {
        EXPECT_EQ(page.getGoldCostsForBasicModWithGrade(cost.grade), cost.basicGold) << cost.grade;
        EXPECT_EQ(page.getGoldCostsForSupremeModWithGrade(cost.grade), cost.supremeGold) << cost.grade;
        EXPECT_EQ(page.getFragmentCostsForGrade(cost.grade), cost.fragments) << cost.grade;
    }
    EXPECT_EQ(page.getModGradeImageSource(1), QStringLiteral("image://backdrop-mod-grade/1"));
}

TEST_F(FragmentWorkshopPageControllerTest, AnEndedSessionShowsNoModsAndSendsNothing)
{
    page.connectToGameSession(nullptr);
    EXPECT_EQ(page.modCount(), 0);
    EXPECT_EQ(page.modListModel()->rowCount(), 0);
    EXPECT_FALSE(page.canBeChanged());
    page.enhanceModGrade(true, 7);
    // Showing the tab without a session must be harmless, since the page can outlive its session.
    page.showDialogTab();
    EXPECT_TRUE(enhanced.empty());
}

} // namespace
} // namespace skillwheel
