// Whether keys type into the chat or play: the switches of the hotkeys, the
// chat-mode button, a click into the input line, sending a message and the
// end of a session move the chat mode, and every change is told once.
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/keyboard/TChatModeManager.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace dravo::chat;

// One transition: the mode to start in, the event applied to the manager, and the mode that must
// result. Equal from and to mean the event changes nothing and must stay silent.
struct TChatModeRow {
    const char *name;
    EChatMode from;
    std::function<void(TChatModeManager &)> event;
    EChatMode to;
};

// Takes a plain integer rather than EChatMode, so that a number outside the modes can be sent too.
void switchTo(TChatModeManager &manager, std::int32_t mode)
{
    manager.handleGameAction(std::make_shared<dravo::input::TGameActionSwitchChatMode>(mode));
}

class ChatModeTransitionTest : public testing::TestWithParam<TChatModeRow> { };

TEST_P(ChatModeTransitionTest, MovesAsTheEventSaysAndTellsOnlyAChange)
{
    const TChatModeRow &row = GetParam();
    TChatModeManager manager;
    manager.setChatMode(row.from);
    // Attached after the starting mode is set, so that change is not counted as the event's.
    QSignalSpy changed(&manager, &TChatModeManager::chatModeChanged);

    row.event(manager);

    EXPECT_EQ(manager.getChatMode(), row.to);
    // Derives the signal count from the row itself: CHAT_OFF to CHAT_ON expects one signal,
    // CHAT_ON to CHAT_ON none.
    EXPECT_EQ(changed.count(), row.from == row.to ? 0 : 1);
}

const auto Toggle = [](TChatModeManager &manager) { manager.toggleChatMode(); };
const auto Enable = [](TChatModeManager &manager) { manager.enableChatMode(); };
const auto Send = [](TChatModeManager &manager) { manager.endTemporaryChatMode(); };
const auto Disconnect = [](TChatModeManager &manager) { manager.onCurrentGamesessionDisconnected(); };
const auto SwitchOff = [](TChatModeManager &manager) { switchTo(manager, CHAT_OFF); };
const auto SwitchOn = [](TChatModeManager &manager) { switchTo(manager, CHAT_ON); };
const auto SwitchTemporary = [](TChatModeManager &manager) { switchTo(manager, CHAT_TEMPORARY_ON); };
// 3 matches no mode; the manager must keep the mode it has and tell nothing.
const auto SwitchToNoMode = [](TChatModeManager &manager) { switchTo(manager, 3); };

// Temporary mode is where the events differ: toggling, sending and disconnecting end it, a click
// into the input line keeps it, and a switch to on makes it lasting. A request for temporary mode
// while chat is on leaves it on, so a later send does not turn it off. The row names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Events, ChatModeTransitionTest,
    testing::Values(TChatModeRow { "ToggleOff", CHAT_OFF, Toggle, CHAT_ON },
        TChatModeRow { "ToggleOn", CHAT_ON, Toggle, CHAT_OFF },
        TChatModeRow { "ToggleTemporary", CHAT_TEMPORARY_ON, Toggle, CHAT_OFF },
        TChatModeRow { "ClickInputOff", CHAT_OFF, Enable, CHAT_ON },
        TChatModeRow { "ClickInputOn", CHAT_ON, Enable, CHAT_ON },
        TChatModeRow { "ClickInputTemporary", CHAT_TEMPORARY_ON, Enable, CHAT_TEMPORARY_ON },
        TChatModeRow { "SendTemporary", CHAT_TEMPORARY_ON, Send, CHAT_OFF },
        TChatModeRow { "SendOn", CHAT_ON, Send, CHAT_ON },
        TChatModeRow { "DisconnectTemporary", CHAT_TEMPORARY_ON, Disconnect, CHAT_OFF },
        TChatModeRow { "DisconnectOn", CHAT_ON, Disconnect, CHAT_ON },
        TChatModeRow { "SwitchOnFromTemporary", CHAT_TEMPORARY_ON, SwitchOn, CHAT_ON },
        TChatModeRow { "SwitchOffFromTemporary", CHAT_TEMPORARY_ON, SwitchOff, CHAT_OFF },
        TChatModeRow { "SwitchTemporaryFromOff", CHAT_OFF, SwitchTemporary, CHAT_TEMPORARY_ON },
        TChatModeRow { "SwitchTemporaryWhileOn", CHAT_ON, SwitchTemporary, CHAT_ON },
        TChatModeRow { "SwitchToTheModeInForce", CHAT_ON, SwitchOn, CHAT_ON },
        TChatModeRow { "SwitchToNoMode", CHAT_OFF, SwitchToNoMode, CHAT_OFF }),
    [](const testing::TestParamInfo<TChatModeRow> &info) { return std::string(info.param.name); });

TEST(ChatModeManagerTest, StartsOffAndIgnoresOtherActions)
{
    TChatModeManager manager;
    EXPECT_EQ(manager.getChatMode(), CHAT_OFF);
    // An action of another type and a null pointer both pass through the same entry point as a
    // real switch, and neither may move the mode or crash.
    manager.handleGameAction(
        std::make_shared<dravo::input::TGameActionOfType<dravo::input::EGameActionType::SetTactics>>());
    manager.handleGameAction(nullptr);
    EXPECT_EQ(manager.getChatMode(), CHAT_OFF);
}

} // namespace
