#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>

namespace shared {
class IClockService;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {

// Reports single frames that took far longer than their neighbours. It keeps
// the last 200 frame intervals and judges the middle one against the mean of
// the others; a report must beat every earlier one, and nothing is judged in
// the first minute or while a dialog is open.
class FPSDropsLogger : public QObject {
    Q_OBJECT

public:
    static constexpr int WindowSize = 200;
    static constexpr int SpikePosition = 100;
    static constexpr ::shared::TMilliseconds WarmUpTime = 60000;
    static constexpr double SpikeFactor = 10.0;
    static constexpr ::shared::TMilliseconds InitialLargestReportedInterval = 300;

    FPSDropsLogger(QUrl recipient, std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader,
        std::shared_ptr<::shared::IClockService> pClock, int activeRendererIndex);
    ~FPSDropsLogger() override;

    // Once per frame with the interval between the two newest frames.
    void sampleFrameInterval(::shared::TMilliseconds interval);
    // Frames around a screenshot or a dialog say nothing about the game.
    void clearWindow();

    void setPlayerPosition(const worldmap::TWorldMapCoordinate &position) { m_playerPosition = position; }
    void setCharacterName(const QString &name) { m_characterName = name; }
    void setWorldName(const QString &name) { m_worldName = name; }
    bool isPaused() const { return m_paused; }
    int windowCount() const { return m_count; }

public slots:
    void onDialogVisibleChanged(bool Visible);

private:
    // The interval at a position counted from the oldest (0).
    ::shared::TMilliseconds intervalAt(int position) const;
    void report(::shared::TMilliseconds spike);

    std::array<::shared::TMilliseconds, WindowSize> m_window {};
    int m_oldest = 0;
    int m_count = 0;
    ::shared::TMilliseconds m_sum = 0;
    ::shared::TMilliseconds m_largestReportedInterval = InitialLargestReportedInterval;
    QUrl m_recipient;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    std::shared_ptr<::shared::IClockService> m_pClock;
    int m_activeRendererIndex;
    worldmap::TWorldMapCoordinate m_playerPosition;
    QString m_characterName;
    QString m_worldName;
    ::shared::TMilliseconds m_creationTime;
    bool m_paused = false;
};

} // namespace dravo::game
