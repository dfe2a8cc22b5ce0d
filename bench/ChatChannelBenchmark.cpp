// Talk in a server channel that is full and shown: each line is read from its
// bytes by the client's translator, handled into the channel, which drops its
// oldest line, and fetched by a view that follows the channel's id range.
#include "AllocationCounter.h"
#include "QtBenchmarkMain.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/clock/TClockService.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QBuffer>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::chat::TChatChannel;
using dravo::chat::TChatEntryID;

// Used both to open the channel and inside the message bytes; if the two differed, the lines would
// not reach the channel being watched.
constexpr std::uint16_t ChannelId = 42;
// The cap given to the channel storage, and the entry count checked before and after the
// measurement.
constexpr std::uint32_t Backlog = 1000;
// As many as the cap, so one round on a full channel replaces every line it held.
constexpr int LinesPerRound = 1000;

// Writes the lowest width bytes, least significant first: 42 in two bytes is 2a 00, and 300 is 2c
// 01. Higher bits are dropped without notice, and width must not exceed 8, the size of the value.
void appendUInt(QByteArray &bytes, std::uint64_t value, int width)
{
    for (int index = 0; index < width; ++index)
        bytes.append(static_cast<char>((value >> (8 * index)) & 0xff));
}

// The length goes ahead in two bytes and counts bytes, not characters: "Tom Trader" becomes 0a 00
// and ten bytes. A text above 65535 bytes would wrap the length, and the reader would lose its
// place in the stream.
void appendText(QByteArray &bytes, const QByteArray &text)
{
    appendUInt(bytes, static_cast<std::uint64_t>(text.size()), 2);
    bytes.append(text);
}

// One talk message of a player in the channel, as the server writes it.
QByteArray channelTalk(int line)
{
    // Nothing separates the fields, so their order and widths must be exactly those the translator
    // reads. One wrong width shifts everything behind it, including the messages that follow.
    QByteArray bytes;
    appendUInt(bytes, 0xaa, 1);
    // Runs from 1 to 1000, and repeats in each round because the same bytes are replayed.
    appendUInt(bytes, static_cast<std::uint64_t>(line) + 1, 4);
    appendText(bytes, QByteArrayLiteral("Tom Trader"));
    appendUInt(bytes, 0, 1);
    appendUInt(bytes, 120, 2);
    appendUInt(bytes, 7, 1);
    appendUInt(bytes, ChannelId, 2);
    appendText(bytes, "selling a sword of fire, line " + QByteArray::number(line) + ", ask me for the price");
    return bytes;
}

// What a list view does with the channel it shows: it follows the range and
// fetches each new line by its id.
class TChannelFollower : public QObject {
public:
    explicit TChannelFollower(const std::shared_ptr<TChatChannel> &pChannel)
        : m_pChannel(pChannel)
    {
        // Both objects live in one thread, so the slot runs inside the call that adds the line and
        // its cost is part of the measured round. Passing this as context ends the connection with
        // the follower.
        connect(pChannel.get(), &TChatChannel::idRangeChanged, this,
            [this](TChatEntryID FirstId, TChatEntryID AfterLastId) {
                // The range excludes its end, so 1000 to 2000 fetches entry 1999. Equal ids mean
                // an empty channel, where there is no last entry to ask for.
                if (AfterLastId != FirstId)
                    benchmark::DoNotOptimize(m_pChannel->getEntry(AfterLastId - 1).text.size());
            });
    }

private:
    std::shared_ptr<TChatChannel> m_pChannel;
};

void BM_ThousandLinesIntoAFullShownChannel(benchmark::State &state)
{
    auto pClock = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
    auto pChannels = std::make_shared<dravo::chat::TChatChannelStorage>(
        Backlog, std::make_shared<dravo::chat::TClientChatEntryFactory>(pClock));
    dravo::chat::TChatProtocolMessageHandler handler(nullptr,
        std::make_shared<dravo::chat::TTextStorage>(pClock), pChannels, nullptr, pClock,
        std::make_shared<dravo::config::TClientOptions>(), std::make_shared<dravo::shared::TDravoUrlTools>(),
        {});
    // Must come before the lookup below and the first round, since both need the channel to be
    // open.
    pChannels->openServerChannel(
        ChannelId, QStringLiteral("Trade"), false, {}, {}, pClock->getCurrentDateTime());
    // The same channel the handler fills through the storage, so its entry count shows what became
    // of the lines.
    const std::shared_ptr<TChatChannel> pChannel = pChannels->getOpenServerChannel(ChannelId);
    TChannelFollower follower(pChannel);

    // One round's bytes are made once, which keeps their assembly out of the timing.
    QByteArray stream;
    for (int line = 0; line < LinesPerRound; ++line)
        stream.append(channelTalk(line));
    auto pBuffer = std::make_shared<QBuffer>();
    // Set while the buffer is closed, because QBuffer ignores new data when it is open.
    pBuffer->setData(stream);
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
        {});
    // Opening puts the buffer back at its first byte, so the one translator reads the same
    // thousand messages again. Closing is needed for the next open to work. Each read takes one
    // whole message, and the loop ends when the last is used up.
    const auto round = [&] {
        pBuffer->open(QIODevice::ReadOnly);
        while (!pBuffer->atEnd())
            handler.handleTalkMessage(translator.readGameserverMessage()->GetExtension(pp::gameserver_talk));
        pBuffer->close();
    };

    // Two rounds fill the channel to its cap; from then on every line drops one.
    round();
    round();
    // A channel below its cap would time adding without dropping. After SkipWithError the measured
    // loop runs no iteration.
    if (pChannel->getNumberOfEntries() != Backlog)
        state.SkipWithError("the channel did not reach its cap");
    // Read after the filling rounds, so the channel's growth to its cap is not charged to the
    // lines.
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state)
        round();
    // Twenty iterations, for example, are 20000 lines.
    const double lines = static_cast<double>(state.iterations()) * LinesPerRound;
    state.counters["allocations_per_line"] =
        static_cast<double>(dravo::bench::allocationCount() - allocationsBefore) / lines;
    // Shown in seconds: the inverse of the lines handled per second.
    state.counters["time_per_line"] =
        benchmark::Counter(lines, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // More entries would mean that old lines were no longer dropped, fewer that lines were lost on
    // the way.
    if (pChannel->getNumberOfEntries() != Backlog)
        state.SkipWithError("the channel left its cap");
}
// Each repetition calls the function anew and so fills a channel of its own; only figures such as
// the mean and deviation are reported.
BENCHMARK(BM_ThousandLinesIntoAFullShownChannel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The allocations of a line stay the same however long the channel has been full.
void BM_AllocationsStayFlatAtTheCap(benchmark::State &state)
{
    auto pClock = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
    // Lines go straight into the storage here, without bytes, handler or follower, so the count
    // covers the storage and channel alone.
    dravo::chat::TChatChannelStorage channels(
        Backlog, std::make_shared<dravo::chat::TClientChatEntryFactory>(pClock));
    channels.openServerChannel(
        ChannelId, QStringLiteral("Trade"), false, {}, {}, pClock->getCurrentDateTime());
    // Time and text are made once; QString shares its data, so passing the text on does not copy
    // its characters.
    const QDateTime time = pClock->getCurrentDateTime();
    const QString text = QStringLiteral("selling a sword of fire, ask me for the price");
    // Returns the allocations made while adding, which makes rounds of equal length directly
    // comparable.
    const auto addLines = [&](int count) {
        const std::uint64_t before = dravo::bench::allocationCount();
        for (int line = 0; line < count; ++line)
            channels.addChannelMessage(
                time, Qt::yellow, ChannelId, text, QStringLiteral("Tom"), 120, false, 1);
        return dravo::bench::allocationCount() - before;
    };
    // Fills the channel exactly, so the first measured line already drops one. The count of this
    // round is left out because it includes the growth.
    addLines(static_cast<int>(Backlog));
    std::uint64_t firstRound = 0;
    std::uint64_t lastRound = 0;
    for (auto _ : state) {
        // Overwritten each time, so the final round remains. Zero in firstRound means that no
        // count has been kept yet.
        lastRound = addLines(LinesPerRound);
        if (firstRound == 0)
            firstRound = lastRound;
    }
    state.counters["allocations_first_round"] = static_cast<double>(firstRound);
    state.counters["allocations_last_round"] = static_cast<double>(lastRound);
    // Only a rise fails: 4000 followed by 4000 or fewer passes, 4001 does not. With a single
    // iteration both are the same round.
    if (lastRound > firstRound)
        state.SkipWithError("a full channel allocates more with every round");
}
BENCHMARK(BM_AllocationsStayFlatAtTheCap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // No application type is named, so the runner's default serves; nothing here creates a visual
    // item.
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
