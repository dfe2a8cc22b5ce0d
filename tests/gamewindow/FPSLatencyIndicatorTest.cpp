/*
 * Feeds measured values into the indicator controller and checks the texts, states and signals it
 * derives from them. One call to updateIndicatorValues sets everything at once, and each property
 * then announces its own change. Visibility is not stored there but read from the client options,
 * and the overlay item is only observed, not owned.
 */
#include "config/clientoptions/TClientOptions.h"
#include "systemsurvey/view/indicator/TFPSLatencyIndicatorController.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

using systemsurvey::TFPSLatencyIndicatorController;

class FPSLatencyIndicatorTest : public ::testing::Test {
protected:
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    TFPSLatencyIndicatorController m_controller { m_pOptions };
};

TEST_F(FPSLatencyIndicatorTest, LatencyStatesByThreshold)
{
    struct Case {
        std::int32_t latency;
        bool measured;
        const char *state;
    };
    // Both limits belong to the higher state: 199 is low and 200 medium, 499 is medium and 500
    // high. Without a measurement the state is "measuring" whatever the number, so 20 does not
    // count as low.
    const std::vector<Case> cases = { { 199, true, "low" }, { 200, true, "medium" }, { 499, true, "medium" },
        { 500, true, "high" }, { 20, false, "measuring" }, { 0, true, "low" } };
    for (const Case &c : cases) {
        m_controller.updateIndicatorValues(60.0, 1, c.latency, c.measured, false);
        EXPECT_EQ(m_controller.currentLatencyState(), QLatin1String(c.state)) << c.latency;
        // The number itself is passed on even while the state is still "measuring".
        EXPECT_EQ(m_controller.currentLatency(), c.latency);
    }
}

TEST_F(FPSLatencyIndicatorTest, OnlyChangesAreAnnounced)
{
    QSignalSpy rate(&m_controller, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy latency(&m_controller, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy state(&m_controller, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy stability(&m_controller, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);
    QSignalSpy count(&m_controller, &TFPSLatencyIndicatorController::currentFrameCountChanged);

    m_controller.updateIndicatorValues(59.996, 10, 250, true, true);
    // Only the frame count differs from the call before, so every announced value must stay at a
    // single signal.
    m_controller.updateIndicatorValues(59.996, 11, 250, true, true);
    // Two decimals, rounded: 59.996 becomes 60.00.
    EXPECT_EQ(m_controller.currentFrameRate(), QStringLiteral("60.00"));
    EXPECT_EQ(m_controller.currentFrameCount(), QStringLiteral("11"));
    EXPECT_EQ(rate.count(), 1);
    EXPECT_EQ(latency.count(), 1);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(stability.count(), 1);
    EXPECT_EQ(count.count(), 0) << "the count is read each frame, never announced";

    m_controller.updateIndicatorValues(7.5, 12, 250, true, true);
    EXPECT_EQ(m_controller.currentFrameRate(), QStringLiteral("7.50"));
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    m_controller.updateIndicatorValues(notANumber, 13, 250, true, true);
    m_controller.updateIndicatorValues(notANumber, 14, 250, true, true);
    // One signal for 59.996, one for 7.5 and one for each of the two NaN calls. NaN never compares
    // equal, not even to itself, so the second call counts as a change too.
    EXPECT_EQ(rate.count(), 4) << "a rate that is not a number is always new";
}

TEST_F(FPSLatencyIndicatorTest, VisibilityFollowsTheOptionAtEveryRead)
{
    EXPECT_FALSE(m_controller.isVisible());
    m_pOptions->setBoolOption(dravo::config::EClientOption::showFpsLagIndicator, true);
    EXPECT_TRUE(m_controller.isVisible());
    // Without options the indicator stays hidden instead of reading through a null pointer.
    EXPECT_FALSE(TFPSLatencyIndicatorController(nullptr).isVisible());
}

TEST_F(FPSLatencyIndicatorTest, TheOverlayItemMayGoFirst)
{
    auto pItem = std::make_unique<QQuickItem>();
    m_controller.attachToWidgetQuickItem(pItem.get());
    EXPECT_EQ(pItem->property("controller").value<QObject *>(), &m_controller);
    m_controller.attachToWidgetQuickItem(nullptr);
    EXPECT_EQ(pItem->property("controller").value<QObject *>(), nullptr)
        << "attaching anew detaches the old item";
    EXPECT_EQ(m_controller.widgetQuickItem(), nullptr);

    // Attaches again so that the item is destroyed while it is still attached. The controller must
    // then report no item, not a dangling pointer.
    m_controller.attachToWidgetQuickItem(pItem.get());
    pItem.reset();
    EXPECT_EQ(m_controller.widgetQuickItem(), nullptr);
}

} // namespace
