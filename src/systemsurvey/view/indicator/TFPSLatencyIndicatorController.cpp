/*
 * Turns per-frame measurements into properties for a QML overlay and ties the controller to the
 * item that shows them. updateIndicatorValues compares new rate, latency, state and stability
 * values with the stored ones and signals only differences, so unchanged values cost the bindings
 * nothing. Attaching hands the item a pointer to this object, and detaching takes it back.
 */
#include "systemsurvey/view/indicator/TFPSLatencyIndicatorController.h"

#include "config/clientoptions/TClientOptions.h"

#include <QQuickItem>

#include <cmath>

namespace systemsurvey {

namespace {

// Lower bounds are inclusive: 199 is low, 200 and 499 are medium, 500 is high.
QString latencyState(std::int32_t latency)
{
    if (latency < 200)
        return QStringLiteral("low");
    if (latency < 500)
        return QStringLiteral("medium");
    return QStringLiteral("high");
}

} // namespace

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(
    std::shared_ptr<dravo::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

// Takes the pointer back from a live item, which could otherwise go on using a destroyed
// controller.
TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    onWidgetQuickItemDestroyed();
}

void TFPSLatencyIndicatorController::attachToWidgetQuickItem(QQuickItem *pItem)
{
    // Releases the previous item first. Attaching the same item twice therefore leaves one
    // connection, not two.
    onWidgetQuickItemDestroyed();
    if (!pItem)
        return;
    m_pWidgetQuickItem = pItem;
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    connect(pItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    // Qt clears a QPointer before it emits destroyed, so a call from that signal ends here. The
    // steps below serve an item that is still alive.
    if (!m_pWidgetQuickItem)
        return;
    disconnect(m_pWidgetQuickItem, &QObject::destroyed, this,
        &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    // A typed null keeps the property an object pointer for QML instead of making it an invalid
    // variant.
    m_pWidgetQuickItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(nullptr)));
    m_pWidgetQuickItem = nullptr;
}

void TFPSLatencyIndicatorController::updateIndicatorValues(double frameRate, std::uint32_t frameCount,
    std::int32_t latency, bool hasLatencyMeasurement, bool optimizedConnectionStability)
{
    m_CurrentFrameCount = frameCount;
    // A rate that is not a number never equals itself, so it is announced.
    if (!(frameRate == m_CurrentFrameRate)) {
        // Stored before the signal, because a binding reads the getter while the signal is being
        // emitted.
        m_CurrentFrameRate = frameRate;
        emit currentFrameRateChanged();
    }
    if (latency != m_CurrentLatency) {
        m_CurrentLatency = latency;
        emit currentLatencyChanged();
    }
    // Without a measurement the number is still stored, but the state says "measuring". A change
    // from 210 to 230 announces the latency alone, as both are medium.
    const QString state = hasLatencyMeasurement ? latencyState(latency) : QStringLiteral("measuring");
    if (state != m_CurrentLatencyState) {
        m_CurrentLatencyState = state;
        emit currentLatencyStateChanged();
    }
    if (optimizedConnectionStability != m_OptimizedConnectionStability) {
        m_OptimizedConnectionStability = optimizedConnectionStability;
        emit optimizedConnectionStabilityChanged();
    }
}

QString TFPSLatencyIndicatorController::currentFrameRate() const
{
    // Two decimals with a point whatever the locale: 59.9401 becomes "59.94".
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::currentFrameCount() const
{
    return QString::number(m_CurrentFrameCount);
}

bool TFPSLatencyIndicatorController::isVisible() const
{
    // Reads the option on each call; without client options the overlay stays hidden.
    return m_pClientOptions &&
        m_pClientOptions->getBoolOption(dravo::config::EClientOption::showFpsLagIndicator);
}

} // namespace systemsurvey
