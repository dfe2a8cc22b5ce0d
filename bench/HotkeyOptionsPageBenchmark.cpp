// The hotkeys page as the player filters it: a set with 300 bound actions, of
// them 200 custom texts and spells shown in the custom view, every named
// action of the client beside them. Each filter change rebuilds all rows; the
// median and the 99th percentile of single events show what one change costs
// a frame.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "options/view/hotkeys/THotkeysQMLOptionsPage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using dravo::options::THotkeysQMLOptionsPage;

// Modifiers after the bits of a number, so that every number gets a key of its own.
int modifiersOf(int bits)
{
    int modifiers = 0;
    const int all[] = { Qt::SHIFT, Qt::ALT, Qt::META, Qt::CTRL, Qt::KeypadModifier };
    for (int bit = 0; bit < 5; ++bit) {
        if ((bits & (1 << bit)) != 0)
            modifiers |= all[bit];
    }
    return modifiers;
}

void rebuildingTheHotkeyRowsOnAFilterChange(benchmark::State &state)
{
    dravo::input::initializeHotkeyGameActionTable();
    dravo::config::TClientOptions options;
    dravo::config::THotkeyOptions hotkeys;
    const QString setName = QStringLiteral("Mira");
    hotkeys.setCurrentHotkeySet(setName);
    // A hundred named actions on Ctrl and letters, two hundred texts on the function keys with modifiers.
    int bound = 0;
    for (const auto &[name, pAction] : dravo::input::getHotkeyGameActionTable()) {
        if (bound == 100)
            break;
        dravo::config::THotkeyActionSetting setting;
        setting.action = name;
        hotkeys.setHotkey(setName, dravo::config::ChatModeOff,
            QKeySequence(static_cast<int>(Qt::CTRL) | (Qt::Key_A + bound % 26) | modifiersOf(bound / 26)),
            setting);
        ++bound;
    }
    for (int i = 0; i < 200; ++i) {
        dravo::config::THotkeyActionSetting setting;
        setting.chatText = QStringLiteral("exura %1 utamo %2").arg(i).arg(i % 7);
        setting.sendAutomatically = i % 2 == 0;
        hotkeys.setHotkey(setName, dravo::config::ChatModeOff,
            QKeySequence((Qt::Key_F1 + i % 12) | modifiersOf(i / 12)), setting);
    }
    options.setHotkeyOptions(hotkeys);
    dravo::config::TChatOptions chat = options.getChatOptions();
    chat.chatModeOn = false;
    options.setChatOptions(chat);

    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    THotkeysQMLOptionsPage page(nullptr, nullptr, nullptr, pSpells);
    page.readOptions(options);
    page.setHotkeyMode(THotkeysQMLOptionsPage::EHotkeyMode::CustomHotkeys);
    if (page.hotkeyModel().size() != 200)
        state.SkipWithError("the custom view does not show the 200 texts");
    const QStringList filters { QStringLiteral("e"), QStringLiteral("exura 1"), QString() };
    int next = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        page.setNameFilter(filters.at(next));
        next = (next + 1) % filters.size();
        benchmark::DoNotOptimize(page.hotkeyModel().size());
    }
}
BENCHMARK(rebuildingTheHotkeyRowsOnAFilterChange)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
