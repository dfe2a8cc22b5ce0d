/*
 * Turns frame times into periodic rate samples and uploads them in batches. The counter keeps only
 * the extremes and end points of the current period; taking a sample stores its rates in the
 * history and resets it. The controller then has the collected samples converted to JSON and sent,
 * and empties the history. Counter and history are shared objects, so the frame source, the
 * sampling timer and the upload work on the same data.
 */
#include "systemsurvey/TFPSHistory.h"

#include "shared/clock/IClockService.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <utility>

namespace systemsurvey {

namespace {
constexpr int FrameRateHistoryDataType = 1;
constexpr double NanosecondsPerSecond = 1e9;

// Rounds halves up: 59.5 becomes 60 and 59.4 becomes 59. The tiny maximum rate of a period with
// fewer than two frames becomes 0.
qint64 roundedRate(double rate)
{
    return static_cast<qint64>(std::floor(rate + 0.5));
}
} // namespace

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

void TFPSCounter::startNewFrame()
{
    const std::int64_t now = m_pClock->getCurrentTime();
    // The first frame of a period has no predecessor, so it sets the start and yields no interval.
    // The gap across a reset is thus counted in neither period.
    if (m_FrameCount == 0) {
        m_FirstFrameTime = now;
    } else {
        const std::int64_t interval = now - m_LatestFrameTime;
        // Two separate tests, because the first interval of a period has to set both extremes.
        if (interval > m_LongestInterval)
            m_LongestInterval = interval;
        if (interval < m_ShortestInterval)
            m_ShortestInterval = interval;
    }
    m_LatestFrameTime = now;
    ++m_FrameCount;
}

void TFPSCounter::reset()
{
    m_FrameCount = 0;
    m_FirstFrameTime = 0;
    m_LatestFrameTime = 0;
    m_LongestInterval = 0;
    // Starting from the largest value lets the first interval replace it, whatever its length.
    m_ShortestInterval = std::numeric_limits<std::int64_t>::max();
}

// The shortest interval gives the highest rate, and the longest gives the lowest.
double TFPSCounter::getMaxFPS() const
{
    return fpsFromFrameDuration(m_ShortestInterval);
}

double TFPSCounter::getMinFPS() const
{
    return fpsFromFrameDuration(m_LongestInterval);
}

double TFPSCounter::getAverageFPS() const
{
    // One frame would divide by zero, and with none the unsigned count minus one would wrap
    // around.
    if (m_FrameCount < 2)
        return 0.0;
    // N frames enclose N - 1 intervals: 61 frames over 1,000,000,000 ns give 1,000,000,000 / 60 =
    // 16,666,666 ns, or about 60 frames per second.
    return fpsFromFrameDuration(
        (m_LatestFrameTime - m_FirstFrameTime) / static_cast<std::int64_t>(m_FrameCount - 1));
}

std::uint64_t TFPSCounter::getFrameCount() const
{
    return m_FrameCount;
}

std::int64_t TFPSCounter::getElapsedNanoseconds() const
{
    return m_LatestFrameTime - m_FirstFrameTime;
}

double TFPSCounter::fpsFromFrameDuration(std::int64_t nanoseconds) const
{
    // Zero would otherwise divide to infinity. A duration of 20,000,000 ns gives 1e9 / 2e7 = 50.
    return nanoseconds == 0 ? 0.0 : NanosecondsPerSecond / static_cast<double>(nanoseconds);
}

TFPSHistory::TFPSHistory(
    std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock)
    : m_pCounter(std::move(pCounter))
    , m_pClock(std::move(pClock))
{
}

void TFPSHistory::addSample(const QDateTime &time)
{
    m_Samples.push_back(
        { m_pCounter->getMaxFPS(), m_pCounter->getMinFPS(), m_pCounter->getAverageFPS(), time });
}

void TFPSHistory::clear()
{
    m_Samples.clear();
}

std::size_t TFPSHistory::size() const
{
    return m_Samples.size();
}

const std::vector<TFPSSample> &TFPSHistory::samples() const
{
    return m_Samples;
}

const std::shared_ptr<TFPSCounter> &TFPSHistory::getCounter() const
{
    return m_pCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    // The sample must be taken before the reset, which wipes the values it is computed from.
    addSample(m_pClock->getCurrentDateTime());
    m_pCounter->reset();
}

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory &history, int renderer) const
{
    QJsonObject document;
    document.insert(QStringLiteral("dataType"), FrameRateHistoryDataType);
    document.insert(QStringLiteral("clientID"), ::shared::computeMachineIdentifier());
    QJsonArray samples;
    for (const TFPSSample &sample : history.samples()) {
        QJsonObject entry;
        // Rates are kept as doubles in the history and rounded only here, for the record.
        entry.insert(QStringLiteral("maxFPS"), roundedRate(sample.maxFPS));
        entry.insert(QStringLiteral("minFPS"), roundedRate(sample.minFPS));
        entry.insert(QStringLiteral("averageFPS"), roundedRate(sample.averageFPS));
        entry.insert(
            QStringLiteral("timeStamp"), sample.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz")));
        samples.append(entry);
    }
    document.insert(QStringLiteral("FPSHistory"), samples);
    document.insert(QStringLiteral("renderer"), renderer);
    return QJsonDocument(document);
}

TFPSHistoryUploader::TFPSHistoryUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    QUrl recipient, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_Recipient(std::move(recipient))
    , m_pConverter(std::move(pConverter))
{
}

void TFPSHistoryUploader::upload(const TFPSHistory &history, int renderer)
{
    // Calls the base class overload for a URL and a document, which the using declaration in the
    // class keeps visible beside this one.
    upload(m_Recipient, m_pConverter->convert(history, renderer));
}

TFPSHistoryController::TFPSHistoryController(
    std::shared_ptr<TFPSHistoryUploader> pUploader, std::shared_ptr<TFPSHistory> pHistory, int renderer)
    : m_pUploader(std::move(pUploader))
    , m_pHistory(std::move(pHistory))
    , m_Renderer(renderer)
{
}

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    // Without samples no request is made.
    if (m_pHistory->size() == 0)
        return;
    // The conversion copies the samples into a document of its own, so the history can be emptied
    // directly afterwards.
    m_pUploader->upload(*m_pHistory, m_Renderer);
    m_pHistory->clear();
}

} // namespace systemsurvey
