// The imbuement tracker over a session's real durations storage and the
// character's sidebar options: its rows and their remaining times, the
// remaining-time classes the player lists, and what it tells the server.
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "imbuing/view/ImbuingTestTranslation.h"
#include "imbuing/view/ImbuingViewQmlTypeRegistration.h"
#include "imbuing/view/tracker/TImbuementTrackerWidgetController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::imbuing;
using dravo::protocol::TProtocolMessageQueue;
using testing::NiceMock;
using testing::Return;

// Milliseconds, the unit in which the durations storage keeps remaining times.
constexpr std::int64_t Hour = 3600000;

// A filled entry with icon 7 and the extra flag off, so that tests vary just the time and, if
// needed, the name.
TImbuementDurationInformation used(std::int64_t milliseconds, const QString &name = "Basic Void")
{
    return { true, name, 7, milliseconds, false };
}

// The item has no appearance instance. The model must cope with that null and leaves the item's
// type out of the row.
TImbuedObjectInformation worn(std::int32_t position, std::vector<TImbuementDurationInformation> imbuements)
{
    return { position, nullptr, std::move(imbuements) };
}

// The formatter returns one string holding a long and a short form, parted by the character 0x9c.
// Each row checks the class and the long form; the short form is checked once at the end.
TEST(ImbuementRemainingTimeTest, TheTimeReadsInItsClassAndInTwoLengths)
{
    test::TImbuingTestTranslation translation;
    struct TCase {
        std::int64_t milliseconds;
        EVisualizationType visualization;
        QString longForm;
    };
    // Class and wording change at different moments. The class turns to Used at exactly one hour
    // and to AlmostNew at exactly three. The wording counts whole seconds and goes to hours only
    // past 3600 of them: 3600999 ms is still 3600 seconds, while 3601000 ms is 3601 and reads "1h
    // 0min". One millisecond under three hours reads "2h 59min", as the odd seconds are dropped.
    const TCase cases[] {
        { 0, dravo::qmlcomponents::TDravoEnumsQmlType::AlmostGone, "time_second_short" },
        { 3599999, dravo::qmlcomponents::TDravoEnumsQmlType::AlmostGone, "time_minutes_and_seconds_short" },
        { Hour, dravo::qmlcomponents::TDravoEnumsQmlType::Used, "time_minutes_and_seconds_short" },
        { 3600999, dravo::qmlcomponents::TDravoEnumsQmlType::Used, "time_minutes_and_seconds_short" },
        { 3601000, dravo::qmlcomponents::TDravoEnumsQmlType::Used, "1h 0min" },
        { 3 * Hour - 1, dravo::qmlcomponents::TDravoEnumsQmlType::Used, "2h 59min" },
        { 3 * Hour, dravo::qmlcomponents::TDravoEnumsQmlType::AlmostNew, "3h 0min" },
        { 20 * Hour + 60000, dravo::qmlcomponents::TDravoEnumsQmlType::AlmostNew, "20h 1min" },
    };
    for (const TCase &row : cases) {
        EXPECT_EQ(visualizationOf(row.milliseconds), row.visualization) << row.milliseconds;
        const QStringList forms = formatImbuementRemainingTime(row.milliseconds).split(QChar(0x9c));
        // Stops the test if the separator is missing, since forms is indexed next.
        ASSERT_EQ(forms.size(), 2) << row.milliseconds;
        EXPECT_EQ(forms[0], row.longForm) << row.milliseconds;
    }
    EXPECT_EQ(formatImbuementRemainingTime(20 * Hour).split(QChar(0x9c)).at(1), "20h");
}

// Runs the tracker's controller in a test window against a mocked session. The session hands out
// real parts: the configuration with its sidebar options, the durations storage and the handler,
// so a test can change these and watch the widget follow.
class ImbuementTrackerWidgetTest : public ::testing::Test {
protected:
    ImbuementTrackerWidgetTest()
    {
        // The registrars have to be added before registerQmlTypes runs, and that in turn before a
        // widget is opened.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&registerImbuingViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // The options join the manager before the character's configuration is loaded, so that the
        // load covers them.
        m_pConfiguration->registerPart(m_pOptions);
        m_pConfiguration->loadConfigurationForCharacter(7);
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getImbuementDurationsStorage()).WillByDefault(Return(m_pDurations));
        ON_CALL(*m_pSession, getImbuingProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        // Tracking is the one handler message wired to the queue here, so the payload lists below
        // show nothing else from the handler.
        QObject::connect(m_pHandler.get(), &TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
            &m_Rig.queue, &TProtocolMessageQueue::sendTrackImbuementsMessage);
    }

    // Opens a widget as a session would. Initialising it tells the server to start tracking, and
    // destroying the returned pointer tells it to stop, so the caller decides by scope how long
    // tracking lasts.
    std::unique_ptr<TImbuementTrackerWidgetController> openWidget()
    {
        auto pWidget =
            std::make_unique<TImbuementTrackerWidgetController>(m_Window.rootItem(), m_Window.engine());
        pWidget->initializeWidget(m_pSession);
        return pWidget;
    }

    // Finds the role number by its name, the reverse of how roleNames is keyed; an unknown name
    // becomes role -1. The object passed in must be an item model, as the cast result is used
    // unchecked.
    static QVariant role(const QObject *pModelObject, int row, const char *name)
    {
        const auto *pModel = qobject_cast<const QAbstractItemModel *>(pModelObject);
        return pModel->index(row, 0).data(pModel->roleNames().key(name, -1));
    }
    static int rows(const QObject *pModelObject)
    {
        return qobject_cast<const QAbstractItemModel *>(pModelObject)->rowCount();
    }

    // Reads the stored record, changes the four flags and writes the whole record back, so its
    // other settings are kept.
    void setFlags(bool almostGone, bool usedFlag, bool almostNew, bool empty)
    {
        dravo::config::TImbuementTrackerWidgetOptions options = m_pOptions->imbuementTrackerWidgetOptions();
        options.showAlmostGone = almostGone;
        options.showUsed = usedFlag;
        options.showAlmostNew = almostNew;
        options.showEmptySlots = empty;
        m_pOptions->setImbuementTrackerWidgetOptions(options);
    }

    test::TImbuingTestTranslation m_Translation;
    TProtocolRig m_Rig;
    // Declared before the configuration manager, which works on this path, so the directory is
    // removed after the manager is gone.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::config::TSidebarOptions> m_pOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    // Before the storages, which hold the instances it makes: it ends after
    // them, as the tracker the instances report their end to must.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    std::shared_ptr<TImbuementDurationsStorage> m_pDurations = std::make_shared<TImbuementDurationsStorage>();
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pHandler =
        std::make_shared<TImbuingProtocolMessageHandler>(
            std::make_shared<TImbuingStorage>(), m_pDurations, m_pFactory, std::make_shared<TManualClock>());
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TSidebarTestWindow m_Window;
    // Built from the window's engine and root item, so it must follow m_Window.
    dravo::gamewindow::TContextMenuController m_Menu { m_Window.engine(), m_Window.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
};

// The inner block ends the widget's life before the last check, because the closing message is
// sent on destruction.
TEST_F(ImbuementTrackerWidgetTest, TheWidgetListsTheWornItemsAndTracksWhileItIsOpen)
{
    {
        const auto pWidget = openWidget();
        EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("6001"));
        // Position 4 has one filled and one empty entry, position 1 has none at all. Having
        // entries is what counts for the list, whether or not they are filled.
        m_pDurations->replaceImbuedObjects({ worn(4, { used(2 * Hour), {} }), worn(1, {}) });
        QObject *pModel = pWidget->imbuedObjectsModel();
        ASSERT_EQ(rows(pModel), 1) << "an item without slots is never listed";
        EXPECT_EQ(role(pModel, 0, "inventoryPosition").toUInt(), 4u);
        EXPECT_EQ(role(pModel, 0, "slotCount").toUInt(), 2u);
        EXPECT_EQ(role(pModel, 0, "imbuement1Name").toString(), "Basic Void");
        EXPECT_EQ(role(pModel, 0, "imbuement1IconID").toUInt(), 7u);
        EXPECT_EQ(role(pModel, 0, "imbuement1RemainingTimeMs").toULongLong(), 7200000u);
        // Two hours fall in the Used class, which has the value 1 here.
        EXPECT_EQ(role(pModel, 0, "imbuement1Visualization").toInt(), 1);
        EXPECT_TRUE(role(pModel, 0, "imbuement2Name").toString().isEmpty());
        EXPECT_EQ(role(pModel, 0, "imbuement2IconID").toUInt(), 0u);
        EXPECT_EQ(role(pModel, 0, "imbuement3Visualization").toInt(), 2) << "a missing entry is almost gone";
        EXPECT_FALSE(role(pModel, 0, "typeID").isValid()) << "no instance, no item values";
    }
    // The list holds all payloads since the start: 6001 from opening, then 6000 from closing.
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("6001", "6000"));
}

// Given a height taller than its rows, as the one stored for it when it
// comes back after a login, the widget stands as high as the rows of the
// items it lists, at least one, and shrinks with them when it lists fewer.
TEST_F(ImbuementTrackerWidgetTest, TheWidgetStandsAsHighAsTheRowsItLists)
{
    const auto pWidget = openWidget();
    QQuickItem *pItem = pWidget->widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // One row gives 61, two 99, three 137 and six 251, so the fixed part of 23 is added once, not
    // per row.
    const auto rowsHigh = [](int rows) { return rows * 38 + 2 * 2 + 19; };
    // The local vector hides the helper of the same name, which is why the call inside needs the
    // leading colons.
    const auto items = [](int count) {
        std::vector<TImbuedObjectInformation> worn;
        for (int position = 1; position <= count; ++position)
            worn.push_back(::worn(position, { used(2 * Hour) }));
        return worn;
    };
    struct TCase {
        const char *name;
        int items;
        bool heightGiven;
        int height;
    };
    // The cases share one widget and build on each other. "fewer listed" follows three items and
    // sets no height, so the drop from 137 to 99 has to come from the list alone.
    for (const TCase &test : {
             TCase { "none listed", 0, true, rowsHigh(1) },
             TCase { "one listed", 1, true, rowsHigh(1) },
             TCase { "three listed", 3, true, rowsHigh(3) },
             TCase { "fewer listed", 2, false, rowsHigh(2) },
             TCase { "every slot that takes imbuements", 6, true, rowsHigh(6) },
         }) {
        SCOPED_TRACE(test.name);
        m_pDurations->replaceImbuedObjects(items(test.items));
        // 400 is above even the six-row height of 251, so the widget has to cut it down in each
        // case.
        if (test.heightGiven)
            pWidget->setInitialContentHeightAndMaximized(400, true);
        // The height settles later through the event loop, so the check waits for it instead of
        // reading once.
        EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), test.height);
    }
}

TEST_F(ImbuementTrackerWidgetTest, TheChosenClassesDecideWhichItemsAreListed)
{
    const auto pWidget = openWidget();
    QObject *pModel = pWidget->imbuedObjectsModel();
    // An empty slot and two hours; five entries of which the first three count.
    m_pDurations->replaceImbuedObjects({ worn(4, { {}, used(2 * Hour) }),
        worn(
            5, { used(30 * 60000), used(30 * 60000), used(30 * 60000), used(10 * Hour), used(10 * Hour) }) });
    struct TCase {
        std::array<bool, 4> flags; // almost gone, used, almost new, empty
        std::vector<uint> positions;
    };
    // One matching entry is enough to list an item: position 4 appears for the empty class alone
    // and for the used class alone. Position 5 is missing when just almost new is chosen, because
    // its ten-hour entries are the fourth and fifth. Position 4 is also missing in the fourth
    // case: neither its empty slot nor its absent third entry counts as almost gone.
    const TCase cases[] {
        { { true, true, true, true }, { 4, 5 } },
        { { false, false, false, true }, { 4 } },
        { { false, true, false, false }, { 4 } },
        { { true, false, true, false }, { 5 } },
        { { false, false, true, false }, {} },
        { { false, false, false, false }, {} },
    };
    for (const TCase &row : cases) {
        setFlags(row.flags[0], row.flags[1], row.flags[2], row.flags[3]);
        std::vector<uint> positions;
        // The rows are read right after the flags change, with no wait, so the model has to update
        // within the setter call.
        for (int i = 0; i < rows(pModel); ++i)
            positions.push_back(role(pModel, i, "inventoryPosition").toUInt());
        EXPECT_EQ(positions, row.positions) << row.flags[0] << row.flags[1] << row.flags[2] << row.flags[3];
    }
}

// Emitting triggered stands in for the player's click. The result is read from the stored options,
// not from the menu entry.
TEST_F(ImbuementTrackerWidgetTest, TheOptionsMenuTogglesAClassInTheStoredRecord)
{
    const auto pWidget = openWidget();
    pWidget->optionsContextMenu();
    const auto entries = m_Menu.entryItems();
    // Guards the index used below; entry 1 is the one for the used class.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1]->text(), "imbuementtrackerwidget_show_used");
    EXPECT_TRUE(entries[1]->checkable());
    EXPECT_TRUE(entries[1]->checked());
    emit entries[1]->triggered();
    EXPECT_FALSE(m_pOptions->imbuementTrackerWidgetOptions().showUsed);

    // The menu is opened again and its entries fetched anew, so that the check mark reflects the
    // option just changed. The second click then brings the option back, which shows that the
    // entry toggles and does not merely switch off.
    pWidget->optionsContextMenu();
    EXPECT_FALSE(m_Menu.entryItems()[1]->checked());
    emit m_Menu.entryItems()[1]->triggered();
    EXPECT_TRUE(m_pOptions->imbuementTrackerWidgetOptions().showUsed);
}

} // namespace
