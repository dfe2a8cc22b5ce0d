// The calendar's date picker: the day cells under a month navigation bar
// that pages only within the picker's range, and the day the player clicks.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"
#include "support/QuickItemSearch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::test::findQuickItem;

// JavaScript counts months from 0, so the range below runs from 1 March to 30 April 2026 and the
// selected day is 10 March. With two months in range, one step forward leads from the first page
// to the last.
TEST(CalendarDatePickerTest, PagesWithinItsRangeAndReportsTheClickedDay)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
import "qrc:/qmlcomponents"
DravoCalendarDatePicker {
    width: 420; height: 300
    namePrefix: "picker"
    minimumDate: new Date(2026, 2, 1)
    maximumDate: new Date(2026, 3, 30)
    selectedDate: new Date(2026, 2, 10)
})",
        QUrl(QStringLiteral("qrc:/test/DatePicker.qml")));
    std::unique_ptr<QQuickItem> pPicker(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pPicker, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(440, 320);
    pPicker->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Looks the item up afresh on every call, so no pointer to a day cell is kept across a change
    // of month.
    const auto item = [&](const QString &name) { return findQuickItem(pPicker.get(), name); };
    EXPECT_EVENTUALLY(item("pickerDay2026-03-10") != nullptr);
    EXPECT_TRUE(item("pickerDay2026-03-10")->property("isSelected").toBool());
    EXPECT_FALSE(item("pickerPreviousMonth")->isEnabled());
    ASSERT_TRUE(item("pickerNextMonth")->isEnabled());

    // Emits the button's signal directly, without a mouse position; the handlers run before the
    // call returns.
    QMetaObject::invokeMethod(item("pickerNextMonth"), "clicked");
    EXPECT_EQ(item("pickerMonth")->property("text").toString(), "April 2026");
    EXPECT_FALSE(item("pickerNextMonth")->isEnabled());
    EXPECT_TRUE(item("pickerPreviousMonth")->isEnabled());

    // Starts counting after the paging, so the one signal expected below comes from the click.
    QSignalSpy clicked(pPicker.get(), SIGNAL(dateClicked(QDateTime)));
    EXPECT_EVENTUALLY(item("pickerDay2026-04-15") != nullptr);
    QQuickItem *pDay = item("pickerDay2026-04-15");
    // The mouse click takes window coordinates, so the cell's centre is mapped out of the cell's
    // own.
    const QPointF centre = pDay->mapToScene(QPointF(pDay->width() / 2, pDay->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    // Stops here on a miss, since reading the first signal of an empty spy is out of range.
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toDateTime().date(), QDate(2026, 4, 15));
}

} // namespace
