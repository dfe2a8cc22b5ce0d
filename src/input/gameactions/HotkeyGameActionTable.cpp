#include "input/gameactions/HotkeyGameActionTable.h"

#include "input/gameactions/TGameActionActionButtonTriggered.h"

namespace dravo::input {
namespace {

constexpr int NumberOfActionBars = 9;
constexpr int ButtonsPerActionBar = 50;

THotkeyGameActionTable makeTable()
{
    THotkeyGameActionTable table;
    for (int bar = 1; bar <= NumberOfActionBars; ++bar) {
        for (int button = 1; button <= ButtonsPerActionBar; ++button) {
            table.emplace(QStringLiteral("TriggerActionButton_%1.%2").arg(bar).arg(button),
                          std::make_shared<TGameActionActionButtonTriggered>(
                              static_cast<std::uint8_t>(bar), static_cast<std::uint32_t>(button)));
        }
    }
    return table;
}

} // namespace

const THotkeyGameActionTable &getHotkeyGameActionTable()
{
    static const THotkeyGameActionTable table = makeTable();
    return table;
}

void initializeHotkeyGameActionTable()
{
    getHotkeyGameActionTable();
}

const std::shared_ptr<IGameAction> &getHotkeyGameAction(const QString &name)
{
    return getHotkeyGameActionTable().at(name);
}

} // namespace dravo::input
