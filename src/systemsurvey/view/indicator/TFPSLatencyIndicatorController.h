/*
 * Declares a controller that QML reads through properties and C++ feeds through
 * updateIndicatorValues. The item it is attached to is only observed, not owned, and either side
 * may be destroyed first.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace systemsurvey {

// The values of the small overlay on the map that shows the frame rate and
// the latency to the game server.
class TFPSLatencyIndicatorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(bool optimizedConnectionStability READ optimizedConnectionStability NOTIFY
            optimizedConnectionStabilityChanged)

public:
    explicit TFPSLatencyIndicatorController(std::shared_ptr<dravo::config::TClientOptions> pClientOptions);
    ~TFPSLatencyIndicatorController() override;

    // Null keeps the controller detached.
    void attachToWidgetQuickItem(QQuickItem *pItem);
    // Null while detached and after the item has been destroyed.
    QQuickItem *widgetQuickItem() const { return m_pWidgetQuickItem; }

    // Once per frame while a session runs.
    void updateIndicatorValues(double frameRate, std::uint32_t frameCount, std::int32_t latency,
        bool hasLatencyMeasurement, bool optimizedConnectionStability);

    // Returned as formatted text, so QML shows it without rounding of its own.
    QString currentFrameRate() const;
    QString currentFrameCount() const;
    bool isVisible() const;
    int currentLatency() const { return m_CurrentLatency; }
    // One of "low", "medium", "high" or "measuring"; QML code that compares the state depends on
    // these exact words.
    QString currentLatencyState() const { return m_CurrentLatencyState; }
    bool optimizedConnectionStability() const { return m_OptimizedConnectionStability; }

signals:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void visibilityChanged();
    void optimizedConnectionStabilityChanged();

private slots:
    // Doubles as the detach step: attaching and the destructor call it directly, besides its
    // connection to the item's destroyed signal.
    void onWidgetQuickItemDestroyed();

private:
    // A QPointer because the item can be destroyed independently; it then becomes null by itself
    // instead of dangling.
    QPointer<QQuickItem> m_pWidgetQuickItem;
    // May be null, in which case isVisible returns false.
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions;
    // Kept unrounded, so a change too small to alter the two shown decimals is still announced.
    double m_CurrentFrameRate = 0.0;
    std::int32_t m_CurrentLatency = 0;
    // Matches the starting latency of 0, which also counts as low. A first update without a
    // measurement changes it to "measuring" and announces that.
    QString m_CurrentLatencyState = QStringLiteral("low");
    std::uint32_t m_CurrentFrameCount = 0;
    bool m_OptimizedConnectionStability = false;
};

} // namespace systemsurvey
