#include "systemsurvey/TFPSHistory.h"

#include "shared/clock/IClockService.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <utility>

namespace systemsurvey {

namespace {
constexpr int FrameRateHistoryDataType = 1;
constexpr double NanosecondsPerSecond = 1e9;

double frameRateOf(std::int64_t intervalNanoseconds)
{
    return intervalNanoseconds > 0 ? NanosecondsPerSecond / static_cast<double>(intervalNanoseconds) : 0.0;
}
} // namespace

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

void TFPSCounter::startNewFrame()
{
    const std::int64_t now = m_pClock->getCurrentTime();
    if (m_frameCount == 0) {
        m_firstFrameTime = now;
    } else {
        const std::int64_t interval = now - m_newestFrameTime;
        m_smallestInterval = std::min(m_smallestInterval, interval);
        m_largestInterval = std::max(m_largestInterval, interval);
    }
    m_newestFrameTime = now;
    ++m_frameCount;
}

void TFPSCounter::reset()
{
    m_frameCount = 0;
    m_smallestInterval = std::numeric_limits<std::int64_t>::max();
    m_largestInterval = 0;
}

double TFPSCounter::averageFrameRate() const
{
    if (m_frameCount < 2)
        return 0.0;
    return frameRateOf((m_newestFrameTime - m_firstFrameTime) / (m_frameCount - 1));
}

double TFPSCounter::smallestFrameRate() const
{
    return m_frameCount < 2 ? 0.0 : frameRateOf(m_largestInterval);
}

double TFPSCounter::largestFrameRate() const
{
    return m_frameCount < 2 ? 0.0 : frameRateOf(m_smallestInterval);
}

TFPSHistory::TFPSHistory(
    std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock)
    : m_pCounter(std::move(pCounter))
    , m_pClock(std::move(pClock))
{
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    m_samples.push_back({ m_pCounter->averageFrameRate(), m_pCounter->smallestFrameRate(),
        m_pCounter->largestFrameRate(), m_pClock->getCurrentDateTime() });
    m_pCounter->reset();
}

QJsonObject fpsHistoryToJson(
    const std::vector<TFPSSample> &samples, const QString &clientId, int rendererIndex)
{
    QJsonArray history;
    for (const TFPSSample &sample : samples) {
        QJsonObject entry;
        entry.insert(QStringLiteral("maxFPS"), static_cast<qint64>(std::lround(sample.largestFrameRate)));
        entry.insert(QStringLiteral("minFPS"), static_cast<qint64>(std::lround(sample.smallestFrameRate)));
        entry.insert(QStringLiteral("averageFPS"), static_cast<qint64>(std::lround(sample.averageFrameRate)));
        entry.insert(QStringLiteral("timeStamp"),
            sample.timestamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz")));
        history.append(entry);
    }
    QJsonObject document;
    document.insert(QStringLiteral("dataType"), FrameRateHistoryDataType);
    document.insert(QStringLiteral("clientID"), clientId);
    document.insert(QStringLiteral("FPSHistory"), history);
    document.insert(QStringLiteral("renderer"), rendererIndex);
    return document;
}

TFPSHistoryController::TFPSHistoryController(QUrl recipient,
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader, std::shared_ptr<TFPSHistory> pHistory,
    int activeRendererIndex)
    : m_recipient(std::move(recipient))
    , m_pUploader(std::move(pUploader))
    , m_pHistory(std::move(pHistory))
    , m_activeRendererIndex(activeRendererIndex)
{
}

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    if (m_pHistory->samples().empty())
        return;
    m_pUploader->upload(m_recipient,
        QJsonDocument(fpsHistoryToJson(
            m_pHistory->samples(), ::shared::computeMachineIdentifier(), m_activeRendererIndex)));
    m_pHistory->clear();
}

} // namespace systemsurvey
