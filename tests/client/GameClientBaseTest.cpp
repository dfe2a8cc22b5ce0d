#include "client/gameclient/TGameClient.h"
#include "client/gameclient/TGameClientBase.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "game/gameactionrouter/TGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using dravo::client::TGameClientBase;

class TRecordingGameClient : public TGameClientBase
{
public:
    using TGameClientBase::TGameClientBase;

    std::function<void()> m_onCoreManagers;

protected:
    void createCoreManagers() override
    {
        if (m_onCoreManagers)
            m_onCoreManagers();
        TGameClientBase::createCoreManagers();
    }
};

class GameClientBaseTest : public ::testing::Test
{
protected:
    GameClientBaseTest()
        : m_pConfig(std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
              m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)))
        , m_pOptions(std::make_shared<dravo::config::TClientOptions>())
        , m_client(&m_engine, nullptr, m_pOptions, m_pConfig)
    {
    }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::config::TDravoConfig> m_pConfig;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    TRecordingGameClient m_client;
};

TEST_F(GameClientBaseTest, GettersOfStepsThatHaveNotRunThrowNamingTheirMember)
{
    std::string routerMessage;
    m_client.m_onCoreManagers = [this, &routerMessage] {
        try {
            m_client.getGameActionRouter();
        } catch (const std::logic_error &error) {
            routerMessage = error.what();
        }
    };
    EXPECT_THROW(
        {
            try {
                m_client.getTraderStorage();
            } catch (const std::logic_error &error) {
                EXPECT_STREQ(error.what(), "m_pTraderStorage was not initialized yet");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(m_client.getDravoFileSystemHelper(), std::logic_error);

    QSignalSpy initialized(&m_client, &TGameClientBase::initialized);
    m_client.initialize();
    EXPECT_EQ(routerMessage, "m_pGameActionRouter was not initialized yet");
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_NE(m_client.getGameActionRouter(), nullptr);
    EXPECT_NE(m_client.getTraderStorage(), nullptr);
}

TEST_F(GameClientBaseTest, NullMainWindowIsStoredWithoutFinishingTheSetUp)
{
    QSignalSpy mainWindowInitialized(&m_client, &TGameClientBase::mainWindowInitialized);
    m_client.setMainWindow(nullptr);
    EXPECT_EQ(m_client.getMainWindow(), nullptr);
    EXPECT_EQ(mainWindowInitialized.count(), 0);
}

TEST_F(GameClientBaseTest, HighlightPulseFollowsTheFrameTimestamp)
{
    m_client.onUpdateWithTimestamp(0);
    EXPECT_FLOAT_EQ(dravo::client::highlightPulseFactor, 0.4875f);
    // A quarter period later the pulse is at its peak.
    m_client.onUpdateWithTimestamp(157);
    EXPECT_NEAR(dravo::client::highlightPulseFactor, 0.6f, 1e-4);
}

} // namespace
