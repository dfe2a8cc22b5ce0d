// The fuzz target's seed corpus, replayed through the same round trip in
// every regular build.
#include "ServerMessageCorpus.h"
#include "ServerMessageRoundTrip.h"

#include <gtest/gtest.h>

namespace {

TEST(CorpusReplayTest, EverySeedReadsItsMessagesAndSurvivesSerialization)
{
    for (const TCorpusEntry &entry : kServerMessageCorpus) {
        const TRoundTripResult result = roundTripServerMessages(QByteArray::fromHex(entry.hex));
        EXPECT_EQ(result.messagesRead, entry.messages) << entry.name;
        EXPECT_TRUE(result.roundTripsIntact) << entry.name;
    }
}

} // namespace
