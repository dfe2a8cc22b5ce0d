// The check box for a state the server holds: it shows the state it is
// given, whatever the player clicks or types.
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

std::unique_ptr<QObject> createBox(QQmlEngine &engine, const char *pQml)
{
    QQmlComponent component(&engine);
    component.setData(pQml, QUrl(QStringLiteral("qrc:/test/ServerStateCheckBoxTest.qml")));
    std::unique_ptr<QObject> pObject(component.create());
    EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
    return pObject;
}

struct BoxUse {
    const char *pName;
    std::function<void(QQuickWindow &)> use;
};

void PrintTo(const BoxUse &use, std::ostream *pOut)
{
    *pOut << use.pName;
}

class ServerStateCheckBoxTest : public ::testing::TestWithParam<BoxUse> { };

// However the player asks, the box asks its owner and goes on showing the
// owner's state: refused, it stays; granted, it follows; and it keeps
// following afterwards, which a box that ticks itself on a click stops doing.
TEST_P(ServerStateCheckBoxTest, ShowsTheOwnersStateAndOnlyAsksForAChange)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    std::unique_ptr<QObject> pObject = createBox(engine,
        "import QtQuick 2.15\n"
        "import \"qrc:/qmlcomponents\"\n"
        "DravoServerStateCheckBox { width: 120; height: 30; text: \"Box\" }\n");
    auto *pBox = qobject_cast<QQuickItem *>(pObject.get());
    ASSERT_NE(pBox, nullptr);
    QQuickWindow window;
    window.resize(140, 50);
    pBox->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    pBox->forceActiveFocus();
    QSignalSpy requested(pBox, SIGNAL(changeRequested(bool)));
    const auto checked = [&] { return pBox->property("checked").toBool(); };

    GetParam().use(window);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_TRUE(requested.takeFirst().at(0).toBool());
    EXPECT_FALSE(checked()) << "refused until the owner says otherwise";

    pBox->setProperty("serverChecked", true);
    EXPECT_TRUE(checked());
    GetParam().use(window);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_FALSE(requested.takeFirst().at(0).toBool());
    EXPECT_TRUE(checked());

    pBox->setProperty("serverChecked", false);
    EXPECT_FALSE(checked());
    pBox->setProperty("serverChecked", true);
    EXPECT_TRUE(checked());
}

INSTANTIATE_TEST_SUITE_P(Uses, ServerStateCheckBoxTest,
    ::testing::Values(BoxUse { "Mouse",
                          [](QQuickWindow &window) {
                              QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
                          } },
        BoxUse { "SpaceKey", [](QQuickWindow &window) { QTest::keyClick(&window, Qt::Key_Space); } }),
    [](const ::testing::TestParamInfo<BoxUse> &info) { return std::string(info.param.pName); });

} // namespace
