/*
 * Feeds whole frames of draw commands to the battle list's row model and checks what the model and
 * the sorting, filtering proxy above it make of them. Tests build rows with one helper, hand them
 * to setItems and read the ids back in row order, so a single comparison covers both membership
 * and order. The model fixture also spies on the change signals, because a frame has to arrive as
 * small inserts, removals and role changes. The proxy fixture adds a creature storage, from which
 * the filters learn about a creature. In both fixtures a fatal model tester checks the model under
 * test while it changes.
 */
#include "creatures/battlelist/EBattleListWidgetFilterKey.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/view/battlelist/TBattleListDataModel.h"
#include "creatures/view/battlelist/TBattleListDataModelSortFilterProxy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TBattleListDataModel;
using dravo::creatures::TBattleListDataModelSortFilterProxy;
using dravo::creatures::TBattleListDrawCommand;
using M = TBattleListDataModel;

// The defaults give rows that differ only in their id, so a test spells out just the fields it is
// about. Rows start inside the viewport, since the proxy otherwise drops them outside the party
// view.
TBattleListDrawCommand row(std::uint32_t id, QString name = QStringLiteral("Rat"), float health = 1.0F,
    std::uint32_t age = 0, std::uint32_t distance = 1)
{
    TBattleListDrawCommand command;
    command.creatureID = id;
    command.creatureName = std::move(name);
    command.healthProgressbarPercent = health;
    command.creatureBecomesVisibleOrder = age;
    command.distanceToPlayer = distance;
    command.isInViewport = true;
    return command;
}

// Takes the abstract base, so the source model and the proxy are read in the same way.
std::vector<std::uint32_t> idsOf(const QAbstractItemModel &model)
{
    std::vector<std::uint32_t> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids.push_back(model.index(r, 0).data(M::CreatureIDRole).toUInt());
    return ids;
}

// The tester and the spies follow the model in declaration order, so they attach to a finished
// model and are destroyed before it. The spies count from construction, so a test's first setItems
// is included until it clears them.
class BattleListModelTest : public testing::Test {
protected:
    TBattleListDataModel m_Model;
    QAbstractItemModelTester m_Tester { &m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QSignalSpy m_Changed { &m_Model, &QAbstractItemModel::dataChanged };
    QSignalSpy m_Inserted { &m_Model, &QAbstractItemModel::rowsInserted };
    QSignalSpy m_Removed { &m_Model, &QAbstractItemModel::rowsRemoved };
    QSignalSpy m_Reset { &m_Model, &QAbstractItemModel::modelReset };
};

TEST_F(BattleListModelTest, RolesStartAfterTheUserRoleAndUnknownOnesAreInvalid)
{
    m_Model.setItems({ row(7, QStringLiteral("Zed"), 0.5F) });
    const QHash<int, QByteArray> names = m_Model.roleNames();
    // Qt::UserRole is 256, so the first role is 257 and 24 roles end at 280. That makes 281, read
    // below, the first number without a value.
    EXPECT_EQ(names.value(257), QByteArray("creatureID"));
    EXPECT_EQ(names.value(263), QByteArray("frameColorsOuterToInner"));
    EXPECT_EQ(names.value(280), QByteArray("playerVocation"));
    EXPECT_EQ(names.size(), 24);
    const QModelIndex first = m_Model.index(0);
    EXPECT_EQ(first.data(257).toUInt(), 7U);
    EXPECT_EQ(first.data(258).toString(), QStringLiteral("Zed"));
    EXPECT_FLOAT_EQ(first.data(259).toFloat(), 0.5F);
    EXPECT_EQ(first.data(265).toUInt(), 0U) << "no outfit";
    EXPECT_FALSE(first.data(281).isValid());
    // Row 1 lies just past the only row.
    EXPECT_FALSE(m_Model.index(1).data(257).isValid());
}

TEST_F(BattleListModelTest, AFrameChangesOnlyTheRowsAndRolesThatChanged)
{
    m_Model.setItems({ row(1), row(2), row(3) });
    // Three neighbouring new rows arrive as one insert, not as three.
    ASSERT_EQ(m_Inserted.count(), 1);
    m_Inserted.clear();

    // The same rows again: nothing is reported.
    m_Model.setItems({ row(1), row(2), row(3) });
    EXPECT_EQ(m_Changed.count() + m_Inserted.count() + m_Removed.count(), 0);

    // Creature 2 is hurt, 1 leaves, 5 arrives; the new rows come in any order.
    auto hurt = row(2, QStringLiteral("Rat"), 0.5F);
    hurt.healthColor = QColor(192, 192, 0);
    // Rows stay in id order whatever the order of the frame: 1, 2, 3 loses row 0, then 5 is
    // appended at row 2. The change to creature 2 is expected at row 0, which is its place once
    // creature 1 has gone. Only the health ratio (259) and its colour (260) are listed, because
    // the name stayed equal.
    m_Model.setItems({ row(5), row(3), hurt });
    EXPECT_EQ(idsOf(m_Model), (std::vector<std::uint32_t> { 2, 3, 5 }));
    ASSERT_EQ(m_Changed.count(), 1);
    EXPECT_EQ(m_Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(m_Changed.at(0).at(2).value<QVector<int>>(), (QVector<int> { 259, 260 }));
    ASSERT_EQ(m_Removed.count(), 1);
    EXPECT_EQ(m_Removed.at(0).at(1).toInt(), 0);
    ASSERT_EQ(m_Inserted.count(), 1);
    EXPECT_EQ(m_Inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(m_Reset.count(), 0);

    // An empty frame also has to go through removals, as a reset would make views drop their
    // persistent indexes.
    m_Model.setItems({});
    EXPECT_EQ(m_Model.rowCount(), 0);
    EXPECT_EQ(m_Reset.count(), 0);
}

TEST(BattleListChangedRoles, EachFieldReportsItsRoles)
{
    const TBattleListDrawCommand base = row(1);
    // Each call starts from a fresh copy of the base, so changes do not add up between
    // expectations.
    const auto changed = [&base](auto change) {
        TBattleListDrawCommand after = base;
        change(after);
        return TBattleListDataModel::changedRoles(base, after);
    };
    EXPECT_TRUE(TBattleListDataModel::changedRoles(base, base).isEmpty());
    EXPECT_EQ(changed([](auto &r) { r.creatureName = QStringLiteral("Bat"); }), QVector<int> { 258 });
    EXPECT_EQ(changed([](auto &r) { r.frameColors = { Qt::red }; }), QVector<int> { 263 });
    EXPECT_EQ(changed([](auto &r) { r.guildFlag = 1; }), QVector<int> { 264 });
    // Icons and the guild flag above share role 264, so a change in either one has to report it.
    EXPECT_EQ(changed([](auto &r) { r.icons = { { 1, 2, 3 } }; }), QVector<int> { 264 });
    EXPECT_EQ(changed([](auto &r) { r.tutorialMarkerID = 4; }), QVector<int> { 273 });
    EXPECT_EQ(changed([](auto &r) { r.playerVocation = 3; }), QVector<int> { 280 });
    // The comparison minds the order: the roles follow neither their numbers nor the order of the
    // assignments here.
    EXPECT_EQ(changed([](auto &r) {
        r.isTemporarySelected = true;
        r.creatureName = QStringLiteral("Bat");
        r.distanceToPlayer = 4;
    }),
        (QVector<int> { 258, 276, 275 }));
    // A NaN ratio counts as changed every time.
    TBattleListDrawCommand unknown = base;
    // NaN is unequal even to itself, so comparing a command with itself still yields a role.
    unknown.manaRatio = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(TBattleListDataModel::changedRoles(unknown, unknown), QVector<int> { 261 });
}

class BattleListProxyTest : public testing::Test {
protected:
    // The tester member already exists when this body runs, so it also watches the proxy take its
    // source model.
    BattleListProxyTest()
    {
        m_Proxy.setSourceModel(&m_Model);
        m_Proxy.setCreatureStorage(m_pStorage);
    }

    // Options are built anew on each call, so an argument left out returns to its default:
    // setOrder({ 0 }) after a party view also clears the filters and shows the viewport again.
    void setOrder(std::vector<std::int32_t> order, std::vector<std::int32_t> filters = {}, bool party = false)
    {
        dravo::config::TBattleListWidgetOptions options;
        options.battleListSortOrder = std::move(order);
        options.battleListFilters = std::move(filters);
        options.isPartyView = party;
        m_Proxy.setOptions(options);
    }

    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pStorage =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    TBattleListDataModel m_Model;
    TBattleListDataModelSortFilterProxy m_Proxy;
    QAbstractItemModelTester m_Tester { &m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct TProxySortCase {
    const char *name;
    std::vector<std::int32_t> order;
    std::vector<std::uint32_t> expected;
};

class BattleListProxySortTest : public BattleListProxyTest,
                                public testing::WithParamInterface<TProxySortCase> { };

TEST_P(BattleListProxySortTest, OrdersByTheCriteriaThenById)
{
    //   id name  health age distance
    //   4  abe   0.5    3   2
    //   2  Zed   0.8    1   2
    //   9  Zed   0.5    3   1
    //   6  Rat   0.5    2   5
    m_Model.setItems({ row(4, "abe", 0.5F, 3, 2), row(2, "Zed", 0.8F, 1, 2), row(9, "Zed", 0.5F, 3, 1),
        row(6, "Rat", 0.5F, 2, 5) });
    setOrder(GetParam().order);
    EXPECT_EQ(idsOf(m_Proxy), GetParam().expected);
}

// Criteria apply from left to right and the id settles what is left. For { 2, 0 }, creature 9
// leads with distance 1, creatures 2 and 4 tie at 2 and are split by ages 1 and 3, and 6 comes
// last with distance 5.
INSTANTIATE_TEST_SUITE_P(Criteria, BattleListProxySortTest,
    testing::Values(TProxySortCase { "AgeThenId", { 0 }, { 2, 6, 4, 9 } },
        TProxySortCase { "DistanceThenAgeThenId", { 2, 0 }, { 9, 2, 4, 6 } },
        TProxySortCase { "HealthTiesById", { 4 }, { 4, 6, 9, 2 } },
        TProxySortCase { "HealthDescending", { 5, 0 }, { 2, 6, 4, 9 } },
        // Code units: capitals before small letters, so Zed before abe.
        TProxySortCase { "NameByCodeUnits", { 6 }, { 6, 2, 9, 4 } },
        TProxySortCase { "NameDescending", { 7, 1 }, { 4, 9, 2, 6 } },
        TProxySortCase { "UnknownCriteriaSkipped", { 12, -3 }, { 2, 4, 6, 9 } }),
    [](const testing::TestParamInfo<TProxySortCase> &info) { return info.param.name; });

TEST_F(BattleListProxyTest, ShowsTheViewportOrThePartyLessTheFilteredCreatures)
{
    using namespace dravo::creatures;
    // The rows themselves are left without these values, so the filters can only find them in the
    // storage, by id.
    const auto add = [this](std::uint32_t id, std::uint8_t type, std::uint8_t vocation, std::uint8_t party) {
        const auto pCreature = m_pStorage->createCreature(id);
        pCreature->setType(type);
        pCreature->setVocation(vocation);
        pCreature->setPartyFlag(party);
    };
    add(1, CREATURE_TYPE_PLAYER, 4, 0); // druid
    add(2, CREATURE_TYPE_PLAYER, 3, 3); // sorcerer in the party
    add(3, CREATURE_TYPE_MONSTER, 0, 0);
    auto outside = row(4);
    outside.isInViewport = false;
    add(4, CREATURE_TYPE_PLAYER, 0, 5); // party member outside the view
    // Creature 5 is unknown to the storage, so no filter hides it.
    m_Model.setItems({ row(1), row(2), row(3), outside, row(5) });

    setOrder({ 0 });
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 1, 2, 3, 5 }));
    // Only creature 1 disappears; the 12 beside the druid filter hides nothing more.
    setOrder({ 0 }, { HIDE_DRUIDS, 12 });
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 2, 3, 5 }));
    setOrder({ 0 }, { HIDE_SORCERERS });
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 1, 3, 5 }));
    // The party view looks at the party flag instead of the viewport, so 4 appears although it is
    // outside, while 1 and 3, with flag 0, go.
    setOrder({ 0 }, {}, true);
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 2, 4, 5 }));

    // A row that leaves the viewport leaves the list by itself.
    auto left = row(1);
    left.isInViewport = false;
    // The options are put back before the new frame, so that the frame alone can take creature 1
    // out.
    setOrder({ 0 });
    m_Model.setItems({ left, row(2), row(3), outside, row(5) });
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 2, 3, 5 }));

    // Without a storage even the viewport is not checked: 1 and 4 are outside it, yet all five
    // rows count.
    m_Proxy.setCreatureStorage(nullptr);
    EXPECT_EQ(m_Proxy.rowCount(), 5);
}

TEST_F(BattleListProxyTest, HealthChangesReorderTheListWithoutMovingSharedRows)
{
    m_Model.setItems({ row(1, "A", 0.5F), row(2, "B", 0.8F) });
    setOrder({ 4 });
    ASSERT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 1, 2 }));
    QSignalSpy moved(&m_Model, &QAbstractItemModel::rowsMoved);
    // Creature 1 rises from 0.5 to 0.9 and passes 0.8, so the proxy swaps the two while the source
    // keeps its id order.
    m_Model.setItems({ row(1, "A", 0.9F), row(2, "B", 0.8F) });
    EXPECT_EQ(idsOf(m_Proxy), (std::vector<std::uint32_t> { 2, 1 }));
    EXPECT_EQ(idsOf(m_Model), (std::vector<std::uint32_t> { 1, 2 }));
    EXPECT_EQ(moved.count(), 0);
}

} // namespace
