/*
 * Checks that the per-frame work runs as soon as a frame comes, whatever the frame limit says, and
 * keeps running when no window draws. The client's frame step is replaced by one that records its
 * timestamps; the test triggers it once by hand and then waits for the client to call it again by
 * itself.
 */
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "support/Eventually.h"

#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <vector>

namespace {

class TFrameRecordingClient : public dravo::client::TGameClient {
public:
    using TGameClient::TGameClient;

    // The base method is not called, so only the timestamps are left of the frame work.
    void onUpdateWithTimestamp(const shared::TMilliseconds &TimestampMilliseconds) override
    {
        m_timestamps.push_back(TimestampMilliseconds);
    }

    std::vector<shared::TMilliseconds> m_timestamps;
};

class GameClientFrameTest : public ::testing::Test {
protected:
    GameClientFrameTest()
        : m_pOptions(std::make_shared<dravo::config::TClientOptions>())
        , m_client(&m_engine, nullptr, m_pOptions,
              std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
                  m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
              nullptr, nullptr)
    {
        // Called on the finished member, so the recording override is already in place.
        m_client.initialize();
    }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    TFrameRecordingClient m_client;
};

struct LimitOptions {
    bool enabled;
    int limit;
};

class GameClientFrameLimitTest : public GameClientFrameTest,
                                 public ::testing::WithParamInterface<LimitOptions> { };

// The window's frames are held to the limit before they are drawn; the frame
// work itself runs whenever a frame comes, so nothing of it is skipped.
TEST_P(GameClientFrameLimitTest, TheFrameWorkRunsAtOnceAndTheWatchdogKeepsFramesComing)
{
    m_pOptions->setBoolOption(dravo::config::EClientOption::frameRateLimitEnabled, GetParam().enabled);
    m_pOptions->setIntOption(dravo::config::EClientOption::frameRateLimit, GetParam().limit);
    m_client.onBeforeRenderFrameMainThread();
    // No event loop has run since the call, so this timestamp came from the call itself and was
    // not delayed.
    ASSERT_EQ(m_client.m_timestamps.size(), 1u);

    // No window draws frames here: the watchdog alone calls the frame work again.
    EXPECT_EVENTUALLY(m_client.m_timestamps.size() >= 3);
    EXPECT_TRUE(std::is_sorted(m_client.m_timestamps.begin(), m_client.m_timestamps.end()));
}

// A limit that is switched off, a slow one, and one of zero, which must not stall the frames.
INSTANTIATE_TEST_SUITE_P(Limits, GameClientFrameLimitTest,
    ::testing::Values(LimitOptions { false, 60 }, LimitOptions { true, 10 }, LimitOptions { true, 0 }));

} // namespace
