// The frame-rate statistics and frame drops the client reports when the login
// service asks for them, and the one-time report of the player's options.
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "httptestserver/THttpTestServer.h"
#include "network/ManualClock.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"
#include "support/Eventually.h"
#include "systemsurvey/FPSDropsLogger.h"
#include "systemsurvey/TClientOptionsUploader.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFrameRateTracking.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps every document instead of posting it.
class TRecordingUploader : public shared::TJsonDocumentUploaderBase {
public:
    // The base class takes a sender, but the override of upload does not use it, so no request
    // leaves the test.
    TRecordingUploader()
        : TJsonDocumentUploaderBase(std::make_shared<shared::TJsonDocumentHttpPostSender>())
    {
    }

    void upload(const QUrl &url, const QJsonDocument &document) override
    {
        // Both lists grow by one per call, so the same index in each belongs to the same upload.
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
        // The odd interval has to land exactly on SpikePosition, with the rest of the window
        // filled on both sides, because a drop is judged there and against its neighbours. The
        // clock is not moved here: the logger takes the intervals as they are given.
        for (int position = 0; position < FPSDropsLogger::WindowSize; ++position)
            m_logger.sampleFrameInterval(position == FPSDropsLogger::SpikePosition ? middle : frame);
    }

    // Moves the clock by exactly the warm-up time, so judging must already be allowed at that
    // moment. It is called before a test's first frame too, which means the warm-up does not wait
    // for frames to begin.
    void afterTheFirstMinute() { m_pClock->now += FPSDropsLogger::WarmUpTime; }

    // The logger holds the same clock, options and uploader, so a test moves time and reads the
    // reports through these pointers.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TRecordingUploader> m_pUploader = std::make_shared<TRecordingUploader>();
    // Stays below the other members: they are initialised in the order of their declaration, and
    // the logger is built from the three above.
    FPSDropsLogger m_logger { QUrl(QStringLiteral("http://127.0.0.1/fps")), m_pOptions, m_pUploader, m_pClock,
        3 };
};

// Two bars must be passed: ten times the surrounding frames, here 10 x 10 = 100 ms, and the worst
// drop so far, which starts at 300 ms. 350 passes both and becomes the new worst, so 320 is then
// refused and 400 accepted.
TEST_F(FrameDropTest, AFrameTenTimesTheOthersIsReportedOnceItBeatsTheLastReport)
{
    m_logger.setPlayerPosition({ 100, 101, 7 });
    m_logger.setCharacterName(QStringLiteral("Mira Stonehand"));
    afterTheFirstMinute();
    feedWindow(10, 350);
    // Asserted rather than expected, since front() on an empty vector is undefined and the test
    // must stop here.
    ASSERT_EQ(m_pUploader->documents.size(), 1u);
    const QJsonObject drop = m_pUploader->documents.front();
    EXPECT_EQ(drop.value(QStringLiteral("dataType")).toInt(), 3);
    EXPECT_EQ(drop.value(QStringLiteral("durationOfSpike")).toInt(), 350);
    // The averages leave the spike out: with the 350 counted in, either one would be above 10.
    EXPECT_EQ(drop.value(QStringLiteral("averageDurationBeforeSpike")).toInt(), 10);
    EXPECT_EQ(drop.value(QStringLiteral("averageDurationAfterSpike")).toInt(), 10);
    EXPECT_EQ(drop.value(QStringLiteral("playerPosition")).toString(), QStringLiteral("100,101,7"));
    EXPECT_EQ(drop.value(QStringLiteral("characterName")).toString(), QStringLiteral("Mira Stonehand"));
    // A drop names the renderer by its display name, while the history document further down
    // carries the bare number.
    EXPECT_EQ(drop.value(QStringLiteral("renderer")).toString(), dravo::config::rendererDisplayName(3));
    EXPECT_EQ(m_pUploader->urls.front(), QUrl(QStringLiteral("http://127.0.0.1/fps")));

    // 320 ms is a drop too, but no worse than the one reported.
    feedWindow(10, 320);
    EXPECT_EQ(m_pUploader->documents.size(), 1u);
    // 400 ms beats the 350 already reported, not merely the initial 300.
    feedWindow(10, 400);
    EXPECT_EQ(m_pUploader->documents.size(), 2u);
}

TEST_F(FrameDropTest, NothingIsJudgedEarlyOrBelowTheFirstThreshold)
{
    // 5000 ms would pass both bars at any later time, so the warm-up alone holds it back. The next
    // check, made after the minute has passed, also shows that it is not reported late.
    feedWindow(10, 5000);
    EXPECT_TRUE(m_pUploader->documents.empty()) << "the first minute after tracking began";
    afterTheFirstMinute();
    // Ten times 16 is 160, so 250 passes the relative bar and fails on the initial 300 alone.
    feedWindow(16, 250);
    EXPECT_TRUE(m_pUploader->documents.empty()) << "250 ms never beats the initial 300";
    // Ten times the mean is the bar, not the initial threshold alone.
    feedWindow(40, 390);
    // The reverse case: 390 beats 300 but falls short of 10 x 40 = 400.
    EXPECT_TRUE(m_pUploader->documents.empty());
}

TEST_F(FrameDropTest, AnOpenDialogEmptiesTheWindowAndPausesJudging)
{
    afterTheFirstMinute();
    // Fills the window with harmless frames first, so that the count of 0 below comes from the
    // dialog and not from a window that was empty anyway.
    feedWindow(10, 10);
    m_logger.onDialogVisibleChanged(true);
    EXPECT_EQ(m_logger.windowCount(), 0);
    feedWindow(10, 900);
    EXPECT_TRUE(m_pUploader->documents.empty());
    // Frames that arrive while the dialog is open are not even stored, so none of them can count
    // as a neighbour of a later spike.
    EXPECT_EQ(m_logger.windowCount(), 0);

    m_logger.onDialogVisibleChanged(false);
    // A window needs 200 new frames before anything is judged again.
    for (int frame = 0; frame < FPSDropsLogger::SpikePosition; ++frame)
        m_logger.sampleFrameInterval(10);
    // Lands on SpikePosition of the refilled window. It is not judged yet, because the frames
    // after it are still to come and their average is part of the verdict.
    m_logger.sampleFrameInterval(900);
    EXPECT_TRUE(m_pUploader->documents.empty());
    // Starts one past the spike, so the frames since the dialog closed add up to exactly
    // WindowSize and the last of them triggers the report.
    for (int frame = FPSDropsLogger::SpikePosition + 1; frame < FPSDropsLogger::WindowSize; ++frame)
        m_logger.sampleFrameInterval(10);
    EXPECT_EQ(m_pUploader->documents.size(), 1u);
}

// Feeds frames with these gaps in milliseconds (the first at once) and takes
// one sample.
systemsurvey::TFPSSample sampleOf(std::initializer_list<shared::TMilliseconds> gaps)
{
    // One clock serves the counter and the history, so that both see the same time.
    auto pClock = std::make_shared<TManualClock>();
    systemsurvey::TFPSHistory history(std::make_shared<systemsurvey::TFPSCounter>(pClock), pClock);
    for (const shared::TMilliseconds gap : gaps) {
        // The clock moves before the frame starts, so a gap lies in front of its frame. The first
        // gap has no earlier frame to be measured from: { 0, 10, 30, 20 } makes four frames and
        // the three intervals 10, 30 and 20.
        pClock->now += gap;
        history.getCounter()->startNewFrame();
    }
    // Taken even when there were no gaps, so front() below has a sample to return.
    history.sampleCurrentFPSInformationAndClearFPSCounter();
    return history.samples().front();
}

TEST(FrameRateCounterTest, ASampleCarriesTheBestTheWorstAndTheAverageRateOfItsPeriod)
{
    // Eleven frames make ten intervals of 20 ms, and 1000 / 20 is 50 for all three rates.
    const systemsurvey::TFPSSample even = sampleOf({ 0, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 });
    EXPECT_DOUBLE_EQ(even.maxFPS, 50);
    EXPECT_DOUBLE_EQ(even.minFPS, 50);
    EXPECT_DOUBLE_EQ(even.averageFPS, 50);

    // The best rate comes from the shortest interval, 1000 / 10 = 100, and the worst from the
    // longest, 1000 / 30 = 33.33. The average is intervals over elapsed time, 3 in 60 ms = 50, and
    // not the mean of the three rates, which would be about 61.
    const systemsurvey::TFPSSample uneven = sampleOf({ 0, 10, 30, 20 });
    EXPECT_DOUBLE_EQ(uneven.maxFPS, 100);
    EXPECT_NEAR(uneven.minFPS, 33.33, 0.01);
    EXPECT_DOUBLE_EQ(uneven.averageFPS, 50);

    // One frame or none: no interval at all.
    for (const systemsurvey::TFPSSample &idle : { sampleOf({ 0 }), sampleOf({}) }) {
        // Without an interval the best rate is a tiny positive number instead of 0, hence the
        // tolerance. Rounded for an upload it becomes 0.
        EXPECT_NEAR(idle.maxFPS, 1.08e-10, 0.01e-10);
        // Exactly 0, so the missing elapsed time must not turn into an infinity or a NaN.
        EXPECT_EQ(idle.minFPS, 0);
        EXPECT_EQ(idle.averageFPS, 0);
    }
}

// Sampling has to forget the last frame's time along with the counts. Otherwise the 500 ms pause
// would become an interval of the next period, with 510 ms elapsed and a worst rate of 2.
TEST(FrameRateCounterTest, NoIntervalIsMeasuredAcrossASample)
{
    auto pClock = std::make_shared<TManualClock>();
    systemsurvey::TFPSHistory history(std::make_shared<systemsurvey::TFPSCounter>(pClock), pClock);
    const auto &pCounter = history.getCounter();
    pCounter->startNewFrame();
    pClock->now += 20;
    pCounter->startNewFrame();
    history.sampleCurrentFPSInformationAndClearFPSCounter();
    pClock->now += 500;
    pCounter->startNewFrame();
    pClock->now += 10;
    pCounter->startNewFrame();
    // Counts frames, not intervals: the two frames after the sample enclose the single interval of
    // 10 ms.
    EXPECT_EQ(pCounter->getFrameCount(), 2u);
    EXPECT_EQ(pCounter->getElapsedNanoseconds(), 10'000'000);
    EXPECT_DOUBLE_EQ(pCounter->getMinFPS(), 100);
}

// Keeps every document instead of posting it.
class TRecordingHistoryUploader : public systemsurvey::TFPSHistoryUploader {
public:
    // The converter is the real one, so the recorded documents have the form that would be posted;
    // the override of upload stops them before the sender.
    TRecordingHistoryUploader()
        : TFPSHistoryUploader(std::make_shared<shared::TJsonDocumentHttpPostSender>(),
              QUrl(QStringLiteral("http://127.0.0.1/fps")),
              std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>())
    {
    }

    using TFPSHistoryUploader::upload;
    // Overriding one upload would hide any other overloads of that name in the base class; the
    // using declaration keeps them callable on this type.
    void upload(const QUrl &, const QJsonDocument &document) override
    {
        documents.push_back(document.object());
    }

    std::vector<QJsonObject> documents;
};

TEST(FrameRateHistoryUploadTest, SamplesGoUpRoundedInTheirOrderAndTheHistoryIsEmptied)
{
    auto pClock = std::make_shared<TManualClock>();
    auto pHistory = std::make_shared<systemsurvey::TFPSHistory>(
        std::make_shared<systemsurvey::TFPSCounter>(pClock), pClock);
    auto pUploader = std::make_shared<TRecordingHistoryUploader>();
    systemsurvey::TFPSHistoryController controller(pUploader, pHistory, 3);

    controller.uploadHistoryAndClearIt();
    EXPECT_TRUE(pUploader->documents.empty()) << "no samples, no upload";

    // No frame has been started, yet this still adds a sample: the history counts periods, not
    // frames. It is the first of the two samples uploaded below.
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    // A sample as the statistics see it: 59.5, 12.49 and 30 frames a second.
    class TFixedCounter : public systemsurvey::TFPSCounter {
    public:
        using TFPSCounter::TFPSCounter;
        // Chosen around the rounding limit: 59.5 must go up to 60 and 12.49 down to 12, while 30
        // is whole already.
        double getMaxFPS() const override { return 59.5; }
        double getMinFPS() const override { return 12.49; }
        double getAverageFPS() const override { return 30.0; }
    };
    // A history of its own, so that this sample does not add to the two that pHistory uploads.
    systemsurvey::TFPSHistory fixed(std::make_shared<TFixedCounter>(pClock), pClock);
    const QDateTime time(QDate(2024, 3, 5), QTime(9, 8, 7, 6));
    // Takes the time as an argument, so the exact text of the time stamp can be checked, with its
    // padded zeros and the comma before the milliseconds.
    fixed.addSample(time);
    const QJsonObject rounded = systemsurvey::TFPSHistoryToJsonConverter()
                                    .convert(fixed, 3)
                                    .object()
                                    .value(QStringLiteral("FPSHistory"))
                                    .toArray()
                                    .at(0)
                                    .toObject();
    EXPECT_EQ(rounded.value(QStringLiteral("maxFPS")).toVariant().toLongLong(), 60);
    EXPECT_EQ(rounded.value(QStringLiteral("minFPS")).toVariant().toLongLong(), 12);
    EXPECT_EQ(rounded.value(QStringLiteral("averageFPS")).toVariant().toLongLong(), 30);
    EXPECT_EQ(
        rounded.value(QStringLiteral("timeStamp")).toString(), QStringLiteral("2024-03-05 09:08:07,006"));

    // Sets the two samples apart in time, which the strict comparison of their time stamps at the
    // end needs.
    pClock->now += 1000;
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    controller.uploadHistoryAndClearIt();
    // The upload itself empties the history, so the next one does not send the same samples again.
    EXPECT_EQ(pHistory->size(), 0u);
    ASSERT_EQ(pUploader->documents.size(), 1u);
    const QJsonObject document = pUploader->documents.front();
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 1);
    EXPECT_EQ(document.value(QStringLiteral("renderer")).toInt(), 3);
    EXPECT_EQ(document.value(QStringLiteral("clientID")).toString().size(), 40);
    const QJsonArray samples = document.value(QStringLiteral("FPSHistory")).toArray();
    ASSERT_EQ(samples.size(), 2);
    // This is the sample without frames, whose tiny best rate was rounded to 0.
    EXPECT_EQ(samples.at(0).toObject().value(QStringLiteral("maxFPS")).toInt(), 0);
    // Comparing the stamps as text gives their order in time, because they run from year to
    // millisecond in fields of fixed width.
    EXPECT_LT(samples.at(0).toObject().value(QStringLiteral("timeStamp")).toString(),
        samples.at(1).toObject().value(QStringLiteral("timeStamp")).toString());
}

// The recipient gets the compact document as a form-data part named metadata.
TEST(FrameRateHistoryUploadTest, TheHistoryIsPostedToTheRecipientAsFormData)
{
    httptest::THttpTestServer server;
    ASSERT_TRUE(server.start());
    // Set before the upload, so that the answer is ready when the request arrives.
    server.setReply(QStringLiteral("/clientservices/hardwarereceiver.php"),
        httptest::TScriptedReply::bytes("{}", "application/json"));
    auto pClock = std::make_shared<TManualClock>();
    auto pHistory = std::make_shared<systemsurvey::TFPSHistory>(
        std::make_shared<systemsurvey::TFPSCounter>(pClock), pClock);
    systemsurvey::TFPSHistoryController controller(
        std::make_shared<systemsurvey::TFPSHistoryUploader>(
            std::make_shared<shared::TJsonDocumentHttpPostSender>(),
            server.url(QStringLiteral("/clientservices/hardwarereceiver.php")),
            std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>()),
        pHistory, 1);
    // One sample without frames is enough, and it is needed: an empty history is not uploaded, and
    // the server would wait in vain.
    pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    controller.uploadHistoryAndClearIt();
    // The post is asynchronous, so its arrival is waited for. The assertion after it ends the test
    // if nothing came, before front() is called on an empty list.
    EXPECT_EVENTUALLY_EQ(server.requests().size(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    const httptest::TRecordedRequest request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // This is a header of the request itself. The body is bare JSON without multipart boundaries,
    // or the parsing and the comparison below would fail.
    EXPECT_EQ(request.header("Content-Disposition"), "form-data; name=\"metadata\"");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value(QStringLiteral("FPSHistory")).toArray().size(), 1);
    // Writing the parsed body out again in compact form must give the same bytes, so an indented
    // document would fail here.
    EXPECT_EQ(request.body, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

TEST(OptionsUploaderTest, TheOptionsGoUpOncePerUploader)
{
    auto pUploader = std::make_shared<TRecordingUploader>();
    dravo::config::TClientOptionsUploader uploader(QUrl(QStringLiteral("http://127.0.0.1/fps")), pUploader);
    dravo::config::TClientOptions options;
    // The return value tells whether this call sent the record. The second call has the same
    // arguments and is refused by what the uploader remembers, so the object must be kept for as
    // long as the report should stay single.
    EXPECT_TRUE(uploader.sendOnce(options, QStringLiteral("machine"), QStringLiteral("mira@example.org")));
    EXPECT_FALSE(uploader.sendOnce(options, QStringLiteral("machine"), QStringLiteral("mira@example.org")));
    ASSERT_EQ(pUploader->documents.size(), 1u);
    const QJsonObject record = pUploader->documents.front();
    EXPECT_EQ(record.value(QStringLiteral("dataType")).toInt(), 4);
    EXPECT_EQ(record.value(QStringLiteral("account")).toString(), QStringLiteral("mira@example.org"));
    // The options travel as one string in their own compressed encoding, not as separate JSON
    // fields.
    EXPECT_EQ(
        record.value(QStringLiteral("config")).toString(), QString::fromLatin1(options.toCompressedBase64()));
}

TEST(FrameRateTrackingTest, RatesBelowTheirMinimumAreRaisedAndWrittenBack)
{
    // Declared before the settings and so destroyed after them: QSettings writes pending changes
    // when it goes, and its directory must still be there.
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    // A loopback recipient, since tracking does not start for plain http to another host and there
    // would be no logger to look at.
    pSettings->setValue(QStringLiteral("URLS/fpsHistoryRecipient"), QStringLiteral("http://127.0.0.1/fps"));
    pSettings->setValue(QStringLiteral("FPSHISTORY/uploadRateSec"), 0);
    pSettings->setValue(QStringLiteral("FPSHISTORY/sampleRateMsec"), 50);
    systemsurvey::TFrameRateTracking tracking(std::make_shared<TManualClock>(),
        std::make_shared<dravo::config::TDravoConfig>(pSettings),
        std::make_shared<dravo::config::TClientOptions>(), 0);

    tracking.setFpsTrackingActive(true);
    // The upload rate is set in seconds and the timer runs in milliseconds, so 0 is raised to 1
    // and becomes 1000. The sample rate is in milliseconds already: 50 is raised to 100.
    EXPECT_EQ(tracking.uploadTimer().interval(), 1000);
    EXPECT_EQ(tracking.sampleTimer().interval(), 100);
    // The configuration shares this settings object, so the corrected values can be read back
    // without reloading the file.
    EXPECT_EQ(pSettings->value(QStringLiteral("FPSHISTORY/uploadRateSec")).toInt(), 1);
    EXPECT_EQ(pSettings->value(QStringLiteral("FPSHISTORY/sampleRateMsec")).toInt(), 100);
    ASSERT_NE(tracking.frameDropsLogger(), nullptr);

    // A dialog pauses the drop logger; switching off drops it.
    tracking.onDialogVisibleChanged(true);
    EXPECT_TRUE(tracking.frameDropsLogger()->isPaused());
    tracking.setFpsTrackingActive(false);
    EXPECT_EQ(tracking.frameDropsLogger(), nullptr);
    // There is no logger any more, and a frame that still arrives must be ignored. Nothing is
    // expected afterwards: getting through the call is the check.
    tracking.onFrame(16);
}

TEST(FrameRateTrackingTest, AScreenshotEmptiesTheDropLoggersWindowAndJudgingGoesOn)
{
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    pSettings->setValue(
        QStringLiteral("URLS/fpsHistoryRecipient"), QStringLiteral("https://stats.example.org/"));
    systemsurvey::TFrameRateTracking tracking(std::make_shared<TManualClock>(),
        std::make_shared<dravo::config::TDravoConfig>(pSettings),
        std::make_shared<dravo::config::TClientOptions>(), 0);
    // Tracking is still off and there is no logger, so this call must simply do nothing.
    tracking.discardFrameDropSamples();

    tracking.setFpsTrackingActive(true);
    // Even frames fill the window exactly, so the count of 0 after the discard cannot come from a
    // window that never filled.
    for (int frame = 0; frame < FPSDropsLogger::WindowSize; ++frame)
        tracking.onFrame(16);
    ASSERT_EQ(tracking.frameDropsLogger()->windowCount(), FPSDropsLogger::WindowSize);
    tracking.discardFrameDropSamples();
    EXPECT_EQ(tracking.frameDropsLogger()->windowCount(), 0);
    // Unlike an open dialog, which keeps the count at 0, a discard does not pause: the very next
    // frame is stored.
    tracking.onFrame(16);
    EXPECT_EQ(tracking.frameDropsLogger()->windowCount(), 1);
}

// The reports name the character, the account and the machine: they are made
// only for a recipient that is https or on this machine.
TEST(FrameRateTrackingTest, StatisticsAreCollectedOnlyForAnHttpsOrLoopbackRecipient)
{
    // The first and third rows differ in the scheme alone, so https is what admits a remote host.
    // The fourth shows that loopback does not excuse another scheme, and the second that a port
    // does no harm.
    const std::pair<const char *, bool> rows[] = {
        { "https://stats.example.org/clientservices/hardwarereceiver.php", true },
        { "http://127.0.0.1:8080/fps", true },
        { "http://stats.example.org/clientservices/hardwarereceiver.php", false },
        { "ftp://127.0.0.1/fps", false },
        { "", false },
    };
    for (const auto &[recipient, collected] : rows) {
        // Fresh settings for each row, so that nothing tracking writes back reaches the next one.
        QTemporaryDir directory;
        auto pSettings = std::make_shared<QSettings>(
            directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        pSettings->setValue(QStringLiteral("URLS/fpsHistoryRecipient"), QString::fromLatin1(recipient));
        systemsurvey::TFrameRateTracking tracking(std::make_shared<TManualClock>(),
            std::make_shared<dravo::config::TDravoConfig>(pSettings),
            std::make_shared<dravo::config::TClientOptions>(), 0);

        // Both switches are turned on for every row, which leaves the recipient as the one
        // difference.
        tracking.setFpsTrackingActive(true);
        tracking.setOptionsTrackingActive(true);

        // A refused recipient must leave no part running: no drop logger, no upload timer, and
        // options tracking that reads as off although it was just switched on. The recipient is
        // printed to tell which row failed.
        EXPECT_EQ(tracking.frameDropsLogger() != nullptr, collected) << recipient;
        EXPECT_EQ(tracking.uploadTimer().isActive(), collected) << recipient;
        EXPECT_EQ(tracking.isOptionsTrackingActive(), collected) << recipient;
    }
}

} // namespace
