/*
 * Times four pieces of client work: player data messages reaching the status bar and skills
 * widget, re-filtering a spell list, parsing chat text as spells, and updating a cooldown bar.
 * Each benchmark builds its own storages and models before its loop, so setup is not timed. The
 * two that drive controllers hand them a mock session answering with just the storages the
 * benchmark prepared, and a bare QML item in place of the real view. main supplies the application
 * object and the QML type registrations.
 */
#include "AllocationCounter.h"
#include "ClientPictures.h"
#include "QtBenchmarkMain.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/player/TPlayerData.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "game/view/GameViewQmlTypeRegistration.h"
#include "game/view/cooldowns/TCooldownBarController.h"
#include "game/view/skills/TSkillsWidgetController.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "inputhandling/spelllists/TSpellListDataModel.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

// Time that stands still until a benchmark writes to now, so each iteration sees the same step
// whatever the machine's speed. The other getters are derived from now, which counts milliseconds,
// and so cannot disagree: 1000000 gives 1000000000 microseconds.
class TFrameClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    // Nanoseconds, a million to the millisecond.
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }

    ::shared::TMilliseconds now = 1000000;
};

// Builds the item the controllers take as their view, with the two cooldown properties present but
// null. The caller owns it and must declare the engine first, so that the item is destroyed before
// the engine. If the component cannot be created, the result is null.
std::unique_ptr<QQuickItem> makeGameWindowItem(QQmlEngine &engine)
{
    dravo::bench::loadClientPictures(&engine);
    QQmlComponent component(&engine);
    // The QML comes from memory and imports only QtQuick, so there is no file to wait for and
    // create() can follow at once.
    component.setData("import QtQuick 2.15\nItem { property var spellGroupCooldowns: null\n"
                      "property var spellCooldowns: null }",
        QUrl());
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(component.create()));
}

// Each iteration is one current-data message: the hit points, mana,
// experience and capacity change, the turn ends, and the status bar and the
// skills widget take the one folded notice.
void BM_CurrentDataMessagesWithStatusBarAndSkillsWidget(benchmark::State &state)
{
    // Declared first and so removed last, after the configuration manager whose file helper works
    // inside it. Nothing is read from or written to a real player's settings through that helper.
    QTemporaryDir directory;
    auto pConfiguration = std::make_shared<dravo::config::TCharacterConfigurationManager>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    auto pStatusbar = std::make_shared<dravo::game::TStatusbarStorage>();
    // The settings are complete before any controller gets the session, so no change of them falls
    // into the measured messages.
    pStatusbar->m_Position = dravo::game::TStatusbarStorage::BOTTOM;
    pStatusbar->m_ShowMagicLevel = pStatusbar->m_ShowSwordFighting = pStatusbar->m_ShowShielding = true;
    pConfiguration->registerPart(pStatusbar);
    pConfiguration->registerPart(std::make_shared<dravo::cyclopedia::TProgressStorage>());
    pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
    auto pPlayer = std::make_shared<dravo::game::TPlayerData>();
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // NiceMock keeps the calls without a default action quiet; a warning printed for each would
    // distort both time and allocations.
    ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayer));
    ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(Return(pConfiguration));

    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> pGameWindow = makeGameWindowItem(engine);
    dravo::game::TStatusBarController statusBar(std::make_shared<dravo::config::TClientOptions>());
    statusBar.setGameSession(pSession);
    // Takes bare pointers to the item and the engine, which both live longer because they are
    // declared above.
    dravo::game::TSkillsWidgetController skills(pGameWindow.get(), &engine);
    skills.initializeWidget(pSession);
    std::int64_t notices = 0;
    QObject::connect(pPlayer.get(), &dravo::game::TPlayerData::playerDataChanged, [&notices] { ++notices; });

    std::int32_t message = 0;
    // The values differ from one message to the next, so no setter of the four changing values can
    // skip its work. Hit points cycle through 500 to 899 and mana through 300 to 599, both below
    // their maximum. Message 1 sets 501, 301, 100001 and 39999; at message 400 the hit points fall
    // from 899 back to 500.
    const auto receive = [&pPlayer, &message] {
        ++message;
        pPlayer->setMaxHitpoints(1000);
        pPlayer->setCurrentHitpoints(500 + message % 400);
        pPlayer->setMaxMana(800);
        pPlayer->setCurrentMana(300 + message % 300);
        pPlayer->setExperience(static_cast<dravo::game::TExperiencePoints>(100000 + message));
        pPlayer->setCapacity(40000 - message % 1000);
        // Ends the turn, so a notice held back for the event loop arrives within the message that
        // caused it and is counted there.
        QCoreApplication::processEvents();
    };
    // First-time allocations happen here, outside the measurement. The message number runs on
    // afterwards, while the notices start again at zero to match the messages counted in the loop.
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        receive();
    notices = 0;
    std::int64_t messages = 0;
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    // The allocations of the first and the second half apart: a view that
    // keeps what it allocates shows it as growth.
    std::uint64_t allocationsAtHalf = allocationsBefore;
    for (auto _ : state) {
        receive();
        // With 10000 iterations the reading is taken after message 5000, and each half is later
        // divided by 5000.
        if (++messages == static_cast<std::int64_t>(state.max_iterations / 2))
            allocationsAtHalf = dravo::bench::allocationCount();
    }
    // Six setter calls must fold into one signal. Any other ratio means the views did different
    // work from what the figures claim.
    if (notices != messages)
        state.SkipWithError("a message did not end in exactly one playerDataChanged");
    const std::uint64_t allocationsAfter = dravo::bench::allocationCount();
    const double half = static_cast<double>(messages) / 2;
    // The library divides this one by the iterations; the two halves below are plain numbers and
    // are divided here.
    state.counters["allocations_per_message"] = benchmark::Counter(
        static_cast<double>(allocationsAfter - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["first_half_allocations_per_message"] =
        static_cast<double>(allocationsAtHalf - allocationsBefore) / half;
    state.counters["second_half_allocations_per_message"] =
        static_cast<double>(allocationsAfter - allocationsAtHalf) / half;
}
// A fixed count keeps the two halves equally long and comparable between runs.
BENCHMARK(BM_CurrentDataMessagesWithStatusBarAndSkillsWidget)->Iterations(10000);

// The spell list re-filters every spell of the table after a filter change.
void BM_SpellListInvalidation(benchmark::State &state)
{
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    dravo::input::TSpellListDataModelSortFilterProxy list(pSpells);
    list.setShowUnknownSpells(true);
    // Flipped after each pass, so every call after the first brings a real change of the filter.
    // The reported time averages hiding and showing.
    bool druids = false;
    for (auto _ : state) {
        list.setShowDruidSpells(druids);
        druids = !druids;
        // Asking for the rows puts the filtering into this iteration even if the setter only marks
        // the list as stale.
        benchmark::DoNotOptimize(list.rowCount());
    }
    // Only printed beside the result; a slower run does not fail.
    state.SetLabel("goal: at most 2 ms per invalidation");
}
BENCHMARK(BM_SpellListInvalidation)->Unit(benchmark::kMicrosecond);

// Chat lines the player sends, half of them spells with a parameter.
void BM_ParseSpellText(benchmark::State &state)
{
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    // Built before the loop, so joining strings is not timed. Each spell gives three texts: its
    // bare formula, the formula with a parameter behind an opening quote, and plain talk.
    QStringList texts;
    for (const auto &[spellId, info] : dravo::game::getSpellInfoTable()) {
        texts.append(info.formulaRaw);
        texts.append(info.formulaRaw + QStringLiteral(" \"Tomas"));
        texts.append(QStringLiteral("hello there, how are you"));
    }
    for (auto _ : state) {
        // Walks round the texts: with 150 of them, number 150 is the first again. The spell table
        // must not be empty, as the modulo needs a size above zero.
        for (int text = 0; text < 10000; ++text)
            benchmark::DoNotOptimize(pSpells->parseSpellText(texts[text % texts.size()]));
    }
    // Makes the report give texts per second instead of rounds of 10000.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParseSpellText)->Unit(benchmark::kMillisecond);

// Twenty spells cooling down: the lists the cooldown bar hands to QML after a change.
void BM_CooldownRebuildWithTwentySpells(benchmark::State &state)
{
    // The storage and the loop share this clock, so the time the storage reads is the timestamp
    // the bar is given.
    auto pClock = std::make_shared<TFrameClock>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    auto pCooldowns = std::make_shared<dravo::game::TCooldownStorage>(pSpells, pAbilities, pClock);
    int running = 0;
    for (const auto &[spellId, info] : dravo::game::getSpellInfoTable()) {
        // Compared before it is raised, so entries 0 to 19 get a cooldown and the next one stops
        // the loop. A shorter table simply gives fewer.
        if (running++ == 20)
            break;
        // An absolute end, not a duration: 1000000 + 60000 = 1060000.
        pCooldowns->setSpellCooldown(spellId, pClock->now + 60000);
    }
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getCooldownStorage()).WillByDefault(Return(pCooldowns));
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> pBar = makeGameWindowItem(engine);
    dravo::game::TCooldownBarController bar(pSpells, pBar.get(), 1000);
    bar.setGameSession(pSession);
    for (auto _ : state) {
        // The clock moves before the update, about one frame at 60 Hz. Marking the bar dirty asks
        // for a rebuild each time, not only when a cooldown changes.
        pClock->now += 16;
        bar.markDirty();
        bar.updateWithTimestamp(pClock->now);
    }
    // Outside the timed loop, and while the bar and its item still exist.
    engine.collectGarbage();
}
BENCHMARK(BM_CooldownRebuildWithTwentySpells)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Quick items need a QGuiApplication, so the type is named here. No benchmark registers QML
    // types itself; they depend on this callback.
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv, [] {
        dravo::qmlcomponents::registerQmlTypes();
        dravo::gamewindow::registerGameWindowQmlTypes();
        dravo::game::registerGameViewQmlTypes();
    });
}
