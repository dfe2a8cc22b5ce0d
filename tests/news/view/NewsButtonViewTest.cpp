// The news button's QML: its pictures, the highlight, the glint that runs
// over it while news waits, and its click.
#include "SidebarTestWindow.h"
#include "input/gameactions/TGameActionValue.h"
#include "news/view/NewsViewRegistration.h"
#include "news/view/button/TNewsButtonController.h"
#include "support/Eventually.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::news::ENewsType;
using dravo::news::TNewsButtonController;

// Creates the button's item from the controller's viewSource() inside a real window, so the tests
// can drive it by controller calls and by mouse and read the result from the items. Each test gets
// a fresh controller and item.
class NewsButtonViewTest : public ::testing::Test {
protected:
    NewsButtonViewTest()
    {
        // The spy on publishGameAction stores the signal's arguments as QVariants, which needs
        // this pointer type registered first.
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::news::registerNewsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        QQmlComponent component(m_Window.engine(), m_Button.viewSource());
        m_pItem.reset(qobject_cast<QQuickItem *>(component.beginCreate(m_Window.engine()->rootContext())));
        EXPECT_NE(m_pItem, nullptr) << component.errorString().toStdString();
        // A constructor cannot use the ASSERT macros, so a failed load is reported above and each
        // test asserts m_pItem again before using it.
        if (!m_pItem)
            return;
        // Set between beginCreate() and completeCreate(), so the controller is in place when
        // creation is completed.
        m_pItem->setProperty("controller", QVariant::fromValue<QObject *>(&m_Button));
        m_pItem->setParentItem(m_Window.rootItem());
        m_pItem->setSize(QSizeF(30, 22));
        component.completeCreate();
    }

    QQuickItem *find(const char *objectName) const
    {
        return m_pItem->findChild<QQuickItem *>(QString::fromLatin1(objectName));
    }

    TSidebarTestWindow m_Window;
    TNewsButtonController m_Button;
    // Declared last and so destroyed first, while the controller it points to and the window's
    // engine still exist.
    std::unique_ptr<QQuickItem> m_pItem;
};

TEST_F(NewsButtonViewTest, WhileNewsWaitsTheGlintRunsThroughTheStripAndAClickOpensTheNews)
{
    ASSERT_NE(m_pItem, nullptr);
    QQuickItem *pHighlight = find("newsButtonHighlight");
    QQuickItem *pGlint = find("newsButtonAnimation");
    ASSERT_TRUE(pHighlight && pGlint);
    EXPECT_EQ(find("newsButtonFace")->property("source").toUrl(), QUrl("qrc:/images/button-news-up.png"));
    EXPECT_FALSE(pHighlight->isVisible());
    EXPECT_FALSE(pGlint->isVisible());

    // The spy has to listen before the message arrives, or frame 0 would be missed.
    QSignalSpy sources(pGlint, SIGNAL(sourceChanged(QUrl)));
    m_Button.onShowGameNewsMessage(ENewsType::RETURNER, true);
    EXPECT_TRUE(pHighlight->isVisible());
    // One round: frame 0, then 1 to 9, then a moment without picture.
    EXPECT_EVENTUALLY(sources.size() >= 11);
    QStringList round;
    // Later rounds may already be recorded, so the first 11 changes are compared; with fewer, the
    // shorter list fails below instead of being read past its end.
    for (int i = 0; i < std::min(11, int(sources.size())); ++i)
        round.append(sources.at(i).at(0).toUrl().toString());
    QStringList expected;
    for (int frame = 0; frame <= 9; ++frame)
        expected.append(QStringLiteral("image://store-button-animation/%1").arg(frame));
    expected.append(QString());
    EXPECT_EQ(round, expected);

    QSignalSpy published(&m_Button, &TNewsButtonController::publishGameAction);
    // The middle of the 30 by 22 item set up by the fixture.
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, {}, QPoint(15, 11));
    ASSERT_EQ(published.size(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    EXPECT_EQ(static_cast<const dravo::input::TGameActionOpenNewsDialog &>(*pAction).getValue(),
        static_cast<std::int32_t>(ENewsType::RETURNER));
    // The click also uses up the waiting news: highlight and glint both go out.
    EXPECT_FALSE(pHighlight->isVisible());
    EXPECT_FALSE(pGlint->isVisible());
}

TEST_F(NewsButtonViewTest, TheGlintHoldsItsFirstFrameThenRunsQuicklyThreeTimesBeforeAPause)
{
    ASSERT_NE(m_pItem, nullptr);
    std::vector<std::pair<int, int>> steps;
    for (const QVariant &step : m_pItem->property("animationSteps").toList()) {
        const QVariantMap map = step.toMap();
        steps.emplace_back(map.value("frame").toInt(), map.value("duration").toInt());
    }
    // Pairs of frame and duration, where frame -1 shows no picture. One round lasts 1000 + 3 * 50
    // + 6 * 20 + 50 = 1320.
    std::vector<std::pair<int, int>> round { { 0, 1000 }, { 1, 50 }, { 2, 50 }, { 3, 50 }, { 4, 20 },
        { 5, 20 }, { 6, 20 }, { 7, 20 }, { 8, 20 }, { 9, 20 }, { -1, 50 } };
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), round.begin(), round.end());
    // The long pause follows the third round only, which makes 3 * 11 + 1 = 34 steps in all.
    expected.emplace_back(-1, 2000);
    EXPECT_EQ(steps, expected);
}

} // namespace
