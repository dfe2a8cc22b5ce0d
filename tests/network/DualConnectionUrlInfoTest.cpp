/*
 * Exercises the bookkeeping for two endpoints with times passed in as plain numbers, so neither
 * clock nor socket is involved: the delay after losses, the order of first attempts, and the
 * connections in use as derived from the marked endpoints.
 */
#include "network/dual/TDualConnectionUrlInfo.h"

#include <gtest/gtest.h>

using dravo::network::EConnectionsUsed;
using dravo::network::TDualConnectionUrlInfo;

namespace {

const QUrl Protected(QStringLiteral("tcp://127.0.0.1:7171"));
const QUrl Unprotected(QStringLiteral("tcp://127.0.0.1:7172"));

class DualConnectionUrlInfoTest : public ::testing::Test {
protected:
    DualConnectionUrlInfoTest()
    {
        m_info.addUrl(Protected, true);
        m_info.addUrl(Unprotected, false);
    }

    TDualConnectionUrlInfo m_info;
};

TEST_F(DualConnectionUrlInfoTest, RepeatedLossesDoubleTheDelayUpToSixteenSeconds)
{
    std::vector<shared::TMilliseconds> delays;
    // The delay starts at 1000 and doubles with each loss: the fifth gives 16000, the sixth would
    // give 32000 but stays at 16000. The failure count is not capped and reaches 7.
    for (int loss = 0; loss < 7; ++loss) {
        m_info.markInUse(Unprotected);
        m_info.markDisconnected(Unprotected, 1000, true);
        delays.push_back(m_info.entries().at(Unprotected).nextConnectTime - 1000);
    }
    EXPECT_EQ(delays, (std::vector<shared::TMilliseconds> { 1000, 2000, 4000, 8000, 16000, 16000, 16000 }));
    EXPECT_EQ(m_info.totalFailureCount(), 7);

    // A sign of life ends the run of failures, so the next loss waits 1000 again: 6000 + 1000 =
    // 7000.
    m_info.markAlive(Unprotected, 5000);
    m_info.markDisconnected(Unprotected, 6000, true);
    EXPECT_EQ(m_info.entries().at(Unprotected).nextConnectTime, 7000);
}

TEST_F(DualConnectionUrlInfoTest, AFreshStartTriesTheProtectedEndpointFirst)
{
    m_info.resetConnectTimes(100);
    EXPECT_EQ(m_info.nextUrlToConnect(100), Protected);
    m_info.markInUse(Protected);
    // An empty URL means that nothing is due: the protected endpoint is taken and the other
    // becomes due at 101.
    EXPECT_EQ(m_info.nextUrlToConnect(100), QUrl());
    EXPECT_EQ(m_info.nextUrlToConnect(101), Unprotected);
}

TEST_F(DualConnectionUrlInfoTest, TheEndpointsInUseNameTheConnectionsUsed)
{
    EXPECT_EQ(m_info.connectionsUsed(), EConnectionsUsed::NoConnection);
    m_info.markInUse(Unprotected);
    EXPECT_EQ(m_info.connectionsUsed(), EConnectionsUsed::UnprotectedOnly);
    m_info.markInUse(Protected);
    EXPECT_EQ(m_info.connectionsUsed(), EConnectionsUsed::BothConnections);
    m_info.markDisconnected(Unprotected, 0, false);
    EXPECT_EQ(m_info.connectionsUsed(), EConnectionsUsed::ProtectedOnly);
}

} // namespace
