// The fuzz targets' seed corpora, replayed through the same round trips in
// every regular build.
#include "ClientMessageCorpus.h"
#include "ClientMessageRoundTrip.h"
#include "ServerMessageCorpus.h"
#include "ServerMessageRoundTrip.h"

#include <QByteArray>
#include <QStringBuilder>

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

TEST(CorpusReplayTest, EveryClientSeedReadsBackAsWritten)
{
    for (const TCorpusEntry &entry : kClientMessageCorpus) {
        const TClientRoundTripResult result = roundTripClientMessages(QByteArray::fromHex(entry.hex));
        EXPECT_EQ(result.messagesWritten, entry.messages) << entry.name;
        EXPECT_EQ(result.fault, "") << entry.name;
    }
}

// Every opcode with an empty body: written and read back, or refused whole.
TEST(CorpusReplayTest, EveryClientOpcodeWithAnEmptyBodyRoundTrips)
{
    for (int opcode = 0; opcode <= 0xFF; ++opcode) {
        const TClientRoundTripResult result =
            roundTripClientMessages(QByteArray(1, static_cast<char>(opcode)) + QByteArray(2, '\0'));
        EXPECT_EQ(result.fault, "") << opcode;
    }
}

} // namespace
