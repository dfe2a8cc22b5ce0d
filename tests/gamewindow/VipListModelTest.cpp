/*
 * Tests the VIP list from its storage up to the shown rows, and the dialog that edits one VIP. The
 * storage keeps VIPs and groups and reports changes, the model turns them into one row per VIP and
 * group, and the proxy filters and sorts these rows. Tests write to the storage and read the roles
 * through the model or the proxy, which show nothing until the storage is handed to the model. The
 * dialog works apart from them: it takes a record and the groups, and answers with an update or an
 * abort.
 */
#include "creatures/view/vip/TEditVipDialogController.h"
#include "creatures/view/vip/TVipGroupInfo.h"
#include "creatures/view/vip/TVipWidgetDataModel.h"
#include "creatures/view/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "creatures/vip/TVipStorage.h"
#include "support/Eventually.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::EVipState;
using dravo::creatures::TEditVipDialogController;
using dravo::creatures::TVipData;
using dravo::creatures::TVipGroupData;
using dravo::creatures::TVipGroupInfo;
using dravo::creatures::TVipStorage;
using dravo::creatures::TVipWidgetDataModel;
using dravo::creatures::TVipWidgetDataModelSortFilterProxy;
using Role = TVipWidgetDataModel::ERole;
namespace vip = dravo::creatures;

// No translator is installed in this file, so the section's name is the bare key.
const QString Ungrouped = QStringLiteral("vip_ungrouped_group_name");

class VipListModelTest : public ::testing::Test {
protected:
    VipListModelTest()
    {
        m_Proxy.setSourceModel(&m_Model);
        // By name the groups run alts, friends, Guild, by id friends, Guild, alts, so the tests
        // can tell which order was used. The mixed case shows whether the comparison heeds it.
        m_pStorage->setGroups({ { 1, QStringLiteral("friends"), true }, { 2, QStringLiteral("Guild"), true },
                                  { 3, QStringLiteral("alts"), true } },
            5);
    }

    // An id that is already stored is updated, which the tests use to edit a VIP. The icon number
    // is also what the sort by type compares.
    void add(std::uint32_t id, const char *name, EVipState state, std::vector<std::int8_t> groups = {},
        std::uint8_t icon = 0)
    {
        m_pStorage->addOrUpdateVip(id, QString::fromUtf8(name), QString(), icon, false, state, groups);
    }
    // Makes the proxy filter and sort anew; the tests call it after they change what is to be
    // shown.
    void refilter() { m_Proxy.invalidate(); }
    // "name/group" per shown row, or the names alone.
    QStringList shown(bool withGroups = false) const
    {
        QStringList rows;
        for (int row = 0; row < m_Proxy.rowCount(); ++row) {
            // Rows are taken from the proxy, so they come filtered and in the order shown.
            const QModelIndex index = m_Proxy.index(row, 0);
            QString text = index.data(Role::VipNameRole).toString();
            if (withGroups)
                text += QLatin1Char('/') + index.data(Role::GroupNameRole).toString();
            rows << text;
        }
        return rows;
    }

    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipWidgetDataModel m_Model;
    TVipWidgetDataModelSortFilterProxy m_Proxy;
    // Both testers listen for the whole test and end the run as soon as a model breaks the rules
    // for indexes and change signals. They are declared after the models they watch.
    QAbstractItemModelTester m_ModelTester { &m_Model,
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester m_ProxyTester { &m_Proxy,
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(VipListModelTest, AVipHasARowPerGroupAndTheProxyShowsOnePerVipUnlessGroupsAreShown)
{
    m_Model.setVipStorage(m_pStorage);
    add(10, "Zed", vip::VipStateOnline, { 2, 1, 3 });
    add(11, "abe", vip::VipStateOnline, { 9 });
    add(12, "Cid", vip::VipStateOnline);
    // Zed has three rows, one per group, while abe and Cid have one each in the ungrouped section:
    // 3 + 1 + 1 = 5.
    ASSERT_EQ(m_Model.rowCount(), 5);
    // The model keeps the order of the VIP's own group list, 2, 1, 3, so Guild comes first.
    EXPECT_EQ(m_Model.index(0).data(Role::GroupNameRole).toString(), QStringLiteral("Guild"));
    EXPECT_TRUE(m_Model.index(0).data(Role::FirstRowOfVipRole).toBool());
    EXPECT_FALSE(m_Model.index(1).data(Role::FirstRowOfVipRole).toBool());
    EXPECT_EQ(m_Model.index(3).data(Role::GroupNameRole).toString(), Ungrouped) << "group 9 is unknown";
    // A role missing from the role names cannot be reached from QML, though C++ code can still ask
    // for it.
    EXPECT_FALSE(m_Model.roleNames().contains(Role::FirstRowOfVipRole));

    EXPECT_EQ(shown(), QStringList({ "Zed", "abe", "Cid" })) << "one row each, in id order";

    m_Proxy.setShowGroups(true);
    refilter();
    // The group decides first. A comparison by character code would put Guild in front of alts,
    // because capitals come before small letters.
    EXPECT_EQ(shown(true),
        QStringList({ "Zed/alts", "Zed/friends", "Zed/Guild", "abe/" + Ungrouped, "Cid/" + Ungrouped }))
        << "named groups case aside, the ungrouped section last";
}

TEST_F(VipListModelTest, HidingOfflineVipsKeepsPendingOnes)
{
    m_Model.setVipStorage(m_pStorage);
    const std::vector<std::pair<const char *, EVipState>> vips { { "off", vip::VipStateOffline },
        { "on", vip::VipStateOnline }, { "pending", vip::VipStatePending },
        { "training", vip::VipStateExerciseWeaponTraining }, { "in", vip::VipStateLoggedIn },
        { "out", vip::VipStateLoggedOut } };
    // The ids count up in the order of the table, so the rows that remain are expected in that
    // order too.
    std::uint32_t id = 1;
    for (const auto &[name, state] : vips)
        add(id++, name, state);
    m_Proxy.setHideOffline(true);
    refilter();
    // Of the six states only offline and logged out are hidden; a pending VIP stays although it is
    // not online.
    EXPECT_EQ(shown(), QStringList({ "on", "pending", "training", "in" }));
}

TEST_F(VipListModelTest, SortsByTheMostRecentlyChosenCriterionFirst)
{
    m_Model.setVipStorage(m_pStorage);
    add(1, "Zed", vip::VipStateOnline, {}, 2);
    add(2, "bob", vip::VipStateOffline, {}, 1);
    add(3, "abe", vip::VipStateOffline, {}, 2);
    add(4, "Cid", vip::VipStateLoggedIn, {}, 0);
    EXPECT_EQ(shown(), QStringList({ "Zed", "bob", "abe", "Cid" })) << "without criteria, by id";

    QSignalSpy config(&m_Proxy, &TVipWidgetDataModelSortFilterProxy::configChanged);
    struct Step {
        std::int32_t criterion;
        std::vector<std::int32_t> order;
        QStringList rows;
    };
    // The chosen criterion moves to the front and the others keep their order: name alone is 0,
    // state makes it 2, 0, name again 0, 2, and type 1, 0, 2. Later criteria settle ties. By type,
    // Cid has icon 0 and bob 1, while abe and Zed share 2, so the name puts abe first.
    const std::vector<Step> steps {
        { dravo::creatures::VipSortByName, { 0 }, { "abe", "bob", "Cid", "Zed" } },
        { dravo::creatures::VipSortByState, { 2, 0 }, { "Cid", "Zed", "abe", "bob" } },
        { dravo::creatures::VipSortByName, { 0, 2 }, { "abe", "bob", "Cid", "Zed" } },
        { dravo::creatures::VipSortByType, { 1, 0, 2 }, { "Cid", "bob", "abe", "Zed" } },
        { dravo::creatures::VipSortByType, { 1, 0, 2 }, { "Cid", "bob", "abe", "Zed" } },
    };
    for (const Step &step : steps) {
        // The new order has to show at once; no refiltering is asked for here.
        m_Proxy.prioritizeSortCriterion(step.criterion);
        EXPECT_EQ(m_Proxy.sortOrder(), step.order);
        EXPECT_EQ(shown(), step.rows) << "after choosing " << step.criterion;
    }
    // The last two steps choose the same criterion, yet all five steps signal.
    EXPECT_EQ(config.count(), static_cast<int>(steps.size()))
        << "choosing the first criterion again still signals";
}

TEST_F(VipListModelTest, ALogInHighlightsTheVipsRowsForASecond)
{
    m_Model.setVipStorage(m_pStorage);
    // Two groups give Zed the rows 0 and 1, so abe has row 2 and Cid row 3.
    add(1, "Zed", vip::VipStateOffline, { 1, 2 });
    add(2, "abe", vip::VipStatePending);
    add(3, "Cid", vip::VipStateOffline);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);

    // Going from offline to online is the log-in that highlights. Both of Zed's rows have to
    // report it, each with a signal of its own.
    m_pStorage->setVipState(1, vip::VipStateOnline);
    ASSERT_EQ(changed.count(), 2) << "each row of the VIP, nothing else";
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 1);
    EXPECT_TRUE(m_Model.index(0).data(Role::VipHighlightedRole).toBool());
    EXPECT_TRUE(m_Model.index(1).data(Role::VipHighlightedRole).toBool());

    // Neither of the next two changes counts as a log-in, although both VIPs can be reached
    // afterwards.
    m_pStorage->setVipState(2, vip::VipStateOnline);
    m_pStorage->setVipState(3, vip::VipStateExerciseWeaponTraining);
    EXPECT_FALSE(m_Model.index(2).data(Role::VipHighlightedRole).toBool()) << "pending to online";
    EXPECT_FALSE(m_Model.index(3).data(Role::VipHighlightedRole).toBool()) << "offline to training";

    changed.clear();
    // The model's slot is called directly, so it is the model itself that has to ignore the
    // repeated state.
    m_Model.onVipStateChanged(2, vip::VipStateOnline);
    EXPECT_EQ(changed.count(), 0) << "the same state again";

    // Each row has a timer of its own: on a loaded machine the second may end a moment after the first.
    EXPECT_EVENTUALLY(!m_Model.index(0).data(Role::VipHighlightedRole).toBool() &&
        !m_Model.index(1).data(Role::VipHighlightedRole).toBool());
}

TEST_F(VipListModelTest, RemovalsTakeTheRowsOneByOneAndANewStorageReplacesThemAll)
{
    m_Model.setVipStorage(m_pStorage);
    add(1, "Zed", vip::VipStateOnline, { 1, 2 });
    add(2, "abe", vip::VipStateOnline);
    QSignalSpy removed(&m_Model, &QAbstractItemModel::rowsRemoved);
    m_pStorage->removeVip(1);
    // The VIP's two rows go in two separate removals, and abe moves up to row 0.
    EXPECT_EQ(removed.count(), 2);
    ASSERT_EQ(m_Model.rowCount(), 1);
    EXPECT_EQ(m_Model.index(0).data(Role::VipNameRole).toString(), QStringLiteral("abe"));

    // Null is a valid storage: it empties the model and ends the connection. The VIP added next
    // goes into the old storage and must not produce a row.
    m_Model.setVipStorage(nullptr);
    EXPECT_EQ(m_Model.rowCount(), 0);
    add(3, "Cid", vip::VipStateOnline);
    EXPECT_EQ(m_Model.rowCount(), 0) << "the old storage is no longer heard";
}

TEST_F(VipListModelTest, AnEditThatKeepsTheRowsChangesOnlyTheEditedRows)
{
    m_Model.setVipStorage(m_pStorage);
    add(1, "Zed", vip::VipStateOffline);
    add(2, "abe", vip::VipStateOnline, { 1, 2 });
    // The log-in highlights row 0. The highlight serves as a marker below, because a rebuild of
    // the whole model would lose it.
    m_pStorage->setVipState(1, vip::VipStateOnline);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&m_Model, &QAbstractItemModel::rowsRemoved);

    // Same id and same groups with a new icon: the rows 1 and 2 are changed in place, and nothing
    // is removed.
    add(2, "abe", vip::VipStateOnline, { 1, 2 }, 7);
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(changed.count(), 2) << "the two rows of the edited VIP";
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(m_Model.index(1).data(Role::VipIconIdRole).toInt(), 7);
    EXPECT_TRUE(m_Model.index(0).data(Role::VipHighlightedRole).toBool())
        << "the other VIP keeps its highlight";

    changed.clear();
    // Group 1 gets a new name and group 3 is gone. Only row 1 shows group 1, so a single row
    // reports a change.
    m_pStorage->setGroups({ { 1, QStringLiteral("pals"), true }, { 2, QStringLiteral("Guild"), true } }, 5);
    ASSERT_EQ(changed.count(), 1) << "the renamed group's row";
    EXPECT_EQ(m_Model.index(1).data(Role::GroupNameRole).toString(), QStringLiteral("pals"));

    // Another group list gives other rows: they are made anew.
    add(2, "abe", vip::VipStateOnline, { 2 }, 7);
    EXPECT_EQ(removed.count(), 1);
    // Zed's row and the one abe has left make two.
    EXPECT_EQ(m_Model.rowCount(), 2);
}

TEST_F(VipListModelTest, NamesStayAsTheServerSentThem)
{
    m_Model.setVipStorage(m_pStorage);
    add(1, "<b>Zed</b> &amp;", vip::VipStateOnline);
    // Tags and the entity come back letter for letter; the model neither strips nor decodes them.
    EXPECT_EQ(m_Model.index(0).data(Role::VipNameRole).toString(), QStringLiteral("<b>Zed</b> &amp;"));
}

// The edit-VIP dialog, headless: its item is not needed to see its results.
class EditVipDialogTest : public ::testing::Test {
protected:
    // The spies hand out the record as a QVariant, for which the type has to be known to Qt's
    // meta-type system.
    EditVipDialogTest() { qRegisterMetaType<TVipData>(); }

    // Apart from the groups the record is the same in every test, so an OK without edits has to
    // repeat icon 3, this description and the ticked notification.
    TVipData vipInGroups(std::vector<std::int8_t> groups) const
    {
        TVipData data;
        data.characterID = 7;
        data.name = QStringLiteral("Zed");
        data.description = QStringLiteral("met at the docks");
        data.iconID = 3;
        data.notifyAtLogin = true;
        data.state = vip::VipStateOnline;
        data.groupIDs = std::move(groups);
        return data;
    }
    // The dialog's group entries in their order, with a star behind each ticked one.
    QStringList shownGroups() const
    {
        QStringList names;
        for (QObject *pInfo : m_Dialog.groupInfos()) {
            const auto *pGroup = qobject_cast<TVipGroupInfo *>(pInfo);
            names << pGroup->groupName() + (pGroup->isSelected() ? QStringLiteral("*") : QString());
        }
        return names;
    }
    void ok(int icon, const char *description, bool notify)
    {
        m_Dialog.onOkClicked(icon, QString::fromUtf8(description), notify);
    }

    // The map runs by id, 1, 3, 200, while the names give Alpha, beta, gamma. The id 200 fits the
    // unsigned key but not the signed byte of a VIP's group list.
    std::map<std::uint8_t, TVipGroupData> m_Groups { { 1, { 1, QStringLiteral("beta"), true } },
        { 3, { 3, QStringLiteral("Alpha"), true } }, { 200, { 200, QStringLiteral("gamma"), false } } };
    TEditVipDialogController m_Dialog { nullptr, nullptr };
    // The spies connect when they are built, so the dialog has to be declared before them.
    QSignalSpy m_Updates { &m_Dialog, &TEditVipDialogController::vipDataUpdated };
    QSignalSpy m_Aborts { &m_Dialog, &TEditVipDialogController::abort };
};

TEST_F(EditVipDialogTest, ListsEveryGroupByNameCaseAsideWithTheVipsTicked)
{
    // As a signed byte 200 becomes -56. The dialog has to match it with the key 200, or gamma
    // would not be ticked.
    m_Dialog.showEditVipDialog(vipInGroups({ 3, static_cast<std::int8_t>(200) }), m_Groups);
    EXPECT_EQ(shownGroups(), QStringList({ "Alpha*", "beta", "gamma*" }));
    EXPECT_EQ(qobject_cast<TVipGroupInfo *>(m_Dialog.groupInfos().at(2))->property("groupID").toInt(), 200)
        << "an id above 127 stays positive";
}

TEST_F(EditVipDialogTest, AnUntouchedOkSendsNothingUnlessTheGroupOrderWasAnother)
{
    // The dialog lists Alpha, id 3, before beta, id 1, so reading the ticks gives 3, 1. That
    // equals the record, and the OK ends as an abort.
    m_Dialog.showEditVipDialog(vipInGroups({ 3, 1 }), m_Groups);
    ok(3, "met at the docks", true);
    EXPECT_EQ(m_Updates.count(), 0);
    EXPECT_EQ(m_Aborts.count(), 1);

    // The same two groups in the order 1, 3 come back as 3, 1. The lists are compared with their
    // order, so this counts as an edit and is sent.
    m_Dialog.showEditVipDialog(vipInGroups({ 1, 3 }), m_Groups);
    ok(3, "met at the docks", true);
    ASSERT_EQ(m_Updates.count(), 1);
    EXPECT_EQ(m_Updates.at(0).at(0).value<TVipData>().groupIDs, std::vector<std::int8_t>({ 3, 1 }))
        << "in the dialog's order";
}

TEST_F(EditVipDialogTest, OkSendsTheWholeEditedRecord)
{
    m_Dialog.showEditVipDialog(vipInGroups({ 3 }), m_Groups);
    for (QObject *pInfo : m_Dialog.groupInfos())
        pInfo->setProperty("selected", false);
    ok(10, "<i>old friend</i>", false);
    ASSERT_EQ(m_Updates.count(), 1);
    const TVipData sent = m_Updates.at(0).at(0).value<TVipData>();
    // Id, name and state cannot be edited in the dialog and have to come back as they were shown,
    // because the whole record is sent.
    EXPECT_EQ(sent.characterID, 7u);
    EXPECT_EQ(sent.name, QStringLiteral("Zed"));
    EXPECT_EQ(sent.state, vip::VipStateOnline);
    EXPECT_EQ(sent.iconID, 10);
    EXPECT_EQ(sent.description, QStringLiteral("<i>old friend</i>"));
    EXPECT_FALSE(sent.notifyAtLogin);
    EXPECT_TRUE(sent.groupIDs.empty());
}

TEST_F(EditVipDialogTest, TheEntriesOfAnEarlierOpeningAreFreed)
{
    m_Dialog.showEditVipDialog(vipInGroups({}), m_Groups);
    // A QPointer turns null when its object is destroyed, so it watches the entry's life without
    // owning it.
    QPointer<QObject> pEarlier = m_Dialog.groupInfos().at(0);
    QSignalSpy selected(qobject_cast<TVipGroupInfo *>(pEarlier.data()), &TVipGroupInfo::selectedChanged);
    // The VIP is in no group, so the entry is already unticked and the write must not signal.
    pEarlier->setProperty("selected", false);
    EXPECT_EQ(selected.count(), 0) << "writing the value it has";

    m_Dialog.showEditVipDialog(vipInGroups({}), m_Groups);
    // The old entries may outlive the second opening for a moment, hence the wait; the dialog's
    // list already holds the three new ones.
    EXPECT_EVENTUALLY(pEarlier.isNull());
    EXPECT_EQ(m_Dialog.groupInfos().size(), 3);
}

} // namespace
