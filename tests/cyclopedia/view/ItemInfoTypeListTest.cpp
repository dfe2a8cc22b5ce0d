/*
 * Drives a cyclopedia item tab against a small fixed set of market types and checks which rows its
 * list shows. The fixture connects the controller to a mocked game session and opens the tab, so a
 * test starts with the tab visible and no filter chosen. Requests for a category, a name or a
 * classification go in through the controller's methods, and the result is read back from its list
 * model. The last test also captures contexts, hides and reopens the tab, and watches the signals
 * that a restore sends to the view.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"
#include "game/player/TPlayerData.h"
#include "network/ManualClock.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::TItemInfoCyclopediaContext;
using dravo::cyclopedia::TItemInfoDialogController;

constexpr std::uint16_t TypeListBread = 3600;
constexpr std::uint16_t TypeListSword = 3264;
constexpr std::uint16_t TypeListAxe = 3274;
constexpr std::uint16_t TypeListBag = 2853;
constexpr int TypeListFood = 6;
constexpr int TypeListContainers = 4;
constexpr int TypeListAxes = 17;
constexpr int TypeListSwords = 20;
constexpr int TypeListAllWeapons = 29;

// The market's object types of the served world; two weapons carry a classification.
class TItemInfoTypeListAppearances : public dravo::appearances::TAppearancesManager {
public:
    TItemInfoTypeListAppearances()
        : TAppearancesManager(nullptr)
    {
        // The types are added in neither name nor id order. Axe (3274) has a higher id than sword
        // (3264), so a list with the axe first can only have been sorted by name.
        add(TypeListBread, "bread", TypeListFood, 0);
        add(TypeListSword, "sword", TypeListSwords, 2);
        add(TypeListAxe, "axe", TypeListAxes, 1);
        add(TypeListBag, "bag", TypeListContainers, 0);
    }

    std::vector<dravo::appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        return m_Types;
    }

private:
    // Registers one type twice: in the vector handed out as market types and in the base manager's
    // own store, so a lookup by id and a walk over the market agree.
    void add(std::uint16_t id, const char *name, int category, std::uint8_t classification)
    {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Name = QString::fromLatin1(name);
        type.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
        type.m_pMarketProperties->m_Category = static_cast<dravo::common::EObjectCategory>(category);
        // A classification of 0 leaves the field untouched, so bread and bag count as unclassified
        // rather than as carrying class 0.
        if (classification != 0)
            type.m_UpgradeClassification = classification;
        m_Types.push_back(type);
        insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id, type);
    }

    std::vector<dravo::appearances::TAppearanceType> m_Types;
};

class ItemInfoTypeListTest : public ::testing::Test {
protected:
    ItemInfoTypeListTest()
    {
        // Set before the session is connected, so the controller gets a real player data object
        // whenever it asks for one.
        ON_CALL(*m_pSession, getPlayerData())
            .WillByDefault(::testing::Return(std::make_shared<dravo::game::TPlayerData>()));
        m_tab.connectToGameSession(m_pSession);
        m_tab.showDialogTab();
    }

    void selectCategory(int category) { m_tab.requestCategorySelect(category, false, false, false, false); }

    // Reads the ids in row order, so comparing the result with a vector checks the sorting as well
    // as the filtering.
    std::vector<int> shownTypes()
    {
        std::vector<int> types;
        for (int row = 0; row < m_tab.typeList().rowCount(); ++row)
            types.push_back(dravo::appearances::typeIdAtRow(m_tab.typeList(), row));
        return types;
    }

    // Turns a position in the category list into the category's id. The view's signals speak in
    // positions, while requestCategorySelect takes ids.
    int categoryIdAt(int index) const
    {
        return m_tab.categories().at(index)->property("categoryIdentifier").toInt();
    }

    // Declared before the controller and therefore destroyed after it. NiceMock keeps calls
    // without an expectation from filling the log with warnings.
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TItemInfoDialogController m_tab { std::make_shared<TItemInfoTypeListAppearances>(), nullptr,
        std::make_shared<TManualClock>() };
};

TEST_F(ItemInfoTypeListTest, TheCategoriesAreTheMarketsWithGoldAndUnsortedPlacedByNameAndNoCoins)
{
    // The texts are their ids here: gold sorts before helmets, unsorted before valuables.
    std::vector<int> shown;
    for (int index = 0; index < m_tab.categories().size(); ++index)
        shown.push_back(categoryIdAt(index));
    // 27 entries: 1 to 21 without a gap, plus 24, 25, 26, 28, 29 and 30. The ids 22, 23 and 27
    // must not appear, and the higher ids are mixed in by name instead of being appended.
    EXPECT_EQ(shown,
        (std::vector<int> { 1, 2, 3, 4, 24, 5, 6, 30, 7, 8, 9, 10, 25, 11, 12, 13, 26, 14, 28, 15, 16, 17, 18,
            19, 20, 21, 29 }));

    // 16 and 17 pin the lower edge of the hand weapons; 29, the category for all weapons, has to
    // count as one too.
    for (const auto &[category, handWeapon] : std::vector<std::pair<int, bool>> {
             { 16, false }, { 17, true }, { 21, true }, { 29, true }, { 1, false } }) {
        dravo::container::TQmlObjectCategory entry(category);
        EXPECT_EQ(entry.isHandWeaponCategory(), handWeapon) << category;
    }
    // The fixture has already shown the tab once, so a second show would double the list if it
    // were filled again.
    m_tab.showDialogTab();
    EXPECT_EQ(m_tab.categories().size(), 27) << "made once";
}

TEST_F(ItemInfoTypeListTest, ACategoryOrANameFiltersTheListAndSetsTheClassificationBox)
{
    EXPECT_TRUE(shownTypes().empty()) << "nothing chosen, nothing shown";

    selectCategory(TypeListFood);
    EXPECT_EQ(shownTypes(), std::vector<int> { TypeListBread });
    EXPECT_FALSE(m_tab.enableTierAndClassificationSelection()) << "no food has a classification";
    EXPECT_EQ(m_tab.indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_tab.availableClassifications(), QStringList { QString() });

    // None of the added types has category 29 itself. It has to gather the axe from 17 and the
    // sword from 20.
    selectCategory(TypeListAllWeapons);
    EXPECT_EQ(shownTypes(), (std::vector<int> { TypeListAxe, TypeListSword })) << "by name";
    EXPECT_TRUE(m_tab.enableTierAndClassificationSelection());
    EXPECT_EQ(m_tab.indexOfSelectedClassification(), 0);
    // Entry 0 is all, entry 1 is none, and then comes one entry for each classification found: 1
    // from the axe, 2 from the sword. Their texts look alike because the untranslated id has no
    // place for the number.
    EXPECT_EQ(m_tab.availableClassifications(),
        (QStringList { "market_filter_class_all", "market_filter_class_none", "market_filter_class",
            "market_filter_class" }));

    // Index 3 is the second classification the listed types carry.
    m_tab.onClassificationFilterWasSelected(3, QString(), false, false, false, false, false);
    EXPECT_EQ(shownTypes(), std::vector<int> { TypeListSword });
    // Choosing the same category again must not reset the classification, or the axe would come
    // back into the list.
    selectCategory(TypeListAllWeapons);
    EXPECT_EQ(m_tab.indexOfSelectedClassification(), 3) << "the same category keeps the choice";
    EXPECT_EQ(shownTypes(), std::vector<int> { TypeListSword });
    selectCategory(TypeListSwords);
    EXPECT_EQ(m_tab.indexOfSelectedClassification(), 0) << "another category starts over";

    // The bag has no classification, so this category switches the box off. The spy is made
    // afterwards and so counts just the one change back to on.
    selectCategory(TypeListContainers);
    QSignalSpy box(&m_tab, &TItemInfoDialogController::enableTierAndClassificationSelectionChanged);
    // The capital letter matches axe, bag and bread; sword has no "a" and drops out.
    m_tab.requestNameSelect(QStringLiteral("A"), false, false, false, false);
    EXPECT_EQ(shownTypes(), (std::vector<int> { TypeListAxe, TypeListBag, TypeListBread }))
        << "a name runs over every category, without case";
    EXPECT_TRUE(m_tab.enableTierAndClassificationSelection());
    EXPECT_EQ(m_tab.indexOfSelectedClassification(), 0);
    EXPECT_EQ(box.count(), 1);
    // Index 1 asks for types without a classification. The axe carries 1 and goes, while the name
    // filter passed along still applies.
    m_tab.onClassificationFilterWasSelected(1, QStringLiteral("a"), false, false, false, false, false);
    EXPECT_EQ(shownTypes(), (std::vector<int> { TypeListBag, TypeListBread })) << "only unclassified ones";

    m_tab.hideDialogTab();
    EXPECT_TRUE(shownTypes().empty()) << "a hidden tab forgets its filters";
}

TEST_F(ItemInfoTypeListTest, TheContextKeepsTheFiltersAndTheItemAndTheViewIsAskedToRestoreThem)
{
    QSignalSpy filters(&m_tab, &TItemInfoDialogController::filterOptionsUpdateRequest);
    QSignalSpy categories(&m_tab, &TItemInfoDialogController::categoryListSelectionRequest);
    QSignalSpy rows(&m_tab, &TItemInfoDialogController::itemListSelectionRequest);
    QSignalSpy names(&m_tab, &TItemInfoDialogController::setNameFilterRequest);
    // The view answers a category request at once, as its list does.
    QObject::connect(&m_tab, &TItemInfoDialogController::categoryListSelectionRequest,
        [this](int index) { m_tab.requestCategorySelect(categoryIdAt(index), true, false, false, false); });

    // The first flag is the level filter, as the captured context shows below.
    m_tab.requestCategorySelect(TypeListAllWeapons, true, false, false, false);
    m_tab.requestItemSelect(TypeListSword);
    // std::get throws if the context is of another kind, which fails the test here.
    const TItemInfoCyclopediaContext weapons = std::get<TItemInfoCyclopediaContext>(m_tab.captureContext());
    EXPECT_EQ(weapons.categoryIdentifier, TypeListAllWeapons);
    EXPECT_TRUE(weapons.filterByLevel);
    EXPECT_FALSE(weapons.onlyTwoHandWeapons);
    EXPECT_EQ(weapons.selectedObjectType, TypeListSword);
    // Type 0 clears the selection, so the next context holds a name but no item.
    m_tab.requestItemSelect(0);
    m_tab.requestNameSelect(QStringLiteral("ba"), false, false, false, false);
    const TItemInfoCyclopediaContext byName = std::get<TItemInfoCyclopediaContext>(m_tab.captureContext());
    // A name search replaces the category, and -1 stands for none chosen.
    EXPECT_EQ(byName.categoryIdentifier, -1);
    EXPECT_EQ(byName.nameFilter, "ba");

    // Hiding drops the filters, so whatever the list shows afterwards comes from the restore.
    m_tab.hideDialogTab();
    m_tab.showDialogTab();
    m_tab.restoreContext(weapons);
    ASSERT_EQ(filters.count(), 1);
    EXPECT_EQ(filters.at(0), (QList<QVariant> { true, false, false, false }));
    ASSERT_EQ(categories.count(), 1);
    // The signal carries a position in the category list, so it is mapped back to an id before
    // comparing.
    EXPECT_EQ(categoryIdAt(categories.at(0).at(0).toInt()), TypeListAllWeapons);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 1) << "the sword's row after the axe";

    rows.clear();
    m_tab.restoreContext(byName);
    // Nothing answers the name request in this test, so what counts is that it is sent once with
    // the captured text.
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), "ba");
    EXPECT_TRUE(rows.isEmpty()) << "no item was selected";

    // Without filter the list shows the one item, selected.
    TItemInfoCyclopediaContext axeAlone;
    axeAlone.categoryIdentifier = -1;
    axeAlone.selectedObjectType = TypeListAxe;
    m_tab.restoreContext(axeAlone);
    // The other weapons and types stay out although no category or name is set: the selected type
    // alone makes up the list.
    EXPECT_EQ(shownTypes(), std::vector<int> { TypeListAxe });
    EXPECT_EQ(m_tab.selectedObjectType(), TypeListAxe);
    ASSERT_EQ(rows.count(), 2) << "once for the list, once for the row found";
    EXPECT_EQ(rows.at(1).at(0).toInt(), 0);

    // Nothing to select: only the filter buttons are set.
    filters.clear();
    rows.clear();
    categories.clear();
    axeAlone.selectedObjectType = 0;
    m_tab.restoreContext(axeAlone);
    EXPECT_EQ(filters.count(), 1);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(categories.isEmpty());
    // The axe is left over from the restore before; a context without filter and item does not
    // touch the list.
    EXPECT_EQ(shownTypes(), std::vector<int> { TypeListAxe });
}

} // namespace
