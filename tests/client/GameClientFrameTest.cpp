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
        m_client.initialize();
    }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    TFrameRecordingClient m_client;
};

TEST_F(GameClientFrameTest, WithoutALimitTheFrameRunsAtOnceAndTheWatchdogKeepsFramesComing)
{
    m_pOptions->setBoolOption(dravo::config::EClientOption::frameRateLimitEnabled, false);
    m_client.onBeforeRenderFrameMainThread();
    ASSERT_EQ(m_client.m_timestamps.size(), 1u);

    // No window draws frames here: the watchdog alone calls the frame work again.
    EXPECT_EVENTUALLY(m_client.m_timestamps.size() >= 3);
    EXPECT_TRUE(std::is_sorted(m_client.m_timestamps.begin(), m_client.m_timestamps.end()));
}

TEST_F(GameClientFrameTest, LimitDefersTheFrameToThePacingTimer)
{
    m_pOptions->setBoolOption(dravo::config::EClientOption::frameRateLimitEnabled, true);
    m_pOptions->setIntOption(dravo::config::EClientOption::frameRateLimit, 10);
    m_client.onBeforeRenderFrameMainThread();
    EXPECT_TRUE(m_client.m_timestamps.empty()) << "a new limit waits one whole interval";
    EXPECT_EVENTUALLY(!m_client.m_timestamps.empty());
}

TEST_F(GameClientFrameTest, LimitOfZeroIsPacedInsteadOfDividedBy)
{
    m_pOptions->setBoolOption(dravo::config::EClientOption::frameRateLimitEnabled, true);
    m_pOptions->setIntOption(dravo::config::EClientOption::frameRateLimit, 0);
    m_client.onBeforeRenderFrameMainThread();
    EXPECT_EVENTUALLY(!m_client.m_timestamps.empty());
}

} // namespace
