/*
 * Checks which grouped signals TClientOptions emits after a change, and whether they come within
 * the call or on the next event loop pass. Options set by key raise optionChanged at once and
 * their group signals later, merged into one per group. The setters for chat, window, survey and
 * pinned character data emit their group signal directly and raise no optionChanged. Each table
 * row runs one change against a new store while a spy listens on every entry of Signals, and the
 * counts are compared before and after passEventLoop. A last test destroys a store while a signal
 * is still due.
 */
#include "ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace dravo::config;
using O = EClientOption;
using TSignal = void (TClientOptions::*)();

struct NamedSignal {
    // Key that ties a signal to the lists in the rows. A name misspelled there fails its row, as
    // no count is ever recorded under it.
    const char *name;
    TSignal signal;
};

// The position matters: the spy at index i belongs to entry i, and counts() looks names up that
// way. Entries that no row expects, such as buttonBar or hotkeys, still serve, since any emission
// from them breaks the comparison.
const NamedSignal Signals[] = {
    { "actionBars", &TClientOptions::actionBarsOptionsChanged },
    { "chatProtocol", &TClientOptions::chatProtocolMessageHandlerOptionsChanged },
    { "chatChannel", &TClientOptions::chatChannelControllerOptionsChanged },
    { "mapWindow", &TClientOptions::mapWindowControllerOptionsChanged },
    { "creatureHud", &TClientOptions::creatureHUDRenderProviderOptionsChanged },
    { "creatureMarks", &TClientOptions::creatureMarksOptionsChanged },
    { "schemes", &TClientOptions::controlOrLootSchemeOptionsChanged },
    { "rotateKeys", &TClientOptions::rotateKeyOptionsChanged },
    { "screenshots", &TClientOptions::screenshotMangerOptionsChanged },
    { "statusBar", &TClientOptions::statusBarEnabledChanged },
    { "statusPanel", &TClientOptions::statusPanelEnabledChanged },
    { "gameWindow", &TClientOptions::gameWindowControllerOptionsChanged },
    { "itemTracking", &TClientOptions::itemTrackingStorageOptionsChanged },
    { "containerStorage", &TClientOptions::containerStorageControllerOptionsChanged },
    { "characterSelection", &TClientOptions::characterSelectionControllerOptionsChanged },
    { "appearanceList", &TClientOptions::appearanceTypeListModelOptionsChanged },
    { "market", &TClientOptions::marketOtpionsChanged },
    { "mouseCursor", &TClientOptions::mouseCursorControllerOptionsChanged },
    { "sound", &TClientOptions::soundOptionsChanged },
    { "fpsLag", &TClientOptions::fpsLagIndicatorOptionsChanged },
    { "containers", &TClientOptions::containerOptionsChanged },
    { "clientWindow", &TClientOptions::clientWindowOptionsChanged },
    { "buttonBar", &TClientOptions::buttonBarOptionsChanged },
    { "hotkeys", &TClientOptions::hotkeyOptionsChanged },
    { "chat", &TClientOptions::chatOptionsChanged },
    { "whiteBlacklist", &TClientOptions::whiteBlacklistOptionsChanged },
    { "survey", &TClientOptions::surveyInvitationOptionsChanged },
};

struct NotificationRow {
    const char *name;
    std::function<void(TClientOptions &)> change;
    // Exact number of optionChanged emissions by the time the change returns; it is not checked
    // again after the pass.
    int optionChanges;
    // Signals emitted within the change itself, then those due on the next pass.
    std::vector<const char *> during;
    // Lists only names that are not already expected during the change. Repeating one would not
    // raise its expected count to 2.
    std::vector<const char *> afterwards;
};

class ClientOptionsNotificationTest : public ::testing::TestWithParam<NotificationRow> { };

// Silent signals are left out, so comparing maps catches both an unexpected signal and a missing
// one.
std::map<std::string, int> counts(const std::vector<std::unique_ptr<QSignalSpy>> &spies)
{
    std::map<std::string, int> result;
    for (std::size_t index = 0; index < spies.size(); ++index) {
        if (spies[index]->count() != 0)
            result[Signals[index].name] = spies[index]->count();
    }
    return result;
}

std::map<std::string, int> once(const std::vector<const char *> &names)
{
    std::map<std::string, int> result;
    for (const char *name : names)
        result[name] = 1;
    return result;
}

// Counts are cumulative, so the second comparison also proves that a signal sent during the change
// is not sent again on the pass.
TEST_P(ClientOptionsNotificationTest, EachConsumerGroupHearsOncePerPass)
{
    const NotificationRow &row = GetParam();
    TClientOptions options;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The spies attach after construction, so nothing emitted by the constructor is counted. They
    // are held by pointer because a QSignalSpy is a QObject and cannot be copied or moved.
    for (const NamedSignal &named : Signals)
        spies.push_back(std::make_unique<QSignalSpy>(&options, named.signal));
    QSignalSpy optionChanges(&options, &TClientOptions::optionChanged);

    row.change(options);
    EXPECT_EQ(optionChanges.count(), row.optionChanges);
    EXPECT_EQ(counts(spies), once(row.during));

    ASSERT_TRUE(passEventLoop());
    std::map<std::string, int> expected = once(row.during);
    // merge keeps entries that already exist, so every expected count stays 1.
    expected.merge(once(row.afterwards));
    EXPECT_EQ(counts(spies), expected);
}

// Rows rely on the starting values: sameValue sets statusBarEnabled to true and expects silence,
// while statusBar sets false and expects a signal. One option may reach several groups
// (colorizeLoot reaches four) or none (frameRateLimit), and three HUD options still give one
// creatureHud. announceAll raises optionChanged 180 times but each listed group once.
INSTANTIATE_TEST_SUITE_P(Changes, ClientOptionsNotificationTest,
    ::testing::Values(NotificationRow { "antialiasing", [](auto &o) { o.setAntialiasingMode(0); }, 1, {},
                          { "mapWindow", "gameWindow" } },
        NotificationRow { "threeHudOptions",
            [](auto &o) {
                o.setBoolOption(O::playerHudEnabled, false);
                o.setBoolOption(O::playerHudShowBars, false);
                o.setBoolOption(O::playerShowMana, false);
            },
            3, {}, { "creatureHud" } },
        NotificationRow {
            "sameValue", [](auto &o) { o.setBoolOption(O::statusBarEnabled, true); }, 0, {}, {} },
        NotificationRow { "statusBar", [](auto &o) { o.setBoolOption(O::statusBarEnabled, false); }, 1, {},
            { "statusBar" } },
        NotificationRow {
            "oldMasterVolume", [](auto &o) { o.setIntOption(O::soundMasterVolumeOld, 3); }, 1, {}, {} },
        NotificationRow {
            "soundVolume", [](auto &o) { o.setIntOption(O::soundMusicVolume, 3); }, 1, {}, { "sound" } },
        NotificationRow { "colorizeLoot", [](auto &o) { o.setColorizeLootStyle(0); }, 1, {},
            { "chatProtocol", "itemTracking", "containerStorage", "appearanceList" } },
        NotificationRow { "lootScheme", [](auto &o) { o.setLootScheme(1); }, 1, {}, { "schemes" } },
        NotificationRow {
            "ungroupedOption", [](auto &o) { o.setIntOption(O::frameRateLimit, 30); }, 1, {}, {} },
        NotificationRow { "actionButton", [](auto &o) { o.setBoolOption(O::actionButtonShowHotkey, false); },
            1, {}, { "actionBars" } },
        NotificationRow { "chatOptions",
            [](auto &o) {
                TChatOptions chat;
                chat.openChannels = { 7 };
                o.setChatOptions(chat);
            },
            0, { "chat" }, {} },
        NotificationRow { "clientWindow",
            [](auto &o) {
                TClientWindowOptions window;
                window.borderless = true;
                o.setClientWindowOptions(window);
                // The repeated call carries equal data and must stay silent; otherwise
                // clientWindow would be counted twice instead of once.
                o.setClientWindowOptions(window);
            },
            0, { "clientWindow" }, {} },
        NotificationRow { "samePinnedCharacters", [](auto &o) { o.setPinnedCharacters({}); }, 0, {}, {} },
        NotificationRow { "pinnedCharacters",
            [](auto &o) { o.setPinnedCharacters({ QByteArray("\x0a\x0b") }); }, 0, { "characterSelection" },
            {} },
        NotificationRow { "survey",
            [](auto &o) {
                o.setSurveyInvitationOptions({ 4, 2 });
            },
            0, { "survey" }, {} },
        NotificationRow { "sameSurvey",
            [](auto &o) {
                o.setSurveyInvitationOptions({ 0, 2 });
            },
            0, {}, {} },
        NotificationRow { "announceAll", [](auto &o) { o.emitOptionChangedForAllOptions(); }, 180, {},
            { "actionBars", "chatProtocol", "chatChannel", "mapWindow", "creatureHud", "creatureMarks",
                "schemes", "rotateKeys", "screenshots", "statusBar", "statusPanel", "gameWindow",
                "itemTracking", "containerStorage", "characterSelection", "appearanceList", "market",
                "mouseCursor", "sound", "fpsLag", "containers" } }),
    [](const auto &info) { return std::string(info.param.name); });

// The statusBar row shows that this signal waits for the next pass, which leaves time to destroy
// the store first.
TEST(ClientOptionsNotificationLifetimeTest, TimersOfADestroyedStoreNeverFire)
{
    auto options = std::make_unique<TClientOptions>();
    int fired = 0;
    QObject::connect(options.get(), &TClientOptions::statusBarEnabledChanged, [&fired] { ++fired; });
    options->setBoolOption(O::statusBarEnabled, false);
    // Must come before passEventLoop, or the pending signal would be delivered and fired would be
    // 1.
    options.reset();
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(fired, 0);
}

} // namespace
