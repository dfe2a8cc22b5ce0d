/*
 * Checks how a press on an action button becomes the game action stored for it in the hotkey
 * options. A test writes settings into the current hotkey set, sends trigger actions to the
 * handler, and reads what the handler publishes from a list in order of arrival.
 */
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "inputhandling/actionbuttons/TActionButtonGameActionHandler.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::THotkeyActionSetting;

class ActionButtonGameActionHandlerTest : public ::testing::Test {
protected:
    ActionButtonGameActionHandlerTest()
    {
        // Connected in the constructor body, when m_published already exists. The lambda uses
        // this, which holds because the handler is a member and goes away with the fixture.
        QObject::connect(&m_handler, &TActionButtonGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_published.push_back(pAction); });
    }

    // Edits a copy of the options and writes it back. As each call starts from the current
    // options, earlier assignments survive and a test can fill several buttons. The set must also
    // be made current, since presses name only bar and button.
    void assign(std::uint8_t bar, std::uint32_t button, const THotkeyActionSetting &setting)
    {
        dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        options.getHotkeySets()[QStringLiteral("Knight")].actionBarMappings[bar][button] = setting;
        m_pOptions->setHotkeyOptions(options);
    }

    void press(std::uint8_t bar, std::uint32_t button)
    {
        m_handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(bar, button));
    }

    static THotkeyActionSetting chatText(const char *text)
    {
        THotkeyActionSetting setting;
        setting.chatText = QString::fromLatin1(text);
        return setting;
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Stands in for the spell lookup: "exura" gives spell id 1, and 0 means the text is no spell.
    TActionButtonGameActionHandler m_handler { m_pOptions,
        [](const QString &text) -> std::uint16_t { return text == QLatin1String("exura") ? 1 : 0; } };
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(ActionButtonGameActionHandlerTest, AChatTextIsMarkedWhenItIsASpell)
{
    assign(1, 1, chatText("exura"));
    assign(1, 2, chatText("hello"));
    press(1, 1);
    press(1, 2);
    // Stops the test before the list is indexed if a press published nothing.
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(m_published[0])->isSpell());
    EXPECT_FALSE(
        std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(m_published[1])->isSpell());
}

TEST_F(ActionButtonGameActionHandlerTest, AnObjectIsUsedAndANamedActionIsTheHotkeys)
{
    THotkeyActionSetting equip;
    equip.useObject = 3350;
    equip.useType = dravo::config::EHotkeyUseObjectType::Equip;
    assign(4, 50, equip);
    THotkeyActionSetting stop;
    stop.action = QStringLiteral("StopPlayer");
    assign(4, 49, stop);
    // Pressed in the reverse of their numbering, so index 0 is the equip action and index 1 the
    // named one.
    press(4, 50);
    press(4, 49);
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionTryToEquip>(m_published[0])->getObjectTypeID(), 3350);
    EXPECT_EQ(m_published[1]->getActionType(), EGameActionType::StopAll);
}

TEST_F(ActionButtonGameActionHandlerTest, AButtonWithoutAssignmentPublishesNothing)
{
    // Three ways to have no assignment: no settings written at all, an unused button on a bar that
    // has one, and a bar without entries.
    press(2, 1);
    assign(1, 1, chatText("hi"));
    press(1, 3);
    press(9, 1);
    EXPECT_TRUE(m_published.empty());
}

} // namespace
} // namespace inputhandling
