// The chat's brace markup scanned in texts as long as a server's may be and
// made to cost the most: braces that open and never close, heads that almost
// match, and a text that is groups end to end. Each runs at lengths up to the
// protocol's longest text; the time is to grow with the length, not with its
// square as a backtracking search's would.
#include "shared/textformatting/BraceMarkup.h"
#include "shared/textformatting/ColorMarkup.h"

#include <benchmark/benchmark.h>

namespace {

using dravo::shared::EBraceGroupHead;

// The piece repeated to the length, then one closing brace at the end, so
// that every opening brace has a "}" somewhere behind it.
QString hostile(const QString &piece, int length)
{
    QString text;
    text.reserve(length + 1);
    while (text.size() + piece.size() <= length)
        text += piece;
    return text + QLatin1Char('}');
}

void scan(benchmark::State &state, const QString &piece, EBraceGroupHead head)
{
    const QString text = hostile(piece, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString replaced = dravo::shared::replaceBraceGroups(
            text, head, [](const dravo::shared::TBraceGroup &group) { return group.body.toString(); });
        benchmark::DoNotOptimize(replaced);
    }
    state.SetComplexityN(state.range(0));
}

void BM_KeywordsThatNeverClose(benchmark::State &state)
{
    scan(state, QStringLiteral("{"), EBraceGroupHead::None);
}

void BM_ObjectLinksThatNeverClose(benchmark::State &state)
{
    scan(state, QStringLiteral("{1|"), EBraceGroupHead::Number);
}

void BM_LongNumbersThatAreNoLinks(benchmark::State &state)
{
    scan(state, QStringLiteral("{123456789"), EBraceGroupHead::Number);
}

void BM_ObjectLinksEndToEnd(benchmark::State &state)
{
    scan(state, QStringLiteral("{3031|a}"), EBraceGroupHead::Number);
}

// As loot and the trade dialog show it: escaped and coloured.
void BM_ColourGroupsThatNeverClose(benchmark::State &state)
{
    const QString text = hostile(QStringLiteral("{#ff00aa|<"), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString rich = dravo::shared::replaceColorMarkup(text);
        benchmark::DoNotOptimize(rich);
    }
    state.SetComplexityN(state.range(0));
}

constexpr int LongestText = 0xffff;

BENCHMARK(BM_KeywordsThatNeverClose)->RangeMultiplier(4)->Range(1000, LongestText)->Complexity();
BENCHMARK(BM_ObjectLinksThatNeverClose)->RangeMultiplier(4)->Range(1000, LongestText)->Complexity();
BENCHMARK(BM_LongNumbersThatAreNoLinks)->RangeMultiplier(4)->Range(1000, LongestText)->Complexity();
BENCHMARK(BM_ObjectLinksEndToEnd)->RangeMultiplier(4)->Range(1000, LongestText)->Complexity();
BENCHMARK(BM_ColourGroupsThatNeverClose)->RangeMultiplier(4)->Range(1000, LongestText)->Complexity();

} // namespace

BENCHMARK_MAIN();
