/*
 * Checks the stream's buffer, in which appended data goes to the end while reading goes on from
 * its own position. Discarding drops the part already read and moves the position back to 0.
 */
#include "network/connection/TUnencryptedRawMessageStream.h"

#include <gtest/gtest.h>

using dravo::network::TUnencryptedRawMessageStream;

namespace {

class UnencryptedRawMessageStreamTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_stream.open(QIODevice::ReadWrite)); }

    TUnencryptedRawMessageStream m_stream;
};

TEST_F(UnencryptedRawMessageStreamTest, AppendingKeepsTheReadPositionAndDiscardingKeepsTheUnreadRest)
{
    m_stream.appendData("abcd");
    EXPECT_EQ(m_stream.read(2), "ab");
    // The position is 2 here; a write at that place would overwrite "cd".
    m_stream.appendData("ef");
    EXPECT_EQ(m_stream.pos(), 2);
    m_stream.discardReadData();
    EXPECT_EQ(m_stream.pos(), 0);
    EXPECT_EQ(m_stream.buffer(), "cdef");
    EXPECT_EQ(m_stream.readAllData(), "cdef");
    // Everything was read by the call before, so nothing is left.
    EXPECT_EQ(m_stream.readAllData(), QByteArray());
}

TEST_F(UnencryptedRawMessageStreamTest, DiscardingAtTheStartRemovesNothing)
{
    m_stream.appendData("xyz");
    m_stream.discardReadData();
    EXPECT_EQ(m_stream.pos(), 0);
    EXPECT_EQ(m_stream.buffer(), "xyz");
}

} // namespace
