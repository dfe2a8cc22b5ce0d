// The event calendar over a real events storage: the entries of each day,
// the range it shows, the tooltips and its QML.
#include "ManualClock.h"
#include "SidebarTestWindow.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "news/events/TEventQMLEntry.h"
#include "news/events/TEventsUploader.h"
#include "news/view/NewsViewRegistration.h"
#include "news/view/calendar/TCalendarDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/tooltip/TSharedToolTipSetup.h"
#include "support/Eventually.h"
#include "support/QuickItemSearch.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using dravo::news::TCalendarDialogController;
using dravo::news::TEventInformation;
using dravo::news::TEventQMLEntry;
using dravo::test::findQuickItem;

// Both dates belong to the event. The name goes into the description as HTML, so markup in it
// stays markup there, while the name field keeps the characters as they are.
TEventInformation event(const QString &name, QDate first, QDate last, int priority = 0, bool seasonal = false)
{
    TEventInformation information;
    information.name = name;
    information.description = dravo::shared::richTextOfHtml(QStringLiteral("<i>about</i> ") + name);
    information.startDate = first;
    information.endDate = last;
    information.displayPriority = priority;
    information.isSeasonal = seasonal;
    information.colorLight = Qt::red;
    information.colorDark = Qt::darkRed;
    return information;
}

// A calendar dialog in a test window, its clock set to 15 March 2026, 12:00 in Berlin. m_Dialog
// comes last since it is built from the window, clock and storage; it is destroyed before them.
class CalendarDialogTest : public ::testing::Test {
protected:
    CalendarDialogTest()
    {
        // Registered before any test shows the dialog, so that its QML can use these types.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::news::registerNewsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        setBerlinNow(QDate(2026, 3, 15), QTime(12, 0));
    }

    void setBerlinNow(QDate date, QTime time)
    {
        m_pClock->now = QDateTime(date, time, QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
    }
    // Reads a day, given as yyyy-MM-dd, from the dialog's map in order. A star is added here to
    // the title of an entry that starts or ends that day. A day without a key gives an empty list.
    std::vector<QString> titles(const QString &day) const
    {
        std::vector<QString> names;
        for (const QObject *pEntry : m_Dialog.eventsMap().value(day).value<QList<QObject *>>())
            names.push_back(static_cast<const TEventQMLEntry *>(pEntry)->title() +
                (static_cast<const TEventQMLEntry *>(pEntry)->startsOrEndsThatDay() ? "*" : ""));
        return names;
    }

    QQuickItem *find(const QString &objectName) const
    {
        return findQuickItem(m_Dialog.dialogItem(), objectName);
    }
    // The texts of the bars a day shows.
    static QStringList barsOf(QQuickItem *pDay)
    {
        QStringList texts;
        // A std::function because a lambda cannot call itself by name. It visits a parent before
        // its children and takes the bars in childItems() order, leaving out hidden ones.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *pItem) {
            if (pItem->objectName() == QLatin1String("eventBar") && pItem->isVisible())
                texts.append(
                    findQuickItem(pItem, QStringLiteral("eventBarText"))->property("text").toString());
            for (QQuickItem *pChild : pItem->childItems())
                collect(pChild);
        };
        collect(pDay);
        return texts;
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::news::TEventsStorage> m_pStorage = std::make_shared<dravo::news::TEventsStorage>();
    TSidebarTestWindow m_Window;
    TCalendarDialogController m_Dialog { m_Window.engine(), m_Window.rootItem(), m_pClock, m_pStorage };
};

TEST_F(CalendarDialogTest, TheRangeRunsFromThisMonthToTheEleventhAfterIt)
{
    // March 2026 plus eleven months is February 2027, taken to its last day.
    EXPECT_EQ(m_Dialog.minimumDate(), QDate(2026, 3, 1));
    EXPECT_EQ(m_Dialog.maximumDate(), QDate(2027, 2, 28));
    setBerlinNow(QDate(2027, 1, 1), QTime(9, 0));
    EXPECT_EQ(m_Dialog.maximumDate(), QDate(2027, 12, 31));
    // 22:30 UTC on 30 June is already 1 July in Berlin.
    m_pClock->now = QDateTime(QDate(2026, 6, 30), QTime(22, 30), Qt::UTC).toMSecsSinceEpoch();
    // Berlin is at UTC+2 in summer, so the clock there shows 00:30.
    EXPECT_EQ(m_Dialog.todayDateServer(), QDate(2026, 7, 1));
}

TEST_F(CalendarDialogTest, EachDayListsItsEventsByPriorityWithEscapedTitles)
{
    // Spring is seasonal and so is absent from the day lists, showing up only in the seasonal
    // tooltip. Backwards ends before it starts and lands on no day.
    m_pStorage->onEventsUpdated({ event("Fair", QDate(2026, 5, 3), QDate(2026, 5, 5), 2),
        event("<b>Rush</b>", QDate(2026, 5, 4), QDate(2026, 5, 4), 1),
        event("Spring", QDate(2026, 5, 3), QDate(2026, 5, 5), 0, true),
        event("Backwards", QDate(2026, 5, 9), QDate(2026, 5, 8)) });
    m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::OpenEventCalendar));
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);

    EXPECT_EQ(titles("2026-05-03"), (std::vector<QString> { "Fair*" }));
    // Priority 1 comes before 2, so Rush precedes Fair. Rush starts and ends this day; Fair runs
    // from the 3rd to the 5th and is in its middle, without a star.
    EXPECT_EQ(titles("2026-05-04"), (std::vector<QString> { "<b>Rush</b>*", "Fair" }));
    EXPECT_EQ(titles("2026-05-05"), (std::vector<QString> { "Fair*" }));
    EXPECT_FALSE(m_Dialog.eventsMap().contains("2026-05-08"));
    // The title is escaped in the heading, but the description keeps its markup, which is why Rush
    // appears once as text and once in bold.
    EXPECT_EQ(m_Dialog.getTooltipForDay("2026-05-04"),
        "<u>&lt;b&gt;Rush&lt;/b&gt;:</u><br>\n<i>about</i> "
        "<b>Rush</b><br><br>\n<u>Fair:</u><br>\n<i>about</i> Fair");
    EXPECT_EQ(m_Dialog.getSeasonalTooltipForDay("2026-05-04"), "<u>Spring:</u><br>\n<i>about</i> Spring");
    EXPECT_EQ(m_Dialog.getTooltipForDay("2026-05-06"), "");
}

TEST_F(CalendarDialogTest, EventsOverYearsAreClippedAndAReopeningRebuildsTheItem)
{
    m_pStorage->onEventsUpdated({ event("Forever", QDate(1970, 1, 1), QDate(2100, 1, 1)) });
    m_Dialog.showDialog();
    // 1 March 2026 to 28 February 2027 is 365 days; the event is cut to that range.
    EXPECT_EQ(m_Dialog.eventsMap().size(), 365);
    // No star: the first day shown is not the day the event began in 1970.
    EXPECT_EQ(titles("2026-03-01"), (std::vector<QString> { "Forever" }));
    const QPointer<QQuickItem> firstItem = m_Dialog.dialogItem();
    QPointer<QObject> firstEntry = m_Dialog.eventsMap().value("2026-03-01").value<QList<QObject *>>().at(0);

    m_pStorage->onEventsUpdated({ event("Later", QDate(2026, 4, 1), QDate(2026, 4, 1)) });
    // Shown again without closing: the item is replaced at once, while the deletion of the old one
    // and its entries may need the event loop, hence the wait.
    m_Dialog.showDialog();
    EXPECT_NE(m_Dialog.dialogItem(), firstItem.data());
    EXPECT_EQ(titles("2026-04-01"), (std::vector<QString> { "Later*" }));
    EXPECT_EVENTUALLY(firstItem.isNull() && firstEntry.isNull());

    m_Dialog.closeButtonClicked();
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.eventsMap().isEmpty());
}

TEST_F(CalendarDialogTest, TheDayCellsShowTheirBarsTheSeasonalIconAndTheMonthsRange)
{
    std::vector<TEventInformation> events { event("Fair", QDate(2026, 3, 16), QDate(2026, 3, 18), 1),
        event("Spring", QDate(2026, 3, 17), QDate(2026, 3, 17), 0, true) };
    // Zero-padded, so that text order equals number order and "Crowd 00" is first either way.
    for (int i = 0; i < 30; ++i)
        events.push_back(event(
            QStringLiteral("Crowd %1").arg(i, 2, 10, QChar('0')), QDate(2026, 3, 20), QDate(2026, 3, 20), 2));
    m_pStorage->onEventsUpdated(events);
    m_Dialog.showDialog();
    EXPECT_EVENTUALLY(find("calendarDay2026-03-20") != nullptr);

    // Here the star is part of the bar's text and leads it, unlike the one titles() appends. Fair
    // has it on the 16th and 18th, its first and last day, not on the 17th.
    struct TDay {
        const char *key;
        QStringList bars;
        bool seasonalIcon;
        bool separator;
    };
    // 15 March 2026 is a Sunday, the last column.
    const TDay days[] = {
        { "2026-03-15", {}, false, false },
        { "2026-03-16", { "*Fair" }, false, true },
        { "2026-03-17", { "Fair" }, true, true },
        { "2026-03-18", { "*Fair" }, false, true },
    };
    for (const TDay &day : days) {
        SCOPED_TRACE(day.key);
        QQuickItem *pDay = find(QStringLiteral("calendarDay") + day.key);
        ASSERT_NE(pDay, nullptr);
        EXPECT_EQ(barsOf(pDay), day.bars);
        EXPECT_EQ(findQuickItem(pDay, "seasonalIcon")->isVisible(), day.seasonalIcon);
        EXPECT_EQ(findQuickItem(pDay, "calendarDaySeparator")->isVisible(), day.separator);
    }
    EXPECT_EQ(find("calendarDay2026-03-17")->property("seasonalTooltip").toString(),
        "<u>Spring:</u><br>\n<i>about</i> Spring");

    // A crowded day shows the bars that fit, in their order.
    QQuickItem *pCrowded = find("calendarDay2026-03-20");
    // How many bars fit depends on the layout, so the cell is asked and the test demands only more
    // than 0 and fewer than the 30 events.
    const int fitting = pCrowded->property("fittingBars").toInt();
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, 30);
    const QStringList bars = barsOf(pCrowded);
    ASSERT_EQ(bars.size(), fitting);
    EXPECT_EQ(bars.first(), "*Crowd 00");

    QQuickItem *pMonday = find("calendarWeekday1");
    ASSERT_NE(pMonday, nullptr);
    EXPECT_EQ(pMonday->property("caption").toString(), "Monday");
    EXPECT_EQ(find("calendarMonth")->property("text").toString(), "March 2026");
    // March is the first month of the range, so there is no way back from it.
    EXPECT_FALSE(find("calendarPreviousMonth")->isEnabled());
    EXPECT_TRUE(find("calendarNextMonth")->isEnabled());
}

TEST_F(CalendarDialogTest, DestroyedWhileOpenItLeavesTheStackAnnouncesItsClosingAndDeletesItsEntries)
{
    // Must exist before showDialog(): it is not passed to the calendar, yet the calendar is found
    // on it once shown.
    dravo::gamewindow::TDialogStackController stack { nullptr };
    m_pStorage->onEventsUpdated({ event("Fair", QDate(2026, 3, 16), QDate(2026, 3, 18)) });
    auto pCalendar = std::make_unique<TCalendarDialogController>(
        m_Window.engine(), m_Window.rootItem(), m_pClock, m_pStorage);
    pCalendar->showDialog();
    ASSERT_TRUE(stack.contains(pCalendar.get()));
    const QPointer<QQuickItem> item = pCalendar->dialogItem();
    const QPointer<QObject> entry =
        pCalendar->eventsMap().value("2026-03-16").value<QList<QObject *>>().value(0);
    ASSERT_TRUE(item && entry);
    QSignalSpy closed(pCalendar.get(), &TCalendarDialogController::dialogClosed);
    // Used as an address to look for after the object is gone, not to reach it.
    const TCalendarDialogController *pGone = pCalendar.get();

    pCalendar.reset();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(stack.contains(pGone));
    // The entries are gone as soon as the destructor returns. The item may live until the event
    // loop runs, but then has to be hidden.
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(item.isNull() || !item->isVisible());
    EXPECT_EVENTUALLY(item.isNull());
}

TEST_F(CalendarDialogTest, ADayOfManyEventsShowsAsMuchOfThemAsAnyTextHolds)
{
    std::vector<TEventInformation> events;
    for (int i = 0; i < 300; ++i) {
        TEventInformation crowd = event(
            QStringLiteral("Crowd %1").arg(i, 3, 10, QChar('0')), QDate(2026, 3, 20), QDate(2026, 3, 20));
        // 24 characters repeated 300 times are 7200 for each event, and 300 events make about 2.16
        // million in all, before any limit applies.
        crowd.description =
            dravo::shared::richTextOfHtml(QStringLiteral("<b>Bring</b> a lantern. ").repeated(300));
        events.push_back(crowd);
    }
    m_pStorage->onEventsUpdated(events);
    m_Dialog.showDialog();

    const QString tooltip = m_Dialog.getTooltipForDay("2026-03-20");
    EXPECT_LE(tooltip.size(), dravo::shared::RichTextLimits::MaxLength);
    EXPECT_TRUE(tooltip.startsWith("<u>Crowd 000:</u><br>\n<b>Bring</b> a lantern."))
        << tooltip.left(80).toStdString();
}

// Each time it is opened for reading, the pipe gets a writer that tells so
// and ends at once, so that a reader on the interface's thread goes on; the
// writer waiting for the next one is let go at the end.
class TWatchedPipe {
public:
    explicit TWatchedPipe(const QString &path)
        : m_Path(QFile::encodeName(path))
    {
        if (mkfifo(m_Path.constData(), 0600) != 0)
            return;
        // Started in the body, when the atomics declared after m_Writer are already initialised.
        m_Writer = std::thread([this] {
            while (!m_LettingGo) {
                // Opening a pipe for writing blocks until someone opens it for reading.
                const int writer = open(m_Path.constData(), O_WRONLY);
                // The open that returns because of the destructor does not count as a read.
                m_Read = m_Read || !m_LettingGo;
                if (writer >= 0)
                    close(writer);
            }
        });
    }
    ~TWatchedPipe()
    {
        if (!m_Writer.joinable())
            return;
        // Set before the pipe is opened, or the thread would take the destructor for a reader and
        // go round again.
        m_LettingGo = true;
        // O_NONBLOCK opens at once without a writer, and lets a waiting one through. It stays open
        // until the join, since a thread just about to call open() would otherwise wait for good.
        const int reader = open(m_Path.constData(), O_RDONLY | O_NONBLOCK);
        m_Writer.join();
        if (reader >= 0)
            close(reader);
    }

    bool exists() const { return m_Writer.joinable(); }
    bool read() const { return m_Read; }

private:
    QByteArray m_Path;
    std::thread m_Writer;
    std::atomic<bool> m_LettingGo { false };
    std::atomic<bool> m_Read { false };
};

// Bytes this process read from files, devices and pipes.
qint64 bytesRead()
{
    // Linux counts here for the whole process, over all its threads. Where the file or the line is
    // missing the result is 0.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

TEST_F(CalendarDialogTest, HoveringAnEventWhoseDescriptionNamesADeviceOrAPipeReadsNothing)
{
    // The controls' tooltip as the client sets it up.
    new dravo::qmlcomponents::TSharedToolTipSetup(*m_Window.engine());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Declared after the folder and so destroyed first: its destructor still needs the pipe's path
    // to release the thread.
    TWatchedPipe watched(pipe);
    ASSERT_TRUE(watched.exists());
    TEventInformation fair = event("Fair", QDate(2026, 3, 16), QDate(2026, 3, 16));
    fair.description = dravo::shared::richTextOfHtml(
        QStringLiteral("Stalls <img src=\"/dev/zero\"> and <img src=\"%1\"> games").arg(pipe));
    m_pStorage->onEventsUpdated({ fair });
    m_Dialog.showDialog();
    EXPECT_EVENTUALLY(find("calendarDay2026-03-16") != nullptr);
    QQuickItem *pBar = findQuickItem(find("calendarDay2026-03-16"), QStringLiteral("eventBar"));
    ASSERT_NE(pBar, nullptr);
    // The centre below is worked out from the bar's size, which has to be laid out first.
    EXPECT_EVENTUALLY(pBar->isVisible() && pBar->width() > 0);

    // Taken after the dialog is up, so that loading it is not counted.
    const qint64 before = bytesRead();
    const QPoint centre = pBar->mapToScene(QPointF(pBar->width() / 2, pBar->height() / 2)).toPoint();
    QTest::mouseMove(m_Window.window(), centre);
    // Shown once the pointer rests: the day's tooltip in an item of the window.
    const QString tooltip = m_Dialog.getTooltipForDay("2026-03-16");
    std::function<bool(QQuickItem *)> showsTooltip = [&](QQuickItem *pItem) {
        if (pItem->isVisible() && pItem->property("text").toString() == tooltip)
            return true;
        // childItems() returns a new list on each call, so begin() and end() must come from one
        // copy.
        const QList<QQuickItem *> children = pItem->childItems();
        return std::any_of(children.begin(), children.end(), showsTooltip);
    };
    // Waits until the tooltip is really visible; before that, nothing would have had a reason to
    // open the images.
    EXPECT_EVENTUALLY(showsTooltip(m_Window.window()->contentItem()));
    EXPECT_FALSE(watched.read()) << "the pipe was opened";
    // Leaves 16 MiB, 16777216 bytes, for ordinary reads; /dev/zero never ends and would go past
    // it.
    EXPECT_LT(bytesRead() - before, 16 * 1024 * 1024) << "the device was read";
}

} // namespace
