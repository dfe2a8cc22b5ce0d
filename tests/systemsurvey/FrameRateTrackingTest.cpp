// The frame-rate statistics and frame drops the client reports when the login
// service asks for them, and the one-time report of the player's options.
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "network/ManualClock.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"
#include "systemsurvey/FPSDropsLogger.h"
#include "systemsurvey/TClientOptionsUploader.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFrameRateTracking.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps every document instead of posting it.
class TRecordingUploader : public shared::TJsonDocumentUploaderBase {
public:
    TRecordingUploader()
        : TJsonDocumentUploaderBase(std::make_shared<shared::TJsonDocumentHttpPostSender>())
    {
    }

    void upload(const QUrl &url, const QJsonDocument &document) override
    {
        urls.push_back(url);
        documents.push_back(document.object());
    }

    std::vector<QUrl> urls;
    std::vector<QJsonObject> documents;
};

using dravo::game::FPSDropsLogger;

class FrameDropTest : public ::testing::Test {
protected:
    // A full window of even frames with one interval in the middle.
    void feedWindow(shared::TMilliseconds frame, shared::TMilliseconds middle)
    {
        for (int position = 0; position < FPSDropsLogger::WindowSize; ++position)
            m_logger.sampleFrameInterval(position == FPSDropsLogger::SpikePosition ? middle : frame);
    }

    void afterTheFirstMinute() { m_pClock->now += FPSDropsLogger::WarmUpTime; }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TRecordingUploader> m_pUploader = std::make_shared<TRecordingUploader>();
    FPSDropsLogger m_logger { QUrl(QStringLiteral("http://127.0.0.1/fps")), m_pOptions, m_pUploader, m_pClock,
        3 };
};

TEST_F(FrameDropTest, AFrameTenTimesTheOthersIsReportedOnceItBeatsTheLastReport)
{
    m_logger.setPlayerPosition({ 100, 101, 7 });
    m_logger.setCharacterName(QStringLiteral("Mira Stonehand"));
    afterTheFirstMinute();
    feedWindow(10, 350);
    ASSERT_EQ(m_pUploader->documents.size(), 1u);
    const QJsonObject drop = m_pUploader->documents.front();
    EXPECT_EQ(drop.value(QStringLiteral("dataType")).toInt(), 3);
    EXPECT_EQ(drop.value(QStringLiteral("durationOfSpike")).toInt(), 350);
    EXPECT_EQ(drop.value(QStringLiteral("averageDurationBeforeSpike")).toInt(), 10);
    EXPECT_EQ(drop.value(QStringLiteral("averageDurationAfterSpike")).toInt(), 10);
    EXPECT_EQ(drop.value(QStringLiteral("playerPosition")).toString(), QStringLiteral("100,101,7"));
    EXPECT_EQ(drop.value(QStringLiteral("characterName")).toString(), QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(drop.value(QStringLiteral("renderer")).toString(), dravo::config::rendererDisplayName(3));
    EXPECT_EQ(m_pUploader->urls.front(), QUrl(QStringLiteral("http://127.0.0.1/fps")));

    // 320 ms is a drop too, but no worse than the one reported.
    feedWindow(10, 320);
    EXPECT_EQ(m_pUploader->documents.size(), 1u);
    feedWindow(10, 400);
    EXPECT_EQ(m_pUploader->documents.size(), 2u);
}

TEST_F(FrameDropTest, NothingIsJudgedEarlyOrBelowTheFirstThreshold)
{
    feedWindow(10, 5000);
    EXPECT_TRUE(m_pUploader->documents.empty()) << "the first minute after tracking began";
    afterTheFirstMinute();
    feedWindow(16, 250);
    EXPECT_TRUE(m_pUploader->documents.empty()) << "250 ms never beats the initial 300";
    // Ten times the mean is the bar, not the initial threshold alone.
    feedWindow(40, 390);
    EXPECT_TRUE(m_pUploader->documents.empty());
}

TEST_F(FrameDropTest, AnOpenDialogEmptiesTheWindowAndPausesJudging)
{
    afterTheFirstMinute();
    feedWindow(10, 10);
    m_logger.onDialogVisibleChanged(true);
    EXPECT_EQ(m_logger.windowCount(), 0);
    feedWindow(10, 900);
    EXPECT_TRUE(m_pUploader->documents.empty());
    EXPECT_EQ(m_logger.windowCount(), 0);

    m_logger.onDialogVisibleChanged(false);
    // A window needs 200 new frames before anything is judged again.
    for (int frame = 0; frame < FPSDropsLogger::SpikePosition; ++frame)
        m_logger.sampleFrameInterval(10);
    m_logger.sampleFrameInterval(900);
    EXPECT_TRUE(m_pUploader->documents.empty());
    for (int frame = FPSDropsLogger::SpikePosition + 1; frame < FPSDropsLogger::WindowSize; ++frame)
        m_logger.sampleFrameInterval(10);
    EXPECT_EQ(m_pUploader->documents.size(), 1u);
}

TEST(FrameRateHistoryTest, SamplesCarryTheRatesOfTheirFramesAndGoUpOnce)
{
    auto pClock = std::make_shared<TManualClock>();
    auto pCounter = std::make_shared<systemsurvey::TFPSCounter>(pClock);
    auto pHistory = std::make_shared<systemsurvey::TFPSHistory>(pCounter, pClock);
    auto pUploader = std::make_shared<TRecordingUploader>();
    systemsurvey::TFPSHistoryController controller(
        QUrl(QStringLiteral("http://127.0.0.1/fps")), pUploader, pHistory, 1);

    controller.uploadHistoryAndClearIt();
    EXPECT_TRUE(pUploader->documents.empty()) << "no samples, no upload";

    // Frames 20 ms apart but one of 50 ms.
    for (const shared::TMilliseconds step : { 0, 20, 20, 50, 20 }) {
        pClock->now += step;
        pCounter->startNewFrame();
    }
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    controller.uploadHistoryAndClearIt();
    ASSERT_EQ(pUploader->documents.size(), 1u);
    const QJsonObject document = pUploader->documents.front();
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 1);
    EXPECT_EQ(document.value(QStringLiteral("renderer")).toInt(), 1);
    const QJsonArray samples = document.value(QStringLiteral("FPSHistory")).toArray();
    ASSERT_EQ(samples.size(), 2);
    const QJsonObject first = samples.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("maxFPS")).toInt(), 50);
    EXPECT_EQ(first.value(QStringLiteral("minFPS")).toInt(), 20);
    EXPECT_EQ(first.value(QStringLiteral("averageFPS")).toInt(), 36);
    // The counter starts afresh after a sample.
    EXPECT_EQ(samples.at(1).toObject().value(QStringLiteral("maxFPS")).toInt(), 0);
    EXPECT_TRUE(pHistory->samples().empty());
}

TEST(OptionsUploaderTest, TheOptionsGoUpOncePerUploader)
{
    auto pUploader = std::make_shared<TRecordingUploader>();
    dravo::config::TClientOptionsUploader uploader(QUrl(QStringLiteral("http://127.0.0.1/fps")), pUploader);
    dravo::config::TClientOptions options;
    EXPECT_TRUE(uploader.sendOnce(options, QStringLiteral("machine"), QStringLiteral("mira@example.org")));
    EXPECT_FALSE(uploader.sendOnce(options, QStringLiteral("machine"), QStringLiteral("mira@example.org")));
    ASSERT_EQ(pUploader->documents.size(), 1u);
    const QJsonObject record = pUploader->documents.front();
    EXPECT_EQ(record.value(QStringLiteral("dataType")).toInt(), 4);
    EXPECT_EQ(record.value(QStringLiteral("account")).toString(), QStringLiteral("mira@example.org"));
    EXPECT_EQ(
        record.value(QStringLiteral("config")).toString(), QString::fromLatin1(options.toCompressedBase64()));
}

TEST(FrameRateTrackingTest, RatesBelowTheirMinimumAreRaisedAndWrittenBack)
{
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    pSettings->setValue(QStringLiteral("FPSHISTORY/uploadRateSec"), 0);
    pSettings->setValue(QStringLiteral("FPSHISTORY/sampleRateMsec"), 50);
    systemsurvey::TFrameRateTracking tracking(std::make_shared<TManualClock>(),
        std::make_shared<dravo::config::TDravoConfig>(pSettings),
        std::make_shared<dravo::config::TClientOptions>(), 0);

    tracking.setFpsTrackingActive(true);
    EXPECT_EQ(tracking.uploadTimer().interval(), 1000);
    EXPECT_EQ(tracking.sampleTimer().interval(), 100);
    EXPECT_EQ(pSettings->value(QStringLiteral("FPSHISTORY/uploadRateSec")).toInt(), 1);
    EXPECT_EQ(pSettings->value(QStringLiteral("FPSHISTORY/sampleRateMsec")).toInt(), 100);
    ASSERT_NE(tracking.frameDropsLogger(), nullptr);

    // A dialog pauses the drop logger; switching off drops it.
    tracking.onDialogVisibleChanged(true);
    EXPECT_TRUE(tracking.frameDropsLogger()->isPaused());
    tracking.setFpsTrackingActive(false);
    EXPECT_EQ(tracking.frameDropsLogger(), nullptr);
    tracking.onFrame(16);
}

} // namespace
