#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace systemsurvey {

// Counts the frames between two samples with their shortest and longest interval.
class TFPSCounter {
public:
    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> pClock);

    void startNewFrame();
    void reset();

    std::int64_t frameCount() const { return m_frameCount; }
    // Frame rates in frames per second; 0 before two frames were counted.
    double averageFrameRate() const;
    double smallestFrameRate() const;
    double largestFrameRate() const;

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::int64_t m_frameCount = 0;
    std::int64_t m_firstFrameTime = 0;
    std::int64_t m_newestFrameTime = 0;
    std::int64_t m_smallestInterval = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_largestInterval = 0;
};

struct TFPSSample {
    double averageFrameRate = 0;
    double smallestFrameRate = 0;
    double largestFrameRate = 0;
    QDateTime timestamp;
};

// The frame-rate samples taken at a fixed rate since the last upload.
class TFPSHistory : public QObject {
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock);

    TFPSCounter &counter() { return *m_pCounter; }
    const std::vector<TFPSSample> &samples() const { return m_samples; }
    void clear() { m_samples.clear(); }

public slots:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<TFPSSample> m_samples;
};

// The history as the statistics recipient reads it ("dataType" 1).
QJsonObject fpsHistoryToJson(
    const std::vector<TFPSSample> &samples, const QString &clientId, int rendererIndex);

// Uploads the history periodically and when a session ends or the client closes.
class TFPSHistoryController : public QObject {
    Q_OBJECT

public:
    TFPSHistoryController(QUrl recipient, std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader,
        std::shared_ptr<TFPSHistory> pHistory, int activeRendererIndex);

public slots:
    void uploadHistoryAndClearIt();

private:
    QUrl m_recipient;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_activeRendererIndex;
};

} // namespace systemsurvey
