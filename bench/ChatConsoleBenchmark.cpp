// The console output over a full channel of 1,000 rows: a width change that
// lays every row out again, as resizing the console does, and copying the
// whole channel, as select-all and copy do; and a line of 60,000 characters
// without a blank, as a hostile server may send, arriving in a shown channel
// whose view lays out its newest row.
#include "QtBenchmarkMain.h"
#include "chat/channel/TChatChannel.h"
#include "chat/view/output/TChatChannelController.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using dravo::chat::TChatChannel;
using dravo::chat::TChatChannelController;

constexpr int Rows = 1000;

std::shared_ptr<TChatChannel> emptyChannel()
{
    return std::make_shared<TChatChannel>(Rows, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
}

dravo::chat::TChatEntry statement(const QString &text)
{
    dravo::chat::TChatEntry entry;
    entry.kind = dravo::chat::EChatEntryKind::NAMED_WITH_LEVEL;
    entry.speakerName = QStringLiteral("Tom Trader");
    entry.speakerLevel = 120;
    entry.time = QDateTime::currentDateTime();
    entry.color = Qt::yellow;
    entry.text = text;
    return entry;
}

std::shared_ptr<TChatChannel> fullChannel()
{
    auto pChannel = emptyChannel();
    for (int line = 0; line < Rows; ++line)
        pChannel->addEntry(
            statement(QStringLiteral("selling a sword of fire, line %1, ask me for the price").arg(line)));
    return pChannel;
}

// Each width change drops every cached size; the view then asks for all of them.
void BM_WidthChangeOverAThousandRows(benchmark::State &state)
{
    TChatChannelController model(std::make_shared<dravo::config::TClientOptions>(), nullptr, false);
    model.setChatChannel(fullChannel());
    int width = 300;
    for (auto _ : state) {
        width = width == 300 ? 301 : 300;
        model.setChatWidth(width);
        int height = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            height += model.data(model.index(row), Qt::SizeHintRole).toSize().height();
        benchmark::DoNotOptimize(height);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_WidthChangeOverAThousandRows)->Unit(benchmark::kMillisecond);

void BM_CopyOfAThousandRows(benchmark::State &state)
{
    TChatChannelController model(std::make_shared<dravo::config::TClientOptions>(), nullptr, false);
    model.setChatChannel(fullChannel());
    for (auto _ : state) {
        model.selectAll();
        const QString text = model.selectedText();
        if (text.count(QLatin1Char('\n')) != Rows - 1)
            state.SkipWithError("the copy lost rows");
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_CopyOfAThousandRows)->Unit(benchmark::kMillisecond);

// Each line makes a row at the bottom, which the view measures at once.
void BM_LongLineArrivesInAShownChannel(benchmark::State &state)
{
    const auto pChannel = emptyChannel();
    TChatChannelController model(std::make_shared<dravo::config::TClientOptions>(), nullptr, false);
    model.setChatWidth(300);
    model.setChatChannel(pChannel);
    const dravo::chat::TChatEntry entry = statement(QString(60000, QLatin1Char('w')));
    for (auto _ : state) {
        pChannel->addEntry(entry);
        benchmark::DoNotOptimize(model.data(model.index(0), Qt::SizeHintRole).toSize());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LongLineArrivesInAShownChannel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
