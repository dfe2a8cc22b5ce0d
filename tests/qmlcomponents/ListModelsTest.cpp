// The generic models QML drives itself: the list model with run-time columns,
// the proxy with JavaScript rules and the row-handing proxy.
#include "qmlcomponents/models/TAbstractItemModelHelper.h"
#include "qmlcomponents/models/THelperProxyModel.h"
#include "qmlcomponents/models/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/models/TQmlSortFilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>
#include <memory>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void initializeTestResources()
{
    // Registers the embedded test data explicitly, since resources linked from a static library
    // may otherwise be dropped along with their initialiser.
    Q_INIT_RESOURCE(qmlcomponents_testdata);
}

namespace {

using dravo::qmlcomponents::TAbstractItemModelHelper;
using dravo::qmlcomponents::THelperProxyModel;
using dravo::qmlcomponents::TQmlDynamicAbstractListModel;
using dravo::qmlcomponents::TQmlSortFilterProxyModel;

class DynamicListModelTest : public ::testing::Test {
protected:
    // The columns have to be set first: array values are matched to them by position, and a
    // different set of columns empties the model.
    DynamicListModelTest()
    {
        m_model.setColumns({ QStringLiteral("a"), QStringLiteral("b") });
        m_model.appendRowArray({ 1, 2 });
    }

    TQmlDynamicAbstractListModel m_model;
    // Initialised before the constructor body runs, so it watches the very first columns and rows
    // too. It is declared after the model and so dies before it. In Warning mode a breach of the
    // model contract is logged and does not fail the test by itself.
    QAbstractItemModelTester m_tester { &m_model, QAbstractItemModelTester::FailureReportingMode::Warning };
};

TEST_F(DynamicListModelTest, ColumnsAreRolesAfterTheUserRole)
{
    const QModelIndex row = m_model.index(0, 0);
    // Qt::UserRole is 256, so the first column has role 257 and the second 258. With two columns,
    // 259 belongs to none.
    EXPECT_EQ(m_model.data(row, 257), QVariant(1));
    EXPECT_EQ(m_model.data(row, 258), QVariant(2));
    EXPECT_FALSE(m_model.data(row, 259).isValid());
    EXPECT_FALSE(m_model.data(row, Qt::DisplayRole).isValid());
    // The model has one row; index() gives an invalid index for row 5, and data() must answer that
    // with an invalid value.
    EXPECT_FALSE(m_model.data(m_model.index(5, 0), 257).isValid());
    EXPECT_EQ(m_model.roleNames().value(258), QByteArray("b"));
}

TEST_F(DynamicListModelTest, RowMapHoldsEveryRoleNameAndIsEmptyOutsideTheRows)
{
    const QVariantMap row = m_model.rowData(0);
    EXPECT_EQ(row.value(QStringLiteral("a")), QVariant(1));
    EXPECT_EQ(row.value(QStringLiteral("b")), QVariant(2));
    // The map has a key for every role name, including Qt's own such as display, for which the
    // model stores nothing. A script therefore finds the key with an invalid value.
    EXPECT_TRUE(row.contains(QStringLiteral("display")));
    EXPECT_FALSE(row.value(QStringLiteral("display")).isValid());
    // -1 and 1 lie directly on either side of the only valid row, 0.
    EXPECT_TRUE(m_model.rowData(-1).isEmpty());
    EXPECT_TRUE(m_model.rowData(1).isEmpty());
}

TEST_F(DynamicListModelTest, RowsAreAppendedByNameOrPositionAndOverwrittenInPlace)
{
    QSignalSpy counts(&m_model, &TQmlDynamicAbstractListModel::rowCountChanged);
    // By name: the unknown key is dropped, and the column that is not mentioned stays invalid
    // rather than becoming 0.
    m_model.appendRow({ { QStringLiteral("b"), 20 }, { QStringLiteral("other"), 9 } });
    // By position: the third value has no column and is ignored.
    m_model.appendRowArray({ 30, 31, 32 });
    EXPECT_EQ(counts.count(), 2);
    EXPECT_FALSE(m_model.data(m_model.index(1, 0), 257).isValid());
    EXPECT_EQ(m_model.data(m_model.index(1, 0), 258), QVariant(20));
    EXPECT_EQ(m_model.data(m_model.index(2, 0), 258), QVariant(31));

    QSignalSpy changes(&m_model, &QAbstractItemModel::dataChanged);
    // The array is shorter than the columns, so only the first is replaced and b keeps its 2, as
    // checked below.
    m_model.overwriteRowArrayByIndex({ 10 }, 0);
    // Rows 0 to 2 exist by now. Index 3 must neither append a row nor signal, which leaves one
    // change in the spy.
    m_model.overwriteRowArrayByIndex({ 10 }, 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(m_model.rowData(0).value(QStringLiteral("a")), QVariant(10));
    EXPECT_EQ(m_model.rowData(0).value(QStringLiteral("b")), QVariant(2));

    // Out of range and ignored; only the next call removes a row.
    m_model.removeRowByIndex(7);
    m_model.removeRowByIndex(0);
    EXPECT_EQ(m_model.count(), 2);
    // The former row 1 has moved up to index 0.
    EXPECT_EQ(m_model.rowData(0).value(QStringLiteral("b")), QVariant(20));
}

TEST_F(DynamicListModelTest, ClearSignalsAlsoWhenEmptyAndNewColumnsEmptyTheModel)
{
    QSignalSpy counts(&m_model, &TQmlDynamicAbstractListModel::rowCountChanged);
    QSignalSpy columns(&m_model, &TQmlDynamicAbstractListModel::columnsChanged);
    m_model.clear();
    // The model is already empty, yet the signal is expected again, so listeners cannot take it as
    // proof that the number has changed.
    m_model.clear();
    EXPECT_EQ(counts.count(), 2);

    m_model.appendRowArray({ 1, 2 });
    // Setting equal columns is no change: no signal is sent and the row survives. The different
    // list below drops the rows, since their values belonged to the old columns.
    m_model.setColumns({ QStringLiteral("a"), QStringLiteral("b") });
    EXPECT_EQ(columns.count(), 0);
    EXPECT_EQ(m_model.count(), 1);
    m_model.setColumns({ QStringLiteral("c") });
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(m_model.count(), 0);
}

// A proxy declared in QML over a dynamic list model of names.
class SortFilterProxyTest : public ::testing::Test {
protected:
    // The source is put into the context before the component is created, because the QML text
    // binds sourceModel to that name at once. A failed load is reported with ADD_FAILURE, as fatal
    // checks return from the function and cannot be used in a constructor; each test therefore
    // checks the proxy again before using it.
    SortFilterProxyTest()
    {
        m_source.setColumns({ QStringLiteral("name") });
        for (const char *name : { "carol", "alice", "bob" })
            m_source.appendRowArray({ QString::fromLatin1(name) });
        m_engine.rootContext()->setContextProperty(QStringLiteral("source"), &m_source);
        QQmlComponent component(&m_engine);
        component.setData("import com.veltrak.qmlcomponents.test 1.0\n"
                          "QmlSortFilterProxyModel { sourceModel: source }\n",
            QUrl());
        m_pProxy.reset(qobject_cast<TQmlSortFilterProxyModel *>(component.create()));
        if (!m_pProxy)
            ADD_FAILURE() << component.errorString().toStdString();
        else
            m_pTester = std::make_unique<QAbstractItemModelTester>(
                m_pProxy.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // Reads the rows through the proxy, so the list shows both the filter and the order in force.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < m_pProxy->count(); ++row)
            result << m_pProxy->get(row).value(QStringLiteral("name")).toString();
        return result;
    }

    // The source text has to be in parentheses: only then is it an expression whose value is the
    // function, while a nameless function statement is a syntax error.
    QJSValue function(const char *source) { return m_engine.evaluate(QString::fromLatin1(source)); }

    static void registerTypes()
    {
        // The static runs the registration once per process, although the fixture is built anew
        // for each test. The comma expression discards the returned type number and yields true.
        static const bool registered =
            (qmlRegisterType<TQmlSortFilterProxyModel>(
                 "com.veltrak.qmlcomponents.test", 1, 0, "QmlSortFilterProxyModel"),
                true);
        Q_UNUSED(registered)
    }

    // A source with a parent stays with the test; the proxy would adopt one without.
    QObject m_sourceOwner;
    // Owned by m_sourceOwner, which is declared earlier and so deletes the model only after the
    // tester, the proxy and the engine are gone.
    TQmlDynamicAbstractListModel &m_source = *new TQmlDynamicAbstractListModel(&m_sourceOwner);
    // The comma operator registers the type before the engine is constructed; the nullptr after it
    // is the engine's parent.
    QQmlEngine m_engine { (registerTypes(), nullptr) };
    std::unique_ptr<TQmlSortFilterProxyModel> m_pProxy;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

TEST_F(SortFilterProxyTest, WithoutCallbacksTheSourceOrderStands)
{
    ASSERT_TRUE(m_pProxy);
    EXPECT_EQ(names(), (QStringList { "carol", "alice", "bob" }));
    // Three rows end at index 2; asking for the next one gives an empty map, not a failure.
    EXPECT_TRUE(m_pProxy->get(3).isEmpty());
}

TEST_F(SortFilterProxyTest, FilterCallbackDecidesAndNullShowsEverythingAgain)
{
    ASSERT_TRUE(m_pProxy);
    // Rejecting everything first proves that the next callback brings rows back and does not
    // merely narrow what is left.
    m_pProxy->setFilterCallback(function("(function(row) { return false; })"));
    EXPECT_EQ(m_pProxy->count(), 0);
    // The callback gets the row as an object whose properties are the role names, and a true
    // result keeps the row.
    m_pProxy->setFilterCallback(function("(function(row) { return row.name !== 'alice'; })"));
    EXPECT_EQ(names(), (QStringList { "carol", "bob" }));
    // Null is the way to take a callback away; an empty function would return undefined instead of
    // a decision.
    m_pProxy->setFilterCallback(QJSValue(QJSValue::NullValue));
    EXPECT_EQ(m_pProxy->count(), 3);
}

TEST_F(SortFilterProxyTest, SortCallbackOrdersAtOnceAndFollowsTheSource)
{
    ASSERT_TRUE(m_pProxy);
    // Reordering leaves the number of rows alone, so of all the steps below only the appended row
    // may raise the count, to 1.
    QSignalSpy counts(m_pProxy.get(), &TQmlSortFilterProxyModel::rowCountChanged);
    // The callback answers whether a comes before b, like a less-than, and not with a negative or
    // positive number as in JavaScript's own sort.
    m_pProxy->setSortCallback(function("(function(a, b) { return a.name < b.name; })"));
    EXPECT_EQ(names(), (QStringList { "alice", "bob", "carol" }));
    m_pProxy->setSortCallback(function("(function(a, b) { return a.name > b.name; })"));
    EXPECT_EQ(names(), (QStringList { "carol", "bob", "alice" }));
    // The new row is sorted in when the source reports it, without the callback being set again;
    // in descending order dave goes first.
    m_source.appendRowArray({ QStringLiteral("dave") });
    EXPECT_EQ(names(), (QStringList { "dave", "carol", "bob", "alice" }));
    EXPECT_EQ(counts.count(), 1);
}

TEST_F(SortFilterProxyTest, ThrowingCallbackKeepsRowsAndDoesNotEscape)
{
    ASSERT_TRUE(m_pProxy);
    // An exception in the script counts as accepting the row, so a broken filter shows all three
    // names instead of an empty list.
    m_pProxy->setFilterCallback(function("(function(row) { throw new Error('broken'); })"));
    EXPECT_EQ(m_pProxy->count(), 3);
}

TEST(HelperProxyModelTest, SourceRowsComeWholeWithoutUnnamedRoles)
{
    QStandardItemModel source(2, 1);
    // The middle role has an empty name, which no script could use as a property, so it must be
    // left out of the map.
    source.setItemRoleNames(
        { { Qt::DisplayRole, "display" }, { Qt::UserRole, "" }, { Qt::UserRole + 1, "id" } });
    source.setData(source.index(1, 0), QStringLiteral("second"), Qt::DisplayRole);
    source.setData(source.index(1, 0), 42, Qt::UserRole + 1);
    THelperProxyModel proxy;
    proxy.setSourceModel(&source);

    const QVariantMap row = proxy.sourceItemDataByRowIndex(1).toMap();
    EXPECT_EQ(row.value(QStringLiteral("display")), QVariant(QStringLiteral("second")));
    EXPECT_EQ(row.value(QStringLiteral("id")), QVariant(42));
    EXPECT_FALSE(row.contains(QString()));
    EXPECT_EQ(proxy.sourceDataByName(source.index(1, 0), QStringLiteral("id")), QVariant(42));
    // An invalid index and a row beyond the two of the source both give an invalid value, which
    // differs from an empty map.
    EXPECT_FALSE(proxy.sourceItemData(QModelIndex()).isValid());
    EXPECT_FALSE(proxy.sourceItemDataByRowIndex(5).isValid());
}

class ModelHelperTest : public ::testing::Test {
protected:
    // Ownership is set before newQObject, which would otherwise hand an object without a parent to
    // the garbage collector; the engine would then try to delete a fixture member.
    ModelHelperTest()
    {
        initializeTestResources();
        // The engine makes the singleton; here the test keeps it and only lets the engine know it.
        QQmlEngine::setObjectOwnership(&m_helper, QQmlEngine::CppOwnership);
        m_engine.newQObject(&m_helper);
    }

    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed while the engine is still there.
    TAbstractItemModelHelper m_helper;
};

TEST_F(ModelHelperTest, FactoriesAnswerNullForNoModelAndScriptOwnedModelsOtherwise)
{
    TQmlDynamicAbstractListModel source;
    EXPECT_EQ(m_helper.createSortProxyModel(nullptr), nullptr);
    EXPECT_EQ(m_helper.wrapInHelperProxyModel(nullptr), nullptr);
    // The test deletes the result itself. That is possible because the engine has not wrapped the
    // object, even though it is marked for script ownership.
    std::unique_ptr<QObject> pProxy(m_helper.createSortProxyModel(&source));
    EXPECT_EQ(QQmlEngine::objectOwnership(pProxy.get()), QQmlEngine::JavaScriptOwnership);
    // The factory leaves the source without a parent, so the local variable above can be destroyed
    // normally.
    EXPECT_EQ(source.parent(), nullptr);
    std::unique_ptr<QObject> pModel(m_helper.createDynamicAbstractListModel({ QStringLiteral("x") }));
    EXPECT_EQ(pModel->property("columns").toStringList(), QStringList { QStringLiteral("x") });
}

TEST_F(ModelHelperTest, JsonAndTextComeOnlyFromTheProgramsResources)
{
    // Both spellings of a resource path are accepted, the colon form here and the qrc form below.
    const QJSValue numbers = m_helper.loadJsonFromResource(QStringLiteral(":/testdata/numbers.json"));
    ASSERT_TRUE(numbers.isArray()) << numbers.toString().toStdString();
    EXPECT_EQ(numbers.property(QStringLiteral("length")).toInt(), 2);
    EXPECT_EQ(numbers.property(1).toInt(), 2);
    EXPECT_TRUE(m_helper.loadJsonFromResource(QStringLiteral("qrc:/testdata/numbers.json")).isArray());

    EXPECT_TRUE(m_helper.loadJsonFromResource(QStringLiteral(":/testdata/missing.json")).isUndefined());
    // Unreadable JSON and a missing file look the same to the caller. The text loader, which does
    // not parse, still returns the content of the broken file.
    EXPECT_TRUE(m_helper.loadJsonFromResource(QStringLiteral(":/testdata/broken.json")).isUndefined());
    EXPECT_EQ(m_helper.loadStringFromResource(QStringLiteral(":/testdata/broken.json")),
        QStringLiteral("not json"));
    // A path outside the resources is refused, with a null string for text and undefined for JSON,
    // whether or not such a file exists on the machine.
    EXPECT_TRUE(m_helper.loadStringFromResource(QStringLiteral("/etc/hostname")).isNull());
    EXPECT_TRUE(m_helper.loadJsonFromResource(QStringLiteral("/etc/hostname")).isUndefined());
}

} // namespace
