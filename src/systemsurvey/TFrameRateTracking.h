#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
class TClientOptionsUploader;
class TDravoConfig;
} // namespace dravo::config

namespace dravo::game {
class FPSDropsLogger;
}

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryController;

// The statistics the login service may ask the client to collect: the frame
// rate sampled at a fixed rate and uploaded periodically, single dropped
// frames, and the player's options once. Each part exists only while the
// service wants it; all reports go to the configured statistics recipient,
// and none is made while that recipient is neither https nor loopback.
class TFrameRateTracking : public QObject {
    Q_OBJECT

public:
    TFrameRateTracking(std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<dravo::config::TDravoConfig> pConfig,
        std::shared_ptr<dravo::config::TClientOptions> pClientOptions, int activeRendererIndex);
    ~TFrameRateTracking() override;

    // Switching on while on keeps the history and its samples.
    void setFpsTrackingActive(bool active);
    // A second switch-on keeps the uploader, so the options still go up once.
    void setOptionsTrackingActive(bool active);

    // Once per frame with the interval between the two newest frames.
    void onFrame(::shared::TMilliseconds newestFrameInterval);
    // When a session connects: names for the drop reports, the options once.
    void onSessionConnected(const QString &characterName, const QString &worldName, const QString &account);
    // The frames around a screenshot are slow by the grab's doing, not the
    // game's: the drop logger forgets what it has seen so far.
    void discardFrameDropSamples();

    dravo::game::FPSDropsLogger *frameDropsLogger() const { return m_pFrameDropsLogger.get(); }
    bool isOptionsTrackingActive() const { return m_pOptionsUploader != nullptr; }
    const QTimer &sampleTimer() const { return m_sampleTimer; }
    const QTimer &uploadTimer() const { return m_uploadTimer; }

public slots:
    void uploadHistoryAndClearIt();
    void onDialogVisibleChanged(bool Visible);

private:
    QUrl recipient() const;
    bool hasAcceptableRecipient(const char *what) const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<dravo::config::TDravoConfig> m_pConfig;
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions;
    int m_activeRendererIndex;
    std::shared_ptr<TFPSHistory> m_pHistory;
    std::shared_ptr<TFPSHistoryController> m_pHistoryController;
    std::shared_ptr<dravo::game::FPSDropsLogger> m_pFrameDropsLogger;
    std::shared_ptr<dravo::config::TClientOptionsUploader> m_pOptionsUploader;
    QTimer m_sampleTimer;
    QTimer m_uploadTimer;
};

} // namespace systemsurvey
