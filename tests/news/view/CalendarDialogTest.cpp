// The event calendar over a real events storage: the entries of each day,
// the range it shows, the tooltips and its QML.
#include "ManualClock.h"
#include "SidebarTestWindow.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/TGameActionSimple.h"
#include "news/events/TEventQMLEntry.h"
#include "news/events/TEventsUploader.h"
#include "news/view/NewsViewRegistration.h"
#include "news/view/calendar/TCalendarDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using dravo::news::TCalendarDialogController;
using dravo::news::TEventInformation;
using dravo::news::TEventQMLEntry;

TEventInformation event(const QString &name, QDate first, QDate last, int priority = 0, bool seasonal = false)
{
    TEventInformation information;
    information.name = name;
    information.description = QStringLiteral("<i>about</i> ") + name;
    information.startDate = first;
    information.endDate = last;
    information.displayPriority = priority;
    information.isSeasonal = seasonal;
    information.colorLight = Qt::red;
    information.colorDark = Qt::darkRed;
    return information;
}

class CalendarDialogTest : public ::testing::Test {
protected:
    CalendarDialogTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::news::registerNewsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        setBerlinNow(QDate(2026, 3, 15), QTime(12, 0));
    }

    void setBerlinNow(QDate date, QTime time)
    {
        m_pClock->now = QDateTime(date, time, QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
    }
    std::vector<QString> titles(const QString &day) const
    {
        std::vector<QString> names;
        for (const QObject *pEntry : m_Dialog.eventsMap().value(day).value<QList<QObject *>>())
            names.push_back(static_cast<const TEventQMLEntry *>(pEntry)->title() +
                (static_cast<const TEventQMLEntry *>(pEntry)->startsOrEndsThatDay() ? "*" : ""));
        return names;
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::news::TEventsStorage> m_pStorage = std::make_shared<dravo::news::TEventsStorage>();
    TSidebarTestWindow m_Window;
    TCalendarDialogController m_Dialog { m_Window.engine(), m_Window.rootItem(), m_pClock, m_pStorage };
};

TEST_F(CalendarDialogTest, TheRangeRunsFromThisMonthToTheEleventhAfterIt)
{
    EXPECT_EQ(m_Dialog.minimumDate(), QDate(2026, 3, 1));
    EXPECT_EQ(m_Dialog.maximumDate(), QDate(2027, 2, 28));
    setBerlinNow(QDate(2027, 1, 1), QTime(9, 0));
    EXPECT_EQ(m_Dialog.maximumDate(), QDate(2027, 12, 31));
    // 22:30 UTC on 30 June is already 1 July in Berlin.
    m_pClock->now = QDateTime(QDate(2026, 6, 30), QTime(22, 30), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(m_Dialog.todayDateServer(), QDate(2026, 7, 1));
}

TEST_F(CalendarDialogTest, EachDayListsItsEventsByPriorityWithEscapedTitles)
{
    m_pStorage->onEventsUpdated({ event("Fair", QDate(2026, 5, 3), QDate(2026, 5, 5), 2),
        event("<b>Rush</b>", QDate(2026, 5, 4), QDate(2026, 5, 4), 1),
        event("Spring", QDate(2026, 5, 3), QDate(2026, 5, 5), 0, true),
        event("Backwards", QDate(2026, 5, 9), QDate(2026, 5, 8)) });
    m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        TCalendarDialogController::OpenCalendarActionType));
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);

    EXPECT_EQ(titles("2026-05-03"), (std::vector<QString> { "Fair*" }));
    EXPECT_EQ(titles("2026-05-04"), (std::vector<QString> { "<b>Rush</b>*", "Fair" }));
    EXPECT_EQ(titles("2026-05-05"), (std::vector<QString> { "Fair*" }));
    EXPECT_FALSE(m_Dialog.eventsMap().contains("2026-05-08"));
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
    EXPECT_EQ(m_Dialog.eventsMap().size(), 365);
    EXPECT_EQ(titles("2026-03-01"), (std::vector<QString> { "Forever" }));
    const QPointer<QQuickItem> firstItem = m_Dialog.dialogItem();
    QPointer<QObject> firstEntry = m_Dialog.eventsMap().value("2026-03-01").value<QList<QObject *>>().at(0);

    m_pStorage->onEventsUpdated({ event("Later", QDate(2026, 4, 1), QDate(2026, 4, 1)) });
    m_Dialog.showDialog();
    EXPECT_NE(m_Dialog.dialogItem(), firstItem.data());
    EXPECT_EQ(titles("2026-04-01"), (std::vector<QString> { "Later*" }));
    EXPECT_EVENTUALLY(firstItem.isNull() && firstEntry.isNull());

    m_Dialog.closeButtonClicked();
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.eventsMap().isEmpty());
}

} // namespace
