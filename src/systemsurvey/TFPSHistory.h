#pragma once

#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace systemsurvey {

// Counts the frames of one sampling period with their shortest and longest
// interval, in the clock's nanoseconds. Runs once per frame: it only reads the
// clock and stores.
class TFPSCounter : public QObject {
    Q_OBJECT

public:
    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> pClock);

    virtual void reset();
    // The best instant rate; about 1.1e-10 with fewer than two frames.
    virtual double getMaxFPS() const;
    // The worst instant rate; 0 with fewer than two frames.
    virtual double getMinFPS() const;
    virtual double getAverageFPS() const;
    virtual std::uint64_t getFrameCount() const;
    virtual std::int64_t getElapsedNanoseconds() const;
    virtual double fpsFromFrameDuration(std::int64_t nanoseconds) const;

public slots:
    virtual void startNewFrame();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::uint64_t m_FrameCount = 0;
    std::int64_t m_FirstFrameTime = 0;
    std::int64_t m_LatestFrameTime = 0;
    std::int64_t m_LongestInterval = 0;
    std::int64_t m_ShortestInterval = std::numeric_limits<std::int64_t>::max();
};

struct TFPSSample {
    double maxFPS = 0;
    double minFPS = 0;
    double averageFPS = 0;
    QDateTime time;
};

// The samples taken since the last upload, oldest first; each describes the
// frames since the one before.
class TFPSHistory : public QObject {
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock);

    virtual void addSample(const QDateTime &time);
    virtual void clear();
    virtual std::size_t size() const;
    virtual const std::vector<TFPSSample> &samples() const;
    virtual const std::shared_ptr<TFPSCounter> &getCounter() const;

public slots:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSSample> m_Samples;
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

// The history as the statistics recipient reads it ("dataType" 1).
class TFPSHistoryToJsonConverter {
public:
    virtual ~TFPSHistoryToJsonConverter() = default;
    virtual QJsonDocument convert(const TFPSHistory &history, int renderer) const;
};

class TFPSHistoryUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TFPSHistoryUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl recipient,
        std::shared_ptr<TFPSHistoryToJsonConverter> pConverter);

    using TJsonDocumentUploaderBase::upload;
    virtual void upload(const TFPSHistory &history, int renderer);

private:
    QUrl m_Recipient;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_pConverter;
};

// Uploads the history and empties it; what becomes of the request does not
// bring the samples back.
class TFPSHistoryController : public QObject {
    Q_OBJECT

public:
    TFPSHistoryController(
        std::shared_ptr<TFPSHistoryUploader> pUploader, std::shared_ptr<TFPSHistory> pHistory, int renderer);

public slots:
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_Renderer;
};

} // namespace systemsurvey
